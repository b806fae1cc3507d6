// The tutorials, played by someone who taps what is marked and never steers, quits, or taps everything else.
#include <gmock/gmock.h>

#include "content/courses/course_plan.h"
#include "engine/scene/scenes.h"
#include "game/dormant/tutorial/spare_race_steps.h"
#include "game/home/home_scene.h"
#include "game/player/item_db.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/tutorial/home_steps.h"
#include "game/tutorial/race_manager.h"
#include "game/tutorial/race_steps.h"
#include "playtest/follow_tutorials.h"
#include "playtest/screen.h"
#include "support/play_fixture.h"
#include "support/speaking.h"

namespace playtest {
namespace {

// Plays the tutorials in the running app by following the marked buttons until a condition holds,
// then checks what the player has, sees or can reach. Progress is read from one saved number: it
// is 1 once the race tutorial is over and kFinishedKey at the end of the home tutorial. The
// fixtures differ in how they start: from a fresh launch, from a start with the key already at 1,
// or in the middle of the first ride. Most tests mix two ways of driving the same session,
// following for the long stretches and short scripts for the exact moment under test.
constexpr int kHelmet = 42020403, kFinishedKey = 11;

class Newcomer : public PlayTest {
 protected:
  void SetUp() override { Launch({}); }
  static int ProgressKey() { return ItemDB::Get_TutorialVersionKey(); }
  static CharacterDB& Rider() { return *ItemDB::Get_CharacterDB(); }

