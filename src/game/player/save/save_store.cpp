#include "game/player/save/save_store.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/game_service.h"
#include "engine/platform/settings.h"
#include "engine/scene/routine.h"
#include "engine/scene/run.h"
#include "game/player/item_db.h"

namespace game {
namespace {

constexpr const char* kCloudKeys[kSaveFileCount] = {"VorlaneSaveData_1", "VorlaneSaveData_2", "VorlaneSaveData_3"};
constexpr float kLatestRelaunchSeconds = 2;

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
      files(RunWide<AppStorage>().Files(), RunWide<AppStorage>().PathOf("files")) {
  PlayerEvents::Get().saveRequested.Connect(*this, [this] { saveWanted = true; });
  Run::Current().On(Phase::End).Connect(*this, &SaveStore::Flush);
  Run::Current().onEnding.Connect(*this, [this] {
    saveWanted |= failing;
    Flush();
  });
}

const SaveTexts& SaveStore::Get_Texts() {
  for (const SaveFile file : kSaveFiles) {
    std::string plain = PrintSaveJson(file, ItemDB::userData());
    if (plain == plainTexts[file]) continue;
    texts[file] = cipher.Encrypt(plain);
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
    if (!std::exchange(failing, true)) onNotice.Emit(SaveNotice::SaveFailed);
    return false;
  }
}

void SaveStore::CreateMissingFiles() {
  if (state == State::NotLoaded) Process_Writing([this] { files.CreateMissing(Get_Texts()); });
}

void SaveStore::Load() {
  if (state != State::NotLoaded) return;
  state = State::Loaded;
  const SaveFiles::Loaded loaded = files.Load(std::bind_front(&SaveStore::Check_Readable, this), Get_Texts());
  UserData& account = ItemDB::userData();
  for (const SaveFile file : kSaveFiles) ReadSaveJson(file, cipher.Decrypt(loaded.texts[file]), account);
  for (const int rider : kRiderIds) account.Get_CharacterDB(rider)->Progress_SyncAchievementData();

  if (loaded.damage == SaveFiles::Damage::Repaired) onNotice.Emit(SaveNotice::Repaired);
  if (loaded.damage == SaveFiles::Damage::Lost) onNotice.Emit(SaveNotice::Lost);
  // What was just read is the last good set: mend the files and their spare copies with it.
  Process_Writing([&] { files.Write(loaded.texts); });
}

void SaveStore::Flush() {
  if (!std::exchange(saveWanted, false) || state != State::Loaded) return;
  if (Process_Writing([this] { files.Write(Get_Texts()); })) {
    failing = false;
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
  GameService::Current().Synchronize([this, owner, restored = std::move(restored)](bool success) {
    if (!owner || state == State::Restored) return;
    if (!success || !Process_CloudTexts()) return onRestoreFailed.Emit(success);
    StartRoutine(*this, Progress_RelaunchAtLast());
    restored();
  });
}

bool SaveStore::Process_CloudTexts() {
  SaveTexts cloud;
  for (const SaveFile file : kSaveFiles) {
    cloud[file] = GameService::Current().GetCloudText(kCloudKeys[file]);
    if (!Check_Readable(file, cloud[file])) return false;
  }
  if (!Process_Writing([&] { files.Write(cloud); })) {
    // The failure may have come after the commit. The game goes on with its own data, so the files must hold that.
    saveWanted = true;
    return false;
  }
  state = State::Restored;
  return true;
}

}  // namespace game
