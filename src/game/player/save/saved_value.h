// The JSON of a save file as a tree. It keeps members in order without searching them, which matters for ledgers of
// many thousand entries, and keeps every number as its text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

namespace game {

// A text that is no save file, or only part of one.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whatever is missing or of the wrong kind throws a SaveFormatError. Numbers and booleans may stand in quotes.
struct SavedValue {
  enum Kind { kNull, kScalar, kList, kObject };

  static SavedValue Parse(std::string_view json);

  const SavedValue& Member(std::string_view member) const;
  // Null when the member is absent or JSON's null.
  const SavedValue* Find(std::string_view member) const;
  const std::vector<SavedValue>& Members() const;
  const std::vector<SavedValue>& Elements() const;

  std::int64_t Long() const;
  int Int() const;
  float Float() const;
  bool Bool() const;
  // Empty for JSON's null.
  const std::string& Text() const;
  DateTime Date() const;

  [[noreturn]] void Fail(std::string_view expected) const;

  Kind kind = kNull;
  // Within its object.
  std::string name;
  std::string text;
  std::vector<SavedValue> children;
};

}  // namespace game
