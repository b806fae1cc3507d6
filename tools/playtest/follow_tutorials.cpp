// `follow tutorials`: from wherever a newcomer stands, taps what is marked until the tutorials are over.
#include "playtest/follow_tutorials.h"

#include "engine/scene/scenes.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/player/item_db.h"
#include "playtest/screen.h"
#include "playtest/script.h"

namespace playtest {
namespace {

void TapWhatIsMarked(Session& session, int tile) {
  // A rider's tile goes before all other marks and is followed by the start button. Otherwise a
  // call ends at its first successful tap, so the order of the names below decides when several
  // can be reached.
  if (TapIfReachable(session, "Tiles/" + std::to_string(tile))) {
    session.StepSeconds(0.2f);
    if (TapIfReachable(session, "Button_GameStart")) session.StepSeconds(1);
    return;
  }
  for (const char* name :
       {"Button_CloseAd", "Button_LoadNextScene", "Button_NextTutorial", "SwipeArea", "TutorialWindow/Button_Close",
        "Button_ClosePopup", "BuySkillBtn", "Skill2", "startButton", "Button_GoHome", "Button_GoHomeScene",
        "42020403/Face/Infos/Button_Click", "Button_UnLock", "Button_TutorialOpen", "OpenBox"}) {
    if (TapIfReachable(session, name)) return;
  }
  if (!IsVisible("RandomBoxHUD") && TapIfReachable(session, "Box0")) return;
  for (const HomeMenuBT* button : FindComponents<HomeMenuBT>()) {
    // These buttons are tapped only while their tutorial arrow shows; the others are left alone.
    if (button->tutorialArrow->IsActiveInScene() && TapIfReachable(session, button->GetNode().name)) return;
  }
  // Popups that were opened on the side.
  for (const char* name : {"CloseHelpPopup", "CloseInfoPopup", "Button_CounsumableClose"}) {
    if (TapIfReachable(session, name)) return;
  }
}

}  // namespace

void FollowTutorialsUntil(Session& session, const std::function<bool()>& holds, int tile,
                          const std::function<void()>& meanwhile) {
  // Counted in frames played, 200 seconds' worth, so the speed of the machine does not matter.
  constexpr int kPatienceFrames = 200 * kFramesPerSecond;
  std::int64_t keyChangedAt = session.FramesPlayed();
  // The goal is tested before each tap, so nothing is tapped if it already holds.
  for (int key = ItemDB::Get_TutorialVersionKey(); !holds(); session.StepSeconds(0.4f)) {
    // Stores the new key and compares the old one with it; any change starts the patience afresh.
    if (std::exchange(key, ItemDB::Get_TutorialVersionKey()) != key) keyChangedAt = session.FramesPlayed();
    if (session.FramesPlayed() - keyChangedAt > kPatienceFrames) {
      throw Failure(fmt::format("stuck at key {}; {}", key, DescribeTexts()));
    }
    if (meanwhile) meanwhile();
    TapWhatIsMarked(session, tile);
  }
}

namespace {

const Command kFollow("follow", [](Session& session, DataLine& words, Json&) {
  if (words.Word() != "tutorials") words.Fail("expected: follow tutorials [KEY [TILE]]");
  // The words are read in order, so a tile can be given only after a key.
  const int key = words.AtEnd() ? kTutorialFinishedKey : words.Integer();
  const int tile = words.AtEnd() ? 0 : words.Integer();
  // The goal is met at or beyond the key, since progress may pass the exact number between two
  // looks.
  FollowTutorialsUntil(
      session, [key] { return ItemDB::Get_TutorialVersionKey() >= key; }, tile);
});

}  // namespace
}  // namespace playtest
