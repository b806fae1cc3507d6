/*
 * Fills placeholders in one pass over the format: each number goes with its style through
 * ParseStyle, which turns the style into digit counts, and FormatNumber, which builds the figure
 * from them. Reading numbers goes through one shared routine that refuses text with anything left
 * over. Trim and Split return views into the caller's text, which must outlive them.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

// A number is rounded to maxDecimals, then loses trailing zeros until minDecimals are left.
struct NumberStyle {
  int wholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

// `style` must not be empty. A pattern is counted by its characters: "#,##0.0#" gives one whole
// digit, one to two decimals, and grouping.
NumberStyle ParseStyle(std::string_view style) {
  // The number after the letter, held to 0..15: "N0" gives 0, a bare "N" the fallback.
  const auto count = [&](int fallback) {
    return static_cast<int>(std::clamp<std::int64_t>(ParseInt(style.substr(1)).value_or(fallback), 0, 15));
  };
  switch (style.front()) {
    case 'D':
    case 'd': return {.wholeDigits = count(1)};
    case 'F':
    case 'f': return {.minDecimals = count(2), .maxDecimals = count(2)};
    case 'N':
    case 'n': return {.minDecimals = count(2), .maxDecimals = count(2), .grouped = true};
  }
  const std::string_view whole = style.substr(0, style.find('.'));
  // Without a point `whole` is the entire style, and the min keeps the start of this piece from
  // running past its end.
  const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
  return {.wholeDigits = static_cast<int>(std::count(whole.begin(), whole.end(), '0')),
          .minDecimals = static_cast<int>(std::count(decimals.begin(), decimals.end(), '0')),
          .maxDecimals = static_cast<int>(decimals.size()),
          .grouped = whole.find(',') != std::string_view::npos};
}

std::string FormatNumber(double number, const NumberStyle& style) {
  // Halves round away from zero, as people expect of a shown figure.
  const double scaled = std::round(std::abs(number) * std::pow(10.0, style.maxDecimals));
  // Printed as one integer, padded so that the decimals can be cut off its end: 0.05 with two
  // decimals is 5, then "005", then "0" and "05".
  std::string text = fmt::format("{:0{}.0f}", scaled, std::max(style.wholeDigits, 1) + style.maxDecimals);
  std::string decimals = text.substr(text.size() - style.maxDecimals);
  text.resize(text.size() - style.maxDecimals);
  while (std::ssize(decimals) > style.minDecimals && decimals.back() == '0') decimals.pop_back();
  if (style.grouped) {
    // Goes from the right, so that an inserted comma does not shift the places still to come:
    // 1234567 gets one at 4, then at 1.
    for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, ",");
  }
  // Testing `scaled` as well keeps the minus off a figure that rounds to zero: -0.04 with one
  // decimal shows no sign.
  return (number < 0 && scaled > 0 ? "-" : "") + text + (decimals.empty() ? "" : ".") + decimals;
}

// Text ignores its style, and so do infinities and NaN. A whole number without a style never
// passes through the double, so all its digits survive.
std::string FormatArgument(const TextArgument& argument, std::string_view style) {
  if (const auto* text = std::get_if<std::string>(&argument.value)) return *text;
  const auto* whole = std::get_if<std::int64_t>(&argument.value);
  const double number = whole ? static_cast<double>(*whole) : std::get<double>(argument.value);
  if (!style.empty() && std::isfinite(number)) return FormatNumber(number, ParseStyle(style));
  return whole ? std::to_string(*whole) : fmt::format("{}", number);
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  // from_chars takes no plus sign. "+5" reads as 5, while "+-5" keeps its plus and is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

// Widening 0.1f directly would show as 0.10000000149.
TextArgument::TextArgument(float number) : value(ParseNumber(fmt::format("{}", number)).value_or(number)) {}

std::string FormatTextWith(std::string_view format, std::span<const TextArgument> arguments) {
  std::string result;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const char c = format[at];
    const bool doubled = (c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c;
    // Stays npos for plain characters, doubled braces and a brace that is never closed; these are
    // copied, a doubled brace once.
    const std::size_t close = c == '{' && !doubled ? format.find('}', at) : std::string_view::npos;
    if (close == std::string_view::npos) {
      result += c;
      at += doubled;
      continue;
    }
    const std::string_view inside = format.substr(at + 1, close - at - 1);
    const std::size_t colon = inside.find(':');
    // An index that is missing or no number becomes -1 and so takes the logged branch below.
    const std::int64_t index = ParseInt(inside.substr(0, colon)).value_or(-1);
    if (index >= 0 && index < std::ssize(arguments)) {
      result += FormatArgument(arguments[index], colon == std::string_view::npos ? "" : inside.substr(colon + 1));
    } else {
      LogError("no argument for {{{}}} in the text \"{}\"", inside, format);
      result += format.substr(at, close - at + 1);
    }
    // Stops on the closing brace, which the loop's own step then passes.
    at = close;
  }
  return result;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // The rest counts even when empty, so "a," gives "a" and "", and an empty text gives one empty
  // piece.
  pieces.push_back(text);
  return pieces;
}

std::optional<std::int64_t> ParseInt(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<double> ParseNumber(std::string_view text) {
  const auto number = ParseWhole<double>(text);
  // from_chars also reads "inf" and "nan", which are turned away here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace engine
