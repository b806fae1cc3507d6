/*
 * Shows the week's calendar and mails the day's reward in the same call. Init_Popup reads the day
 * and week once, draws the cells and picks the mail from them, and only then moves the attendance
 * on and saves. The last cell is set up apart, as an outfit with a bike or as a box, by the week's
 * entry in kLastDays.
 */
#include "game/home/popups/attendance_popup.h"

#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kMailTitle = 60002266, kTextSetOnLastDay = 60002234, kTextBoxOnLastDay = 60002235;

// Has to know the outfits in kLastDays: an unlisted key gives an empty name, and the sprite name
// then ends in its underscore.
const char* CostumeName(int wearKey) {
  switch (wearKey) {
    case 42010001: return "Gorilla";
    case 42010003: return "Orvanto";
    case 42010004: return "Batman";
    default: return "";
  }
}

}  // namespace

std::string AttendanceItem::Get_SetSpriteName(std::string_view riderName, int wearKey) {
  return FormatText("Costume_{0}_{1}", riderName, CostumeName(wearKey));
}

void AttendanceItem::Init_BoxShow() {
  setItemObj->SetActive(false);
  randBoxObj->SetActive(true);
}

void AttendanceItem::Init_SetShow(int wearKey, int bikeKey) {
  setItemObj->SetActive(true);
  randBoxObj->SetActive(false);
  setItemSprite->SetSprite(Get_SetSpriteName(GlobalDataManager::Get_CharacterEnName(), wearKey));
  wearSetSprite->SetSprite(Tables().Get_ItemIcon(wearKey, GlobalDataManager::eCharacterName()));
  bikeSetSprite->SetSprite(Tables().Get_ItemIcon(bikeKey, GlobalDataManager::eCharacterName()));
}

void AttendanceItem::Set_ObtainFalse() {
  obtained->SetEnabled(false);
  obtained->ResetToBeginning();
  todayMark->SetActive(false);
}

void AttendanceItem::Set_Obtained() {
  // Takes the today mark off as well. The jump to the end then shows the stamp of a past day
  // without playing its fade.
  Set_ObtainFalse();
  obtained->JumpToEnd();
}

void AttendanceItem::Set_ObtainStart() {
  obtained->Restart();
  todayMark->SetActive(true);
}

void AttendancePopup::Init_Popup() {
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  const int day = rider.Get_AttendanceDay();
  // The week is used directly as an index, so it must be 0 to 3.
  const Attendance::LastDay& lastDay = Attendance::kLastDays[rider.Get_AttendanceWeek()];
  Progress_LastDaySetup(lastDay);
  for (int i = 0; i < std::ssize(attendanceItems); ++i) {
    AttendanceItem& cell = *attendanceItems[i];
    // Days count from 0. On day 2, cells 0 and 1 are stamped, cell 2 plays its fade and the later
    // ones stay bare; the mail is then kDailyBoxes[2].
    if (i < day) cell.Set_Obtained();
    if (i == day) cell.Set_ObtainStart();
    if (i > day) cell.Set_ObtainFalse();
  }

  if (day < std::ssize(Attendance::kDailyBoxes)) {
    rider.Progress_ObtainMail(Attendance::kDailyBoxes[day], kMailTitle);
  } else {
    rider.Progress_ObtainMail(lastDay.first, kMailTitle);
    rider.Progress_ObtainMail(lastDay.second, kMailTitle);
  }
  // Moves on only after the mails are in, and before the save, so that reward and progress are
  // stored together.
  rider.Progress_NewDayAttendance();
  ItemDB::Progress_Save();
  GetNode().SetActive(true);
}

void AttendancePopup::Progress_LastDaySetup(const Attendance::LastDay& reward) {
  // The box week is told by its first key alone; the second is not looked at then.
  const bool isBox = reward.first == TYPE_KEY::ITEM_RANDOMBOX_DIAMOND;
  AttendanceItem& cell = *attendanceItems.back();
  isBox ? cell.Init_BoxShow() : cell.Init_SetShow(reward.first, reward.second);
  attendanceDescription->Set_TextKey(isBox ? kTextBoxOnLastDay : kTextSetOnLastDay);
}

void AttendancePopup::Button_Close() {
  SoundMgr::Play(SoundMgr::clickSound);
  GetNode().SetActive(false);
}

}  // namespace game
