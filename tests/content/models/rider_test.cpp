/*
 * Dresses bare riders with the parts, looks and colour schemes that the game's tables name, and
 * checks that they exist, fit together and stay cheap to draw. Most of the evidence comes from two
 * places: the names of the active skinned meshes below the model, and the errors logged along the
 * way, which catch a bad name even where a call's result isn't looked at. The last tests leave the
 * tables and measure limb positions on a moving bike and the pixels of an offscreen picture.
 */
#include <gmock/gmock.h>

#include <map>

#include "content/models/part_models.h"
#include "content/models/photo_booth.h"
#include "content/models/rider_model.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/catalog.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/sprite.h"
#include "game/common/assembly_character.h"
#include "game/tables/home_keys.h"
#include "game/tables/scene_keys.h"
#include "support/account_fixture.h"

namespace content {
namespace {

using namespace AssemblyCharacter;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct RiderTest : NewAccountTest {
  RiderTest() { RegisterModels(); }

  Node& Bare(int bodyId = TYPE_KEY::CHARACTER_RUDOZ, Mount mount = Mount::Bike) {
    Node& model = CreateNode("Model");
    AddRider(model, bodyId, mount, StateMachine::Playing(mount == Mount::Bike ? "ride_pose" : "stand_pose"));
    return model;
  }
  // Hidden parts are left out, and the names come in the order of the tree walk, so callers
  // compare them as a set or by number.
  static std::vector<std::string> Worn(Node& model) {
    std::vector<std::string> names;
    for (const auto* part : model.GetAllInTree<SkinnedMeshRenderer>(Search::Active))
      names.push_back(part->GetNode().name);
    return names;
  }

  // As a member it is constructed before the constructor's body runs, so it is already in place
  // during RegisterModels.
  LogCapture log;
};

TEST_F(RiderTest, EveryRiderCanWearEveryLookAndEachHasItsIcon) {
  for (const int bodyId : kRiderIds) {
    Node& model = Bare(bodyId);
    for (const ItemLookOutData& look : Tables().dicItemLookOutData.Rows()) {
      const std::string part = look.Get_LookOutModelPath(bodyId), icon = look.Get_IconPath(bodyId);
      // An empty path means the look has nothing for this body: the call must then return false,
      // and the check at the end demands that it does so without an error.
      EXPECT_EQ(Process_CharacterAssembly(model, part, look.Get_LookOutMaterialPath(bodyId), 0), !part.empty());
      EXPECT_TRUE(icon.empty() || HasSprite(icon)) << icon;
    }
    EXPECT_TRUE(HasSprite(GlobalDataManager::Get_PortraitString(bodyId)));
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RiderTest, AllThatTheOtherTablesAndTheHomeNameExists) {
  Node& model = Bare();
  for (const AIData& r : Tables().dicAIData.Rows()) {
    for (const std::string& part :
         {r.helmatPath, r.jerseyPath, r.pantsPath, r.glovesPath, r.shoesPath, r.safePadPath, r.bFramePath, r.bSusPath,
          r.bGearPath, r.bFrontWheelPath, r.bRearWheelPath, r.bSaddlePath}) {
      EXPECT_TRUE(part.empty() || HasTemplate(part)) << part;
    }
    for (const std::string& scheme : {r.helmatTexturePath, r.jerseyTexturePath, r.bFrameTexturePath}) {
      // Unlike the parts above, a scheme may not be left empty: each row has to name an existing
      // material for helmet, jersey and frame.
      EXPECT_TRUE(Catalog<Material>::Has(scheme)) << scheme;
    }
    if (r.strBossIconA.empty()) continue;
    Progress_BossEquip(model, r.iAIIndex);
    EXPECT_TRUE(HasSprite(r.strBossIconA) && HasSprite(r.strBossIconB) && HasSprite(r.strBossIconC));
  }
  Node& walker = Bare(TYPE_KEY::CHARACTER_MARIE, Mount::Foot);
  // Casts plain numbers to keys, so it relies on the enumerators running from 1 to this last one
  // without a gap.
  for (int key = 1; key <= static_cast<int>(KEY_CHARACTER_PARTS_LIST::KEY_CHARACTER_MARIE_04_F_001); ++key) {
    EXPECT_TRUE(Process_CharacterAssembly(walker, KeyEnum::GetKeyValue(KEY_CHARACTER_PARTS_LIST(key)), 0));
  }
  for (const ItemData& item : Tables().dicItemData.Rows()) {
    if (!item.Check_TypeIsMaterial()) continue;
    for (const std::string& sprite : {std::string(TableManager::Get_MaterialSpriteName(item.itemKey)),
                                      std::string(TableManager::Get_MaterialSpriteName(item.itemID))}) {
      EXPECT_TRUE(sprite.empty() || HasSprite(sprite)) << sprite;
    }
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RiderTest, TheHeaviestPartsTogetherStayWithinTheBudget) {
  std::map<std::string, int> heaviest;
  for (const std::string& path : Catalog<MeshData>::Paths()) {
    std::string slot = path.substr(path.rfind('/') + 1);
    // The slot is the file name up to its first underscore: ".../Helmet_Bowl_Rudoz" gives
    // "Helmet". A mesh name without an underscore would make find return npos and resize throw.
    slot.resize(slot.find('_'));
    if (slot == "st" || slot == "de" || slot == "ma") continue;
    // These two prefixes compete with the ordinary helmets for one slot, so just the heaviest of
    // them all enters the sum.
    int& most = heaviest[slot == "boss" || slot == "RivalHelmet" ? "Helmet" : slot];
    most = std::max(most, Catalog<MeshData>::Get(path)->TriangleCount());
  }
  int total = 0;
  for (const auto& [slot, triangles] : heaviest) total += triangles;
  // A mesh with a new prefix would open a thirteenth slot and fail here, before the total is
  // trusted.
  EXPECT_EQ(heaviest.size(), 12u);
  EXPECT_LE(total, 4000) << testing::PrintToString(heaviest);
}

TEST_F(RiderTest, ARecordDressesAWholeRiderAndASetWinsOverSinglePieces) {
  Node& model = Bare();
  Progress_WearEquip(model, Rider());
  Progress_BikeEquip(model, Rider());
  EXPECT_THAT(Worn(model),
              testing::IsSupersetOf({"Helmet_Bowl_Rudoz", "Jersey_Tee_Rudoz", "Pants_Shorts_Rudoz",
                                     "Gloves_Fingerless_Rudoz", "Shoes_Sneaker_Rudoz", "Frame_Hardtail", "Fork_Coil",
                                     "Saddle_Comfy", "Gear_Ring", "FrontWheel_Knobby", "RearWheel_Knobby"}));
  EXPECT_EQ(model.FindChild("Gear_Ring")->layer, kPartLayer);

  To_ClearSkinnedMeshData(model);
  EXPECT_THAT(Worn(model), IsEmpty());
  // The single pieces stay in the record, so the names below show that the set replaces them
  // instead of being added on top.
  Rider().equipedCostumUID = ItemDB::Set_ObtainItem(42010002);
  Progress_WearEquip(model, Rider());
  EXPECT_THAT(Worn(model), testing::IsSupersetOf({"Helmet_Fox_Rudoz", "Jersey_Hoodie_Rudoz", "Pants_Cargo_Rudoz",
                                                  "Gloves_Grip_Rudoz", "Shoes_HighTop_Rudoz", "Pads_Shell_Rudoz"}));
  EXPECT_EQ(Worn(model).size(), 6u);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RiderTest, WhatIsMissingIsLoggedAndTheRestAppears) {
  Node& model = Bare(TYPE_KEY::CHARACTER_RUDOZ, Mount::Foot);
  EXPECT_FALSE(Process_CharacterAssembly(model, "", "", 0));
  EXPECT_FALSE(Process_CharacterAssembly(model, "NoPart", 0));
  EXPECT_TRUE(Process_CharacterAssembly(model, PartPath("Jersey_Tee_Rudoz"), "NoScheme", 0));
  EXPECT_TRUE(Process_CharacterAssembly(model, PartPath("RearWheel_Knobby"), 0));
  // ElementsAre wants exactly these three in this order, so the call with empty paths must log
  // nothing. The unknown scheme and the wheel for a rider on foot are logged, yet both parts are
  // worn.
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("NoPart"), HasSubstr("NoScheme"), HasSubstr("RearWheel")));
  EXPECT_EQ(Worn(model).size(), 2u);
}

TEST_F(RiderTest, HandsAndFeetStayOnTheBikeWhileItSteersAndPedals) {
  for (const int bodyId : kRiderIds) {
    Node& model = Bare(bodyId);
    Animator& animator = *model.Get<Animator>();
    for (float turn = 0; turn < 360; turn += 45) {
      animator.SetExtraRotation("Steer", {0, 25 * std::sin(Radians(turn)), 0});
      animator.SetExtraRotation("Crank", {turn, 0, 0});
      // The pedals turn back by the crank's angle and so stay level, as the feet need.
      for (const char* pedal : {"PedalL", "PedalR"}) animator.SetExtraRotation(pedal, {-turn, 0, 0});
      animator.Pose();
      for (const auto& [limb, target] :
           {std::pair("HandL", "GripL"), {"HandR", "GripR"}, {"FootL", "StepL"}, {"FootR", "StepR"}}) {
        EXPECT_LT(Distance(model.FindDescendant(limb)->Position(), model.FindDescendant(target)->Position()), 0.01f)
            << limb << turn;
      }
    }
  }
}

TEST(RiderPicture, ARiderOnABikeIsOneDrawAndTheBoothLeavesNothingBehind) {
  const Window window({.offscreen = true});
  engine::Run run;
  RegisterModels();
  const int nodes = CountNodes();
  const Image picture =
      Photograph([](Node& node) { Instantiate("Riders/Marie", &node); }, {.pixels = 64, .around = 90});
  EXPECT_EQ(RunWide<Renderer>().stats.draws, 1);
  EXPECT_EQ(picture.At(32, 32).a, 1);
  EXPECT_EQ(picture.At(0, 0).a, 0);
  // A frame passes before the count, so a removal put off until the frame's end is also done.
  run.Step();
  EXPECT_EQ(CountNodes(), nodes);
}

}  // namespace
}  // namespace content
