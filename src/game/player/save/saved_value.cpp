/*
 * Turns the JSON of a save into a tree of SavedValue nodes and converts their texts to typed
 * values on request. Parse lets nlohmann's SAX parser drive TreeBuilder, which hangs each value on
 * the innermost open container, so no nlohmann document is built on the way. A scalar stays text
 * until an accessor such as Int or Date reads it, so a wrong type shows only then, as a
 * SaveFormatError that names the member.
 */
#include "game/player/save/saved_value.h"

#include <fmt/core.h>
#include <strings.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/text.h"
#include "game/player/save/save_dates.h"

namespace game {
namespace {

// Far deeper than any record, and shallow enough for the tree's destructors.
constexpr std::size_t kMaxDepth = 64;

class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return Add(SavedValue::kNull); }
  bool boolean(bool value) override { return Add(SavedValue::kScalar, value ? "true" : "false"); }
  bool number_integer(std::int64_t value) override { return Add(SavedValue::kScalar, std::to_string(value)); }
  bool number_unsigned(std::uint64_t value) override { return Add(SavedValue::kScalar, std::to_string(value)); }
  bool number_float(double, const std::string& text) override { return Add(SavedValue::kScalar, text); }
  bool string(std::string& text) override { return Add(SavedValue::kScalar, text); }
  bool binary(binary_t&) override { return false; }
  bool key(std::string& text) override {
    nextName = text;
    return true;
  }
  bool start_object(std::size_t) override { return Open(SavedValue::kObject); }
  bool start_array(std::size_t) override { return Open(SavedValue::kList); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

  SavedValue TakeRoot() { return std::move(document.children.front()); }

 private:
  // Taking the pending key also clears it, so list elements and the root get an empty name.
  bool Add(SavedValue::Kind kind, std::string text = {}) {
    open.back()->children.push_back({kind, std::exchange(nextName, {}), std::move(text), {}});
    return true;
  }
  bool Open(SavedValue::Kind kind) {
    Add(kind);
    // The pointer stays valid while its container is open: siblings are added only after Close has
    // popped it, so the vector that holds it cannot reallocate before then.
    open.push_back(&open.back()->children.back());
    // The document itself counts as one level, so 63 nested containers pass and the 64th stops the
    // parse.
    return open.size() <= kMaxDepth;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  SavedValue document;
  std::vector<SavedValue*> open{&document};
  std::string nextName;
};

}  // namespace

SavedValue SavedValue::Parse(std::string_view json) {
  TreeBuilder builder;
  // Bad syntax, empty input and too deep a nesting all arrive here as false.
  if (!nlohmann::json::sax_parse(json, &builder)) throw SaveFormatError("not JSON");
  return builder.TakeRoot();
}

void SavedValue::Fail(std::string_view expected) const {
  throw SaveFormatError(fmt::format("\"{}\" is not {}", name, expected));
}

// A null member comes back as a node here, while Find gives a null pointer for it. Of duplicate
// names, both take the first.
const SavedValue& SavedValue::Member(std::string_view member) const {
  for (const SavedValue& child : Members()) {
    if (child.name == member) return child;
  }
  throw SaveFormatError(fmt::format("\"{}\" has no \"{}\"", name, member));
}

const SavedValue* SavedValue::Find(std::string_view member) const {
  for (const SavedValue& child : Members()) {
    if (child.name == member) return child.kind == kNull ? nullptr : &child;
  }
  return nullptr;
}

const std::vector<SavedValue>& SavedValue::Members() const {
  if (kind != kObject) Fail("an object");
  return children;
}

const std::vector<SavedValue>& SavedValue::Elements() const {
  if (kind != kList) Fail("a list");
  return children;
}

std::int64_t SavedValue::Long() const {
  const auto number = ParseInt(text);
  if (!number) Fail("a whole number");
  return *number;
}

int SavedValue::Int() const {
  const std::int64_t number = Long();
  // 3000000000 passes Long and is refused here rather than cut to 32 bits.
  if (!std::in_range<int>(number)) Fail("a 32-bit number");
  return static_cast<int>(number);
}

float SavedValue::Float() const {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character that does not fit, so the end test refuses "1.5x". It
  // also accepts "inf" and "nan", which isfinite refuses.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) Fail("a number");
  return number;
}

bool SavedValue::Bool() const {
  if (strcasecmp(text.c_str(), "true") == 0) return true;
  if (strcasecmp(text.c_str(), "false") != 0) Fail("a boolean");
  return false;
}

const std::string& SavedValue::Text() const {
  if (kind != kScalar && kind != kNull) Fail("a text");
  return text;
}

DateTime SavedValue::Date() const {
  const auto date = ParseDateTimeJson(text);
  if (!date) Fail("a date");
  return *date;
}

}  // namespace game