  // Both the rider tile and the callback are handed on with every call, so a test that wants
  // another tile has to set it before it first follows.
  void FollowUntil(const std::function<bool()>& holds, const std::function<void()>& meanwhile = {}) {
    FollowTutorialsUntil(*session, holds, tile, meanwhile);
  }
  // Returns as soon as the key is at least this high, so a step that jumped over a key would pass
  // here. Callers who care compare for equality afterwards.
  void FollowToKey(int key) {
    FollowUntil([key] { return ProgressKey() >= key; });
  }
  // Reaching the popup is not enough: the key, the second skill and the helmet show that the steps
  // on the way really handed over their rewards.
  void Finish(const std::function<void()>& meanwhile = [] {}) {
    FollowUntil([] { return IsVisible("AttendancePopup"); }, meanwhile);
    EXPECT_EQ(ProgressKey(), kFinishedKey);
    EXPECT_TRUE(Rider().skillManager.Check_SkillHave(TYPE_KEY::SKILL_02));
    EXPECT_EQ(Rider().Get_EquipedItem(ITEM_TYPE::EQUIP_WEAR_HELMET)->itemID, kHelmet);
  }
  // In no language does the speech say any of these words, nor overflow its bubble.
  void ExpectSaysNone(const TextLabel& speech, const InEachLanguage& words) {
    // The column picks both the language and its words, so the rows of a word table have to stand
    // in the order of LanguageAt.
    for (std::size_t column = 0; column < words.size(); ++column) {
      Speak(LanguageAt(column));
      Do("wait 0");
      EXPECT_FALSE(speech.IsClipped()) << speech.Text();
      std::string said = speech.Text();
      // Works byte by byte, and in the default C locale changes only ASCII letters. Words in the
      // tables must therefore have their ASCII letters in lower case, while a capital such as that
      // of "Ótim" or "Отличн" needs an entry of its own. The unsigned char matters because
      // std::tolower is undefined for negative values, which UTF-8 bytes can be.
      std::ranges::transform(said, said.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      // Words match anywhere in the text, so a stem covers its endings: "vinn" also finds
      // "vinner". Short entries reject more than they name, as "win" does with "window".
      for (const std::string_view word : words[column]) {
        EXPECT_THAT(said, testing::Not(testing::HasSubstr(std::string(word))));
      }
    }
    // Whatever the test does next runs in the language of the first column.
    Speak(LanguageAt(0));
  }
  // As if the race had been ridden and the app closed.
  void StartAfterTheRace() {
    // Stands in for riding the whole race: key 1 is what the race tutorial leaves behind, and the
    // relaunch makes the app start from it.
    Do("wait 0.1\nuntil scene TitleScene\nwait 0.1");
    ItemDB::Set_TutorialVersion(1);
    Do("wait 0.1\nrelaunch");
  }

  int tile = 0;
};

class EachRider : public Newcomer, public testing::WithParamInterface<int> {};

TEST_P(EachRider, FinishesTheHomeTutorialAndGetsTheHomeBack) {
  tile = GetParam();
  StartAfterTheRace();
  // A point in the middle of the home tutorial, where the rest of the home is still closed. The
  // same buttons are checked again after the end.
  FollowToKey(3);
  Do("expect hidden Button_AchievementsUI");
  EXPECT_FALSE(ReachableSpot("Button_CharacterSelect") || ReachableSpot("Button_ShortGem"));
  Finish();
  Do(R"(go home
        expect reachable Button_AchievementsUI
        expect reachable Button_ShortGem
        expect reachable Button_Race
        tap Button_CharacterSelect
        until scene SelectScene)");
}

INSTANTIATE_TEST_SUITE_P(, EachRider, testing::Values(0, 1, 2));

TEST_F(Newcomer, QuitsAtEveryKeyAndStillFinishes) {
  // Key 0 has no round in the loop below, so this quits once during the race tutorial, after its
  // first button.
  Do("until reachable Button_NextTutorial within 60\ntap Button_NextTutorial\nrelaunch");
  for (int key = 1; key <= kFinishedKey; ++key) {
    SCOPED_TRACE(key);
    FollowToKey(key);
    Do("relaunch\nuntil scene TitleScene\nwait 0.1");
    // Equality shows two things that FollowToKey leaves open: no key was jumped over, and the
    // relaunch neither lost nor advanced it. A failure ends the test, since later rounds would
    // only repeat it.
    ASSERT_EQ(ProgressKey(), key);
  }
  // The last round quit with the key already at its final value, so this also shows that the popup
  // still comes after such a quit.
  Finish();
}

TEST_F(Newcomer, WhoQuitsInTheMiddleOfTasksNeverHasToWait) {
  StartAfterTheRace();
  // There is no home scene while another scene is up, so the instance is tested before its task.
  const auto isAtWork = [] { return HomeScene::Instance() && HomeScene::Instance()->curTask; };
  // More often than the day has runs, and dearer than the energy allows.
  for (const int key : {3, 5}) {
    FollowToKey(key);
    for (int quits = 0; quits < 7; ++quits) {
      Do("relaunch");
      FollowUntil(isAtWork);
      // Takes the full amount of action points in each round, so the next start of the task has to
      // work without them.
      ItemDB::Process_SpendMoneyType(TYPE_KEY::RESOURCE_ACTION_POINT, Rider().Get_FinalAP());
      Do("wait 0.1");
    }
    Do("relaunch");
    // One task is done, and cools down.
    FollowUntil([&] { return isAtWork() && ItemDB::userData().taskCount == 1; });
    Do("relaunch");
    FollowUntil([] { return IsVisible("Reminder"); });
    // Taken once the reminder is up, so the limit below covers only what a returning player goes
    // through. A cooldown that had to be sat out would show as time passed on this clock.
    const DateTime resumed = Now();
    FollowToKey(key + 1);
    EXPECT_LT(Now() - resumed, TimeSpan::FromSeconds(30));
  }
  Finish();
}

TEST_F(Newcomer, WrongButtonsAndTheBackKeyLeadNowhere) {
  // The callback runs again and again while the marked buttons are followed, so the stray input
  // falls between the proper steps. Finish then proves that none of it lost or skipped anything.
  Finish([this] {
    // There any touch is the skip, and afterwards the player is free.
    if (RunWide<Scenes>().IsLoaded("SelectScene") || ProgressKey() == 1 || ProgressKey() == kFinishedKey) return;
    if (IsVisible("PlaySceneTuto26TutoEnd/Speech")) return;
    // One key and two touches a call, at points drawn from the whole 1280 by 720 screen. A touch
    // may well hit the marked button, which does no harm to the test.
    session->TapKey(session->random.Range(0, 2) ? Key::Back : Key::Space);
    session->Tap({session->random.Range(0.0f, 1280.0f), session->random.Range(0.0f, 720.0f)});
    session->Tap({session->random.Range(0.0f, 1280.0f), session->random.Range(0.0f, 720.0f)});
  });
}

TEST_F(Newcomer, ATouchDuringTheIntroductionSkipsTheRest) {
  StartAfterTheRace();
  // The touch lands on no marked button, and the long wait shows that the introduction does not
  // resume. The key is read only after a relaunch, so the skip must have been saved, from 1
  // straight to 11.
  Do(R"(until scene SelectScene
        wait 3
        expect text "Touch to screen : SKIP"
        tap 640 600
        wait 8
        expect hidden Button_NextTutorial
        expect reachable Button_ExitPopup
        relaunch
        go home 1
        expect stat rider.tutorial_key == 11
        expect reachable Button_Race)");
}

// A finger, or the key that stands for the marked button.
struct Presses {
  const char* ending;
  // Sent without waiting for anything, when the button of the first press may be gone. The touch
  // therefore names a point on the screen and not a button.
  const char* again;
};
// GoogleTest finds this by the namespace of its argument and prints the two script lines when a
// case fails.
void PrintTo(const Presses& presses, std::ostream* out) { *out << presses.ending << ", then " << presses.again; }

class EndOfTheRaceTutorial : public Newcomer, public testing::WithParamInterface<Presses> {};

TEST_P(EndOfTheRaceTutorial, ADoublePressSkipsNothingInTheSelectScene) {
  FollowUntil([] { return IsVisible("PlaySceneTuto26TutoEnd/Speech"); });
  // The scene changes under the second press.
  Do(fmt::format(R"(until reachable Button_NextTutorial
                    {}
                    {}
                    until visible TutoCharacterSelect00 within 15)",
                 GetParam().ending, GetParam().again));
  // Had the second press counted as the skip of the introduction, the key would be 11 here. The
  // next test is the other side of the limit: 0.6 seconds into the scene the same press must skip.
  EXPECT_EQ(ProgressKey(), 1);
}

TEST_P(EndOfTheRaceTutorial, APressSoonAfterTheIntroductionBeginsAlreadySkipsIt) {
  StartAfterTheRace();
  Do(fmt::format(R"(until scene SelectScene
                    wait 0.6
                    {}
                    wait 0.1
                    expect hidden SelectSceneMrLee
                    expect reachable Button_ExitPopup)",
                 GetParam().again));
  EXPECT_EQ(ProgressKey(), kFinishedKey);
}

// GoogleTest wants each name once, so a third pair needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(ByTouchAndByKey, EndOfTheRaceTutorial,
                         testing::Values(Presses{"tap Button_NextTutorial", "tap 640 600"},
                                         Presses{"key enter", "key enter"}),
                         [](const auto& info) { return info.index == 0 ? "Touch" : "Key"; });

