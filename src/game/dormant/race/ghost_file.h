// The records of ghost runs, and their file: an object graph in the binary format published as [MS-NRBF].
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/namespaces.h"

namespace game {

// One marker: its place in the world and what the rider did there.
struct SaveObjInfo {
  float posX = 0, posY = 0, posZ = 0;
  float rotateX = 0, rotateY = 0, rotateZ = 0, rotateW = 1;
  int inputKeyType = 0;
  bool bIsJump = false, bIsCrash = false, bIsBooster = false;
  float fBoosterTime = 0;

  bool operator==(const SaveObjInfo&) const = default;
};

struct SaveInfo {
  std::vector<SaveObjInfo> ghostInfoSaveList;

  bool operator==(const SaveInfo&) const = default;
};

// By record index.
using GhostRecords = std::map<int, SaveInfo>;

std::string WriteGhostRecords(GhostRecords records);
// Empty unless the bytes are just such a graph as the writer makes: the file cannot ask for any other type.
std::optional<GhostRecords> ReadGhostRecords(std::string_view bytes);

}  // namespace game
