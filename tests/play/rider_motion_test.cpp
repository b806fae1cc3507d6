// The riders' state machines and clips in a real race.
#include <set>

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/player/item_db.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/cragfall_rider.h"
#include "support/play_fixture.h"

namespace playtest {
namespace {

class RiderMotion : public PlayTest {
 protected:
  void StartRace() {
    // Tests call this once per case, so the session of the previous case is dropped before the
    // next launch.
    session.reset();
    Launch();
    Do("until reachable Button_LoadNextScene\nrace map 0 0\nuntil stat race.riding == true");
    // Fetched again for each race, because the handle from an earlier session points at a rider
    // that went with it.
    rider = CragfallRider::Instance()->GetPlayerData(0)->GetRider()->GetNode().Get<RiderControll>();
  }
  std::string State() const { return std::string(rider->myAnimator->State().name); }
  // Poses the rider on each call, so that bones compared in one expression both follow the
  // animator's present state. The name must be that of a descendant of the rider.
  Node& Bone(const char* name) const {
    rider->myAnimator->Pose();
    return *rider->GetNode().FindDescendant(name);
  }
  // In degrees; above 0 to the right.
  float Lean() const { return Degrees(std::asin(Dot(Bone("Frame").Up(), rider->GetNode().Right()))); }
  // Puts the trick in the place of the one that every rider owns, and enters it.
  void Enter(int skillID) {
    SkillManager& book = ItemDB::Get_CharacterDB()->skillManager;
    // Emptied first, which leaves one entry for the single left tap below to match. The entry
    // keeps the item of SKILL_01, while the skill and its trigger follow the argument: a
    // difference of 3 from SKILL_NONE gives RudozSkill03Trigger.
    book.dicSkillInputInfo = {};
    book.AddSkillInput(1,
                       {.iItemID = RudozSkill::SKILL_01,
                        .skill = skillID,
                        .strAniTriggerName = fmt::format("RudozSkill{:02}Trigger", skillID - RudozSkill::SKILL_NONE)});
    Do("wait 0.45\ntap leftTouchBtn");
  }

