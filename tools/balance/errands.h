// What the career's player does between races. Each errand reads the rider's record to decide, as a player reads the
// screen, and acts by touch alone. It starts and ends idle in the home, on the street.
#pragma once

#include "game/player/item_db.h"
#include "playtest/session.h"

namespace balance {

using playtest::Session;

inline game::CharacterDB& Rider() { return *game::ItemDB::Get_CharacterDB(); }

// One round of the three rooms, as far as the action points go. Returns the tasks done.
int DoTasks(Session& session);
// Empties the finished boxes, takes the mail there is room for and starts the locked boxes. Returns the boxes emptied.
int TendBoxes(Session& session);
void LearnTricks(Session& session);

// Wears the best gear, dismantles spares and upgrades what is worn, leaving so much gold. Returns the levels gained.
int TendGear(Session& session, int goldToKeep);

}  // namespace balance
