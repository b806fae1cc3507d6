// The hub between races: the rider's house with its four rooms, the buttons, the counters and the doors to every menu.
// Each section below names the file that holds it. docs/home.md tells how to add a menu.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"
#include "game/common/base_scene.h"
#include "game/home/tasks/character_button_info.h"
#include "game/home/tasks/task_reservation_system.h"
#include "game/tables/scene_keys.h"

namespace engine {
class Animator;
}

namespace game {

class AttendancePopup;
class CashShopPopup;
class CharacterBase;
class CharacterDB;
class DailyFinishPopup;
class GemRequirePopup;
class HomePortrait;
class LevelUpPopup;
class MonthPopup;
class ProfilePopup;
class QuestPanel;
class RaceReadyPopup;
class RandomBoxHUD;
class RandomBoxObj;
class RandomBoxPopup;
class SkillPopup;
class TaskRefillPopup;
enum class AdReward;
enum class KEY_POSITION_LIST;
struct BoxSkin;
struct CharacterTaskData;
struct RandomBox;
struct WorldGrandPrixBossData;

// The popups that hold off swipes and that the back key closes, in the order in which it closes them.
enum class HomePopup {
  Skill,
  LevelUp,
  TaskRefill,
  RaceReady,
  CashShop,
  PurchaseResult,
  BoxHUD,
  Profile,
  Attendance,
  BoxOpening,
  MonthEvent,
  GemRequire,
  DailyFinish,
  CloudBackup,
  CloudRestore,
  PageNotice,
  Help,
  Exit
};

// What the hub keeps of one side of the house.
struct HomeRoom {
  // Slides the group of buttons; forward is open.
  Handle<PositionTween> group;
  std::vector<Handle<HomeMenuBT>> buttons;
  // Forward is lit.
  Handle<WidgetTween> sign;
  Handle<Animator> door;
};

class HomeScene : public BaseScene {
 public:
  // Null outside the home.
  static HomeScene* Instance() { return InstanceSlot<HomeScene>().Get(); }

  // Set-up and the frame (home_scene.cpp).
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  CharacterDB* curDBPack = nullptr;
  // The house, which turns to show a room.
  Handle<Node> obj_Home;
  // Gone once it has reached the car or a door of the street.
  Handle<CharacterBase> HomeCharacter;
  Handle<HomePortrait> portrait;

  // Rooms and the swipe (home_rooms.cpp).
  HomeRoom& Get_Room(HOME_ROOM room) { return rooms[static_cast<std::size_t>(room)]; }
  bool Check_Room(HOME_ROOM room) const { return e_IsRoom == room; }
  // The room that PS4L1 or PS4R1 would turn to.
  static HOME_ROOM Get_NeighbourRoom(HOME_ROOM room, PSKEY_LIST key);
  // The marker where the rider comes into the room.
  static KEY_POSITION_LIST Get_StartPositionByRoom(HOME_ROOM room);
  // The rider plays a task or walks, or the house turns.
  bool Check_CharacterIsWorking() const;
  // True while the rider still walks.
  bool Check_CharacterTaskMovingFinish() const;
  void Progress_EventStart(PSKEY_LIST key) override;
  // A finger moved to the right, and to the left.
  void PS4L1() override { To_NeighbourRoom(PSKEY_LIST::PSKEY_L1); }
  void PS4R1() override { To_NeighbourRoom(PSKEY_LIST::PSKEY_R1); }
  void Button_RoomLeft() { Progress_EventStart(PSKEY_LIST::PSKEY_L1); }
  void Button_RoomRight() { Progress_EventStart(PSKEY_LIST::PSKEY_R1); }
  void TouchPopupOBtn() { Progress_EventStart(PSKEY_LIST::PSKEY_O); }
  void TouchPopupXBtn() { Progress_EventStart(PSKEY_LIST::PSKEY_X); }
  void TutorialSwipe() { PS4R1(); }
  // A finger is down that may become a swipe.
  bool Check_TouchDrag() const { return touchStartPos.has_value(); }
  void Progress_SpinningHome(HOME_ROOM afterRoom);
  void Progress_PlayDogNpcOpenDoor();

  HOME_ROOM e_IsRoom = HOME_ROOM::STREET_ROOM;
  bool isHouseSpinning = false;
  // At the start, and whenever a turn begins.
  Signal<HOME_ROOM> onRoomShown;
  Handle<Node> swipeArrow, gymLabelPopup;
  // They answer only while the house can turn.
  std::vector<Handle<Button>> roomArrows;

