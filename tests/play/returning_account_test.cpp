/*
 * Loads a returning player's account twice, before and after a relaunch. The first load must give
 * the account as it stands once the tutorials are done, and the second must bring back what was
 * spent in between.
 */
#include "game/player/item_db.h"
#include "support/play_fixture.h"

namespace playtest {
namespace {

class ReturningAccount : public PlayTest {
 protected:
  // What the title does first, without waiting for it.
  static void Load() {
    ItemDB::InitFile();
    ItemDB::Set_Load();
    ItemDB::Init_CharBasicDataInsert();
  }
};

TEST_F(ReturningAccount, StartsAfterTheTutorialsAndKeepsWhatItHasDoneSince) {
  Launch();
  Load();
  EXPECT_EQ(Stats()["rider"].dump(),
            R"({"id":21010001,"level":1,"exp":0,"gold":50000,"gems":100,"action_points":20,"trick_points":0,)"
            R"("boxes":0,"mails":0,"tutorial_key":11})");
  EXPECT_EQ(ItemDB::Get_CharacterEnum(), KEY_CHARACTER_LIST::KEY_CHARACTER_RUDOZ);
  EXPECT_EQ(ItemDB::userData().Get_OpenCharacterCount(), 1);

  ItemDB::Process_SpendMoneyType(TYPE_KEY::RESOURCE_GOLD, 700);
  Do("until stat saves >= 1");
  // The relaunch drops the rider from memory, so 49300 (50000 less 700) can come only from the
  // save awaited above.
  session->Relaunch();
  EXPECT_FALSE(Stats().contains("rider"));
  Load();
  Do("expect stat rider.gold == 49300");
}

}  // namespace
}  // namespace playtest
