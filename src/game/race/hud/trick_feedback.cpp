/*
 * Fills the hint rows from the rider's skill book and shows one result banner at a time, driven by
 * the bike's trick signals.
 */
#include "game/race/hud/trick_feedback.h"

#include "game/player/item_db.h"
#include "game/race/racer.h"

namespace game {
namespace {

constexpr float kBannerSeconds = 1.3f;

void FillHint(const TrickFeedback::Hint& hint, int skillID) {
  hint.name->Set_TextKey(skillID);
  const std::string code = std::to_string(SkillManager::Get_InputCode(skillID));
  // One sprite per digit of the input code; sprites past its length are hidden, and a digit equal
  // to kTrickKeyRight is mirrored.
  for (std::size_t i = 0; i < hint.keys.size(); ++i) {
    hint.keys[i]->GetNode().SetActive(i < code.size());
    hint.keys[i]->mirrorX = i < code.size() && code[i] - '0' == kTrickKeyRight;
  }
}

}  // namespace

void TrickFeedback::Init_Rider(PlayerBike& bike) {
  const std::vector<SkillDataInfo> owned = ItemDB::Get_CharacterDB()->skillManager.Get_AllSkillInfo();
  for (std::size_t i = 0; i < hints.size(); ++i) {
    hints[i].row->SetActive(i < owned.size());
    // Runs from the end of the book: with 5 skills and 3 rows, indexes 4, 3 and 2 appear.
    if (i < owned.size()) FillHint(hints[i], owned[owned.size() - 1 - i].iItemID);
  }
  bike.onTrickLanded.Connect(*this, [this](int skillID) {
    landedName->Set_TextKey(skillID);
    Progress_Announce(*landed);
  });
  bike.onTrickFailed.Connect(*this, [this] { Progress_Announce(*failed); });
}

void TrickFeedback::Progress_Announce(Node& banner) {
  landed->SetActive(false);
  failed->SetActive(false);
  banner.SetActive(true);
  // Without this, the timer of an earlier showing could hide the same banner too soon when it
  // shows again.
  Stop(hiding);
  hiding = CallAfter(kBannerSeconds, [&banner] { banner.SetActive(false); });
}

}  // namespace game
