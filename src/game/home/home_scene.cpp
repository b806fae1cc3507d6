// How the hub is put together when its scene loads, and what it does each frame.
#include "game/home/home_scene.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/home/home_define.h"
#include "game/home/popups/level_up_popup.h"
#include "game/home/portrait.h"
#include "game/home/riders/character_base.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/services/ads_helper.h"
#include "game/services/delegate_event.h"
#include "game/services/input_manager.h"
#include "game/tables/home_keys.h"

namespace game {
namespace {

using enum KEY_LIST;

// Ties a room to the table keys of its door and its sign. Init_House turns the keys into node
// names and keeps what it finds in that room's HomeRoom.
struct RoomFittings {
  HOME_ROOM room;
  KEY_LIST door, sign;
};
// A room missing from this table gets no door, no sign and no button positions from Init_House.
constexpr RoomFittings kFittings[] = {{HOME_ROOM::STREET_ROOM, KEY_STREET_DOOR, KEY_STREET_TITLE},
                                      {HOME_ROOM::HOME_ROOM, KEY_HOME_DOOR, KEY_HOME_TITLE},
                                      {HOME_ROOM::OFFICE_ROOM, KEY_OFFICE_DOOR, KEY_OFFICE_TITLE},
                                      {HOME_ROOM::GYM_ROOM, KEY_GYM_DOOR, KEY_GYM_TITLE}};

// Gives null, with the same log line, both when no node has the name and when the node lacks a T.
// Whoever uses the stored handles must allow for null.
template <class T>
T* FindFitting(const std::string& name) {
  const Node* node = FindNode(name);
  T* fitting = node ? node->Get<T>() : nullptr;
  if (!fitting) LogError("the house has no \"{}\"", name);
  return fitting;
}

// Any body ID other than Marie's or Devito's falls through to the Rudoz figure, so a new rider
// needs a line here.
KEY_OBJECT_LIST FigureOf(int rider) {
  if (rider == TYPE_KEY::CHARACTER_MARIE) return KEY_OBJECT_LIST::KEY_HOME_MARIE_SETUP;
  if (rider == TYPE_KEY::CHARACTER_DEVITO) return KEY_OBJECT_LIST::KEY_HOME_DEVITO_SETUP;
  return KEY_OBJECT_LIST::KEY_HOME_RUDOZ_SETUP;
}

}  // namespace

// The rider's record comes first because the portrait and the figure are built from it. Events are
// connected before the later steps, so a change those steps announce already has its listeners.
void HomeScene::OnCreate() {
  InstanceSlot<HomeScene>() = this;
  curDBPack = ItemDB::Get_CharacterDB();
  if (!curDBPack) return SetEnabled(false);
  Init_Events();
  portrait->Init_Portrait(*curDBPack);
  Init_House();
  Progress_RefreshBoxInfo();
  Init_Character();
  Progress_PendingGems();
}

// Carries a task through its animation: the third notice starts the rider's action, or the walk
// out for a street action, and the fourth pays the reward that is due.
void HomeScene::Progress_EventDelegate() {
  DelegateEvent::Replace_NotifyInfoHomeReward(
      *this, [this](Node* object, KEY_ANIM_LIST action) { Progress_NotifyInfoHomeReward(object, action); });
  DelegateEvent::Replace_NotifyHomeObjectAnimation(
      *this, [this](Node* figure, KEY_ANIM_LIST action) { Progress_ChangeScene(figure, action); });
  DelegateEvent::Replace_NotifyHomeAnimation(
      *this, [this](Node*, KEY_ANIM_LIST action) { Progress_CharacterAnimationPlay(action); });
  DelegateEvent::Replace_NotifyHomeAnimationEnd(
      *this, [this](Node*, KEY_ANIM_LIST) { Progress_NotifyHomeCharacterAnimationEnd(); });
}

void HomeScene::Init_Events() {
  Progress_EventDelegate();
  AdsHelper::OnRewarded().Connect(*this, &HomeScene::Progress_Rewarded);
  // Pays out a task that was paid for but is still playing when the run ends.
  Run::Current().onEnding.Connect(*this, &HomeScene::Progress_FinishTaskOnQuit);

  PlayerEvents& events = PlayerEvents::Get();
  events.goldChanged.Connect(*this, &HomeScene::Refresh_Gold);
  events.gemsChanged.Connect(*this, &HomeScene::Refresh_Gem);
  events.actionPointsChanged.Connect(*this, &HomeScene::Refresh_ActionPoint);
  events.levelUp.Connect(*levelUpPopup, &LevelUpPopup::Init_LevelUpInfo);
  events.levelChanged.Connect(*this, &HomeScene::Progress_ButtonByLevel);
  events.levelChanged.Connect(*this, &HomeScene::Refresh_ActionPoint);
  events.boxesChanged.Connect(*this, &HomeScene::Progress_RefreshBoxInfo);
  events.dailyQuestsChanged.Connect(*this, &HomeScene::Init_SyncDailyQuest);
  events.gymStatGained.Connect(*this, [this] {
    // curTask is the task started last, and is null until the first one starts.
    if (curTask && curTask->myBt) curTask->myBt->Progress_GymStatupLabel();
  });
}

void HomeScene::Init_House() {
  obj_Home->name = KeyEnum::GetKeyValue(KEY_HOME_BASE);
  for (const RoomFittings& fittings : kFittings) {
    HomeRoom& room = Get_Room(fittings.room);
    room.door = FindFitting<Animator>(KeyEnum::GetKeyValue(fittings.door));
    room.sign = FindFitting<WidgetTween>(KeyEnum::GetKeyValue(fittings.sign));
    // Forward is lit, so this turns each sign off; OnStart then lights the one for the current
    // room.
    if (room.sign) room.sign->PlayReverse();
    // The group must be set before this runs, since it is dereferenced unchecked, unlike the door
    // and sign, which may stay null.
    HomeTaskBtnPosInfo::Init_Group(*room.group, fittings.room);
  }
  anim_Door_Game = FindFitting<Animator>("Game_doorT");
  anim_Door_Inven = FindFitting<Animator>("Inven_doorT");
  anim_Street_Car = FindFitting<Animator>(KeyEnum::GetKeyValue(KEY_STREET_CAR));
  anim_lee_Street_Car = FindFitting<Animator>(KeyEnum::GetKeyValue(KEY_LEE_STREET_CAR));
  anim_DogAnim = FindFitting<Animator>(KeyEnum::GetKeyValue(KEY_STREET_DOG));
}

void HomeScene::Init_Character() {
  // As a child of obj_Home, the figure turns together with the house. If it can't be made,
  // HomeCharacter stays null.
  const Node* figure = Instantiate(KeyEnum::GetKeyValue(FigureOf(curDBPack->bodyID)), obj_Home.Get());
  if (!figure) return;
  HomeCharacter = figure->Get<CharacterBase>();
  HomeCharacter->Init_CharacterTrasnform(FindNode(KeyEnum::GetKeyValue(KEY_POSITION_LIST::KEY_POS_STREET_START)));
  HomeCharacter->RoomTypeCharacterPart(e_IsRoom);
}

// Credits gems that were left waiting on the account. With 30 waiting, 30 are added, the counter
// drops to 0 and the account is saved, so the next visit returns at the first check.
void HomeScene::Progress_PendingGems() {
  UserData& account = ItemDB::userData();
  if (account.PlusZemCount <= 0) return;
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_CASH, account.PlusZemCount, false);
  account.PlusZemCount = 0;
  account.isZemPlus = true;
  ItemDB::Progress_Save();
}