  // The buttons of the rooms (home_buttons.cpp).
  const std::vector<Handle<HomeMenuBT>>& Get_HomeMenuBTs(HOME_ROOM room) { return Get_Room(room).buttons; }
  // Null when no button shows that task.
  HomeMenuBT* Get_TaskButton(int uid);
  void Progress_ButtonByLevel();
  // Opens or closes a room's group; false when it was so already.
  bool EventButtonList(HOME_ROOM room, bool open);
  // Null for NONE.
  Node* Get_ButtonGroupByRoom(HOME_ROOM room);
  // "1" the office, "2" the gym, "3" the home room; null for any other key.
  const std::vector<Handle<HomeMenuBT>>* Get_HomeTaskButtonList(std::string_view key);
  CharacterButtonInfo* Get_CharacterButtonData() { return playerInfo ? &*playerInfo : nullptr; }
  static bool Check_ButtonTypeIsReinforce(int type);
  void SetSelectButton(HomeMenuBT& selected);
  // Without touching the focus.
  void SetCurHomeMenuBT(HomeMenuBT* button);
  void AllTaskBtnNonFocus();
  void Progress_StartTaskEvent();
  void Progress_SteetDoorOpen();

  std::optional<CharacterButtonInfo> playerInfo;
  Handle<HomeMenuBT> curSelectHomeBtn;
  // A room's buttons have been placed for the rider's level.
  Signal<HOME_ROOM> onButtonsLaidOut;

  // Tasks (home_tasks.cpp).
  void Progress_TaskReservation(HomeMenuBT& button);
  void Progress_TaskReservationEffect() { To_HoldActionPoints(1); }
  void Progress_TaskUnReservationEffect() { To_HoldActionPoints(-1); }
  void Progress_ReservationDone();
  void Progress_TaskReFillPopup(HomeMenuBT& button);
  void Progress_APFillPopup();
  // Pays for the task and sends the rider to it; false, with nothing spent, when it is refused.
  bool Progress_TaskStart(HomeTaskInfo& task);
  // The same outside the queue, without using up one of the day's runs.
  bool Progress_TaskStart(HomeMenuBT& button);

  HomeTaskInfo* Get_CurrentTaskButton() const { return curTask; }
  void Init_TaskInfo();
  // Gold, gems and action points; a task that costs anything else is never started.
  static bool Check_TaskUseResource(int resourceID);
  // Of the rider's current state, in seconds; 0 while a task plays.
  float Get_CharacterAniLength() const;
  // A task's details need no popup of their own: its button shows them.
  void Progress_TaskInfoPopup(bool) {}

  TaskReservationSystem taskReservation{*this};
  // The task started last.
  HomeTaskInfo* curTask = nullptr;
  // One for each queued task that has not started, whatever it costs.
  int actionReservationPoint = 0;
  Handle<Label> actionPointEffect;

  // Money and action points (home_counters.cpp).
  void Refresh_Gold();
  void Refresh_Gem();
  void Refresh_ActionPoint();
  void Progress_RefreshResourceInfo();
  std::string Get_ActionPointInfoString() const;
  // Also empties the timer when they are.
  bool Check_APIsFull();

  Handle<Label> goldLabel, cashLabel, actionLabel, actionTimerLabel;

  // The free box (home_free_box.cpp).
  static constexpr int RandomBoxSlotTimeGap = 600;
  static constexpr int kFreeBoxKinds = 5;
  void InitRandomBoxSlot();
  void ActiveRandomBoxSlot();
  void SetRandomboxGem() { RandomBoxGemOpen->SetActive(true); }
  void SetRandomboxGemOff();
  void Update_RDBox_GemGage();
  void BoxFlyHide();
  // The picture for a draw in 0..1.
  static int Get_FreeBoxID(float draw);

  Handle<Node> RandomBoxOpenImg, RandomBoxGemOpen;
  // Each picture and the gem bonus carry a Button.
  std::vector<Handle<Node>> RandomBoxSlotImg, RandomBoxGemGage, BoxFlyAni;
  Handle<Label> RandomBoxSlotTimeLbl;
  bool isShowBox = false;
  // The picture on show, and the one that the player asked for.
  int BoxID = 0, FocusBox = 0;

