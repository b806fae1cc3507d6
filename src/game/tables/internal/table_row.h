// Reads a table file one row at a time. Whatever is wrong with it throws a DataError that names the file and the row.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/tables/table_manager.h"

namespace game {

// A column that the row lacks reads as 0 or as an empty text.
class TableRow {
 public:
  int Int(std::string_view column) const;
  float Float(std::string_view column) const;
  const std::string& Text(std::string_view column) const;
  // The resource path of the model or material that a column names; empty for "0".
  std::string ModelPath(std::string_view column) const;
  std::string MaterialPath(std::string_view column) const;

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  friend class TableParser;
  struct Cell {
    std::string column;
    std::variant<std::monostate, double, std::string> value;
  };

  const Cell* Find(std::string_view column) const;
  double Number(std::string_view column) const;

  std::string table;
  // Counted from 1.
  int number = 1;
  std::vector<Cell> cells;
};

// The file is a list of flat objects, or with `root` an object whose one member of that name is such a list.
void ForEachRow(const TableManager::Source& source, const std::string& table,
                const std::function<void(const TableRow&)>& visit, std::string_view root = {});

// Files what `convert` makes of each row under the row's `keyColumn`.
template <class Row, class Convert>
void LoadTable(const TableManager::Source& source, const std::string& table, const char* keyColumn, Table<Row>& into,
               Convert convert) {
  ForEachRow(source, table, [&](const TableRow& row) {
    const int id = row.Int(keyColumn);
    if (!into.Add(id, convert(row))) row.Fail(std::string(keyColumn) + " " + std::to_string(id) + " is repeated");
  });
}

}  // namespace game
