// Prints compact JSON straight into a text. A save is printed after almost every tap, so no tree is built for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/namespaces.h"

namespace game {

class JsonPrinter {
 public:
  // '{' or '[', and its partner.
  void Open(char bracket);
  void Close(char bracket);
  // A member's name, which must need no escapes.
  void Name(std::string_view name);
  void Name(int number);

  void Integer(std::int64_t number);
  // The shortest form that reads back the same: 5.0 or, without `point`, 5.
  void Number(float number, bool point = true);
  void Text(std::string_view value);
  // true, false, null
  void Word(std::string_view word);
  // A value that another printer made.
  void Printed(std::string_view json) { Word(json); }

  std::string Take();

 private:
  // Every value is followed by a comma, and the last one of a list or object is taken back.
  void Put(std::string_view before, std::string_view body, std::string_view after);

  std::string text;
  std::size_t length = 0;
};

}  // namespace game
