/*
 * Keeps the account's settings and decides when another rider may be opened. Opening a rider and
 * finishing the tutorial both restart one shared stamp, nextCharacterTime, from which the waits
 * are measured. The settings step within fixed ranges, and the volume is passed on to the listener
 * at once.
 */
#include "game/player/user_data.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/run.h"
#include "game/player/character_db.h"
#include "game/player/counting.h"

namespace game {

UserData::UserData() : nextCharacterTime(Now()) {
  for (int rider : kRiderIds) allCharacter.Add(rider, std::make_shared<CharacterDB>(rider));
}

void UserData::Progress_AddOpenCharacter(const CharacterDB* character) {
  // Looked up again by id, so that openCharacter shares the record held by allCharacter and not
  // whatever object the caller passed.
  const auto record = character ? allCharacter.ValueOr(character->bodyID) : nullptr;
  // The rider is opened even during the tutorial; only the restart of the wait depends on its end.
  if (record && openCharacter.Add(record->bodyID, record) && Check_TutorialFinished()) nextCharacterTime = Now();
}

bool UserData::Check_CanGetCharacter() const {
  if (openCharacter.size() >= kRiderIds.size() || !Check_TutorialFinished()) return false;
  // The wait grows with the riders already open: one gives 1440 minutes, two give 2880, the same
  // as thirdCharacter.
  return nextCharacterTime + TimeSpan::FromMinutes(Get_OpenCharacterCount() * secondCharacter) <= Now();
}

std::string UserData::Get_LeftNextCharacterSelectTime() const {
  const TimeSpan wait = TimeSpan::FromMinutes(Get_OpenCharacterCount() < 2 ? secondCharacter : thirdCharacter);
  const TimeSpan left = Check_TutorialFinished() ? nextCharacterTime + wait - Now() : wait;
  // Whole days are folded into the hours, so 1 day and 3 hours reads as 27 hours.
  return Get_ClockText(left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds());
}

KEY_CHARACTER_LIST UserData::Get_PlayCharacterEnum() const {
  const bool rideable = Check_HaveRecentlyPlayCharacter() && Get_CharacterDB(recentlyPlayCharacterID);
  return static_cast<KEY_CHARACTER_LIST>(rideable ? recentlyPlayCharacterID : 0);
}

CharacterDB* UserData::Get_CharacterDB(int rider) const {
  return std::ranges::count(kRiderIds, rider) > 0 ? allCharacter.ValueOr(rider).get() : nullptr;
}

void UserData::Set_TutorialVersionKey(int key) {
  if (key <= tutorialVersionKey) return;
  if (key == kTutorialFinishedKey) nextCharacterTime = Now();
  tutorialVersionKey = key;
}

void UserData::Progress_AddTutorialCount() { AddTo(taskCount, 1); }

void UserData::Progress_QualityDown() { graphicQuality = graphicQuality > 0 ? graphicQuality - 1 : 0; }

void UserData::Progress_QualityUp() {
  graphicQuality = graphicQuality < kBestQuality ? graphicQuality + 1 : kBestQuality;
}

void UserData::Refresh_Sound() const { SetListenerVolume(soundVolume); }

void UserData::Progress_Mute() {
  soundVolume = 0;
  Refresh_Sound();
}

void UserData::Progress_UnMute() {
  soundVolume = 1;
  Refresh_Sound();
}

void UserData::Progress_NextLanguage() {
  const int current = static_cast<int>(language);
  // Steps through 1 to kLanguageCount and wraps to 1, so NONE is never chosen here.
  language = static_cast<ELANGUAGE>(current < kLanguageCount ? current + 1 : 1);
}

void UserData::Progress_PrevLanguage() {
  const int current = static_cast<int>(language);
  language = static_cast<ELANGUAGE>(current > 1 ? current - 1 : kLanguageCount);
}

}  // namespace game
