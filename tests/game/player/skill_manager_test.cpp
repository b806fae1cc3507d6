/*
 * Plays key sequences into SkillManager books and checks which animation trigger, if any, comes
 * out. The fixture listens to the player events and keeps the last matched trigger and whether the
 * window is shown, so a test steps a book and then reads those two fields. The match arrives
 * during UpdateSkillInput, not when a key goes in.
 */
#include "support/account_fixture.h"

namespace game {
namespace {

class TrickWindow : public ReturningAccountTest {
 protected:
  TrickWindow() {
    PlayerEvents& events = PlayerEvents::Get();
    events.trickMatched.Connect(listener, [this](const SkillDataInfo& skill) { trick = skill.strAniTriggerName; });
    events.trickWindowShown.Connect(listener, [this](PlayerNum, bool on) { shown = on; });
  }

  // The trigger that those keys end in.
  std::string Jump(SkillManager& book, const std::vector<int>& keys) {
    // Without this, keys that match nothing would return the trigger of the call before.
    trick.clear();
    book.SkillStart();
    for (int key : keys) book.Progress_InputSkillKey(key);
    for (int frame = 0; frame < 62; ++frame) book.UpdateSkillInput();
    EXPECT_FALSE(shown);
    return trick;
  }

  std::string trick;
  bool shown = false;
};

TEST_F(TrickWindow, LeftAndRightPickAnOwnedTrick) {
  ItemDB::Set_ObtainItem(TYPE_KEY::SKILL_05);
  const std::pair<std::vector<int>, std::string> cases[] = {
      {{1, 1}, "RudozSkill02Trigger"},
      {{1, 1, 2}, "RudozSkill03Trigger"},
      {{kTrickKeyJump, 1, kTrickKeyBoost, kTrickKeyBrake, 1}, "RudozSkill02Trigger"},
      {{2, 1, 2}, ""},
      {{}, ""},
      {std::vector<int>(40, 1), ""},
  };
  for (const auto& [keys, expected] : cases) EXPECT_EQ(Jump(Rider().skillManager, keys), expected);
}

TEST_F(TrickWindow, ARacersOwnBookHasOtherCodes) {
  SkillManager book;
  book.AddSkillInput(TYPE_KEY::SKILL_01);
  EXPECT_EQ(Jump(book, {1, 1}), "");
  EXPECT_EQ(Jump(book, {2, 2}), "RudozSkill02Trigger");
}

TEST_F(TrickWindow, KeysCountUntilTheTimeRunsOutAndAreLookedUpAFrameLater) {
  SkillManager& book = Rider().skillManager;
  book.Progress_InputSkillKey(2);
  book.SkillStart(2.5f * kFrameSeconds);
  // The window lasts 2.5 frames, so the 1s after the first two updates count and the third comes
  // too late, as the 2 before SkillStart came too early. That leaves 1, 1 for the fourth update to
  // look up.
  for (int frame = 0; frame < 3; ++frame) {
    book.UpdateSkillInput();
    book.Progress_InputSkillKey(1);
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(trick, "");
  book.UpdateSkillInput();
  EXPECT_EQ(trick, "RudozSkill02Trigger");
}

TEST_F(TrickWindow, ASecondCopyOfASkillKeepsItsTier) {
  Rider().skillManager.Progress_SkillTierUpgrade(TYPE_KEY::SKILL_01);
  ItemDB::Set_ObtainItem(TYPE_KEY::SKILL_01);
  EXPECT_EQ(Rider().skillManager.Get_SkillTier(TYPE_KEY::SKILL_01), 2);
  EXPECT_EQ(Rider().skillManager.Get_SkillDataInfo(TYPE_KEY::SKILL_02).iItemID, -1);
}

}  // namespace
}  // namespace game