// What claims a race won, in each language: a newcomer gets the first box at any place.
const InEachLanguage kWinWords = {{{"won", "win"},
                                   {"이겼", "승리", "우승"},
                                   {"赢", "胜"},
                                   {"贏", "勝"},
                                   {"勝"},
                                   {"vandt", "vind", "sejr"},
                                   {"vinto", "vinci", "vittoria"},
                                   {"gewonnen", "win"},
                                   {"vant", "vinn", "seier"},
                                   {"ganhou", "venceu", "vitória"},
                                   {"выиграл", "побед"},
                                   {"vann", "vinn", "seger"},
                                   {"thắng"},
                                   {"gewonnen", "gewinn", "sieg"},
                                   {"ganado", "ganaste", "victoria"},
                                   {"gagné", "victoire"},
                                   {"ชนะ"}}};

// The first campaign race gives its box at any place, so the tutor promises no win before it and claims none after.
TEST_F(Newcomer, TheTutorPromisesAndHandsOverTheFirstBoxAsTrulyToTheLastAsToTheFirst) {
  FollowUntil([] { return IsVisible("RaceSpeech"); });
  ExpectSaysNone(*FindComponent<HomeSceneStreet08>()->mrLeeSpeech, kWinWords);

  // Who only taps what is marked never steers, and comes fourth in the first stage.
  ResultRank place = ResultRank::Rank_Playing;
  // Keeps overwriting the place while the four-player race exists, so the last value read outlives
  // the race. Rank_Playing remains if no such race was ever seen.
  FollowUntil([] { return IsVisible("BoxSpeech"); },
              [&place] {
                const CragfallRider* race = CragfallRider::Instance();
                if (race && race->Check_GameMode(RIDING_GAME_MODE::PVE_4PLAYER)) {
                  place = race->GetPlayerData(0)->Get_ResultRank();
                }
              });
  EXPECT_EQ(place, ResultRank::Rank_4ST);
  EXPECT_EQ(Rider().Get_RandomBoxAmount(), 1);
  ExpectSaysNone(*FindComponent<HomeSceneStreet09>()->mrLeeSpeech, kWinWords);
}