  // Leaving the home (home_exits.cpp).
  // The course of the next race; empty is ignored.
  void SetNexRaceMap(const std::string& course);
  void Progress_StartRaceLoadingScene();
  void Progress_StartJustRace() { To_StartRace(KEY_SCENE_LIST::KEY_JUST_ALLRACE_SCENE); }
  void Progress_StartWorldGrandPrixVS() { To_StartRace(KEY_SCENE_LIST::KEY_WORLD_GRAND_PRIX_VSSCENE); }
  void Button_CharacterSelect();
  // The back key.
  void Button_ExitPopup();
  void Button_ExitCancle();
  void Button_ApplicationQuit() { Run::Current().Quit(); }
  void ChangeScene() override;
  // From the moment a way out is chosen.
  bool Check_IsLeaving() const { return isLeaving; }

  KEY_SCENE_LIST eNextScene = KEY_SCENE_LIST::KEY_NONE;
  std::string nextRaceMap;
  Handle<Node> blockPanel;
  // Asks before quitting. Nothing shows it: the back key leads to the select, which asks.
  Handle<Node> exitPopup;

  // Popups (home_popups.cpp).
  // A popup is open while `root` is active; `isOpen` can tell otherwise for the sake of swipes and the back key.
  void Set_Popup(HomePopup popup, Node& root, Handler close, std::function<bool()> isOpen = {});
  bool Check_PopupIsActive() const;
  void ClosePopup();
  void Button_Help();
  void Button_AchievementsUI();
  void Button_LeaderboardUI();
  void OpenCloudBKPopup() { To_CloudPopup(cloudPopupN.Get()); }
  void OpenCloudRestorePopup() { To_CloudPopup(cloudResPopup.Get()); }
  void OnRewardedRefill();
  void OnRewardedFreeRace();

  Handle<LevelUpPopup> levelUpPopup;
  Handle<TaskRefillPopup> taskRefillPopup;
  Handle<Node> helpPopup, cloudPopupN, cloudResPopup;

  // The race set-up (home_menus.cpp, as are the three sections after it).
  void Progress_ShowRaceMapSelectPopup();
  void Progress_PopupJustRace();
  void Progress_ShowGrandPrixPopup();

  Handle<RaceReadyPopup> raceReadyPopup;

  // The race's result asked to go on with the next stage, or with the boss ladder.
  static bool Check_ShowNextRace();
  static bool Check_PreviewSceneISGrandPrix();
  // The ladder keeps its bosses itself; the hub holds none of the amateur league.
  static const WorldGrandPrixBossData* Get_AmateurBossData() { return nullptr; }

  // Tricks and the profile.
  void Progress_ShowSkillPopup(bool active);
  void Progress_ShowProfilePopup();

  Handle<SkillPopup> skillPopup;
  Handle<ProfilePopup> profilePopup;

  // The shop, the monthly pass and attendance.
  void Button_Shop();
  void Button_ShortGem() { Button_Shop(); }
  void Button_ShortGold();
  void Button_MustShortGem();
  void Button_MonthEvent();
  void Init_GemRequirePopup();
  // Hooks that the hub leaves empty: the monthly pass opens from its own button, backups are offered from the profile,
  // the inventory marks new items itself, and the trick tree shows its own refusals.
  void Init_MonthEvent() {}
  void CheckCloudBackup() {}
  void Progress_HaveNewItem() {}
  void Progress_ShowErrorPopup(const std::string&) {}
  void Progress_TutorialFinishAttendence();
  void OnRewardedBox();
  void OnRewardedFlyBox();

  Handle<CashShopPopup> cashShopPopup;
  Handle<GemRequirePopup> gemRequirePopup;
  Handle<MonthPopup> monthEventPopup;
  Handle<AttendancePopup> attendancePopup;

  // Daily quests.
  void Init_SyncDailyQuest();
  void Init_DailyFinishPopup();
  // At the end of each turn of the house: open on the street, folded elsewhere.
  void Set_QuestPanelDropped(bool dropped);
  void Progress_QuestPanelActiveTutoFinished();

  Handle<QuestPanel> questPanel;
  Handle<DailyFinishPopup> dailyFinishPopup;

