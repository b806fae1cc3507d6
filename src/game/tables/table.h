// Rows filed under an id. Walking a table gives them in the order of their file.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace game {

template <class Row>
class Table {
 public:
  // False when the id is taken. Adding may move the rows, so keep pointers only into a finished table.
  bool Add(int id, Row row) {
    if (!positions.emplace(id, rows.size()).second) return false;
    rows.push_back(std::move(row));
    return true;
  }

  const Row* Find(int id) const {
    const auto found = positions.find(id);
    return found == positions.end() ? nullptr : &rows[found->second];
  }
  const std::vector<Row>& Rows() const { return rows; }

  std::size_t size() const { return rows.size(); }
  bool empty() const { return rows.empty(); }
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }
  auto begin() { return rows.begin(); }
  auto end() { return rows.end(); }

 private:
  std::vector<Row> rows;
  std::unordered_map<int, std::size_t> positions;
};

}  // namespace game
