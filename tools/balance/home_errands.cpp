/*
 * Plays the chores between races through taps and swipes on the home screen: tasks, boxes and
 * mail, new tricks. The helpers read the live game state to choose the next target, and the public
 * functions act on it through the session and then look again. A step that gets nowhere throws
 * Failure with the texts on screen, so a stuck house does not loop for ever. DoTasks leaves the
 * house turned to the street, while mail and tricks end with "go home".
 */
#include <nlohmann/json.hpp>

#include "balance/errands.h"
#include "game/home/home_scene.h"
#include "game/home/skills/skill_popup.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/tables/table_manager.h"
#include "playtest/screen.h"
#include "playtest/script.h"

namespace balance {
namespace {

using namespace playtest;

constexpr float kGlanceSeconds = 0.5f;
// At half a second a glance, TendShelf gives up after about 200 seconds.
constexpr int kMostGlances = 400;
constexpr int kMailsInView = 4;

HomeScene& Home() { return *HomeScene::Instance(); }

// Closes what has popped up, such as a new level.
void AwaitIdle(Session& session) {
  const auto isIdle = [] { return !Home().Check_CharacterIsWorking() && !Home().taskReservation.Check_IsRunning(); };
  // A popup ends the wait even while work is still going on, because "go home" has to deal with it
  // first.
  session.StepUntil([&] { return isIdle() || Home().Check_PopupIsActive(); }, 300);
  Play(session, "go home");
}

// Swipes one room at a time and looks again after each. Five swipes are allowed; if the room is
// still wrong after the fifth, it throws.
void TurnTo(Session& session, HOME_ROOM room) {
  for (int turns = 0; !Home().Check_Room(room); ++turns) {
    if (turns > 4) throw Failure("the house does not turn; " + DescribeTexts());
    // Swipes right only if the wanted room is the neighbour on the L1 side. Otherwise it swipes
    // left, over and over if the room is further off.
    const bool isRight = HomeScene::Get_NeighbourRoom(Home().e_IsRoom, PSKEY_LIST::PSKEY_L1) == room;
    Play(session, isRight ? "swipe right" : "swipe left");
    AwaitIdle(session);
  }
}

// The tasks of a room that are open and can be paid for, the latest first.
std::vector<const HomeTaskInfo*> ChooseTasks(HOME_ROOM room) {
  std::vector<const HomeTaskInfo*> chosen;
  // A running budget for this room, so that the chosen tasks can be paid for together and not just
  // one by one.
  int points = Rider().Get_FinalAP();
  std::vector<Handle<HomeMenuBT>> cards = Home().Get_HomeMenuBTs(room);
  // The gym's first task is the one for top speed.
  if (room != HOME_ROOM::GYM_ROOM) std::ranges::reverse(cards);
  for (const auto& card : cards) {
    const HomeTaskInfo& task = *card->buttonTaskInfo;
    const CharacterTaskData* row = task.Get_TaskRow();
    if (!row || !task.Check_TaskLevel() || task.Get_Count() <= 0 || card->alarmTime > 0) continue;
    // Skips rather than stops, since a cheaper task may still fit. With 10 points and costs of 6,
    // 5 and 4, the first leaves 4, the second is passed over and the third is taken.
    if (row->iUseResourceVal > points) continue;
    points -= row->iUseResourceVal;
    // Points into the card's own task info, so the list must not outlive the cards.
    chosen.push_back(&task);
  }
  return chosen;
}

// The order of the names is their priority: the first that can be reached is tapped, and the rest
// are left alone.
bool TapAny(Session& session, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const auto spot = ReachableSpot(name)) {
      session.Tap(*spot);
      return true;
    }
  }
  return false;
}

// The shelf place of a box that is locked or finished.
std::optional<int> BoxToTend() {
  for (int place = 0; place < Rider().Get_RandomBoxAmount(); ++place) {
    const auto box = Rider().Get_RandomBox(place);
    if (box->Check_CanOpen() || box->Check_OpenFinish()) return place;
  }
  return std::nullopt;
}

