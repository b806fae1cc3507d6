// The member names of the id vocabularies that save files may spell out.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/namespaces.h"

namespace game {

struct EnumNames {
  struct Member {
    int value;
    std::string_view name;
  };

  // A value without a name goes by its decimal number, and any value may.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

  std::span<const Member> members;
};

extern const EnumNames kStatNames, kStatisticsNames, kItemTypeNames, kGradeNames, kTypeKeyNames, kSkillNames,
    kLogTypeNames;

}  // namespace game
