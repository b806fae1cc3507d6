// The daily quests: a bar below the portrait, and four rows that drop from it.
#include "content/screens/home/home_parts.h"
#include "content/screens/home/shop_view.h"
#include "game/home/popups/quest_panel.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextOk = 60001000, kTextCollect = 60001024, kTextDailyQuests = 60001064, kTextAllQuests = 60002383;
constexpr int kTextCompleted = 60002370;
// Each row and the bar take a whole touch; the rows end above the room arrow and left of the shelf of boxes.
constexpr float kWidth = kQuestPanelWidth, kBarHeight = 56, kRowPitch = kTouchSize;
// The bar's touch reaches this far below it, so the rows start there.
constexpr float kBarReach = (kTouchSize - kBarHeight) / 2;
constexpr int kRows = kDailyQuestCount + 1;

// Outside the rows' clip, so that it can leave it.
RewardCell& AddFlyingReward(Node& slot, Vec2 from) {
  Sprite& icon = Hidden(Named("FlyingReward", AddImage(slot, {0, 0, 72}, "")));
  RewardCell& cell = icon.GetNode().Add<RewardCell>();
  cell.rewardSprite = icon;
  cell.tweenPosition = icon.GetNode().Add<PositionTween>(Vec3(from, 0), Vec3(1150, 160, 0), 0.55f);
  cell.tweenPosition->Easing(Ease::InQuad).onFinished.Connect(cell, &RewardCell::Event_MoveFinish);
  return cell;
}

QuestCell& AddRow(Node& rows, int index, float y) {
  constexpr Spot kWhole{0, 0, kWidth, kRowPitch - 6};
  constexpr float kRewardX = 46 - kWidth / 2, kTextX = 100 - kWidth / 2, kRight = kWidth / 2 - 16;
  Sprite& row = Named(std::to_string(index), AddBox(rows, {0, y, kWhole.width, kWhole.height}, kSlate, 14));
  QuestCell& cell = row.GetNode().Add<QuestCell>();
  cell.normalFontColor = kWhite;
  cell.canObtainFontColor = kLime;
  cell.obtainedFontColor = kMuted;
  AddBox(row, {kRewardX, 0, 80, kWhole.height - 10}, index == kDailyQuestCount ? kPink.Shaded(0.45f) : kCard, 10);
  cell.rewardSprite = AddImage(row, {kRewardX, 11, 50}, "");
  cell.rewardLabel = AddText(row, {kRewardX, -24, 76}, "", kNumber.Scaled(0.62f).Outlined());
  const TextStyle words = kCaption.Left();
  cell.infomationLabel = AddText(row, {kTextX, 0, 240, 82}, "", words);
  cell.afterClearLabel = AddText(row, {kTextX, 0, 300}, "", words);
  cell.goalInfoLabel = AddText(row, {kRight, 0, 110}, "", kNumber.Scaled(0.8f).Right());
  cell.clearPanel = Named("Clear", AddImage(row, {kRight - 22, 0, 48}, "Disc", kGreen)).GetNode();
  AddImage(*cell.clearPanel, {0, 0, 30}, "Check", kInk);

  cell.rewardActivePanel = AddOutline(row, kWhole, kLime, 14).GetNode();
  Blink(*cell.rewardActivePanel);
  Button& collect = AddTapArea(row, kWhole, HANDLER(cell, Button_ObtainReward));
  collect.size.y = kRowPitch;
  // Wide enough that the longer words for "collect" stay large.
  constexpr float kTagWidth = 160;
  AddTag(collect, {kRight - kTagWidth / 2 + 8, 0, kTagWidth, 56}, kTextCollect, kLime);
  cell.obtainReward = collect.GetNode();
  return cell;
}

void AddBar(Node& slot, QuestPanel& panel) {
  Toggle& bar = AddGroup(slot, "", {0, 0, kWidth, kBarHeight}).Add<Toggle>(Vec2(kWidth, kTouchSize));
  bar.OnClick(HANDLER(panel, Toggle_DailyDrop));
  bar.pressedScale = 0.97f;
  AddBox(bar, {0, 0, kWidth, kBarHeight}, kCard, 14).bottomShade = kWhite.Shaded(0.75f);
  AddImage(bar, {44 - kWidth / 2, 0, 40}, "icon:clipboard-check", kAmber);
  AddText(bar, {92 - kWidth / 2, 0, 280}, kTextDailyQuests, kHeading.Scaled(0.72f).Left());
  const Spot arrow{kWidth / 2 - 36, 0, 30};
  bar.SetLooks(&AddImage(bar, arrow, "ArrowUp").GetNode(), &AddImage(bar, arrow, "ArrowDown").GetNode());
  panel.dropToggle = bar;
  panel.rewardMarker = Named("QuestMarker", AddBadge(bar, {kWidth / 2 - 84, 0, 38}));
}

}  // namespace

void AddQuestPanel(Node& slot, HomeScene& home) {
  constexpr float kHeight = kBarReach + kRows * kRowPitch + 2;
  QuestPanel& panel = slot.Add<QuestPanel>();
  const float middle = -(kBarHeight + kHeight) / 2 - 2;
  Node& window = slot.AddChild("Window", kUp * middle);
  window.Add<Panel>(Vec2(kWidth + 8, kHeight)).clips = true;
  Node& rows = AddGroup(window, "Quests", {0, kHeight});
  panel.dailyPanel = rows.Add<PositionTween>(kUp * kHeight, Vec3(0), 0.25f);
  // One backing, so that the street does not glitter between the rows.
  AddBox(rows, {0, 0, kWidth + 8, kHeight}, kInk, 16);
  AddBar(slot, panel);
  for (int i = 0; i < kRows; ++i) {
    const float y = kHeight / 2 - kBarReach - (i + 0.5f) * kRowPitch;
    QuestCell& cell = AddRow(rows, i, y);
    cell.flyingReward = AddFlyingReward(slot, {46 - kWidth / 2, middle + y});
    panel.dailyCells.push_back(cell);
  }
  home.questPanel = panel;
}

void AddDailyFinishPopup(Node& screen, HomeScene& home) {
  const Dialog dialog = AddDialog(screen, "DailyFinishPopup", kTextAllQuests, "", kTextOk);
  DailyFinishPopup& popup = dialog.root.Add<DailyFinishPopup>();
  // The title names the quest, so the popup says that it is done.
  AddText(dialog.body, {0, 162, 860}, kTextCompleted, kTitle.In(kLime));
  AddPriceTag(dialog.body, {0, 26, 700}, "Gem", FormatText("x{0}", DailyFinishPopup::kGems), kHero);
  dialog.confirm.OnClick(HANDLER(popup, Button_Close));
  home.dailyFinishPopup = popup;
  home.Set_Popup(HomePopup::DailyFinish, dialog.root, HANDLER(popup, Button_Close));
}

}  // namespace content
