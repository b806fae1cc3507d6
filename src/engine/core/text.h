// Composite text formats, as the localized texts use them, and small string helpers.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/namespaces.h"

namespace engine {

struct TextArgument {
  TextArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  TextArgument(float number);
  TextArgument(double number) : value(number) {}
  TextArgument(std::string text) : value(std::move(text)) {}
  TextArgument(std::string_view text) : value(std::string(text)) {}
  TextArgument(const char* text) : value(std::string(text)) {}
  bool operator==(const TextArgument&) const = default;

  std::variant<std::int64_t, double, std::string> value;
};

// Fills in {0}, {1}, ... A number may carry a style: {0:00} and {0:D2} pad with zeros, {0:0.0} and {0:f1} fix the
// decimals, {0:0.##} limits them, {0:N0} and {0:#,##0} group thousands. {{ and }} are braces. A placeholder without an
// argument is logged and left as it stands.
std::string FormatTextWith(std::string_view format, std::span<const TextArgument> arguments);

template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
  const std::vector<TextArgument> arguments{TextArgument(args)...};
  return FormatTextWith(format, arguments);
}

std::string_view Trim(std::string_view text);
// Keeps empty pieces: "a,,b" has three.
std::vector<std::string_view> Split(std::string_view text, char separator);
// Empty unless the whole text is one (finite) number.
std::optional<std::int64_t> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace engine
