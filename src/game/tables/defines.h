// Fixed names, resource paths and tuning numbers.
#pragma once

#include <string>

#include "game/tables/enums.h"

namespace game::Defines {

namespace StrCommon {
// The texts in this header are plain pointers, so == between two of them compares addresses. Turn
// one side into a std::string or std::string_view to compare the characters.
inline constexpr const char* GameStructStr = "CragfallInfoStruct";
inline constexpr const char* NextSceneInfoName = "NextSceneInfo";
}  // namespace StrCommon

namespace StrTag {
inline constexpr const char* RespawnObj_Tag = "RespawnObj";
inline constexpr const char* GhostSaveObj_Tag = "GhostSaveObj";
}  // namespace StrTag

namespace ShopInvenCharPath {
// Get_CharacterPath picks among these three by body id. Another rider needs both a path here and a
// case there, or the lookup returns an empty string.
inline constexpr const char* shopCharRudoz = "Prefabs/RiderShop/ShopInvenRudoz";
inline constexpr const char* shopCharDevito = "Prefabs/RiderShop/ShopInvenDevito";
inline constexpr const char* shopMarie = "Prefabs/RiderShop/ShopInvenMarie";
// A rider's try-on model.
std::string Get_CharacterPath(int bodyId);
}  // namespace ShopInvenCharPath

namespace ResourcePath {
// The atlas paths are complete, while the two model paths end in a slash, so that a name can be
// appended directly. The material path repeats the model path in full, so moving that folder means
// changing both.
inline constexpr const char* ItemIconAtlasPath = "Atlas/ItemIcon/AllItemIcon";
inline constexpr const char* MaterialIconAtlasPath = "Atlas/ItemIcon/ItemIcon";
inline constexpr const char* AllModelPath = "FBXModels/AllModel/";
inline constexpr const char* AllModelMaterialPath = "FBXModels/AllModel/Materials/";
}  // namespace ResourcePath

namespace CamDefine {
inline constexpr float lookAtCamDist = 4;
inline constexpr float VScamFiledOfView = 45;
inline constexpr float camFieldOfView1P = 25;
inline constexpr float camFieldOfView2P = 50;
inline constexpr float camFieldOfView3P = 55;
inline constexpr float camFieldOfView4P = 60;
// Boosting widens the view of the same suffix: by 20 for 1P, from 25 to 45, and by 10 for the
// others, as from 50 to 60 for 2P. A change to one set alters that difference unless the other
// follows.
inline constexpr float boostFieldOfView1P = 45;
inline constexpr float boostFieldOfView2P = 60;
inline constexpr float boostFieldOfView3P = 65;
inline constexpr float boostFieldOfView4P = 70;
inline constexpr float JumpFiledOfView = 45;
}  // namespace CamDefine

namespace BikeTurnAngleNum {
inline constexpr float NormalRollAngle = 12;
inline constexpr float TrickRollAngle = 15;
}  // namespace BikeTurnAngleNum

namespace SuccessSkillPoint {
// Each step doubles the one before: 5, 10, 20.
inline constexpr float RudozSkillSmallPoint = 5;
inline constexpr float RudozSkillMiddlePoint = 10;
inline constexpr float RudozSkillLargePoint = 20;
}  // namespace SuccessSkillPoint

namespace BoostSpeedVal {
inline constexpr float SpeedVal = 5;
}  // namespace BoostSpeedVal

namespace RiderSteerAngle {
// The three limits are equal but independent, so changing one leaves the other two at 7.
inline constexpr float NormalMaxSteerAngle = 7;
inline constexpr float TrickyMaxSteerAngle = 7;
inline constexpr float WillyMaxSteerAngle = 7;
}  // namespace RiderSteerAngle

namespace StatusBarVal {
// Being a float, it keeps the fraction when an int is divided by it: 150 / statusMaxVal is 0.5,
// not 0.
inline constexpr float statusMaxVal = 300;
}  // namespace StatusBarVal

namespace InvenAbilityVal {
// Each rider has the same six values in the same order. Rudoz peaks at 18 in ZToH, Devito at 15 in
// durability, and Marie at 12 in both jump and booster charge. They are ints, so dividing one by
// another drops the fraction.
inline constexpr int RudozSpeedVal = 11;
inline constexpr int RudozZToHVal = 18;
inline constexpr int RudozDurabilityVal = 10;
inline constexpr int RudozJumpVal = 11;
inline constexpr int RudozHandlingVal = 10;
inline constexpr int RudozBoosterChargeVal = 11;
inline constexpr int DevitoSpeedVal = 11;
inline constexpr int DevitoZToHVal = 11;
inline constexpr int DevitoDurabilityVal = 15;
inline constexpr int DevitoJumpVal = 10;
inline constexpr int DevitoHandlingVal = 10;
inline constexpr int DevitoBoosterChargeVal = 10;
inline constexpr int MarieSpeedVal = 11;
inline constexpr int MarieZToHVal = 11;
inline constexpr int MarieDurabilityVal = 10;
inline constexpr int MarieJumpVal = 12;
inline constexpr int MarieHandlingVal = 10;
inline constexpr int MarieBoosterChargeVal = 12;
}  // namespace InvenAbilityVal

namespace StrSpriteName {
// The sprite of a currency or a stat; empty for anything else.
std::string Get_SpriteNamToType(int itemType);
}  // namespace StrSpriteName

namespace PublicFunc {
// What the names of a second, third or fourth player's objects end in.
std::string GetPlayerSuffix(PlayerNum player);
}  // namespace PublicFunc

}  // namespace game::Defines
