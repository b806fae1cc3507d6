/*
 * Streams a JSON table through a small state machine and hands each flat object to a callback as a
 * TableRow. ForEachRow starts the parser, whose events move `place` along, collect cells and call
 * the visitor when a row closes. The visitor then asks for typed values by column name. One
 * TableRow is reused for the whole table, so a reference taken from its cells must not be kept
 * past the visit.
 */
#include "game/tables/internal/table_row.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/data_file.h"
#include "game/tables/defines.h"

namespace game {

// Takes the JSON reader's events and hands on each row as it ends. Building no tree keeps start-up short.
class TableParser final : public nlohmann::json_sax<nlohmann::json> {
 public:
  TableParser(const std::string& table, std::string_view root, const std::function<void(const TableRow&)>& visit)
      : root(root), visit(visit), place(root.empty() ? Place::BeforeList : Place::BeforeRoot) {
    row.table = table;
  }

  // A null is stored as an empty cell, which Find later treats as a missing column.
  bool null() override { return Store(std::monostate()); }
  bool boolean(bool) override { return Reject(); }
  bool binary(binary_t&) override { return Reject(); }
  bool number_integer(number_integer_t value) override { return Store(static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Store(static_cast<double>(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Store(value); }
  bool string(string_t& value) override { return Store(value); }

  bool start_array(std::size_t) override { return Move(Place::BeforeList, Place::InList); }
  bool end_array() override { return Move(Place::InList, Place::AfterList); }
  bool start_object(std::size_t) override {
    // With a root, the first object is the wrapper. Any other object must start directly in the
    // list, so one nested in a row is refused.
    return place == Place::BeforeRoot ? Move(place, Place::InRoot) : Move(Place::InList, Place::InRow);
  }
  bool key(string_t& name) override {
    if (place != Place::InRow) return name == root ? Move(Place::InRoot, Place::BeforeList) : Reject();
    row.cells.emplace_back().column = name;
    return true;
  }
  bool end_object() override {
    // After the list, the wrapping object is what is left to close, and it is no row.
    if (place == Place::AfterList) return true;
    Move(Place::InRow, Place::InList);
    // The number goes up after the visit, so that a Fail inside it names the right row.
    visit(row);
    row.cells.clear();
    ++row.number;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    row.Fail(fmt::format("not valid JSON ({})", error.what()));
  }

 private:
  enum class Place { BeforeRoot, InRoot, BeforeList, InList, InRow, AfterList };

  bool Move(Place from, Place to) {
    if (place != from) Reject();
    place = to;
    return true;
  }
  template <class Value>
  bool Store(const Value& value) {
    if (place != Place::InRow) Reject();
    row.cells.back().value = value;
    return true;
  }
  [[noreturn]] bool Reject() const {
    // A key comes before its value, so the last cell names the column at fault.
    if (place == Place::InRow) row.Fail(row.cells.back().column + " is neither a number nor a text");
    row.Fail(root.empty() ? "expected a list of rows" : fmt::format("expected a list of rows under \"{}\"", root));
  }

  std::string_view root;
  // Held by reference, so the callback must outlive the parser; in ForEachRow it does.
  const std::function<void(const TableRow&)>& visit;
  Place place;
  TableRow row;
};

void ForEachRow(const TableManager::Source& source, const std::string& table,
                const std::function<void(const TableRow&)>& visit, std::string_view root) {
  TableParser parser(table, root, visit);
  // The returned bool needs no check, since the handlers either return true or throw.
  nlohmann::json::sax_parse(source(table), &parser);
}

const TableRow::Cell* TableRow::Find(std::string_view column) const {
  for (const Cell& cell : cells) {
    // The first cell of that name decides, even when it is null.
    if (cell.column == column) return std::holds_alternative<std::monostate>(cell.value) ? nullptr : &cell;
  }
  return nullptr;
}

double TableRow::Number(std::string_view column) const {
  const Cell* cell = Find(column);
  if (!cell) return 0;
  if (!std::holds_alternative<double>(cell->value)) Fail(fmt::format("{} is not a number", column));
  return std::get<double>(cell->value);
}

int TableRow::Int(std::string_view column) const {
  const double value = Number(column);
  // Checked before the cast, because converting a double beyond the range of int is undefined. 3.0
  // passes as 3, while 2.5 and 2147483648 fail.
  if (value < INT_MIN || value > INT_MAX || value != std::floor(value))
    Fail(fmt::format("{} is not a whole number of 32 bits", column));
  return static_cast<int>(value);
}

float TableRow::Float(std::string_view column) const { return static_cast<float>(Number(column)); }

const std::string& TableRow::Text(std::string_view column) const {
  // Static, so that the reference returned for a missing column stays valid.
  static const std::string kNoText;
  const Cell* cell = Find(column);
  if (!cell) return kNoText;
  if (!std::holds_alternative<std::string>(cell->value)) Fail(fmt::format("{} is not a text", column));
  return std::get<std::string>(cell->value);
}

std::string TableRow::ModelPath(std::string_view column) const {
  const std::string& name = Text(column);
  // A model called bolt becomes AllModelPath plus bolt_setup; a material gets no suffix.
  return name.empty() || name == "0" ? "" : Defines::ResourcePath::AllModelPath + name + "_setup";
}

std::string TableRow::MaterialPath(std::string_view column) const {
  const std::string& name = Text(column);
  return name.empty() || name == "0" ? "" : Defines::ResourcePath::AllModelMaterialPath + name;
}

void TableRow::Fail(std::string_view reason) const {
  throw DataError(fmt::format("tables/{}.json, row {}: {}", table, number, reason));
}

}  // namespace game
