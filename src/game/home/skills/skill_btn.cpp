/*
 * Works out what a trick's button shows and what its next step costs, from the current rider's
 * tier and points and the tables' rows. Nothing about ownership is stored in the button, so each
 * call reads the rider afresh. Selecting goes through the popup, which calls back into
 * SetSelectSkillBtn to have its middle filled and then into Refresh_Blink for the marks.
 */
#include "game/home/skills/skill_btn.h"

#include "game/home/skills/skill_popup.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kTextLearn = 60002376, kTextUpgrade = 60002303;
constexpr Color kUnlearntColor{0.1f, 0.12f, 0.13f, 1};
constexpr float kBadgeScale = 0.6f;

CharacterDB& Rider() { return *ItemDB::Get_CharacterDB(); }

}  // namespace

// The length is the number of decimal digits in the key: 112 gives a length of 3.
SkillCommand SkillCommand::Of(int skillID) {
  const int key = SkillManager::Get_InputCode(skillID);
  return {static_cast<int>(std::to_string(key).size()), key};
}

void PreviewCommand::SetCommandPreview(SkillCommand command) {
  const std::string digits = std::to_string(command.key);
  // Stops at the shorter of the two, so spare arrows keep their old direction. For 112 the first
  // two arrows stay unmirrored and the third is mirrored.
  for (std::size_t i = 0; i < std::min(digits.size(), commands.size()); ++i) {
    commands[i]->mirrorX = digits[i] - '0' != kTrickKeyLeft;
  }
}

void SkillBtn::TouchSkillBtn() { parentSkillPopup->Progress_SelectSkillBtn(*this); }

int SkillBtn::Get_Tier() const { return Rider().skillManager.Get_SkillTier(skillItemIDX); }

std::optional<int> SkillBtn::Get_NextPrice() const {
  const SkillBuyPointData* prices = Tables().GetSkillBuyPointData(skillItemIDX);
  const int tier = Get_Tier();
  if (!prices || tier >= SkillManager::kMaxTier) return std::nullopt;
  // Tiers are priced by the tier to be reached: from 0 it is the price of learning, from 1 it is
  // Get_ReinforceTrickPoint(2).
  return tier == 0 ? prices->iBuyTrickPoint : prices->Get_ReinforceTrickPoint(tier + 1);
}

// Without a next price the cost counts as 0, so this does not tell that a tier is left to buy;
// callers check Get_NextPrice for that.
bool SkillBtn::Check_EnoughPoint() const { return Rider().iSkillPoint >= Get_NextPrice().value_or(0); }

bool SkillBtn::Check_HavePrecedingSkill() const {
  bool hasOne = precedingSkills.empty();
  // There is no early return once a trick is found, because every line has to be coloured. A line
  // lights up only if the tricks at both its ends are owned.
  for (const PrevSkill& preceding : precedingSkills) {
    const bool isOwned = Rider().skillManager.Check_SkillHave(preceding.skillID);
    preceding.lineSprite->color = isOwned && Get_Tier() > 0 ? activeColor : deactiveColor;
    hasOne |= isOwned;
  }
  return hasOne;
}

void SkillBtn::UpdateSkillBtn() {
  const bool isOwned = Get_Tier() > 0;
  skillOn->SetActive(isOwned);
  skillOff->SetActive(!isOwned);
  tireImg->GetNode().SetActive(isOwned);
  tireImg->SetSprite(SkillPopup::Get_BadgeSprite(Get_Tier()));
  tireImg->UseNativeSize();
  tireImg->GetNode().SetLocalScale(Vec3(kBadgeScale));
  Check_HavePrecedingSkill();
}

void SkillBtn::SetSelectSkillBtn() {
  const ItemData* item = Tables().Get_DBItem(skillItemIDX);
  const TextData* name = item ? Tables().GetTextData(item->itemNameTextID) : nullptr;
  const SkillBuyPointData* row = Tables().GetSkillBuyPointData(skillItemIDX);
  // Leaves before anything is changed, so the popup is never half filled.
  if (!name || !row) return;
  selectedBackImg->GetNode().SetActive(true);
  // The tween is stopped before alpha is set, or it could go on fading a mark that should be
  // steady.
  selectedBackImg->GetNode().Get<AlphaTween>()->SetEnabled(false);
  selectedBackImg->alpha = 1;

  SkillPopup& popup = *parentSkillPopup;
  const int tier = std::min(Get_Tier(), SkillManager::kMaxTier);
  popup.skillNameLabel->SetText(name->strEnText);
  popup.previewColor->color = tier > 0 ? tierColor : kUnlearntColor;
  popup.Progress_ActiveMiddleInfo(tier > 0);
  if (const std::optional<int> price = Get_NextPrice()) {
    // Shows the present power beside the next: at tier 2 these are the powers of tiers 2 and 3,
    // with the price of tier 3.
    popup.SetUpgradeSkillInfo(*price, row->Get_SkillPower(tier), row->Get_SkillPower(tier + 1));
  } else {
    popup.SetMaxSkillTierSKillInfo(row->Get_SkillPower(tier));
  }
  popup.Set_BadgeSprite(tier, std::min(tier + 1, SkillManager::kMaxTier));
  popup.Set_ButtonLabel(tier > 0 ? kTextUpgrade : kTextLearn);
  popup.SetSkillPlayTime(tier > 0 ? row->skillPlayTime : 0);
}

void SkillBtn::Refresh_Blink() {
  const bool isReached = Check_HavePrecedingSkill() && Rider().Get_Level() >= skillLevel;
  // An active mark is either the selection or a blink already running, and both are left as they
  // are. The popup therefore clears the marks and selects first, and calls this last.
  if (!isReached || Get_Tier() > 0 || !Check_EnoughPoint() || selectedBackImg->GetNode().IsActiveSelf()) return;
  selectedBackImg->GetNode().SetActive(true);
  selectedBackImg->GetNode().Get<AlphaTween>()->Restart();
}

}  // namespace game
