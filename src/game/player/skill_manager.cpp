/*
 * Keeps the skills learned and turns the presses made during a timed window into one of them.
 * Learning files a record by catalogue id and, when that id is new, by key code as well; kTricks
 * supplies the code, one for the rider's own book and another for a racer's. SkillStart opens the
 * window, Progress_InputSkillKey gathers presses, and UpdateSkillInput runs down the time, looks
 * up the code and closes the window through SkillEnd.
 */
#include "game/player/skill_manager.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/run.h"
#include "game/player/counting.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

// The key of a skill's catalogue row decides its trick and its codes.
struct Trick {
  std::string_view itemKey;
  const char* trigger;
  int skill;
  int riderCode;
  int racerCode;
};
// The number in an item key is not the trick's number: "Skill01" performs SKILL_02. Within each
// code column the values must differ, since a code already taken is not given to a second skill.
constexpr Trick kTricks[] = {
    {"Skill01", "RudozSkill02Trigger", RudozSkill::SKILL_02, 11, 22},
    {"Skill02", "RudozSkill05Trigger", RudozSkill::SKILL_05, 22, 11},
    {"Skill03", "RudozSkill01Trigger", RudozSkill::SKILL_01, 12, 21},
    {"Skill04", "RudozSkill04Trigger", RudozSkill::SKILL_04, 21, 12},
    {"Skill05", "RudozSkill03Trigger", RudozSkill::SKILL_03, 112, 221},
    {"Skill06", "RudozSkill06Trigger", RudozSkill::SKILL_06, 212, 213},
    {"Skill07", "RudozSkill09Trigger", RudozSkill::SKILL_09, 222, 23},
    {"Skill08", "RudozSkill07Trigger", RudozSkill::SKILL_07, 122, 211},
    {"Skill09", "RudozSkill08Trigger", RudozSkill::SKILL_08, 211, 223},
    {"Skill10", "RudozSkill10Trigger", RudozSkill::SKILL_10, 121, 232},
};

const Trick* FindTrick(const ItemData* item) {
  if (!item) return nullptr;
  const Trick* found = std::ranges::find(kTricks, item->itemKey, &Trick::itemKey);
  return found == std::end(kTricks) ? nullptr : found;
}

// Too many keys give the largest int, which is no skill's code.
int ToCode(const std::vector<int>& keys) {
  int code = 0;
  // The 64-bit product cannot overflow before it is clamped. Keys 1, 2, 2 give 1, 12, then 122; no
  // keys give 0, which no row uses.
  for (int key : keys) code = ClampToInt(code * std::int64_t{10} + key);
  return code;
}

}  // namespace

void SkillManager::Set_ObtainSkillInfo(const ItemData& item) {
  if (const Trick* trick = FindTrick(&item)) {
    To_Learn(trick->riderCode, {item.uID, item.itemID, 1, trick->skill, trick->trigger});
  }
}

void SkillManager::AddSkillInput(int code, const SkillDataInfo& record) { dicSkillInputInfo.Add(code, record); }

void SkillManager::AddSkillInput(int skillID) {
  if (const Trick* trick = FindTrick(Tables().Get_DBItem(skillID))) {
    To_Learn(trick->racerCode, {0, skillID, 0, trick->skill, trick->trigger});
  }
}

void SkillManager::To_Learn(int code, const SkillDataInfo& record) {
  // An id already in the book stops here, so obtaining the same skill again resets neither its
  // tier nor its code.
  if (dicSkillDataInfo.Add(record.iItemID, record)) AddSkillInput(code, record);
}

SkillDataInfo SkillManager::Get_SkillDataInfo(int skillID) const {
  return dicSkillDataInfo.ValueOr(skillID, {.iItemUID = -1, .iItemID = -1});
}

std::vector<SkillDataInfo> SkillManager::Get_AllSkillInfo() const {
  std::vector<SkillDataInfo> skills;
  for (const auto& [id, record] : dicSkillDataInfo) skills.push_back(record);
  return skills;
}

void SkillManager::Progress_SkillTierUpgrade(int skillID) {
  SkillDataInfo* record = dicSkillDataInfo.Find(skillID);
  CharacterDB* rider = ItemDB::Get_CharacterDB();
  // Without a rider the tier stays as it is, so no upgrade goes uncounted in the statistics.
  if (!record || !rider || record->iSkillTier >= kMaxTier) return;
  ++record->iSkillTier;
  rider->Add_StatisticsValue(E_STATISTICS_KEY::KEY_SKILL_ENCHANT, 1);
  if (record->iSkillTier == kMaxTier) rider->Add_StatisticsValue(E_STATISTICS_KEY::KEY_SKILL_ENCHANT_MAX, 1);
}

int SkillManager::Get_InputCode(int skillID) {
  const Trick* trick = FindTrick(Tables().Get_DBItem(skillID));
  return trick ? trick->riderCode : 0;
}

int SkillManager::Get_Trick(int skillID) {
  const Trick* trick = FindTrick(Tables().Get_DBItem(skillID));
  return trick ? trick->skill : RudozSkill::SKILL_NONE;
}

void SkillManager::SkillStart(float seconds) { To_OpenWindow(PlayerNum::Player_Num1, seconds); }

void SkillManager::SkillStart(PlayerNum player) { To_OpenWindow(player, inputTime); }

void SkillManager::To_OpenWindow(PlayerNum player, float seconds) {
  windowOwner = player;
  isSkillTime = true;
  skillInputTime = seconds;
  inputList.clear();
  PlayerEvents::Get().trickWindowShown.Emit(windowOwner, true);
}

void SkillManager::Progress_InputSkillKey(int key) {
  // The test is on the time left, not on isSkillTime, so presses after the time has run out are
  // dropped even before the window closes.
  if (key > kTrickKeyRight || skillInputTime <= 0) return;
  PlayerEvents::Get().trickKeyEntered.Emit(key);
  inputList.push_back(key);
}

void SkillManager::UpdateSkillInput() {
  if (!isSkillTime) {
    // A save written in the middle of a jump has time left but no open window.
    isSkillTime = skillInputTime > 0;
  } else if (skillInputTime > 0) {
    // With 0.25 seconds a frame, a window of 1 second reaches 0 on the fourth call, and the fifth
    // looks up the keys.
    skillInputTime -= DeltaTime();
  } else {
    const SkillDataInfo* match = dicSkillInputInfo.Find(ToCode(inputList));
    // A code can be registered through AddSkillInput without the skill being in the book, hence
    // the ownership test. The record sent carries the tier at learning; Get_SkillTier gives the
    // current one.
    if (match && Check_SkillHave(match->iItemID)) PlayerEvents::Get().trickMatched.Emit(*match);
    SkillEnd();
  }
}

void SkillManager::SkillEnd() {
  isSkillTime = false;
  // Time left over here would make the next UpdateSkillInput open the window again.
  skillInputTime = 0;
  inputList.clear();
  PlayerEvents::Get().trickWindowShown.Emit(windowOwner, false);
}

}  // namespace game