  Handle<RiderControll> rider;
};

TEST_F(RiderMotion, TheButtonsShowAndHandsAndFeetStayOnTheBike) {
  struct Case {
    std::vector<std::string> held;
    const char* state;
    // The sign of the expected lean: 1 to the right, -1 to the left, 0 where no lean is asked for.
    float side;
  };
  for (const auto& [held, state, side] : {Case{{}, "Ride", 0},
                                          {{"leftTouchBtn"}, "Coast", -1},
                                          {{"rightTouchBtn", "brakeTouchBtn"}, "DriftRight", 1},
                                          {{"leftTouchBtn", "brakeTouchBtn"}, "DriftLeft", -1},
                                          {{"brakeTouchBtn"}, "StrateBrake", 0},
                                          {{"leftTouchBtn", "rightTouchBtn"}, "Willy", 0},
                                          {{"jumpTouchBtn"}, "JumpReady", 0}}) {
    SCOPED_TRACE(state);
    StartRace();
    Do("ride novice until stat race.speed > 38\nwait 0.3");
    for (const std::string& button : held) Do("hold " + button);
    Do("wait 0.45");
    EXPECT_EQ(State(), state);
    // With side 0 both sides of the comparison are 0 and it holds whatever the lean. With side -1
    // a lean of -20 degrees gives 20 >= 18, while a lean to the wrong side gives a negative number
    // and fails.
    EXPECT_GE(Lean() * side, 18 * std::abs(side));
    // Both hands are checked but only one foot: the left in a lean to the right, otherwise the
    // right. The foot on the inner side of a turn is thus left out.
    for (const auto& [limb, hold] : {std::pair("HandL", "GripL"),
                                     {"HandR", "GripR"},
                                     side > 0 ? std::pair("FootL", "StepL") : std::pair("FootR", "StepR")}) {
      EXPECT_LT(Distance(Bone(limb).Position(), Bone(hold).Position()), 0.05) << limb;
    }
  }
}

TEST_F(RiderMotion, EveryTrickFitsIntoTheFirstRampsFlight) {
  for (int skill = RudozSkill::SKILL_01; skill <= RudozSkill::SKILL_10; ++skill) {
    SCOPED_TRACE(skill);
    StartRace();
    Do("ride expert until stat race.speed > 30\nride expert until stat race.airborne == true");
    // An assertion, since entering a trick proves nothing unless the jump has begun.
    ASSERT_EQ(State(), "JumpStart");
    Enter(skill);
    std::set<std::string> seen;
    // The comma records the state on each step before testing it, so a trick that plays between
    // two checks of this test is still in the set. Coast ends the wait, and so do 5 seconds.
    session->StepUntil([&] { return seen.insert(State()), State() == "Coast"; }, 5);
    EXPECT_TRUE(seen.contains(fmt::format("RudozSkill{:02}", skill - RudozSkill::SKILL_NONE)));
    Do("expect stat race.tricks == 1\nexpect stat race.respawns == 0");
  }
}

TEST_F(RiderMotion, ATrickOffFlatGroundEndsInOneCrashAndTheRaceGoesOn) {
  // The unary plus turns the first enumerator into a plain integer, which fixes the pair's type
  // for the whole list. The rows after it then convert to that type.
  for (const auto& mishap : {std::pair(+RudozSkill::SKILL_02, "CrashNormal"),
                             {RudozSkill::SKILL_03, "Damage.BikeFallCriticalLeft"},
                             {RudozSkill::SKILL_06, "Damage.BikeFallCriticalRight"},
                             {RudozSkill::SKILL_10, "Damage.BikeFallCriticalFront"}}) {
    SCOPED_TRACE(mishap.second);
    StartRace();
    Do("ride novice until stat race.speed > 30\ntap jumpTouchBtn");
    Enter(mishap.first);
    EXPECT_TRUE(session->StepUntil([&] { return State() == mishap.second; }, 2));
    // The stars belong to the heavy falls alone: they must be there in the Damage states and
    // absent in CrashNormal.
    EXPECT_EQ(FindNode("FX_stun_star01") != nullptr, State().starts_with("Damage"));
    Do("wait 2\nexpect stat race.respawns == 1\nexpect stat race.tricks == 0");
    EXPECT_EQ(State(), "Ride");
  }
}

TEST_F(RiderMotion, RivalsPedalDriftBoostAndLandTricks) {
  StartRace();
  std::map<PlayerNum, std::set<std::string>> seen;
  // Notes each rival's state on every step and holds once all of them show Win or Lose in the same
  // step. Without rivals it would hold at once, and the count of two at the end would then fail.
  const auto allHaveArrived = [&] {
    bool all = true;
    for (const auto& [num, rival] : CragfallRider::Instance()->dicOpponetControl) {
      const std::string_view state = rival->GetNode().Get<Animator>()->State().name;
      // DriftLeft and DriftRight are stored under one name, since a rival need not drift to both
      // sides.
      seen[num].emplace(state.starts_with("Drift") ? "Drift" : state);
      all &= state == "Win" || state == "Lose";
    }
    return all;
  };
  Do("hold brakeTouchBtn");
  ASSERT_TRUE(session->StepUntil(allHaveArrived, 150));
  int tricksters = 0;
  for (const auto& [num, states] : seen) {
    for (const char* state : {"Ride", "Coast", "Drift", "BoosterMode", "JumpEnd"}) {
      EXPECT_TRUE(states.contains(state)) << state;
    }
    EXPECT_FALSE(states.contains("CrashNormal"));
    // Adds 1 for a rival that cheered after a landing and 0 for the others, however often it
    // cheered.
    tricksters += states.contains("JumpEndCheer");
  }
  EXPECT_EQ(tricksters, 2) << "the tables give tricks to all of a stage's rivals but its pace-setter";
}

}  // namespace
}  // namespace playtest