void TendShelf(Session& session) {
  for (int glances = 0; BoxToTend() || Home().Check_PopupIsActive(); ++glances) {
    if (glances > kMostGlances) throw Failure("the boxes do not open; " + DescribeTexts());
    if (!Home().Check_PopupIsActive()) {
      // With no popup up, the loop went on because BoxToTend gave a place, and no time has passed
      // since, so the optional holds a value.
      TapControl(session, fmt::format("Box{}", *BoxToTend()));
    } else {
      // Button_Close comes last, so a popup is not closed that way while a button that moves the
      // box along can be reached. If none can be reached yet, the next glance tries again.
      TapAny(session, {"Button_ClosePopup", "Button_Hurry", "OpenBox", "Button_UnLock", "Button_Close"});
    }
    session.StepSeconds(kGlanceSeconds);
  }
}

// The place of the first mail in view that can be taken: a box needs room on the shelf.
std::optional<int> MailToTake() {
  const MailList& mail = Rider().mailBoxContainer.mail;
  // Looks at no more than the first four mails. With a full shelf, a box in place 0 and something
  // else in place 1, the answer is 1.
  for (int place = 0; place < std::min<int>(std::ssize(mail), kMailsInView); ++place) {
    if (Rider().Check_CanObtainBox() || !ExtensionMethod::Check_IsRandomBox(mail[place]->itemKey)) return place;
  }
  return std::nullopt;
}

// The place is looked up anew before each mail, because taking a box can fill the shelf and rule
// out the next one.
void TakeMail(Session& session) {
  if (!MailToTake()) return;
  Play(session, "tap Button_PortraitPopup\ntap Button_MailBox");
  while (const auto place = MailToTake()) Play(session, fmt::format("tap Mails/{}/Button_Get\nwait 0.5", *place));
  Play(session, "go home");
}

// New tricks come before higher tiers.
const SkillBtn* TrickToLearn() {
  // Until the count of obtained skills is complete, only tricks of tier 0 are wanted; after that,
  // those that still have a next price.
  const bool knowsAll = Rider().skillManager.Get_ObtainSkillCount() == SkillManager::kSkillCount;
  for (const auto& trick : Home().skillPopup->skillBtnList) {
    const bool isOpen = trick->Check_HavePrecedingSkill() && Rider().Get_Level() >= trick->skillLevel;
    const bool isWanted = knowsAll ? trick->Get_NextPrice().has_value() : trick->Get_Tier() == 0;
    if (isOpen && isWanted && trick->Check_EnoughPoint()) return trick.Get();
  }
  return nullptr;
}

}  // namespace

int DoTasks(Session& session) {
  int done = 0;
  for (const HOME_ROOM room : {HOME_ROOM::HOME_ROOM, HOME_ROOM::GYM_ROOM, HOME_ROOM::OFFICE_ROOM}) {
    if (ChooseTasks(room).empty()) continue;
    TurnTo(session, room);
    // The tasks are chosen again after the turn, from the points and cards as they are now. What
    // one room costs is thereby gone from the balance before the next room is considered.
    for (const HomeTaskInfo* task : ChooseTasks(room)) {
      TapControl(session, task->sName);
      AwaitIdle(session);
      ++done;
    }
  }
  TurnTo(session, HOME_ROOM::STREET_ROOM);
  return done;
}

int TendBoxes(Session& session) {
  const int held = Rider().Get_RandomBoxAmount();
  TendShelf(session);
  // Counted before the mail is taken, so boxes that arrive by mail are opened by the second round
  // but not included. Three held and one left gives 2.
  const int emptied = held - Rider().Get_RandomBoxAmount();
  TakeMail(session);
  TendShelf(session);
  return emptied;
}

void LearnTricks(Session& session) {
  if (!TrickToLearn()) return;
  TapControl(session, "Button_Skill");
  while (const SkillBtn* trick = TrickToLearn()) {
    // Read before buying, since `trick` points to the live button. An unchanged tier means the
    // purchase did not go through, and without the check the loop would pick the same trick again.
    const int tier = trick->Get_Tier();
    Play(session, fmt::format("wait 1\ntap {}\ntap BuySkillBtn", trick->GetNode().name));
    if (trick->Get_Tier() == tier) throw Failure("the trick is not learnt; " + DescribeTexts());
  }
  Play(session, "go home");
}

}  // namespace balance
