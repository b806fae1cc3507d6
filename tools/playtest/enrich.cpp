// `enrich LEVEL`: hands the rider what weeks of play would, so that a script can start deep in the game.
#include "game/player/campaign.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"
#include "playtest/script.h"

namespace playtest {
namespace {

constexpr int kGold = 2'000'000, kGems = 5000, kItems = 30, kMaterials = 300, kConsumables = 3;
constexpr int kMailTitle = 60002311;
constexpr int kLevelsPerChapter = 5, kLevelsPerBoss = 2;

void GiveGoods(Random& random) {
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_GOLD, kGold, false);
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_CASH, kGems, false);
  for (const int material : ENCHANT_KEY::kAll) ItemDB::Set_ObtainItem(material, kMaterials);
  for (int i = 0; i < kConsumables; ++i) {
    ItemDB::Progress_ObtainConsumableItem(TableManager::Get_RandomConsumItem({}), random.Range(1, 4));
  }
  std::vector<int> gear, boxes;
  for (const ItemData& item : Tables().dicItemData) {
    if (item.Check_TypeIsSet()) gear.push_back(item.itemID);
    if (item.Check_TypeIsRandomBox()) boxes.push_back(item.itemID);
  }
  // An item already in the list is added again, which raises its odds in the draw below.
  for (const auto& grade : Tables().drawableItems) gear.insert(gear.end(), grade.begin(), grade.end());
  for (int i = 0; i < kItems; ++i) ItemDB::Set_ObtainItem(random.Pick(gear), true);
  for (const int box : boxes) {
    ItemDB::Process_ObtainRandomBox(box);
    ItemDB::Progress_ObtainMail(box, kMailTitle);
  }
}

void GiveVictories(CharacterDB& rider, int level) {
  // One chapter for every five levels, with all its stages: level 12 clears two chapters, level 4
  // none. The cap keeps high levels within the chapters there are.
  for (int chapter = 0; chapter < std::min(level / kLevelsPerChapter, kChapterCount); ++chapter) {
    for (int stage = 0; stage < kStagesPerChapter; ++stage) rider.Set_ChapterClear(chapter, stage, 3);
  }
  // As a player climbs the ladder: from its first rung, the highest id, towards the champion.
  const int beaten = std::min(level / kLevelsPerBoss, kFirstRungBossId - kChampionBossId + 1);
  // Ids fall as the ladder rises. Level 7 beats 7 / 2 = 3 bosses: the first rung and the two ids
  // below it. The cap makes the champion's id the last one looked up.
  for (int boss = kFirstRungBossId; boss > kFirstRungBossId - beaten; --boss) {
    rider.Set_BossClear(*Tables().GetWorldGrandPrixBossData(boss));
  }
}

const Command kEnrich("enrich", [](Session& session, DataLine& words, Json&) {
  const int level = words.Integer();
  CharacterDB* rider = ItemDB::Get_CharacterDB();
  if (!rider) throw Failure("no rider is selected");
  const LevelUpInfoData* row = Tables().Get_LevelUpInfoData(level);
  // Checked before anything is handed out, so an unknown level leaves the rider as it was.
  if (!row) words.Fail("no such level");
  // Only the shortfall is given: with 1000 needed and 400 earned, 600. A rider beyond the level
  // gets 0 and loses nothing. Skill points and goods, in contrast, are added anew on every call.
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_EXP, std::max(0, row->iTotalExp - rider->Get_TotalExp()), false);
  rider->iSkillPoint += level;
  GiveGoods(session.random);
  GiveVictories(*rider, level);
  // Saved last, so that the save takes in the goods and victories too.
  ItemDB::Progress_Save();
  session.Step();
});

}  // namespace
}  // namespace playtest
