// The three save files on the disk. Each has a spare copy, NAME.bak, and all six change as one.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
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
  // Why the folder is left alone this run.
  enum class LeftAlone {
    No,
    OutOfReach,   // some file is there but cannot be read: it may well be whole
    NoneDecodes,  // another key is likelier than damage to every file
  };
  struct Loaded {
    SaveTexts texts;
    // By SaveFile.
    std::array<Damage, kSaveFileCount> damage{};
    LeftAlone leftAlone = LeftAlone::No;
    // Files that decode but were not loaded will be kept aside: some file was changed outside the game.
    bool keptAside = false;
  };
  using Check = std::function<bool(SaveFile, const std::string& text)>;

  SaveFiles(FileSystem& files, std::string folder);

  // Finds the best texts that pass `isReadable`, with `fresh` ones where there are none. Changes nothing on the disk.
  // When the folder is left alone, Write refuses.
  Loaded Load(const Check& isReadable, const SaveTexts& fresh);

  // Both throw FileErrors. Files are only made in a folder without any: beside others, a missing one was lost.
  void CreateMissing(const SaveTexts& fresh);
  // Every file or spare that holds other bytes than the game last loaded or wrote there, such as one that the load did
  // not take or one that another program wrote since, is set aside first. Returns whether any of those are news, not
  // told of by the load.
  bool Write(const SaveTexts& texts);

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
  Check isReadable;
  // Shared between a file and its spare, since most of the time they hold the same. Empty for no file.
  using Bytes = std::shared_ptr<const std::string>;
  // By name, the bytes that the game may find in each file and spare: what it last loaded or wrote there, and after a
  // failed save also what it tried to write.
  std::map<std::string, std::vector<Bytes>> known;
  // What the load found but did not take, and told the player of.
  std::map<std::string, std::string> told;
  bool leftAlone = false;
};

}  // namespace game
