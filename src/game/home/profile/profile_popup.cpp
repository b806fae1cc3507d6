/*
 * Keeps one of five tabs open at a time. Showing the window sets both markers from the rider's
 * record and starts on the info tab, while opening the mails or the achievements puts out the
 * marker for it.
 */
#include "game/home/profile/profile_popup.h"

#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"

namespace game {

void ProfilePopup::Show_ProfilePopup() {
  const CharacterDB& rider = *ItemDB::Get_CharacterDB();
  GetNode().SetActive(true);
  newMail->SetActive(rider.Check_NewMail());
  newAchievement->SetActive(rider.Check_NewAchievement());
  Button_Info();
}

void ProfilePopup::Button_Info() {
  infoToggle->SetOnWithoutNotify(true);
  To_OpenTab(*profileInfo);
}

void ProfilePopup::Button_MailBox() {
  To_OpenTab(*profileMailBox);
  newMail->SetActive(false);
}

void ProfilePopup::Button_Achievement() {
  To_OpenTab(*profileAchievement);
  newAchievement->SetActive(false);
}

void ProfilePopup::To_OpenTab(ProfileTab& wanted) {
  SoundMgr::Play(SoundMgr::clickSound);
  for (const auto& tab : {profileInfo, profileMailBox, profileAchievement, profileStatistics, profileOption}) {
    // The wanted tab is skipped, so one that is already open is not switched off and on.
    if (tab.Get() != &wanted) tab->Button_Close();
  }
  wanted.Refresh_Popup();
}

}  // namespace game
