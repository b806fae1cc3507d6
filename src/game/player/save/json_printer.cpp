/*
 * Appends JSON tokens to one growing buffer, of which the first `length` bytes are used and the
 * rest is slack. Each finished value ends in a comma, so no caller needs to know which value is
 * the last: Close drops the comma inside a bracket, and Take drops the one after the whole text.
 */
#include "game/player/save/json_printer.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

inline void JsonPrinter::Put(std::string_view before, std::string_view body, std::string_view after) {
  const std::size_t end = length + before.size() + body.size() + after.size();
  if (end > text.size()) text.resize(end + 4096);
  char* next = text.data() + length;
  next = std::copy(before.begin(), before.end(), next);
  next = std::copy(body.begin(), body.end(), next);
  std::copy(after.begin(), after.end(), next);
  length = end;
}

void JsonPrinter::Open(char bracket) { Put("", {&bracket, 1}, ""); }

void JsonPrinter::Close(char bracket) {
  // After an Open the last byte is the bracket itself, so an empty list stays "[]", while "[1,2,"
  // turns into "[1,2],".
  if (text[length - 1] == ',') --length;
  Put("", {&bracket, 1}, ",");
}

void JsonPrinter::Name(std::string_view name) { Put("\"", name, "\":"); }

void JsonPrinter::Name(int number) {
  char digits[16];
  Name({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

void JsonPrinter::Integer(std::int64_t number) {
  char digits[24];
  Word({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

void JsonPrinter::Number(float number, bool point) {
  // JSON has no word for the others, and a file that cannot be read back would cost far more than one counter.
  if (!std::isfinite(number)) number = 0;
  // The fixed form has no exponent, so the largest float takes 39 digits and still fits.
  char digits[64];
  const std::string_view shortest(digits,
                                  std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr);
  Put("", shortest, point && shortest.find('.') == std::string_view::npos ? ".0," : ",");
}

void JsonPrinter::Text(std::string_view value) {
  std::string escaped;
  for (const char c : value) {
    if (c == '"' || c == '\\') escaped += '\\';
    if (static_cast<unsigned char>(c) < ' ') {
      escaped += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      escaped += c;
    }
  }
  Put("\"", escaped, "\",");
}

void JsonPrinter::Word(std::string_view word) { Put("", word, ","); }

std::string JsonPrinter::Take() {
  // Needs one finished value, whose comma goes along with the slack. The printer is spent
  // afterwards.
  text.resize(length - 1);
  return std::move(text);
}

}  // namespace game
