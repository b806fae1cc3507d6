// The rows of the text tables. No language stands in for another: a missing text is empty.
#pragma once

#include <array>
#include <string>

#include "game/tables/enums.h"

namespace game {

// The columns of the languages 1 to 17.
inline constexpr std::array<const char*, kLanguageCount> kLanguageColumns{
    "ENText",  "KRText",  "CHSText", "CHTText", "JPNText", "DANText", "ITAText",    "NLDText", "NORText",
    "PTRText", "RUSText", "SVText",  "VIEText", "DEText",  "ESText",  "FrenchText", "THText"};

// One text in every language.
struct LocalizationData {
  std::string Get_LocalizationText(ELANGUAGE language) const {
    const int column = static_cast<int>(language) - 1;
    return column >= 0 && column < kLanguageCount ? dicText[column] : std::string();
  }

  int id = 0;
  std::array<std::string, kLanguageCount> dicText;
};
// A shop slot's price, written out for each language.
struct GemPriceData : LocalizationData {
  std::string Get_LocalizationGetPrice(ELANGUAGE language) const { return Get_LocalizationText(language); }
};

// A row of the older table, which has four languages.
struct TextData {
  int iTextID = 0;
  int iItemID = 0;
  std::string strTextKey, strKrText, strEnText, strJpText, strEsText;
};

}  // namespace game