  // The shelf of reward boxes (home_box_shelf.cpp).
  // Redraws the shelf and presents a box: at creation, and whenever the rider's boxes change.
  void Progress_RefreshBoxInfo();
  void OpenRandBoxDlg();
  // Opens the first box that is ready.
  void OpenBox();
  void SetArrowHide();
  void SetArrowState();
  void Progress_RandomBoxHUDPopup(RandomBoxObj& box);
  bool Check_BoxHUDPopupIsActive() const;
  RandomBoxPopup* Get_RandomboxPopup() const { return randomBoxPopup.Get(); }
  void Progress_BoxOpenPopup(std::shared_ptr<RandomBox> boxInfo, const BoxSkin& boxMaterial);
  void OnRewardedOpenBox();

  std::vector<Handle<RandomBoxObj>> activeRandomBoxObjs;
  Handle<RandomBoxHUD> randomBoxHUDPopup;
  Handle<RandomBoxPopup> randomBoxPopup;

  // For the tutorial (home_tutorial_hooks.cpp).
  void Progress_HomeTutoStreetButtonDisable();
  void Progress_HomeTutoStreetButtonActive();
  void Progress_StreetButtonArrowActive(int buttonType);
  void Progress_TutoArrowActive(HOME_ROOM room);
  void Init_TaskCount();
  void Progress_AddTutoTaskCount();
  bool Check_TutoTaskFinish() const;

  // Raised with the progress key at the start of each visit until the tutorials are done, before the buttons exist.
  Signal<int> onTutorialDue;
  Handle<Button> characterSelectButton;
  std::vector<Handle<Node>> gameServiceButtons;

 private:
  struct PopupEntry {
    Handle<Node> root;
    Handler close;
    std::function<bool()> isOpen;
  };

  void Init_Events();
  // Points the four notices of the home's figures at this home.
  void Progress_EventDelegate();
  void Init_House();
  void Init_Character();
  void Progress_PendingGems();
  void Progress_ReturnPaths();

  bool Check_CanTurn() const;
  void Progress_Input();
  void Progress_HoemRotation(Vec2 endScreenPosition);
  void To_NeighbourRoom(PSKEY_LIST key);
  void Progress_SignLightOnOff(HOME_ROOM room, bool on);
  void Progress_RotateHome();
  Routine CharacterShow();

  void Init_CreateHomeMenuButton();
  void Init_StreetButtons();
  void Init_TaskButtons(HOME_ROOM room);
  HomeMenuBT& Get_NewButton(HOME_ROOM room, HomeTaskInfo& info);
  void Progress_ButtonRefresh(HOME_ROOM room);

  void To_HoldActionPoints(int points);
  bool Progress_TaskSpendAction(const CharacterTaskData& row);
  void Progress_CharacterAnimationPlay(KEY_ANIM_LIST action);
  void Progress_NotifyHomeCharacterAnimationEnd();
  // The home's answer to a reward notice, which nothing sends; it holds the hub's slot for one.
  void Progress_NotifyInfoHomeReward(Node*, KEY_ANIM_LIST) {}
  void Progress_ObtainTaskReward(HomeTaskInfo& task);
  void Progress_FinishTaskOnQuit();

  void Init_LoadAPData();
  void Progress_RefreshAPCharge();
  void Progress_FreeBoxClock();

  void To_StartRace(KEY_SCENE_LIST scene);
  Routine Progress_WalkOut(KEY_ANIM_LIST action);
  void Progress_ChangeScene(Node* characterObj, KEY_ANIM_LIST action);
  Routine Progress_FadeOut();
  void LoadNextScene();

  // The first that is ready, else the first that counts down, else the first that is locked.
  RandomBoxObj* Get_MostUrgentBox() const;

  void To_ClosePopup(HomePopup popup);
  void To_Shop(int tab);
  void To_CloudPopup(Node* popup);
  void Progress_Rewarded(AdReward reward);

  // By HOME_ROOM.
  std::array<HomeRoom, 5> rooms;
  Handle<Animator> anim_Door_Game, anim_Door_Inven, anim_Street_Car, anim_lee_Street_Car, anim_DogAnim;
  // Where the finger that may become a swipe came down.
  std::optional<Vec2> touchStartPos;
  Handle<Task> houseTurn, characterShow;
  // `curTask` has been paid for, and not yet rewarded.
  bool isRewardDue = false;
  // Until the next tick of the action-point clock.
  float fApSecond = 1;
  bool isLeaving = false;
  std::map<HomePopup, PopupEntry> popups;
};

}  // namespace game
