#include "game/player/save/save_store.h"

#include <algorithm>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/game_service.h"
#include "engine/platform/settings.h"
#include "engine/scene/routine.h"
#include "engine/scene/run.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr const char* kCloudKeys[kSaveFileCount] = {"VorlaneSaveData_1", "VorlaneSaveData_2", "VorlaneSaveData_3"};
constexpr float kLatestRelaunchSeconds = 2;
constexpr int kAlreadyRunningText = 60010021;
// A disk that was full may have room again soon, and a kill must not take all that was played since.
constexpr float kRetrySeconds = 5;
constexpr SaveNotice kLostNotices[kSaveFileCount] = {SaveNotice::LostAccount, SaveNotice::LostRiderList,
                                                     SaveNotice::LostRiders};

// Its record holds what only play brings.
bool Check_WasPlayed(const CharacterDB& rider) {
  const auto counted = [](const auto& statistic) { return statistic.second.value != 0; };
  return rider.Get_TotalExp() > 0 || std::ranges::any_of(rider.statistics.statisticsList, counted);
}

// A rider who was played was open, whatever list was lost. The wait for the next rider does not start again.
void Set_ReopenPlayedRiders(UserData& account) {
  for (const int id : kRiderIds) {
    const std::shared_ptr<CharacterDB> rider = account.allCharacter.ValueOr(id);
    if (rider && Check_WasPlayed(*rider)) account.openCharacter.Add(id, rider);
  }
}

// Whoever asked for the restore relaunches sooner, unless it is closed meanwhile. Nobody may play on without saves.
Routine Progress_RelaunchAtLast() {
  co_yield RealSeconds(kLatestRelaunchSeconds);
  Run::Current().Relaunch();
}

}  // namespace

void ItemDB::InitFile() { SaveStore::Get().CreateMissingFiles(); }
void ItemDB::Set_Load() { SaveStore::Get().Load(); }
void ItemDB::Progress_CloudSave() { SaveStore::Get().BackUp(); }
void ItemDB::Progress_CloudLoad(const Tracked& owner, std::function<void()> restored) {
  SaveStore::Get().Restore(owner, std::move(restored));
}

SaveStore& SaveStore::Get() { return RunWide<SaveStore>(); }

SaveStore::SaveStore()
    : cipher(RequiredSetting("save.key_text")),
      folder(RunWide<AppStorage>().PathOf("files")),
      files(RunWide<AppStorage>().Files(), folder) {
  PlayerEvents::Get().saveRequested.Connect(*this, [this] { saveWanted = true; });
  Run::Current().On(Phase::End).Connect(*this, &SaveStore::Flush);
  Run::Current().onEnding.Connect(*this, [this] {
    saveWanted |= failing;
    Flush();
  });
}

const SaveTexts& SaveStore::Get_Texts() {
  SavePrinter printer(ItemDB::userData());
  // The rider file first, so that the list of open riders may begin like it.
  for (const SaveFile file : {kAllRidersFile, kOpenRidersFile, kAccountFile}) {
    std::string plain = printer.Print(file);
    if (plain == plainTexts[file]) continue;
    texts[file] =
        cipher.Encrypt(plain, {{plainTexts[file], texts[file]}, {plainTexts[kAllRidersFile], texts[kAllRidersFile]}});
    plainTexts[file] = std::move(plain);
  }
  return texts;
}

bool SaveStore::Check_Readable(SaveFile file, const std::string& text) const {
  try {
    UserData scratch;
    ReadSaveJson(file, cipher.Decrypt(text), scratch);
    return true;
  } catch (const std::runtime_error& error) {
    LogWarning("save text {} of {} cannot be read: {}", file + 1, kSaveFileCount, error.what());
    return false;
  }
}

bool SaveStore::Process_Writing(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::runtime_error& error) {
    LogWarning("the game could not be saved: {}", error.what());
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    failure = fileError ? *fileError : FileError(error.what());
    if (!std::exchange(failing, true)) onNotice.Emit(SaveNotice::SaveFailed);
    if (state == State::Loaded && !retry) retry = StartRoutine(*this, Progress_RetryLater());
    return false;
  }
}

Routine SaveStore::Progress_RetryLater() {
  co_yield RealSeconds(kRetrySeconds);
  saveWanted |= failing;
}

void SaveStore::Claim_Folder() const {
  AppStorage& storage = RunWide<AppStorage>();
  if (storage.Claim()) return;
  // Before any save is read, the account's language is not known.
  const std::string text = Tables().Get_LocalizationText(kAlreadyRunningText, GlobalDataManager::Get_SystemLanguage());
  throw StartupError(FormatText(text, storage.Root()));
}

void SaveStore::WriteFiles(const SaveTexts& texts) {
  if (files.Write(texts)) onNotice.Emit(SaveNotice::ChangedOutside);
}

