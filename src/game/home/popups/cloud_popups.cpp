#include "game/home/popups/cloud_popups.h"

#include "engine/platform/game_service.h"
#include "game/player/item_db.h"
#include "game/player/save/save_store.h"
#include "game/services/social_manager.h"

namespace game {
namespace {

constexpr int kTextBackedUp = 60019006, kTextUnreachable = 60019007, kTextNoBackup = 60019008,
              kTextNotWritten = 60019016;
constexpr int kBackupGems = 20;
constexpr float kNoticeSeconds = 4, kRestartSeconds = 1.5f;

}  // namespace

void CloudNotice::OnCreate() {
  GameService::Current().onSignInChanged.Connect(*this, [this](const SignInStatus& status) {
    if (!status.signedIn) Show(kTextUnreachable);
  });
  SaveStore::Get().onRestoreFailed.Connect(*this, [this](RestoreFailure failure) {
    constexpr int kTexts[] = {kTextUnreachable, kTextNoBackup, kTextNotWritten};
    Show(kTexts[static_cast<int>(failure)]);
  });
}

void CloudNotice::Show(int textID) {
  label->Set_TextKey(textID);
  toast->SetActive(true);
  Stop(hiding);
  hiding = CallAfter(kNoticeSeconds, [this] { toast->SetActive(false); });
}

void CloudPopup::CloudSaveN() {
  if (!SocialManager::IsAuthenticated()) return SocialManager::Progress_SignIn();
  // Stamped first, so that the backup itself tells when it was made.
  ItemDB::userData().CRAGFALL_LAST_BACKUPTIME = Now();
  ItemDB::Progress_CloudSave();
  GameService::Current().Synchronize([notice = notice](bool success) {
    if (notice) notice->Show(success ? kTextBackedUp : kTextUnreachable);
  });
  ClosePopup();
}

void CloudPopup::CloudSave() {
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
  CallAfter(kRestartSeconds, &CloudResPopup::RestartAndroid);
}

void CloudResPopup::RestartAndroid() { Run::Current().Relaunch(); }

}  // namespace game
