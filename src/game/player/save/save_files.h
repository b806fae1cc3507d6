// The three save files on the disk. Each has a spare copy, NAME.bak, and all six change as one.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/safe_writing.h"
#include "game/player/save/save_format.h"

namespace game {

// Encrypted, by SaveFile.
using SaveTexts = std::array<std::string, kSaveFileCount>;

class SaveFiles {
 public:
  enum class Damage {
    None,
    Repaired,  // a spare copy stands in
    Lost,      // for at least one file there was none
  };
  struct Loaded {
    SaveTexts texts;
    // By SaveFile.
    std::array<Damage, kSaveFileCount> damage{};
    // Not one of the files could be read, so the folder is left alone: they may be whole, only out of reach.
    bool outOfReach = false;
  };
  using Check = std::function<bool(SaveFile, const std::string& text)>;

  SaveFiles(FileSystem& files, std::string folder);

  // Finds the best texts that pass `isReadable`, with `fresh` ones where there are none. Changes nothing on the disk;
  // damaged files are set aside by the next Write, before it touches anything.
  Loaded Load(const Check& isReadable, const SaveTexts& fresh);

  // Both throw FileErrors. A file that is missing while spare copies exist was lost, so that one is left to Load.
  void CreateMissing(const SaveTexts& fresh);
  void Write(const SaveTexts& texts);

 private:
  struct Found {
    std::string name;
    bool exists = false;
    bool outOfReach = false;
    bool readable = false;
    std::string text{};
  };
  using Group = std::array<Found, kSaveFileCount>;

  Group ReadGroup(const char* ending, const Check& isReadable, const Group* known) const;

  FileSet set;
  // What each file is known to hold, so that it need not be written again, and whether its spare copy holds that too.
  SaveTexts onDisk;
  std::array<bool, kSaveFileCount> spareIsSame{};
  std::vector<std::string> toSetAside;
  bool folderOutOfReach = false;
};

}  // namespace game
