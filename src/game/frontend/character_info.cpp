/*
 * Shows a rider's tile in one of four looks and keeps the wait on a locked tile current. The
 * starting look follows from what the player owns; after that OnUpdate polls, and
 * Refresh_CountDown frees the tile once a rider can be had. Set_Look ties the toggle to the look,
 * and Progress_SelectCharacter relies on that to refuse taps.
 */
#include "game/frontend/character_info.h"

#include "engine/core/text.h"
#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"

namespace game::Vorlane {
namespace {

constexpr int kCountDownFrames = 7;

}  // namespace

bool CharacterInfo::Check_HaveCharacter() const { return ItemDB::userData().Check_HaveCharacter(character); }

void CharacterInfo::Init_CharacterInfo() {
  // A player without any rider sees every tile as selectable at level 1.
  if (!ItemDB::Check_UserHaveCharacter()) {
    Set_Look(Look::Owned);
    levelLabel->SetText("LV.01");
  } else if (Check_HaveCharacter()) {
    Set_Look(Look::Owned);
    levelLabel->SetText(FormatText("LV.{0}", ItemDB::Get_CharacterDB(character)->Get_Level()));
  } else {
    Init_CantSelectCharacter();
    // Fills the label at once, as OnUpdate first does so on its seventh frame.
    Refresh_CountDown();
  }
}

void CharacterInfo::Set_Look(Look look) {
  const bool selectable = look == Look::Owned || look == Look::Free;
  levelPanel->SetActive(look == Look::Owned);
  // Barred leaves the badge as it is; the other looks hide it.
  if (look != Look::Barred) Init_NewIcon(false);
  countDownPanel->SetActive(look == Look::Waiting);
  Get_Toggle().SetEnabled(selectable);
  for (const auto& sprite : disableColorSprite) sprite->color = selectable ? kWhite : disableColor;
}

void CharacterInfo::OnUpdate() {
  if (++updateCount % kCountDownFrames == 0 && !Check_HaveCharacter()) Refresh_CountDown();
}

void CharacterInfo::Refresh_CountDown() {
  countDownLabel->SetText(ItemDB::userData().Get_LeftNextCharacterSelectTime());
  if (ItemDB::userData().Check_CanGetCharacter()) Init_CanCharacterSelect();
}

void CharacterInfo::Progress_SelectCharacter() {
  if (!Get_Toggle().IsEnabled()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  Progress_ToggleSelect();
  // Emitted last, so listeners find the toggle already on.
  Get_Toggle().onClick.Emit();
}

void CharacterInfo::Progress_ToggleDeSelect() {
  Get_Toggle().SetOn(false);
  Init_NewIcon(false);
}

}  // namespace game::Vorlane
