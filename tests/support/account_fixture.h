// A run with the shipped tables and a fresh account. Nothing is written to disk.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/run.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {

// The account as the title leaves it on a first launch, but with Rudoz selected. It is 10:00 on 5 April 2027.
class NewAccountTest : public testing::Test {
 protected:
  NewAccountTest() {
    ItemDB::userData().language = ELANGUAGE::ENText;
    ItemDB::Init_CharBasicDataInsert();
    GlobalDataManager::Set_CharacterEnum(TYPE_KEY::CHARACTER_RUDOZ);
  }

  static CharacterDB& Rider() { return *ItemDB::Get_CharacterDB(); }
  // Moves the calendar without running a frame.
  void PassMinutes(double minutes) { run.ShiftCalendar(TimeSpan::FromMinutes(minutes)); }
  void PassDays(int days) { run.ShiftCalendar(TimeSpan::FromDays(days)); }

  engine::Run run;
  // An owner for a test's subscriptions.
  Tracked listener;
};

// The same once the tutorials are done, so that statistics, quests and achievements count.
class ReturningAccountTest : public NewAccountTest {
 protected:
  ReturningAccountTest() { ItemDB::Init_ReturningAccount(); }
};

}  // namespace game
