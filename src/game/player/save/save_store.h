// Carries the player's data between memory, the save files and the cloud; ItemDB's file operations end here.
// Nothing is written before the load, so a save can never replace files that were not read.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/signal.h"
#include "engine/scene/routine.h"
#include "game/player/save/save_cipher.h"
#include "game/player/save/save_files.h"

namespace game {

enum class SaveNotice {
  SaveFailed,  // told once, until a save succeeds again
  Repaired,    // the files were damaged, and the last good set was loaded
  // The files were damaged or missing, and for some there was no good copy: what starts anew.
  LostAccount,    // the account, while the riders keep their progress
  LostRiderList,  // which riders are open; those who were played stay open, and all keep their records
  LostRiders,     // the riders' records
  // Files that decode but were not loaded, as another program left them, are kept aside: Folder() tells where.
  ChangedOutside,
  // Some files could not be read at all, so this run saves nothing: Folder() tells where they are.
  Unreadable,
};

// Why a backup or a restore did not happen.
enum class CloudFailure {
  Unreachable,  // the cloud did not answer
  NoBackup,     // it holds no whole backup
  NotWritten,   // the backup could not be written over the files: Failure() tells why
  LeftAlone,    // this run leaves the folder as it found it, so it neither backs up nor restores
};

class SaveStore : public Tracked {
 public:
  static SaveStore& Get();
  SaveStore();

  // Both first take the data folder for this run alone: while another run has it, they throw a StartupError that says
  // so in the device's language, and touch nothing.
  void CreateMissingFiles();
  // Once a run. When not one file decodes, another key is likelier than damage to every one: it throws a StartupError
  // and leaves the folder as it is.
  void Load();
  // Writes now what would be written at the end of the frame.
  void Flush();
  // Sends nothing in a run that leaves the folder alone.
  void BackUp();
  // Calls `restored` if the cloud holds three readable texts and they have replaced the files. From then on the data in
  // memory is out of date, and this run saves no more.
  void Restore(Handle<const Tracked> owner, std::function<void()> restored);
  // Some files were out of reach at the launch, so this run writes nothing in the data folder.
  bool LeavesTheFolderAlone() const { return state == State::LeftAlone; }

  // Successful saves of this run.
  int SaveCount() const { return saveCount; }
  const std::string& Folder() const { return folder; }
  // Why the last save failed, while saves fail.
  const FileError& Failure() const { return failure; }
  Signal<SaveNotice> onNotice;
  // A save went through after failed ones.
  Signal<> onSavedAgain;
  Signal<CloudFailure> onRestoreFailed;

 private:
  // Restored and LeftAlone save no more.
  enum class State { NotLoaded, Loaded, Restored, LeftAlone };

  const SaveTexts& Get_Texts();
  bool Check_Readable(SaveFile file, const std::string& text) const;
  void Claim_Folder() const;
  void Tell(const SaveFiles::Loaded& loaded);
  // Tells the player of files that another program changed meanwhile, which are kept aside first.
  void WriteFiles(const SaveTexts& texts);
  // Runs a step that writes; a failure is logged, told to the player, and the save tried again a little later.
  bool Process_Writing(const std::function<void()>& step);
  Routine Progress_RetryLater();
  std::optional<CloudFailure> Process_CloudTexts();

  SaveCipher cipher;
  std::string folder;
  SaveFiles files;
  State state = State::NotLoaded;
  bool saveWanted = false;
  bool failing = false;
  FileError failure{""};
  Handle<Task> retry;
  int saveCount = 0;
  // The last texts, plain and encrypted: most saves change only one of the three.
  SaveTexts plainTexts, texts;
};

}  // namespace game