// The buttons must exist before the current room's group is opened.
void HomeScene::OnStart() {
  if (!ItemDB::Check_TutorialFinished_All()) onTutorialDue.Emit(ItemDB::Get_TutorialVersionKey());
  playerInfo.emplace(curDBPack->bodyID);
  Progress_SignLightOnOff(e_IsRoom, true);
  Init_CreateHomeMenuButton();
  EventButtonList(e_IsRoom, true);
  onRoomShown.Emit(e_IsRoom);
  Progress_RefreshResourceInfo();
  InitRandomBoxSlot();
  Progress_ReturnPaths();
  Vorlane::InputManager::Instance().Init_ESCAction(*this, &HomeScene::Button_ExitPopup);
  actionTimerLabel->SetText("");
  Init_LoadAPData();
  if (HomeCharacter) HomeCharacter->Init_Obj();
  Init_SyncDailyQuest();
  // The new-day check comes second, so it isn't even asked while tutorials remain.
  if (ItemDB::Check_TutorialFinished_All() && curDBPack->Check_NewDay()) Progress_TutorialFinishAttendence();
  ItemDB::ChangeDeprecateItem();
}

// A race's result may have asked to go on with the next stage, or with the boss ladder.
void HomeScene::Progress_ReturnPaths() {
  // The next stage wins: if goNextStage is true and iEnemyCharIdx is 3, only the race map opens.
  // Clearing the flag keeps later visits from opening it again.
  if (Check_ShowNextRace()) {
    Progress_ShowRaceMapSelectPopup();
    GlobalDataManager::GetInstance().goNextStage = false;
  } else if (Check_PreviewSceneISGrandPrix()) {
    Progress_ShowGrandPrixPopup();
  }
}

bool HomeScene::Check_ShowNextRace() { return GlobalDataManager::GetInstance().goNextStage; }

bool HomeScene::Check_PreviewSceneISGrandPrix() { return GlobalDataManager::GetInstance().iEnemyCharIdx != 0; }

void HomeScene::OnUpdate() {
  // A popup that closes gives up the lock, also one that the queue still needs.
  if (taskReservation.Check_IsRunning()) bScreenLock = true;
  // Runs after the lock is renewed, so input in this frame already finds the screen locked while
  // the queue is running.
  Progress_Input();
  // Set afresh each frame, so a value given to an arrow elsewhere lasts only until the next
  // update.
  for (const auto& arrow : roomArrows) arrow->SetInteractable(Check_CanTurn());
  Progress_RefreshAPCharge();
  // Unlike the action-point recharge above, the free box's clock waits until all tutorials are
  // finished.
  if (ItemDB::Check_TutorialFinished_All()) Progress_FreeBoxClock();
}

}  // namespace game
