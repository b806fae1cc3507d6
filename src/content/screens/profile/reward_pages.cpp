// The two lists with rewards to take: the mail and the achievements.
#include <algorithm>

#include "content/screens/profile/profile_view.h"
#include "game/home/profile/profile_achievement.h"
#include "game/home/profile/profile_mail_box.h"
#include "game/tables/table_manager.h"

namespace content {
namespace {

using namespace theme;
using namespace E_STATISTICS_KEY;

constexpr int kTextCollect = 60001024, kTextNoMail = 60019000;
constexpr Spot kList{0, 0, kProfilePage.x + 16, kProfilePage.y};
constexpr Vec2 kMailSize{kProfilePage.x - 16, 152}, kAchievementSize{654, 176};

struct Emblem {
  int key;
  const char* sprite;
  // A small sign at its corner.
  const char* sign = "";
};
constexpr Emblem kEmblems[] = {{KEY_RACE_1st, "ui_multiplay_result_1st"},
                               {KEY_RACE_2nd, "ui_multiplay_result_2nd"},
                               {KEY_RACE_3rd, "ui_multiplay_result_3rd"},
                               {KEY_RACE_4th, "ui_multiplay_result_4th"},
                               {KEY_WGP_BOSS_CLEAR_COUNT, "Icon_10_Gold"},
                               {KEY_WGP_WIN, "co_Street_World"},
                               {KEY_SKILL_LEAN, "co_Street_GameMode"},
                               {KEY_SKILL_ENCHANT_MAX, "co_Street_GameMode", "Icon_Badge_5"},
                               {KEY_ITEM_D_OBTAIN, "Icon_Badge_d"},
                               {KEY_ITEM_C_OBTAIN, "Icon_Badge_c"},
                               {KEY_ITEM_B_OBTAIN, "Icon_Badge_b"},
                               {KEY_ITEM_A_OBTAIN, "Icon_Badge_a"},
                               {KEY_ITEM_S_OBTAIN, "Icon_Badge_s"},
                               {KEY_ITEM_SS_OBTAIN, "Icon_Badge_ss"},
                               {KEY_ITEM_SET_OBTAIN, "Icon_Outfit_Teardrop_Cherry"},
                               {KEY_ITEM_B_MAX_ENCHANT, "co_Street_Inven", "Icon_Badge_b"},
                               {KEY_ITEM_A_MAX_ENCHANT, "co_Street_Inven", "Icon_Badge_a"},
                               {KEY_ITEM_S_MAX_ENCHANT, "co_Street_Inven", "Icon_Badge_s"},
                               {KEY_ITEM_SS_MAX_ENCHANT, "co_Street_Inven", "Icon_Badge_ss"},
                               {KEY_ACTIVE_CONSUM_OBTAIN, "Icon_ActiveSpeed"},
                               {KEY_PASSIVE_CONSUM_OBTAIN, "Icon_PassivePower"},
                               {KEY_ENCHANT_OBTAIN, "tape"},
                               {KEY_GOLD_OBTAIN, "image_gold_3"},
                               {KEY_BOX_BRONZE_OBTAIN, "Image_Box_1"},
                               {KEY_BOX_SILVER_OBTAIN, "Image_Box_2"},
                               {KEY_BOX_GOLD_OBTAIN, "Image_Box_3"},
                               {KEY_BOX_CRYSTAL_OBTAIN, "Image_Box_4"},
                               {KEY_BOX_DIAMOND_OBTAIN, "Image_Box_5"},
                               {KEY_TASK_OFFICE, "st_Office_NoteBook"},
                               {KEY_TASK_GYM, "co_Gym_BenchPress"},
                               {KEY_TASK_HOME, "st_Home_Sleep"},
                               {KEY_DAYIL_QUEST_COMPLETE, "AttendanceStamp"}};
constexpr Emblem kPlainEmblem{NONE, "Race_Trophy"};

void BuildMailCell(Node& node) {
  constexpr float kLeft = -kMailSize.x / 2;
  constexpr Spot kTake{-kLeft - 170, 0, 280, 96};
  MailCell& cell = node.Add<MailCell>();
  AddCard(node, {0, 0, kMailSize.x, kMailSize.y});
  AddImage(AddWell(node, {kLeft + 86, 0, 148, 128}), {0, 0, 128}, "Glow", kSky.WithAlpha(0.5f));
  cell.mailSprite = AddImage(node, {kLeft + 86, 0, 116}, "");
  cell.itemNameLabel = AddText(node, {kLeft + 186, 26, 780}, "", kHeading.Left());
  const PriceTag title = AddPriceTag(node, {kLeft + 186, -30, 420}, "icon:email", "", kCaption.Left());
  title.icon.color = kAmber;
  cell.mailTitleLabel = title.amount;
  cell.mailContentsLabel = AddText(node, {kTake.x - 170, -30, 360}, "", kCaption.Right());
  cell.contentsColor = kMuted;
  cell.shelfFullColor = kOrange;
  AddButton(node, kTake, kTextCollect, HANDLER(cell, Button_Get));
  cell.cover = AddBlock(node, kTake);
}

AchievementCell& AddAchievement(Grid& grid, const AchievementData& row) {
  constexpr float kLeft = -kAchievementSize.x / 2, kTextX = kLeft + 166;
  constexpr Spot kTake{-kLeft - 96, -34, 168, 76};
  Sprite& card = Named(std::to_string(row.observerKey), AddCard(grid, {0, 0, kAchievementSize.x, kAchievementSize.y}));
  AchievementCell& cell = card.GetNode().Add<AchievementCell>(row.observerKey);
  cell.rankTierColors = {kOrange.Shaded(0.72f), kMuted, kAmber};

  Sprite& plaque = AddBox(card, {kLeft + 80, 0, 136, 152}, kWhite, 16);
  plaque.bottomShade = kWhite.Shaded(0.5f);
  cell.achievementBackSprite = plaque;
  AddBox(plaque, {0, 18, 124, 104}, kWell.WithAlpha(0.8f), 12);
  const Emblem* found = std::ranges::find(kEmblems, row.observerKey, &Emblem::key);
  const Emblem& emblem = found == std::end(kEmblems) ? kPlainEmblem : *found;
  AddImage(plaque, {0, 18, 116, 92}, emblem.sprite);
  AddImage(plaque, {-38, -10, 46}, emblem.sign);
  for (const float x : {-38, 0, 38}) cell.achievementTier.push_back(AddImage(plaque, {x, -54, 38}, ""));

  cell.titleLabel = AddText(card, {kTextX, 46, 470, 70}, "", kStrong.Scaled(0.88f).Left());
  cell.progressSlider = AddGauge(card, {kTextX + 146, -16, 292, 28}, kSky);
  cell.contentsLabel = AddText(card, {kTextX, -54, 190}, "", kCaption.In(kWhite).Left());
  cell.progressLabel = AddText(card, {kTextX + 288, -54, 96}, "", kCaption.Right());

  const bool paysGold = row.achievementRewards[0].rewardType == TYPE_KEY::RESOURCE_GOLD;
  // The reward lies above the cover, so that it can be read before it is due.
  AddButton(card, kTake, "", HANDLER(cell, Button_GetReward));
  cell.blockPanel = AddBlock(card, kTake);
  cell.blockPanel->Get<Sprite>()->color = kWell;
  cell.achievementRewardLabel =
      AddPriceTag(card, {kTake.x, kTake.y + 2, 136}, paysGold ? "Gold" : "Gem", "", kNumber.Scaled(0.9f).Outlined())
          .amount;
  cell.finishedMark = Named("Finished", AddSlantedBox(card, {kTake.x, kTake.y, 150, 72}, kWell, 16)).GetNode();
  AddImage(*cell.finishedMark, {0, 0, 48}, "Check", kGreen);
  return cell;
}

}  // namespace

ProfileTab& BuildMailPage(Node& page) {
  ProfileMailBox& mailBox = page.Add<ProfileMailBox>();
  const ScrollList list = AddScrollList(page, kList, kMailSize + Vec2(0, 14));
  mailBox.spawnGrid = Named("Mails", list.grid);
  mailBox.scrollView = list.view;
  mailBox.mailCellTemplate = [](Node& node) {
    node.Add<Widget>(kMailSize);
    BuildMailCell(node);
  };
  mailBox.emptyShowObj = AddGroup(page, "NoMail");
  AddImage(*mailBox.emptyShowObj, {0, 70, 640}, "Glow", kSky.WithAlpha(0.25f));
  AddImage(*mailBox.emptyShowObj, {0, 70, 520}, "EmptyMailBox");
  AddText(*mailBox.emptyShowObj, {0, -200, 1000}, kTextNoMail, kHeading.In(kMuted));
  PopIn(*mailBox.emptyShowObj);
  return mailBox;
}

ProfileTab& BuildAchievementPage(Node& page) {
  ProfileAchievement& tab = page.Add<ProfileAchievement>();
  const ScrollList list = AddScrollList(page, kList, kAchievementSize + Vec2(14));
  tab.grid = list.grid;
  tab.scrollView = list.view;
  for (const AchievementData& row : Tables().Get_AchievementDataList()) {
    tab.achievementCells.push_back(AddAchievement(list.grid, row));
  }
  return tab;
}

}  // namespace content
