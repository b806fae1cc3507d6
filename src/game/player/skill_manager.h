// A rider's book of trick skills, and the window of a jump in which left and right presses pick one of them. The race
// hears of both through PlayerEvents.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/tables/enums.h"

namespace game {

struct ItemData;

// The codes that the race buttons send to the trick window, which keeps only left and right.
enum TrickKey { kTrickKeyLeft = 1, kTrickKeyRight, kTrickKeyJump, kTrickKeyBoost, kTrickKeyBrake };

struct SkillDataInfo {
  int iItemUID = 0;
  int iItemID = 0;
  int iSkillTier = 0;
  int skill = 0;  // the RudozSkill that the rider performs
  std::string strAniTriggerName{};
};

class SkillManager {
 public:
  static constexpr int kSkillCount = 10;
  static constexpr int kMaxTier = 5;
  // How long a jump's window stays open, in seconds.
  static constexpr float inputTime = 1;

  // Learns, at tier 1, the skill of an item just obtained.
  void Set_ObtainSkillInfo(const ItemData& item);
  // The first skill registered under a code keeps it.
  void AddSkillInput(int code, const SkillDataInfo& record);
  // Enters a skill in a racer's own book, which has other codes and no tiers.
  void AddSkillInput(int skillID);
  bool Check_SkillHave(int skillID) const { return dicSkillDataInfo.contains(skillID); }
  // For a skill that is not owned: uid and id -1, tier 0.
  SkillDataInfo Get_SkillDataInfo(int skillID) const;
  int Get_SkillTier(int skillID) const { return Get_SkillDataInfo(skillID).iSkillTier; }
  int Get_ObtainSkillCount() const { return static_cast<int>(dicSkillDataInfo.size()); }
  std::vector<SkillDataInfo> Get_AllSkillInfo() const;
  void Progress_SkillTierUpgrade(int skillID);
  // The keys that enter a skill, owned or not, as decimal digits: 112 is left, left, right. 0 for no skill.
  static int Get_InputCode(int skillID);
  // The RudozSkill that the rider performs for it.
  static int Get_Trick(int skillID);

  void SkillStart(float seconds = inputTime);
  void SkillStart(PlayerNum player);
  void Progress_InputSkillKey(int key);
  // Once a frame during a race. The keys are looked up on the frame after the time has run out.
  void UpdateSkillInput();
  void SkillEnd();

  // By catalogue id.
  OrderedMap<int, SkillDataInfo> dicSkillDataInfo;
  // By code. These copies keep the tier at which the skill was learned.
  OrderedMap<int, SkillDataInfo> dicSkillInputInfo;
  std::vector<int> inputList;
  float skillInputTime = -1;
  bool isSkillTime = false;

 private:
  void To_Learn(int code, const SkillDataInfo& record);
  void To_OpenWindow(PlayerNum player, float seconds);

  PlayerNum windowOwner = PlayerNum::Player_Num1;
};

}  // namespace game