void SaveStore::CreateMissingFiles() {
  if (state != State::NotLoaded) return;
  Claim_Folder();
  // The load that follows finds out what went wrong, and tells the player.
  try {
    files.CreateMissing(Get_Texts());
  } catch (const FileError& error) {
    LogWarning("the missing save files could not be made: {}", error.what());
  }
}

void SaveStore::Load() {
  if (state != State::NotLoaded) return;
  Claim_Folder();
  state = State::Loaded;
  const SaveFiles::Loaded loaded = files.Load(std::bind_front(&SaveStore::Check_Readable, this), Get_Texts());
  if (loaded.leftAlone == SaveFiles::LeftAlone::NoneDecodes) {
    state = State::LeftAlone;
    throw StartupError(fmt::format(
        "not one save file in {} opens with the key of this install, the line save.key_text of {}: install the game "
        "again with the key they were saved under, or move them away to start a new game",
        folder, AssetPath("settings.txt")));
  }
  UserData& account = ItemDB::userData();
  for (const SaveFile file : kSaveFiles) ReadSaveJson(file, cipher.Decrypt(loaded.texts[file]), account);
  for (const int rider : kRiderIds) account.Get_CharacterDB(rider)->Progress_SyncAchievementData();
  SaveTexts mended = loaded.texts;
  if (loaded.damage[kOpenRidersFile] == SaveFiles::Damage::Lost) {
    Set_ReopenPlayedRiders(account);
    mended[kOpenRidersFile] = Get_Texts()[kOpenRidersFile];
  }

  Tell(loaded);
  if (loaded.leftAlone != SaveFiles::LeftAlone::No) {
    // The player has been told that nothing is saved: the game service's files stay as they are too.
    state = State::LeftAlone;
    failing = true;
    RunWide<AppStorage>().LeaveAlone();
    return;
  }
  // What was just read is the last good set: mend the files and their spare copies with it.
  Process_Writing([&] { WriteFiles(mended); });
}

void SaveStore::Tell(const SaveFiles::Loaded& loaded) {
  using enum SaveFiles::Damage;
  using enum SaveFiles::LeftAlone;
  if (loaded.leftAlone == OutOfReach) return onNotice.Emit(SaveNotice::Unreadable);
  const auto lost = std::ranges::count(loaded.damage, Lost);
  for (const SaveFile file : kSaveFiles) {
    if (loaded.damage[file] == Lost) onNotice.Emit(kLostNotices[file]);
  }
  if (lost == 0 && std::ranges::count(loaded.damage, Repaired) > 0) onNotice.Emit(SaveNotice::Repaired);
  if (loaded.keptAside) onNotice.Emit(SaveNotice::ChangedOutside);
}

void SaveStore::Flush() {
  if (!std::exchange(saveWanted, false) || state != State::Loaded) return;
  if (Process_Writing([this] { WriteFiles(Get_Texts()); })) {
    if (std::exchange(failing, false)) onSavedAgain.Emit();
    ++saveCount;
    RunWide<StoredSettings>().Flush();
  }
  GameService::Current().Synchronize();
}

void SaveStore::BackUp() {
  if (state != State::Loaded || !Process_Writing([this] { Get_Texts(); })) return;
  for (const SaveFile file : kSaveFiles) GameService::Current().SetCloudText(kCloudKeys[file], texts[file]);
  ItemDB::userData().CRAGFALL_LAST_BACKUPTIME = Now();
  saveWanted = true;
}

void SaveStore::Restore(Handle<const Tracked> owner, std::function<void()> restored) {
  // Files that this run could not read must not be written over.
  if (state == State::LeftAlone) return onRestoreFailed.Emit(CloudFailure::LeftAlone);
  GameService::Current().Synchronize([this, owner, restored = std::move(restored)](bool success) {
    if (!owner || state == State::Restored) return;
    const std::optional<CloudFailure> failure = success ? Process_CloudTexts() : CloudFailure::Unreachable;
    if (failure) return onRestoreFailed.Emit(*failure);
    StartRoutine(*this, Progress_RelaunchAtLast());
    restored();
  });
}

std::optional<CloudFailure> SaveStore::Process_CloudTexts() {
  SaveTexts cloud;
  for (const SaveFile file : kSaveFiles) {
    cloud[file] = GameService::Current().GetCloudText(kCloudKeys[file]);
    if (!Check_Readable(file, cloud[file])) return CloudFailure::NoBackup;
  }
  if (!Process_Writing([&] { WriteFiles(cloud); })) {
    // The failure may have come after the commit. The game goes on with its own data, so the files must hold that.
    saveWanted = true;
    return CloudFailure::NotWritten;
  }
  state = State::Restored;
  return std::nullopt;
}

}  // namespace game
