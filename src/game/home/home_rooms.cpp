// The swipe, and the turn of the house from one room to the next.
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/home/home_define.h"
#include "game/home/home_scene.h"
#include "game/home/riders/character_base.h"
#include "game/home/skills/skill_popup.h"
#include "game/player/item_db.h"
#include "game/services/input_manager.h"
#include "game/services/sound_mgr.h"
#include "game/tables/home_keys.h"

namespace game {
namespace {

#ifdef __ANDROID__
constexpr bool kIsMobile = true;
#else
constexpr bool kIsMobile = false;
#endif

// In canvas units, so that it scales with the screen: 80 pixels at 1280 by 720.
constexpr float kSwipeLength = 120;
constexpr float kTurnSeconds = 1.5f, kDoorDelay = 0.5f, kGymLabelDelay = 1;

struct RoomPlace {
  float houseYaw;
  KEY_POSITION_LIST start;
  // For a finger that moves to the right, and to the left.
  HOME_ROOM afterL1, afterR1;
};

// The rooms form a ring, and afterL1 and afterR1 are each other's inverse: office leads to street
// by L1, and street back to office by R1. Each step is a quarter turn, so a change to one room's
// neighbours must be matched in the other's, along with the yaw.
RoomPlace PlaceOf(HOME_ROOM room) {
  using enum KEY_POSITION_LIST;
  constexpr auto kStreet = HOME_ROOM::STREET_ROOM, kHome = HOME_ROOM::HOME_ROOM;
  constexpr auto kOffice = HOME_ROOM::OFFICE_ROOM, kGym = HOME_ROOM::GYM_ROOM;
  switch (room) {
    case kOffice: return {0, KEY_POS_OFFICE_START, kStreet, kGym};
    case kGym: return {90, KEY_POS_GYM_START, kOffice, kHome};
    case kHome: return {180, KEY_POS_HOME_START, kGym, kStreet};
    case kStreet: return {270, KEY_POS_STREET_START, kHome, kOffice};
    default: return {0, KEY_POS_DEFAULT, kStreet, kStreet};
  }
}

// The turn is half done at t = 0.1, as 1 - 2^-1 = 0.5. The formula only gets to about 0.999 at the
// end, so t = 1 returns exactly 1.
float EaseOutExponentially(float t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t); }

}  // namespace

HOME_ROOM HomeScene::Get_NeighbourRoom(HOME_ROOM room, PSKEY_LIST key) {
  return key == PSKEY_LIST::PSKEY_L1 ? PlaceOf(room).afterL1 : PlaceOf(room).afterR1;
}

KEY_POSITION_LIST HomeScene::Get_StartPositionByRoom(HOME_ROOM room) { return PlaceOf(room).start; }

// Covers the turning house, a playing animation and a walking rider. A home without a rider is
// busy only while it turns.
bool HomeScene::Check_CharacterIsWorking() const {
  return isHouseSpinning || (HomeCharacter && (HomeCharacter->m_IsAnimPlay || HomeCharacter->m_MoveAble));
}

bool HomeScene::Check_CharacterTaskMovingFinish() const { return HomeCharacter && HomeCharacter->m_MoveAble; }

bool HomeScene::Check_CanTurn() const {
  return ItemDB::Check_TutorialFinished_All() && !Check_CharacterIsWorking() && !bScreenLock && !isLeaving;
}

void HomeScene::Progress_Input() {
  // Forgetting the start here keeps a finger that went down before a popup opened from turning the
  // house when it lifts after the popup has closed.
  if (Check_PopupIsActive() || Vorlane::InputManager::Instance().Check_IsCovered()) return touchStartPos.reset();
  if (!ItemDB::Check_TutorialFinished_All()) return;
  for (const TouchEvent& touch : RunWide<Input>().Touches()) {
    if (touch.phase == TouchPhase::Began) touchStartPos = touch.position;
    if (touch.phase != TouchPhase::Ended) continue;
    // With no start remembered there is no swipe to measure, and Progress_HoemRotation reads the
    // start without checking it.
    if (touchStartPos) Progress_HoemRotation(touch.position);
    if (kIsMobile) SoundMgr::Play(SoundMgr::touchSound);
  }
}

void HomeScene::Progress_HoemRotation(Vec2 endScreenPosition) {
  const Vec2 way = endScreenPosition - *touchStartPos;
  // The length covers both axes, while the sign of x alone picks the direction, so a purely
  // vertical swipe has none.
  if (Length(way) <= kSwipeLength * PixelsPerCanvasUnit() || way.x == 0) return;
  Progress_EventStart(way.x > 0 ? PSKEY_LIST::PSKEY_L1 : PSKEY_LIST::PSKEY_R1);
}

void HomeScene::Progress_EventStart(PSKEY_LIST key) {
  if (!ItemDB::Check_TutorialFinished_All() || Check_CharacterIsWorking()) return;
  ClosePopup();
  // Closing comes first, and the key turns the house only if no popup is left. Otherwise only the
  // skill popup may use it, to close or to buy.
  if (!Check_PopupIsActive()) return To_KeyHook(key);
  if (!skillPopup->IsShown()) return;
  if (key == PSKEY_LIST::PSKEY_X) ClosePopup();
  if (key == PSKEY_LIST::PSKEY_O) skillPopup->SetSkillBuyOrEnchant();
}

