/*
 * Drives text labels through language changes, with a fixture whose language field is both what
 * the tables report and what the refresh event announces. The tests set a key or a format, switch
 * the language and read the label back.
 */
#include "game/common/text_label.h"

#include <gtest/gtest.h>

#include "game/services/delegate_event.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kCancel = 60001001;
constexpr int kDayNumber = 60001075;

class TextLabelTest : public testing::Test {
 protected:
  TextLabelTest() {
    Tables().currentLanguage = [this] { return language; };
  }
  // The assignment is evaluated before the call, so a listener that asks the tables during the
  // event already gets the new language.
  void SwitchTo(ELANGUAGE to) { DelegateEvent::Refresh_LocalText(language = to); }

  engine::Run run;
  ELANGUAGE language = ELANGUAGE::ENText;
  TextLabel& label = CreateNode("Label").Add<TextLabel>("plain");
};

TEST_F(TextLabelTest, KeyFollowsTheLanguageUntilTheLabelIsGone) {
  // Key 0 leaves the text that the label was built with.
  label.Set_TextKey(0);
  EXPECT_EQ(label.Text(), "plain");
  label.Set_TextKey(kCancel);
  EXPECT_EQ(label.Text(), "Cancel");
  SwitchTo(ELANGUAGE::DEText);
  EXPECT_EQ(label.Text(), "Abbrechen");
  label.GetNode().Destroy();
  run.Step();
  // Nothing is expected here except that the event does not reach the destroyed label.
  SwitchTo(ELANGUAGE::ENText);
}

TEST_F(TextLabelTest, ArgumentsSurviveALanguageChangeAndBlockLaterKeys) {
  label.Set_TextFormat(kDayNumber, 5);
  label.Set_TextKey(kCancel);
  EXPECT_EQ(label.Text(), "Day 5");
  SwitchTo(ELANGUAGE::DEText);
  EXPECT_EQ(label.Text(), "Tag 5");
}

TEST_F(TextLabelTest, OuterFormatWrapsTheTextUnlessArgumentsAreMissing) {
  label.Set_TextFormat("{0} x{1}", kCancel, {3});
  // Switching there and back shows that the text is rebuilt from the pattern, not from its last
  // result.
  SwitchTo(ELANGUAGE::DEText);
  SwitchTo(ELANGUAGE::ENText);
  EXPECT_EQ(label.Text(), "Cancel x3");
  // {0} takes the keyed text and {1} the 3; {2} finds no argument, so the raw pattern is shown.
  label.Set_TextFormat("{0} {1} {2}", kCancel, {3});
  EXPECT_EQ(label.Text(), "{0} {1} {2}");
}

TEST_F(TextLabelTest, LocalizeTextWritesOnStartAndWhenTold) {
  LocalizeText& text = label.GetNode().Add<LocalizeText>(kCancel);
  run.Step();
  // The event alone does not change a LocalizeText; it waits for Progress_ChangeText.
  SwitchTo(ELANGUAGE::DEText);
  EXPECT_EQ(label.Text(), "Cancel");
  text.Progress_ChangeText(ELANGUAGE::DEText);
  EXPECT_EQ(label.Text(), "Abbrechen");
}

}  // namespace
}  // namespace game
