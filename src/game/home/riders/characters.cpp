/*
 * Binds each rider to a choreography table and an ItemDB record, then adds what the tables cannot
 * express. CharacterBase's virtual hooks drive these extras: Init_Obj finds the house objects, and
 * later room and task hooks switch them. Handles are empty until Init_Obj has run, so each use
 * tests its handle first.
 */
#include "game/home/riders/characters.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "game/home/riders/choreography.h"
#include "game/player/item_db.h"

namespace game {
namespace {

// The slippers are the "f" piece of the home set 02 that Get_Costume gives her; set 01 belongs to
// no room's costume.
constexpr char kSlippers[] = "ma_02_f_001", kBareFeet[] = "ma_01_f_001";

// The flag stays set until cleared, so the request for the ball game and the end of a task work as
// a pair.
void Set_PlayBall(bool playing) {
  const DevitoHome* home = DevitoHome::Instance();
  if (home && home->basketBallStand) home->basketBallStand->SetBool(DevitoHome::kPlayBall, playing);
}

}  // namespace

RudozCharacter::RudozCharacter() : CharacterBase(RudozChoreography()) {}

const CharacterDB& RudozCharacter::Get_Record() const { return ItemDB::dBPackRudoz(); }

MarieCharacter::MarieCharacter() : CharacterBase(MarieChoreography()) {}

const CharacterDB& MarieCharacter::Get_Record() const { return ItemDB::dBPackMarie(); }

void MarieCharacter::Init_Obj() {
  CharacterBase::Init_Obj();
  catSleepEff = Find_InHouse(kCatSleepEffect);
  // A room set before the lookup found an empty handle, so it is applied again here.
  Progress_RoomShown(m_eRoom);
}

// The snores would rise above the walls into the other rooms.
void MarieCharacter::Progress_RoomShown(HOME_ROOM room) {
  if (catSleepEff) catSleepEff->SetActive(room == HOME_ROOM::HOME_ROOM);
}

void MarieCharacter::TakeOffShose() {
  if (!Progress_RemoveMeshRender(kSlippers)) return;
  CharacterEquipmentParts(KeyEnum::GetKeyValue(KEY_CHARACTER_PARTS_LIST::KEY_CHARACTER_MARIE_01_F_001));
}

void MarieCharacter::TakeOnShose() {
  if (!Progress_RemoveMeshRender(kBareFeet)) return;
  CharacterEquipmentParts(KeyEnum::GetKeyValue(KEY_CHARACTER_PARTS_LIST::KEY_CHARACTER_MARIE_02_F_001));
}

DevitoCharacter::DevitoCharacter() : CharacterBase(DevitoChoreography()) {}

const CharacterDB& DevitoCharacter::Get_Record() const { return ItemDB::dBPackDevito(); }

void DevitoCharacter::Init_Obj() {
  CharacterBase::Init_Obj();
  if (const Node* pot = Find_InHouse(kSoupPot)) soupPot = pot->Get<Animator>();
  To_SimmerSoup();
}

void DevitoCharacter::Progress_TaskRequested(KEY_ANIM_LIST eAnim) {
  // The soup task hides this same pot behind a prop; any other request sets it simmering.
  if (eAnim != KEY_ANIM_LIST::KEY_DE_OFFICE_SOUP) To_SimmerSoup();
  if (eAnim == KEY_ANIM_LIST::KEY_DE_HOME_BASKET_BALL) Set_PlayBall(true);
}

void DevitoCharacter::AnimationSettingToEnd() {
  CharacterBase::AnimationSettingToEnd();
  Set_PlayBall(false);
}

void DevitoCharacter::To_SimmerSoup() {
  if (soupPot) soupPot->SetTrigger(KeyEnum::GetKeyValue(KEY_ANIM_LIST::KEY_DE_OFFICE_SOUP_IDLE));
}

}  // namespace game
