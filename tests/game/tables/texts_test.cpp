// The shipped texts: there is no fallback language, so a gap in any column is a blank on somebody's screen.
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <span>

#include "engine/core/assets.h"
#include "engine/core/text.h"

namespace {

constexpr std::array kLanguageColumns = {"ENText",  "KRText",  "CHSText", "CHTText",    "JPNText", "DANText",
                                         "ITAText", "NLDText", "NORText", "PTRText",    "RUSText", "SVText",
                                         "VIEText", "DEText",  "ESText",  "FrenchText", "THText"};

// An unclosed brace runs to the end of the text, so it differs from any sound placeholder.
std::multiset<std::string> Placeholders(const std::string& text) {
  std::multiset<std::string> found;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    if (text[open + 1] == '{') {
      ++open;
      continue;
    }
    const size_t close = text.find('}', open);
    found.insert(text.substr(open, close == std::string::npos ? close : close - open + 1));
  }
  return found;
}

void ExpectTranslated(const char* file, const char* idColumn) {
  const auto rows = nlohmann::json::parse(engine::ReadAsset(file));
  ASSERT_FALSE(rows.empty());
  int previousId = -1;
  for (const auto& row : rows) {
    const int id = row.at(idColumn);
    EXPECT_LT(previousId, id) << "rows are sorted by id, and no id repeats";
    previousId = id;
    const auto english = Placeholders(row.value("ENText", ""));
    for (const char* column : kLanguageColumns) {
      const std::string text = row.value(column, "");
      EXPECT_FALSE(engine::Trim(text).empty()) << id << " has no " << column;
      EXPECT_EQ(Placeholders(text), english) << id << ", " << column;
    }
  }
}

TEST(ShippedTexts, EveryTextIsInEveryLanguageWithTheSamePlaceholders) {
  ExpectTranslated("tables/LocalizationText.json", "ItemID");
}

// "Rider" is no name here but the word for the game's people, and every language has its own for it.
TEST(ShippedTexts, NoTranslationLeavesTheWordRiderInEnglish) {
  const std::regex english(R"(\brider)", std::regex::icase);
  for (const auto& row : nlohmann::json::parse(engine::ReadAsset("tables/LocalizationText.json"))) {
    for (const char* column : std::span(kLanguageColumns).subspan(1)) {
      const std::string text = row.value(column, "");
      EXPECT_FALSE(std::regex_search(text, english)) << row.at("ItemID") << ", " << column << ": " << text;
    }
  }
}

TEST(ShippedTexts, EveryPriceIsInEveryLanguage) { ExpectTranslated("tables/GetPriceByLanguage.json", "SLOT_ID"); }

}  // namespace
