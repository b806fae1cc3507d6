/*
 * Drives money, experience and energy through ItemDB and compares the balance, the ledger behind
 * it and the signals sent to listeners. Single tests fix the rules for refusals, caps, level-ups
 * and statistics with hand-worked numbers. A seeded random run then mixes these operations with
 * boxes, equipment, quests and rewards across the riders, and replays the ledgers at intervals.
 * Both rely on playTime, a counter per rider that a booking advances by one.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "game/player/counting.h"
#include "support/account_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
constexpr int kGold = TYPE_KEY::RESOURCE_GOLD;
constexpr int kGems = TYPE_KEY::RESOURCE_CASH;
constexpr int kExp = TYPE_KEY::RESOURCE_EXP;
constexpr int kEnergy = TYPE_KEY::RESOURCE_ACTION_POINT;

// Counts save requests and keeps the level passed to each level-up notice, so a test can tell how
// often something happened as well as what it left behind.
class Economy : public ReturningAccountTest {
 protected:
  Economy() {
    PlayerEvents::Get().saveRequested.Connect(listener, [this] { ++saves; });
    ItemDB::levelUpDelegate().Connect(listener, [this](int level) { notices.push_back(level); });
  }

  static const LevelUpInfoData& Level(int level) { return *Tables().Get_LevelUpInfoData(level); }
  static void GainExpUpTo(int total) { ItemDB::Progress_ObtainMoneyType(kExp, total - Rider().Get_TotalExp(), false); }

  int saves = 0;
  std::vector<int> notices;
};

TEST_F(Economy, MoneyIsBookedShownAndSaved) {
  std::vector<int> shown;
  PlayerEvents::Get().goldChanged.Connect(listener, [&] { shown.push_back(Rider().Get_FinalGold()); });
  // Here playTime numbers bookings: the three gains and the spend below take start + 1 to start +
  // 4. The gem gain uses start + 2, which is why the gold ledger skips it.
  const int start = Rider().playTime;

  ItemDB::Progress_ObtainMoneyType(kGold, 300, true);
  ItemDB::Progress_ObtainMoneyType(kGems, 7, true);
  ItemDB::Progress_ObtainMoneyType(kGold, 40, false);
  EXPECT_TRUE(ItemDB::Check_EnoughMoneyType(kGold, 50340));
  EXPECT_TRUE(ItemDB::Process_SpendMoneyType(kGold, 50340));

  EXPECT_THAT(shown, ElementsAre(50300, 50340, 0));
  EXPECT_THAT(Rider().goldLogDic.Entries(),
              ElementsAre(testing::_, LedgerEntry{2, 300, UseLogType::Obtained, start + 1},
                          LedgerEntry{3, 40, UseLogType::Obtained, start + 3},
                          LedgerEntry{4, 50340, UseLogType::Used, start + 4}));
  // Only the gain with the flag set counts as obtained, so this is 300 and not 340.
  EXPECT_EQ(Rider().Get_StatisticsData(E_STATISTICS_KEY::KEY_GOLD_OBTAIN), 300);
  EXPECT_EQ(saves, 4);
  EXPECT_EQ(ItemDB::dBPackMarie().Get_FinalGold(), 50000);
}

TEST_F(Economy, ARefusedOperationChangesNothing) {
  const int entries = Rider().playTime;
  const std::pair<int, int> refused[] = {{kGold, 50001}, {kGems, 101},           {kEnergy, Rider().Get_FinalAP() + 1},
                                         {kGold, -1},    {TYPE_KEY::COST_AD, 0}, {kExp, 0},
                                         {12345, 0}};
  for (const auto& [currency, price] : refused) {
    EXPECT_FALSE(ItemDB::Process_SpendMoneyType(currency, price)) << currency << " " << price;
  }
  ItemDB::Progress_ObtainMoneyType(kGems, -500, false);
  ItemDB::Progress_ObtainMoneyType(12345, 1, false);
  ItemDB::Set_ObtainTaskReward(kGems, 10);
  // COST_AD passes this check at 999 although spending it was refused above, and energy fails it
  // although the stock is full.
  EXPECT_TRUE(ItemDB::Check_EnoughMoneyType(TYPE_KEY::COST_AD, 999));
  EXPECT_FALSE(ItemDB::Check_EnoughMoneyType(kEnergy, 1));

  // With no rider selected, gains are dropped, and spending, boxes and items are refused through
  // false or 0.
  GlobalDataManager::Set_CharacterEnum(0);
  ItemDB::Progress_ObtainMoneyType(kGold, 1, false);
  EXPECT_FALSE(ItemDB::Process_SpendMoneyType(kGold, 1));
  EXPECT_FALSE(ItemDB::Process_ObtainRandomBox(TYPE_KEY::ITEM_RANDOMBOX_GOLD));
  EXPECT_EQ(ItemDB::Set_ObtainItem(42020403), 0);

  EXPECT_EQ(ItemDB::dBPackRudoz().playTime, entries);
  EXPECT_EQ(saves, 0);
}

TEST_F(Economy, TheLedgerDecidesWhateverAFileSaysBesideIt) {
  Rider().moneyItemDic.clear();
  // Gives the ledger 51000 while the stored balance is gone. The spend succeeds only if the ledger
  // is summed, and its entry gets 91 because numbering follows the last identifier, not the entry
  // count.
  Rider().goldLogDic.Append({90, 1000, UseLogType::Obtained, 1});
  EXPECT_TRUE(ItemDB::Process_SpendMoneyType(kGold, 50500));
  EXPECT_EQ(Rider().goldLogDic.Entries().back().id, 91);

  // 500 is left, so the gain is cut to end at kMaxCount exactly; without the cap the balance would
  // pass it.
  ItemDB::Progress_ObtainMoneyType(kGold, kMaxCount, false);
  ItemDB::Process_SpendMoneyType(kGold, 1);
  EXPECT_EQ(Rider().Get_FinalGold(), kMaxCount - 1);
}

TEST_F(Economy, ActionPointsAreCappedByTheGainAndStartTheirClockFromAFullStock) {
  const int full = Rider().Get_MaxAP();
  ASSERT_TRUE(ItemDB::Process_SpendMoneyType(kEnergy, 1));
  const DateTime due = Now() + TimeSpan::FromMinutes(6);
  EXPECT_EQ(Rider().apChargeDateTime, due);

  PassMinutes(2);
  // The clock already runs since the stock stopped being full, so a second spend two minutes later
  // must not push it back.
  ASSERT_TRUE(ItemDB::Process_SpendMoneyType(kEnergy, 1));
  EXPECT_EQ(Rider().apChargeDateTime, due);

  // The cap applies to the gain, not to the sum: full - 2 is held, full + 5 is offered and full is
  // granted.
  ItemDB::Progress_ObtainMoneyType(kEnergy, full + 5, false);
  EXPECT_EQ(Rider().Get_FinalAP(), 2 * full - 2);
}

TEST_F(Economy, AGainOverSeveralLevelsPaysEachWithOneNoticeOnceItIsBooked) {
  std::vector<int> levelsLaidOut, levelsCelebrated;
  PlayerEvents::Get().levelChanged.Connect(listener, [&] { levelsLaidOut.push_back(Rider().Get_Level()); });
  ItemDB::levelUpDelegate().Connect(listener, [&](int) { levelsCelebrated.push_back(Rider().Get_Level()); });
  GainExpUpTo(Level(2).iTotalExp - 1);
  EXPECT_EQ(Rider().Get_LevelString(), "01");
  EXPECT_FALSE(Rider().isNewSkill);

  GainExpUpTo(Level(2).iTotalExp);
  GainExpUpTo(Level(6).iTotalExp);

  // The jump from 2 to 6 sends one notice carrying 3, the first level gained, but by then the
  // rider already stands at 6 and holds the points of all four levels.
  EXPECT_THAT(notices, ElementsAre(2, 3));
  EXPECT_THAT(levelsLaidOut, ElementsAre(2, 6));
  EXPECT_THAT(levelsCelebrated, ElementsAre(2, 6));
  EXPECT_EQ(Rider().iSkillPoint, Level(6).iTotalTrickPoint);
  EXPECT_TRUE(Rider().isNewSkill);
}

TEST_F(Economy, TheTopLevelComesWithoutANoticeAndTakesNoMoreExperience) {
  GainExpUpTo(Level(49).iTotalExp);
  GainExpUpTo(Level(50).iTotalExp);
  EXPECT_EQ(Rider().Get_Level(), 50);
  EXPECT_EQ(notices.size(), 1u);

  const int entries = Rider().playTime;
  ItemDB::Progress_ObtainMoneyType(kExp, 100, false);
  EXPECT_EQ(Rider().playTime, entries);
}

// Replays a ledger from zero: identifiers must run 1, 2, 3 without gaps, and the running sum may
// at no entry fall below zero. The closing sum is returned to be compared with the stored balance.
int Walk(const Ledger& ledger) {
  int sum = 0, id = 0;
  for (const LedgerEntry& entry : ledger.Entries()) {
    EXPECT_EQ(entry.id, ++id);
    sum += entry.type == UseLogType::Used ? -entry.amount : entry.amount;
    EXPECT_GE(sum, 0);
  }
  return sum;
}

void ExpectBooksAgree(CharacterDB& rider) {
  const std::pair<int, const Ledger*> ledgers[] = {{kGold, &rider.goldLogDic},
                                                   {kGems, &rider.cashLogDic},
                                                   {kExp, &rider.expLogDic},
                                                   {kEnergy, &rider.actionPointLogDic}};
  std::set<int> order;
  for (const auto& [currency, ledger] : ledgers) {
    const int sum = Walk(*ledger);
    EXPECT_EQ(ledger->Get_Balance(), sum) << currency;
    EXPECT_EQ(rider.moneyItemDic[currency], sum) << currency;
    // Order numbers are shared by the four ledgers, so none may appear twice, and together they
    // must be as many as playTime.
    for (const LedgerEntry& entry : ledger->Entries()) EXPECT_TRUE(order.insert(entry.playTime).second);
  }
  EXPECT_EQ(std::ssize(order), rider.playTime);
  // Level 50 brings no points of its own, so from 49 on row 49 gives the total.
  EXPECT_EQ(rider.iSkillPoint, Tables().Get_LevelUpInfoData(std::min(rider.Get_Level(), 49))->iTotalTrickPoint);
}

void ExpectGoodsAgree(CharacterDB& rider) {
  std::set<OwnedItem> listed, owned;
  for (const auto& groups : {rider.Get_WearItemData(), rider.Get_BikeItemData()}) {
    for (const ItemList& copies : groups) listed.insert(copies.begin(), copies.end());
  }
  for (const auto& [uid, item] : rider.ownedItemsContainer) {
    EXPECT_EQ(item->uID, uid);
    if (item->Check_TypeIsWear() || item->Check_TypeIsBike()) owned.insert(item);
  }
  // Groups and container must agree both ways, so neither a deleted item left in a group nor an
  // owned one missing from it passes.
  EXPECT_EQ(listed, owned);
  for (int material : ENCHANT_KEY::kAll) EXPECT_GE(rider.Get_MaterialCount(material), 0);
  for (int consumable : CONSUM_KEY::kAll) EXPECT_GE(rider.Get_ConsumAbleItemCount(consumable), 0);
  EXPECT_LE(rider.Get_RandomBoxAmount(), 5);
}

// Everything else that moves money or goods.
void DoSomethingElse(CharacterDB& rider, Random& dice) {
  const int uid = dice.Range(1, rider.UIDINDEX + 1);
  switch (dice.Range(0, 9)) {
    case 0: ItemDB::Process_ObtainRandomBox(TYPE_KEY::ITEM_RANDOMBOX_BRONZE + dice.Range(0, 5)); return;
    case 1: return rider.Progress_ObtainItemFromRandomBox(rider.Get_RandomBox(dice.Range(0, 8)).get());
    case 2: return rider.Check_ItemIsEquip(uid) ? void() : ItemDB::Set_DeleteItem(uid);
    case 3: return rider.Progress_EquipItem(uid);
    case 4: return ItemDB::Progress_SpendMaterial(dice.Pick(ENCHANT_KEY::kAll), dice.Range(-5, 200));
    case 5:
      rider.useActiveItem = dice.Pick(CONSUM_KEY::kAll);
      rider.Process_SpendActiveItem();
      return;
    case 6: return dice.Pick(rider.Get_DailyQuestGoals())->Progress_ObtainReward();
    case 7: return rider.Progress_ObtainAchievementReward(dice.Pick(Tables().Get_AchievementDataList()).observerKey);
    default: return ItemDB::Set_ObtainTaskReward(dice.Pick(Tables().dicItemData.Rows()).itemID, dice.Range(0, 50));
  }
}

TEST_F(Economy, ALongRandomRunKeepsEveryBalanceEqualToItsLedgerAndNeverBelowZero) {
  Random dice(7);
  const std::pair<int, int (CharacterDB::*)() const> purses[] = {
      {kGold, &CharacterDB::Get_FinalGold}, {kGems, &CharacterDB::Get_FinalCash}, {kEnergy, &CharacterDB::Get_FinalAP}};
  std::map<bool, int> spends;

  for (int step = 1; step <= 60000; ++step) {
    if (dice.Chance(0.01f)) GlobalDataManager::Set_CharacterEnum(dice.Pick(kRiderIds));
    // Rider and time change before the balance is read, so neither can alter it between the
    // reading and the comparison.
    PassMinutes(dice.Range(0, 5));
    CharacterDB& rider = Rider();
    const auto& [currency, balance] = dice.Pick(purses);
    const int before = (rider.*balance)();
    const int action = dice.Range(0, 4);
    if (action == 0) {
      const int gain = dice.Range(-5, 60);
      ItemDB::Progress_ObtainMoneyType(currency, gain, dice.Chance(0.5f));
      // A negative gain adds nothing, and energy grows by at most the maximum per gain: with a
      // maximum of 20, an offer of 50 adds 20.
      ASSERT_EQ((rider.*balance)(), before + std::clamp(gain, 0, currency == kEnergy ? rider.Get_MaxAP() : kMaxCount));
    } else if (action == 1) {
      // About one price in five lies within a few units of the balance, where paying and refusing
      // meet.
      const int price = dice.Chance(0.2f) ? before + dice.Range(-2, 3) : dice.Range(-5, 60);
      const bool paid = ItemDB::Process_SpendMoneyType(currency, price);
      ASSERT_EQ(paid, price >= 0 && price <= before);
      ASSERT_EQ((rider.*balance)(), paid ? before - price : before);
      ++spends[paid];
    } else if (action == 2) {
      ItemDB::Progress_ObtainMoneyType(kExp, dice.Range(0, dice.Chance(0.01f) ? 3000 : 20), false);
    } else {
      DoSomethingElse(rider, dice);
    }
    if (step % 5000 != 0) continue;
    for (int id : kRiderIds) {
      ExpectBooksAgree(*ItemDB::Get_CharacterDB(id));
      ExpectGoodsAgree(*ItemDB::Get_CharacterDB(id));
    }
    // The helpers use non-fatal checks, so this line is what stops the run at the first interval
    // that shows a failure.
    ASSERT_FALSE(HasFailure()) << "by step " << step;
  }
  EXPECT_GT(spends[true], 1000);
  EXPECT_GT(spends[false], 1000);
}

}  // namespace
}  // namespace game
