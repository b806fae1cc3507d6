// What the player reads of files that could not be written: what to mend, and where.
#pragma once

#include <string>
#include <vector>

#include "engine/core/file_system.h"
#include "engine/core/text.h"

namespace game {

// One text for each thing that the player can do about it. The {0} of each is the place, and the {1} of the last the
// system's own words.
struct FailureTexts {
  int noSpace, noPermission, systemSays;
};

struct FailureWords {
  int textId;
  std::vector<TextArgument> values;
};

// The place is `folder` for space and permission; otherwise it is the file that the system refused, or `folder` where
// the fault lies with no one file.
FailureWords DescribeFailure(const FileError& failure, const std::string& folder, const FailureTexts& texts);

}  // namespace game
