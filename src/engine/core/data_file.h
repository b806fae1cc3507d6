// Reads the line-a-record text files under assets/ (clips, effects, sounds, courses). A line is words apart by spaces;
// "quotes" keep a word with spaces together, and a # on its own or at the start of a line begins a comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

// A malformed data file. The message starts with the file's name and line.
class DataError : public StartupError {
 public:
  using StartupError::StartupError;
};

// The words of one line, taken from left to right. Whatever is missing or of the wrong kind throws a DataError.
class DataLine {
 public:
  DataLine(std::string file, int number, std::string_view text);

  bool AtEnd() const { return next == words.size(); }
  // The next word without taking it; empty at the end.
  std::string_view Peek() const { return AtEnd() ? std::string_view() : words[next]; }
  bool NextIsNumber() const;
  // Takes the next word if it is `word`.
  bool Accept(std::string_view word);

  std::string Word();
  float Number();
  int Integer();
  Vec3 Vector();
  // RRGGBB or RRGGBBAA, with or without a # in front.
  Color HexColor();
  void ExpectEnd() const;

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  std::string file;
  int number;
  std::vector<std::string> words;
  std::size_t next = 0;
};

// The lines of `text` that hold a word. `file` names it in errors.
std::vector<DataLine> ParseDataLines(const std::string& file, std::string_view text);
std::vector<DataLine> ReadDataLines(const std::string& asset);

}  // namespace engine
