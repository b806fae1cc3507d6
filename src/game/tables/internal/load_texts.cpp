/*
 * Loads the key list and the text tables, sharing one language reader between two tables that name
 * their id column differently.
 */
#include "game/tables/internal/loaders.h"

namespace game {
namespace {

LocalizationData ReadLanguages(const TableRow& row, const char* keyColumn) {
  LocalizationData text{.id = row.Int(keyColumn)};
  // A language has the same place in dicText as in kLanguageColumns; a missing translation becomes
  // an empty text.
  for (int i = 0; i < kLanguageCount; ++i) text.dicText[i] = row.Text(kLanguageColumns[i]);
  return text;
}

TextData ReadOlderText(const TableRow& row) {
  return {row.Int("TextID"),  row.Int("ItemID"),  row.Text("TextKey"), row.Text("KrText"),
          row.Text("EnText"), row.Text("JpText"), row.Text("EsText")};
}

}  // namespace

void LoadTextTables(TableManager& tables, const TableManager::Source& source) {
  const auto addKey = [&](const TableRow& row) {
    // When a key comes again, emplace keeps the first id and reports false, which fails the row.
    if (!tables.dicKeyData.emplace(row.Text("Key"), row.Int("ID")).second)
      row.Fail("Key " + row.Text("Key") + " is repeated");
  };
  // The rows sit under the member KeyList, not at the top level.
  ForEachRow(source, "KeyData", addKey, "KeyList");
  LoadTable(source, "LocalizationText", "ItemID", tables.dicLocalizationData,
            [](const TableRow& row) { return ReadLanguages(row, "ItemID"); });
  LoadTable(source, "GetPriceByLanguage", "SLOT_ID", tables.dicGemPrice,
            [](const TableRow& row) { return GemPriceData{ReadLanguages(row, "SLOT_ID")}; });
  LoadTable(source, "TextData", "TextID", tables.dicTextData, ReadOlderText);
}

}  // namespace game
