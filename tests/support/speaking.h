// The languages of the text table, for tests that read what the player reads in each.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/player/item_db.h"
#include "game/services/delegate_event.h"

namespace playtest {

// Switches every text that follows the language, as the options do.
inline void Speak(ELANGUAGE language) { DelegateEvent::Refresh_LocalText(ItemDB::userData().language = language); }

// Something to look for in every language, in the order of the table's columns.
using InEachLanguage = std::array<std::vector<std::string_view>, kLanguageCount>;

inline ELANGUAGE LanguageAt(std::size_t column) { return static_cast<ELANGUAGE>(column + 1); }

}  // namespace playtest