// What praises a ride, in each language. The player may have missed the ramp and fumbled the trick.
const InEachLanguage kPraiseWords = {{{"great", "good", "nice", "well"},
                                      {"멋진", "잘했", "훌륭"},
                                      {"漂亮", "好"},
                                      {"漂亮", "好"},
                                      {"いい", "見事", "素晴らしい"},
                                      {"flot", "godt", "fint"},
                                      {"ottim", "bravo", "bella"},
                                      {"goed", "mooi", "knap"},
                                      {"godt", "flott", "bra"},
                                      {"ótim", "Ótim", "boa", "muito bem"},
                                      {"отличн", "Отличн", "молод", "хорош"},
                                      {"snyggt", "bra", "fint"},
                                      {"hay", "giỏi", "tuyệt"},
                                      {"stark", "gut", "super"},
                                      {"gran", "buen", "bien"},
                                      {"belle", "bravo", "bien"},
                                      {"เยี่ยม", "เก่ง", "ดีมาก"}}};

// The tutor's word after the practice ride holds however it went, here for one who only taps what is marked.
TEST_F(Newcomer, AfterThePracticeRideTheTutorPraisesNothingThatMayNotHaveHappened) {
  // Null until the speech is on screen, so it serves both as the condition to wait for and as the
  // way to the label.
  const auto lastWord = [] {
    const auto* end = FindComponent<PlaySceneTuto26TutoEnd>();
    return end && end->speechObj->IsActiveInScene() ? end->mrLeeSpeech.Get() : nullptr;
  };
  FollowUntil([&] { return lastWord() != nullptr; });
  ExpectSaysNone(*lastWord(), kPraiseWords);
}

TEST_F(Newcomer, TheSwipePracticeTurnsTheHouseOnceHoweverLateTheTouch) {
  StartAfterTheRace();
  FollowUntil([] { return IsVisible("SwipeSpeech"); });
  // The swipe comes 9.5 seconds after the practice begins. The two seconds after the office
  // appears leave time for a second turn, which would put another room in its place.
  Do("tap Button_NextTutorial\nwait 9.5\nswipe left\nuntil visible OfficeStage\nwait 2");
  EXPECT_TRUE(HomeScene::Instance()->Check_Room(HOME_ROOM::OFFICE_ROOM));
}

TEST_F(Newcomer, TheTutorLandsHisTrickHoweverThePlayerArrives) {
  // An early touch must not close the first speech. Later the bike is made to arrive askew: after
  // 24 seconds on the race clock it brakes and steers right for a second, and the script releases
  // only the brake. The trick must still count exactly once after landing.
  Do(R"(until visible PlaySceneTuto00 within 60
        wait 0.5
        tap 640 360
        expect visible PlaySceneTuto00
        until reachable Button_NextTutorial
        key enter
        tap Button_NextTutorial
        ride novice until stat race.clock_ms > 24000
        hold brakeTouchBtn
        hold rightTouchBtn
        wait 1
        release brakeTouchBtn
        until visible PlaySceneTuto15 within 60
        tap Button_NextTutorial
        tap Button_NextTutorial
        wait 2
        expect visible PlaySceneTuto1802
        until reachable jumpTouchBtn
        until stat race.airborne == false
        wait 0.3
        expect stat race.tricks == 1)");
}

class SpareSteps : public Newcomer {
 protected:
  // The launch comes first, as following needs a running session. The steps are then switched on
  // by hand during the ride, so each test begins with the bike already moving.
  void SetUp() override {
    Newcomer::SetUp();
    FollowUntil([] { return IsVisible("Countdown"); });
    Do("until stat race.riding == true");
  }
  static Node& Step(std::string_view name) { return *TutorialMgrPlay::Instance()->GetNode().FindChild(name); }
  static Vec3 Place() { return race_controls::Get_Rider().GetNode().Position(); }
};

