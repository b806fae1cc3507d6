/*
 * Checks the script commands that drive the game on a small scene of its own, so that failures
 * point to the driver and not to a screen of the game. SetUp registers the scene, loads it and
 * waits for it; the buttons count their clicks, and a hidden cover can be laid over them. Tests
 * run script lines through Do and compare the counts, the pressed states or the words of the
 * failure.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "support/play_fixture.h"

namespace playtest {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A screen with two buttons and, hidden at first, a cover over both.
class Driver : public PlayTest {
 protected:
  void SetUp() override {
    Launch();
    RegisterScene("Bench", [this](Node& root) {
      Node& screen = root.AddChild("Screen").Add<Canvas>().GetNode();
      for (const int side : {0, 1}) {
        // Both buttons are called Buy and differ only by their parent, so a test can name one by
        // its path or leave the choice to the driver.
        Node& node = screen.AddChild(side ? "Right" : "Left").AddChild("Buy", {side ? 400 : -400, 0, 0});
        node.Add<Widget>(Vec2(200));
        buttons[side] = node.Add<Button>();
        buttons[side]->onClick.Connect(node, [this, side] { ++clicks[side]; });
      }
      cover = screen.AddChild("Cover");
      cover->Add<Widget>(kCanvasSize);
      cover->Add<TouchArea>();
      cover->SetActive(false);
    });
    LoadScene("Bench");
    Do("until scene Bench");
  }

  void ExpectFailure(const std::string& lines, const std::string& words) {
    EXPECT_THAT([&] { Do(lines); }, ThrowsMessage<Failure>(AllOf(HasSubstr("script:"), HasSubstr(words)))) << lines;
  }

  Handle<Button> buttons[2];
  Handle<Node> cover;
  int clicks[2] = {};
};

TEST_F(Driver, ACoveredOrDisabledButtonCannotBeTapped) {
  Do("tap Left/Buy");
  cover->SetActive(true);
  ExpectFailure("tap Left/Buy", "covered by Screen/Cover");
  // A tap by coordinates is not refused, but the cover takes it, so the left button's count stays
  // at 1.
  Do("tap 373 360");
  cover->SetActive(false);
  buttons[0]->SetInteractable(false);
  ExpectFailure("tap Left/Buy", "is disabled");
  // The bare name fits both buttons. The left one is disabled, so the tap must go to the right
  // one.
  Do("tap Buy  # the one that can be reached");
  EXPECT_THAT(clicks, testing::ElementsAre(1, 1));
}

TEST_F(Driver, HoldsSeveralControlsAtOnce) {
  Do("hold Left/Buy\nhold Right/Buy");
  EXPECT_TRUE(buttons[0]->IsPressed() && buttons[1]->IsPressed());
  Do("release Left/Buy");
  EXPECT_TRUE(!buttons[0]->IsPressed() && buttons[1]->IsPressed());
}

TEST_F(Driver, SaysWhatWasThereInstead) {
  // The message gives the line of the script, counted from 1, and suggests names close to the
  // missing one.
  ExpectFailure("wait 1\ntap Bye", "script:2: tap: Bye is not visible; the nearest controls are Buy");
  ExpectFailure("until scene Moon within 1", "Bench");
  ExpectFailure("expect hidden Left", "Left is visible");
  ExpectFailure("expect stat nodes > 1000", "nodes is ");
  ExpectFailure("expect stat no.such != 1", "there is no figure no.such");
  ExpectFailure("jump", "unknown command");
}

TEST_F(Driver, TheCalendarGoesOnAcrossARelaunch) {
  // Two days on and one hour back, then 61 seconds: the day goes from the 5th to the 7th and the
  // time from 10:00:00 to 09:01:01. The frame count starts anew with the relaunch while the
  // calendar does not.
  Do("clock +2d\nclock -1h\nwait 61\nrelaunch\nexpect stat now == 2027-04-07T09:01:01\nexpect stat frame == 1");
}

}  // namespace
}  // namespace playtest
