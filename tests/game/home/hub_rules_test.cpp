#include "engine/render/image.h"
#include "game/home/home_scene.h"
#include "game/home/popups/task_refill_popup.h"
#include "support/account_fixture.h"

namespace game {
namespace {

using HubRules = ReturningAccountTest;

TEST_F(HubRules, TheFreeBoxIsDrawnByItsWeights) {
  for (const auto& [draw, box] : {std::pair{0.0f, 0}, {0.125f, 4}, {0.25f, 1}, {0.5f, 3}, {0.61f, 2}, {1.0f, 2}}) {
    EXPECT_EQ(HomeScene::Get_FreeBoxID(draw), box) << draw;
  }
}

TEST_F(HubRules, AnEnergyRefillMayPassTheMaximum) {
  RefillManager::Porgress_ActionPointRefill();
  EXPECT_EQ(Rider().Get_FinalAP(), Rider().Get_MaxAP() + 5);
}

TEST_F(HubRules, TheTaskInfoShowsOnlyACostInGold) {
  RegisterSprite("gold", Vec2(40), [] { return Image(); });
  Node& node = CreateNode("TaskInfo");
  TaskInfoPopup& popup = node.Add<TaskInfoPopup>();
  popup.costTypeImg = node.AddChild("Icon").Add<Sprite>();
  popup.costLabel = node.AddChild("Cost").Add<Label>();

  CharacterTaskData task = Tables().dicCharTaskData.Rows().front();
  popup.SetTaskInfoPopup(task.iTaskID);
  popup.SetTaskInfoPopup(-1);
  EXPECT_EQ(popup.costLabel->Text(), "");
  task.iUseResourceID = TYPE_KEY::RESOURCE_GOLD;
  task.iUseResourceVal = 250;
  popup.SetTaskInfoPopup(task);
  EXPECT_EQ(popup.costLabel->Text(), "250");
  EXPECT_EQ(popup.costTypeImg->SpriteName(), "gold");
}

}  // namespace
}  // namespace game
