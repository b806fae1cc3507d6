/*
 * Cuts text into lines of words and hands each line out as a cursor. ParseDataLines numbers the
 * rows and keeps those where the DataLine constructor found a word. Callers then take the words in
 * order: the typed readers go through Word, which moves the cursor, and a missing or malformed
 * word ends in Fail.
 */
#include "engine/core/data_file.h"

#include <charconv>

#include "engine/core/assets.h"
#include "engine/core/text.h"

namespace engine {

DataLine::DataLine(std::string file, int number, std::string_view text) : file(std::move(file)), number(number) {
  while (!(text = Trim(text)).empty()) {
    const bool quoted = text.front() == '"';
    // A bare word that runs to the end of the row gets its npos turned into the row's size, so
    // only an unclosed quote reaches the check below with npos.
    const std::size_t end = quoted ? text.find('"', 1) : std::min(text.find_first_of(" \t"), text.size());
    if (end == std::string_view::npos) Fail("a quote is not closed");
    // In `tint #CCFF00 # note` the first # stays part of a word, as it neither stands alone nor
    // starts the line.
    if (text.front() == '#' && (end == 1 || words.empty())) break;
    // For `"a b" c`, end is 4: three characters are taken from position 1, and five are removed,
    // both quotes included.
    words.emplace_back(text.substr(quoted, end - quoted));
    text.remove_prefix(end + quoted);
  }
}

bool DataLine::NextIsNumber() const { return ParseNumber(Peek()).has_value(); }

bool DataLine::Accept(std::string_view word) {
  if (AtEnd() || Peek() != word) return false;
  ++next;
  return true;
}

std::string DataLine::Word() {
  if (AtEnd()) Fail("the line ends too early");
  return words[next++];
}

float DataLine::Number() {
  const std::string word = Word();
  const auto value = ParseNumber(word);
  if (!value || std::abs(*value) > 1e30) Fail(fmt::format("expected a number, found \"{}\"", word));
  return static_cast<float>(*value);
}

int DataLine::Integer() {
  const std::string word = Word();
  const auto value = ParseInt(word);
  if (!value || *value != static_cast<int>(*value)) Fail(fmt::format("expected a whole number, found \"{}\"", word));
  return static_cast<int>(*value);
}

// Braces fix the order of evaluation, so the words go to x, y and z in turn; a call with
// parentheses would not promise that.
Vec3 DataLine::Vector() { return {Number(), Number(), Number()}; }

Color DataLine::HexColor() {
  const std::string word = Word();
  const std::string_view digits = std::string_view(word).substr(word.starts_with('#'));
  std::uint32_t hex = 0;
  const char* end = digits.data() + digits.size();
  // from_chars stops at the first character that is no hex digit, so it must have reached the end.
  if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, hex, 16).ptr != end) {
    Fail(fmt::format("expected a colour like CCFF00, found \"{}\"", word));
  }
  return digits.size() == 6 ? Rgb(hex) : Rgb(hex >> 8, (hex & 255) / 255.0f);
}

void DataLine::ExpectEnd() const {
  if (!AtEnd()) Fail(fmt::format("unexpected \"{}\"", Peek()));
}

void DataLine::Fail(std::string_view reason) const { throw DataError(fmt::format("{}:{}: {}", file, number, reason)); }

std::vector<DataLine> ParseDataLines(const std::string& file, std::string_view text) {
  std::vector<DataLine> lines;
  int number = 0;
  for (const std::string_view row : Split(text, '\n')) {
    // Rows are counted before the empty ones are dropped, which keeps the numbers in errors true
    // to the file.
    DataLine line(file, ++number, row);
    if (!line.AtEnd()) lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<DataLine> ReadDataLines(const std::string& asset) { return ParseDataLines(asset, ReadAsset(asset)); }

}  // namespace engine