void HomeScene::To_NeighbourRoom(PSKEY_LIST key) {
  if (!bScreenLock && !isLeaving) Progress_SpinningHome(Get_NeighbourRoom(e_IsRoom, key));
}

// Every turn keeps the rider busy until the house settles, also one for the task queue or the walk to the car: they
// wait for the rider to be free, and whatever they began during the turn would be undone when the rider comes in by the
// door.
void HomeScene::Progress_SpinningHome(HOME_ROOM afterRoom) {
  isHouseSpinning = true;
  To_ClosePopup(HomePopup::BoxHUD);
  for (HOME_ROOM room : HomeDefine::kRooms) {
    // Every group but the new room's slides shut. While the task queue runs, that one stays shut
    // as well.
    EventButtonList(room, room == afterRoom && !taskReservation.Check_IsRunning());
  }
  // The new room must be stored before the signs, the rotation and CharacterShow, since they all
  // read e_IsRoom.
  const HOME_ROOM before = std::exchange(e_IsRoom, afterRoom);
  // Otherwise Progress_SteetDoorOpen could still act on a button of the room just left.
  curSelectHomeBtn = nullptr;
  if (anim_DogAnim) anim_DogAnim->Play(KeyEnum::GetKeyValue(KEY_ANIM_LIST::KEY_STREET_DOG_IDLE01));
  // Off comes before on, so that a turn to the same room ends with its sign lit.
  Progress_SignLightOnOff(before, false);
  Progress_SignLightOnOff(afterRoom, true);
  swipeArrow->SetActive(false);
  Progress_RotateHome();
  onRoomShown.Emit(afterRoom);
}

void HomeScene::Progress_SignLightOnOff(HOME_ROOM room, bool on) {
  // The rider is told the room now shown, not the one whose sign is switched.
  if (HomeCharacter) HomeCharacter->Progress_RoomShown(e_IsRoom);
  if (const auto& sign = Get_Room(room).sign) sign->Play(on);
}

void HomeScene::Progress_RotateHome() {
  SoundMgr::Play(SoundMgr::homeSwipe);
  gymLabelPopup->SetActive(false);
  if (houseTurn) houseTurn->Stop();
  // An entrance still waiting from the last turn would otherwise bring the rider in at the wrong
  // time.
  if (characterShow) characterShow->Stop();
  // Starts from the house's present rotation, so a turn that interrupts another goes on without a
  // jump.
  const Quat from = obj_Home->LocalRotation(), to = FromEuler(kUp * PlaceOf(e_IsRoom).houseYaw);
  houseTurn = StartTween(*this, kTurnSeconds, [this, from, to](float t) {
                obj_Home->SetLocalRotation(Slerp(from, to, EaseOutExponentially(t)));
              }).Then([this] { isHouseSpinning = false; });
  characterShow = StartRoutine(CharacterShow());
}

// The rider comes in by the room's door while the house settles.
Routine HomeScene::CharacterShow() {
  co_yield Seconds(kDoorDelay);
  if (const auto& door = Get_Room(e_IsRoom).door) {
    door->SetTrigger(KeyEnum::GetKeyValue(KEY_ANIM_LIST::KEY_HOME_DOOR_OPEN));
  }
  Node* entrance = FindNode(KeyEnum::GetKeyValue(KEY_POSITION_LIST::KEY_POS_DEFAULT));
  if (HomeCharacter && entrance) {
    entrance->SetEuler({0, 180, 0});
    HomeCharacter->InitCharcterAnimation(entrance);
    HomeCharacter->RoomTypeCharacterPart(e_IsRoom);
    // The rider is first placed at the entrance, then sent to the room's own starting point.
    HomeCharacter->MovoStartPoint(FindNode(KeyEnum::GetKeyValue(Get_StartPositionByRoom(e_IsRoom))));
  }
  if (Check_Room(HOME_ROOM::GYM_ROOM)) {
    // In the gym the lines below wait too, so the arrow returns after 1.5 seconds instead of 0.5.
    // A new turn in the meantime stops this routine before the label shows.
    co_yield Seconds(kGymLabelDelay);
    gymLabelPopup->SetActive(true);
  }
  Set_QuestPanelDropped(ItemDB::Check_TutorialFinished_All() && Check_Room(HOME_ROOM::STREET_ROOM));
  // Progress_SpinningHome hid the arrow when the turn began.
  swipeArrow->SetActive(true);
}

void HomeScene::Progress_PlayDogNpcOpenDoor() {
  if (!anim_DogAnim || !Check_Room(HOME_ROOM::STREET_ROOM)) return;
  anim_DogAnim->SetTrigger(KeyEnum::GetKeyValue(KEY_ANIM_LIST::KEY_STREET_DOG_IDLE02));
}

}  // namespace game
