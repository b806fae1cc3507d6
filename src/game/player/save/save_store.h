// Carries the player's data between memory, the save files and the cloud; ItemDB's file operations end here.
// Nothing is written before the load, so a save can never replace files that were not read.
#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "game/player/save/save_cipher.h"
#include "game/player/save/save_files.h"

namespace game {

enum class SaveNotice {
  SaveFailed,  // told once, until a save succeeds again
  Repaired,    // the files were damaged, and the last good set was loaded
  Lost,        // the files were damaged, and some or all of the account starts anew
};

class SaveStore : public Tracked {
 public:
  static SaveStore& Get();
  SaveStore();

  void CreateMissingFiles();
  // Once a run.
  void Load();
  // Writes now what would be written at the end of the frame.
  void Flush();
  void BackUp();
  // Calls `restored` if the cloud holds three readable texts and they have replaced the files. From then on the data in
  // memory is out of date, and this run saves no more.
  void Restore(Handle<const Tracked> owner, std::function<void()> restored);

  // Successful saves of this run.
  int SaveCount() const { return saveCount; }
  Signal<SaveNotice> onNotice;
  // A restore has changed nothing. Tells whether the cloud answered at all.
  Signal<bool> onRestoreFailed;

 private:
  enum class State { NotLoaded, Loaded, Restored };

  const SaveTexts& Get_Texts();
  bool Check_Readable(SaveFile file, const std::string& text) const;
  // Runs a step that writes; a failure is logged and told to the player.
  bool Process_Writing(const std::function<void()>& step);
  bool Process_CloudTexts();

  SaveCipher cipher;
  SaveFiles files;
  State state = State::NotLoaded;
  bool saveWanted = false;
  bool failing = false;
  int saveCount = 0;
  // The last texts, plain and encrypted: most saves change only one of the three.
  SaveTexts plainTexts, texts;
};

}  // namespace game
