/*
 * Maps ids and enum values to resource paths, sprite names and name endings through fixed cases.
 * Anything without a case gives an empty string, which callers have to expect.
 */
#include "game/tables/defines.h"

#include "game/tables/ids.h"

namespace game::Defines {

std::string ShopInvenCharPath::Get_CharacterPath(int bodyId) {
  switch (bodyId) {
    case TYPE_KEY::CHARACTER_RUDOZ: return shopCharRudoz;
    case TYPE_KEY::CHARACTER_DEVITO: return shopCharDevito;
    case TYPE_KEY::CHARACTER_MARIE: return shopMarie;
    default: return {};
  }
}

std::string StrSpriteName::Get_SpriteNamToType(int itemType) {
  // Two sprites go by another word than their stat: STAT_RUNSPEED shows the durability icon and
  // STAT_MAXBOOSTER the handling icon.
  switch (itemType) {
    case ITEM_TYPE::RESOURCE_GOLD: return "gold";
    case ITEM_TYPE::RESOURCE_CASH: return "gem";
    case ITEM_TYPE::RESOURCE_EXP: return "exp_text";
    case ITEM_TYPE::RESOURCE_ACTION_POINT: return "action";
    case ITEM_TYPE::STAT_TOPSPEED: return "speed icon";
    case ITEM_TYPE::STAT_ZERO_TO_HUNDRED: return "o to100 icon";
    case ITEM_TYPE::STAT_RUNSPEED: return "durability icon";
    case ITEM_TYPE::STAT_JUMP: return "jump icon";
    case ITEM_TYPE::STAT_MAXBOOSTER: return "handling icon";
    case ITEM_TYPE::STAT_BOOSTER_CHARGE: return "booster";
    default: return {};
  }
}

std::string PublicFunc::GetPlayerSuffix(PlayerNum player) {
  // Player_Num2 has the value 2 and so gives "_P2". The first player, the AI and the ghost fall
  // outside the range and get no ending.
  if (player < PlayerNum::Player_Num2 || player > PlayerNum::Player_Num4) return {};
  return "_P" + std::to_string(static_cast<int>(player));
}

}  // namespace game::Defines
