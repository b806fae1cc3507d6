/*
 * Starts cloud backups and restores and puts their outcome into a short notice. The popups close
 * without waiting for the result, which comes back through callbacks: a backup reports to the
 * notice it holds, while a failed restore reaches CloudNotice through the store's signal. A
 * restore that succeeds ends in a relaunch.
 */
#include "game/home/popups/cloud_popups.h"

#include "engine/platform/game_service.h"
#include "game/player/item_db.h"
#include "game/player/save/failure_words.h"
#include "game/player/save/save_store.h"
#include "game/services/social_manager.h"

namespace game {
namespace {

constexpr int kTextBackedUp = 60019006, kTextUnreachable = 60019007, kTextNoBackup = 60019008,
              kTextLeftAlone = 60019020;
// What kept a restore from being written.
constexpr FailureTexts kNotWrittenTexts = {60019016, 60019018, 60019019};
constexpr int kBackupGems = 20;
constexpr float kNoticeSeconds = 4, kRestartSeconds = 1.5f;

// Turns a failure into a text id and the values for it. NotWritten takes its words from the
// failure that the store holds at that moment; LeftAlone leaves the switch and is answered below
// with the folder.
FailureWords TellFailure(CloudFailure failure) {
  const SaveStore& saves = SaveStore::Get();
  switch (failure) {
    case CloudFailure::Unreachable: return {kTextUnreachable, {}};
    case CloudFailure::NoBackup: return {kTextNoBackup, {}};
    case CloudFailure::NotWritten: return DescribeFailure(saves.Failure(), saves.Folder(), kNotWrittenTexts);
    case CloudFailure::LeftAlone: break;
  }
  return {kTextLeftAlone, {saves.Folder()}};
}

}  // namespace

void CloudNotice::OnCreate() {
  GameService::Current().onSignInChanged.Connect(*this, [this](const SignInStatus& status) {
    // Only being signed out is announced; a successful sign-in passes in silence.
    if (!status.signedIn) Show(kTextUnreachable);
  });
  SaveStore::Get().onRestoreFailed.Connect(*this, &CloudNotice::ShowFailure);
}

void CloudNotice::Show(int textID, std::vector<TextArgument> values) {
  label->Set_TextFormat(textID, std::move(values));
  toast->SetActive(true);
  // Without this, the timer of an earlier notice would hide the new one too soon: shown at 0 and
  // again at 3 seconds, it would go at 4 instead of 7.
  Stop(hiding);
  hiding = CallAfter(kNoticeSeconds, [this] { toast->SetActive(false); });
}

void CloudNotice::ShowFailure(CloudFailure failure) {
  auto [textId, values] = TellFailure(failure);
  Show(textId, std::move(values));
}

void CloudPopup::CloudSaveN() {
  if (!SocialManager::IsAuthenticated()) return SocialManager::Progress_SignIn();
  if (SaveStore::Get().LeavesTheFolderAlone()) {
    if (notice) notice->ShowFailure(CloudFailure::LeftAlone);
    return ClosePopup();
  }
  // Stamped first, so that the backup itself tells when it was made.
  ItemDB::userData().CRAGFALL_LAST_BACKUPTIME = Now();
  ItemDB::Progress_CloudSave();
  // The notice handle is copied into the callback, so the answer does not go through this popup,
  // which closes at once.
  GameService::Current().Synchronize([notice = notice](bool success) {
    if (notice) notice->Show(success ? kTextBackedUp : kTextUnreachable);
  });
  ClosePopup();
}

void CloudPopup::CloudSave() {
  // Credited before the backup is made, so that the gems are part of it. Signed out, there is no
  // reward and the call below starts the sign-in.
  if (SocialManager::IsAuthenticated()) ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_CASH, kBackupGems, false);
  CloudSaveN();
}

void CloudResPopup::CloudRestore() {
  if (!SocialManager::IsAuthenticated()) return SocialManager::Progress_SignIn();
  ClosePopup();
  ItemDB::Progress_CloudLoad(*this, [this] { RestartGame(); });
}

void CloudResPopup::RestartGame() {
  restartCover->SetActive(true);
  // RestartAndroid is static, so the delayed call uses nothing of this popup.
  CallAfter(kRestartSeconds, &CloudResPopup::RestartAndroid);
}

void CloudResPopup::RestartAndroid() { Run::Current().Relaunch(); }

}  // namespace game