TEST_F(SpareSteps, PutTheBikeOnTheTrailAndEndAsTheirRowsSay) {
  const content::Trail trail = content::ReadCoursePlan("Tutorial").trail;
  FindNode("TutorialTrigger")->SetActive(false);
  for (const RaceMove& move : RaceMoveStep::Get_Moves()) {
    SCOPED_TRACE(move.name);
    Step(move.name).SetActive(true);
    session->Step();
    // A single frame separates the kinds of end: a row that ends at once is already off, the
    // others are still on. After 2.1 more seconds only those that never end may remain.
    EXPECT_EQ(Step(move.name).IsActiveSelf(), move.end != RaceMove::End::AtOnce);
    if (move.teleport) {
      const content::TrailSpot spot = trail.Locate(content::Flat(Place()));
      EXPECT_LT(Distance(Place(), move.teleport->position), 1);
      // The target has to lie on the trail with a margin of 1 to its edge: with a half width of 4,
      // the bike may be less than 3 from the middle. The next check keeps it from starting buried
      // or high in the air.
      EXPECT_LT(std::abs(spot.lateral), trail.HalfWidth(spot.station) - 1);
      EXPECT_NEAR(move.teleport->position.y, trail.Point(spot.station, spot.lateral).y, 0.6f);
    }
    session->StepSeconds(2.1f);
    EXPECT_EQ(Step(move.name).IsActiveSelf(), move.end == RaceMove::End::Never);
  }
  for (const char* speech : {"PlaySceneTuto03", "PlaySceneTuto06"}) {
    Step(speech).SetActive(true);
    // The two waits bracket the length of the speech: still there and pausing the race at 2.9
    // seconds, gone with the race running again at 3.1.
    Do("wait 2.9\nexpect text \"steer\"");
    EXPECT_TRUE(PlayUIManager::Instance()->Check_IsPause());
    Do("wait 0.2\nexpect hidden Bubble");
    EXPECT_FALSE(PlayUIManager::Instance()->Check_IsPause());
  }
}

TEST_F(SpareSteps, TheLongerDemonstrationEndsWithTheRightThumbAndTheOldBoostStartsOnTheTrail) {
  auto& keys = *Step("PlaySceneTuto1802").Get<PlaySceneTuto1802>();
  keys.timer = 4;
  keys.GetNode().SetActive(true);
  session->Step();
  // The routine is started by hand, and its two halves are sampled at 1.5 and 2.5 seconds: first
  // the left finger with the second input object, then the right finger with the third.
  keys.StartRoutine(keys.skillInputTuto03());
  session->StepSeconds(1.5f);
  EXPECT_TRUE(keys.fingerImgL->IsActiveSelf() && keys.skillInputObjs[1]->IsActiveSelf());
  session->StepSeconds(1);
  EXPECT_TRUE(keys.fingerImgR->IsActiveSelf() && keys.skillInputObjs[2]->IsActiveSelf());

  Do("until hidden PlaySceneTuto1802\nwait 0.5");
  FindNode("TutorialTrigger")->SetActive(false);
  Step("PlaySceneTuto21Booster").Get<PlaySceneTuto21Booster>()->Progress_OldBoosterInput();
  session->StepSeconds(1);
  // The bike has ridden on for a second since it was placed, hence the wide limit.
  EXPECT_LT(Distance(Place(), race_controls::kAfterLanding.position), 20);
}

TEST_F(SpareSteps, WithoutASuccessTheRiderIsSentBackThreeTimes) {
  Step("PlaySceneTuto21Booster").Get<PlaySceneTuto21Booster>()->success = false;
  // Fetched before the ride, so that the count can still be read when the last step is showing.
  // Reaching that step at all shows that the failures do not repeat forever.
  const Handle<PlaySceneTutoTriggerSkill> retry = FindComponent<PlaySceneTutoTriggerSkill>();
  FollowUntil([] { return IsVisible("PlaySceneTuto26TutoEnd"); });
  EXPECT_EQ(retry->skillFailCount, 3);
}

}  // namespace
}  // namespace playtest
