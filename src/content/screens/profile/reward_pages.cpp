// The two lists with rewards to take: the mail and the achievements.
#include <algorithm>

#include "content/screens/achievement_emblems.h"
#include "content/screens/profile/profile_view.h"
#include "game/home/profile/profile_achievement.h"
#include "game/home/profile/profile_mail_box.h"
#include "game/tables/table_manager.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextCollect = 60001024, kTextNoMail = 60019000;
// The list is 16 wider than the page, while a mail cell is 16 narrower, which leaves 16 free on
// either side of the cell.
constexpr Spot kList{0, 0, kProfilePage.x + 16, kProfilePage.y};
// Achievements come out in two columns: with the gap of 14, two cells take 2 * 668 = 1336 of the
// list's 1356.
constexpr Vec2 kMailSize{kProfilePage.x - 16, 152}, kAchievementSize{654, 176};

// Fills a node that ProfileMailBox hands over. The texts and the mail's picture stay empty here,
// and `cell` keeps their widgets.
void BuildMailCell(Node& node) {
  constexpr float kLeft = -kMailSize.x / 2;
  // Measured from the right edge: 662 - 170 = 492, so the button reaches from 352 to 632. The
  // contents' text is right-aligned and ends at 322, 30 units before it.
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
  // The cell gets both colours here, so the theme's choice stays in the layout and not in
  // MailCell.
  cell.contentsColor = kMuted;
  cell.shelfFullColor = kOrange;
  AddButton(node, kTake, kTextCollect, HANDLER(cell, Button_Get));
  // Added after the button and on the same spot, so that it lies over it. Added earlier, it would
  // end up behind.
  cell.cover = AddBlock(node, kTake);
}

// Builds one card for a row of the table. The observer key names the card, picks its emblem and
// ties the cell to its achievement.
AchievementCell& AddAchievement(Grid& grid, const AchievementData& row) {
  constexpr float kLeft = -kAchievementSize.x / 2, kTextX = kLeft + 166;
  constexpr Spot kTake{-kLeft - 96, -34, 168, 76};
  Sprite& card = Named(std::to_string(row.observerKey), AddCard(grid, {0, 0, kAchievementSize.x, kAchievementSize.y}));
  AchievementCell& cell = card.GetNode().Add<AchievementCell>(row.observerKey);
  // Three colours, as many as the tier marks added to the plaque below; the two must be changed
  // together.
  cell.rankTierColors = {kOrange.Shaded(0.72f), kMuted, kAmber};

  Sprite& plaque = AddBox(card, {kLeft + 80, 0, 136, 152}, kWhite, 16);
  plaque.bottomShade = kWhite.Shaded(0.5f);
  // The cell keeps the plaque itself, which starts white; the darker box, the emblem and the tier
  // marks are children on top of it.
  cell.achievementBackSprite = plaque;
  AddBox(plaque, {0, 18, 124, 104}, kWell.WithAlpha(0.8f), 12);
  const AchievementEmblem& emblem = EmblemOf(row.observerKey);
  AddImage(plaque, {0, 18, 116, 92}, emblem.sprite);
  AddImage(plaque, {-38, -10, 46}, emblem.sign);
  // Pushed from left to right, so the index in achievementTier is the mark's place on the plaque.
  for (const float x : {-38, 0, 38}) cell.achievementTier.push_back(AddImage(plaque, {x, -54, 38}, ""));

  cell.titleLabel = AddText(card, {kTextX, 46, 470, 70}, "", kStrong.Scaled(0.88f).Left());
  cell.progressSlider = AddGauge(card, {kTextX + 146, -16, 292, 28}, kSky);
  cell.contentsLabel = AddText(card, {kTextX, -54, 190}, "", kCaption.In(kWhite).Left());
  cell.progressLabel = AddText(card, {kTextX + 288, -54, 96}, "", kCaption.Right());

  // The first reward alone picks the picture: gold shows "Gold", and any other type shows "Gem".
  const bool paysGold = row.achievementRewards[0].rewardType == TYPE_KEY::RESOURCE_GOLD;
  // The reward lies above the cover, so that it can be read before it is due.
  AddButton(card, kTake, "", HANDLER(cell, Button_GetReward));
  // The order of these additions is the order of the layers: button, cover, reward, and last the
  // finished mark, which hides the reward while it shows.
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
  // The 14 units added to the cell's height are the gap between two mails; the width gets none, as
  // there is one column.
  const ScrollList list = AddScrollList(page, kList, kMailSize + Vec2(0, 14));
  mailBox.spawnGrid = Named("Mails", list.grid);
  mailBox.scrollView = list.view;
  // Mails are not known while the page is built, so the mail box gets a function that builds a
  // cell on a node. The widget comes first and gives the node its size, so that the list can place
  // it.
  mailBox.mailCellTemplate = [](Node& node) {
    node.Add<Widget>(kMailSize);
    BuildMailCell(node);
  };
  // The picture and text for an empty list share one group, so that the mail box can switch them
  // with a single node.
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
  // The achievements are a fixed table, so every cell is built here once, and achievementCells
  // keeps the order of the rows.
  for (const AchievementData& row : Tables().Get_AchievementDataList()) {
    tab.achievementCells.push_back(AddAchievement(list.grid, row));
  }
  return tab;
}

}  // namespace content
