// Turns the columns of each group of table files into the table manager's rows.
#pragma once

#include "game/tables/internal/table_row.h"

namespace game {

void LoadTextTables(TableManager& tables, const TableManager::Source& source);
void LoadItemTables(TableManager& tables, const TableManager::Source& source);
void LoadRaceTables(TableManager& tables, const TableManager::Source& source);
void LoadProgressTables(TableManager& tables, const TableManager::Source& source);

}  // namespace game
