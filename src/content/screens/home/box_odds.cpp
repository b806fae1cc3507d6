// The odds of the five grades of box, side by side.
#include "content/screens/home/boxes_and_tricks.h"
#include "game/home/boxes/random_box_rating_popup.h"
#include "game/tables/table_manager.h"

namespace content {

using namespace theme;

// Builds the popup with five cards whose odds are left empty. The labels go into BoxRewardInfos
// for the RandomBoxRatingPopup to use, along with a colour for each grade letter.
RandomBoxRatingPopup& AddOddsPopup(Node& screen) {
  constexpr int kTextOdds = 60017004, kTextOneLineEach = 60017005;
  constexpr float kPitch = 358;
  const Popup popup = AddPopup(screen, "RandomBoxRatingPopup", {1840, 900}, kTextOdds, kDialogOrder);
  RandomBoxRatingPopup& odds = popup.root.Add<RandomBoxRatingPopup>();
  popup.OnClose(HANDLER(odds, Button_Close));
  for (const char* letter : {"D", "C", "B", "A", "S", "SS"}) {
    odds.gradeColors[letter] = kGradeColors[TableManager::Get_ItemGrade(letter)];
  }

  for (int i = 0; i < std::ssize(odds.BoxRewardInfos); ++i) {
    // Relies on the five box ids following one another from bronze. BoxGlow counts from 1, hence i
    // + 1 below.
    const int boxID = TYPE_KEY::ITEM_RANDOMBOX_BRONZE + i;
    // The third card, i = 2, sits in the middle. The others stand 358 units apart, from -716 to
    // 716, with gaps of 12.
    Sprite& card = AddCard(popup.body, {(i - 2) * kPitch, 34, kPitch - 12, 660});
    AddImage(card, {0, 200, 330}, "Glow", BoxGlow(i + 1).WithAlpha(0.5f));
    AddImage(card, {0, 206, 230}, TableManager::Get_BoxSprite(boxID));
    AddText(card, {0, 58, kPitch - 40}, boxID, kHeading.Scaled(0.9f).In(BoxGlow(i + 1)));
    AddWell(card, {0, -150, kPitch - 28, 340});
    // Left-aligned, so x is the text's left edge: 26 - 179 = -153, which is 12 units inside the
    // well's edge at -165.
    TextLabel& text =
        AddText(card, {26 - kPitch / 2, 6, kPitch - 48, 316}, "", kCaption.Scaled(1.04f).In(kWhite).Left().Top());
    text.format.lineSpacing = 1.75f;
    odds.BoxRewardInfos[i] = Named("Odds" + std::to_string(i + 1), text);
  }
  AddText(popup.body, {0, -340, 1700}, kTextOneLineEach, kCaption);
  return odds;
}

}  // namespace content
