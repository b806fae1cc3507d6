/*
 * Checks the process-wide objects that carry a race from one scene to the next: the ridden and
 * offered stage, the scene hand-over, the start line-up and the language. They are reached through
 * static accessors, so a value set in one step is read back by a later one, and the hand-over and
 * line-up last until their Destroy call.
 */
#include "game/player/race_setup.h"
#include "support/account_fixture.h"

namespace game {
namespace {

using CrossScene = NewAccountTest;

TEST_F(CrossScene, TheNextStageFollowsOnUntilTheVeryLast) {
  // Stage 4 closes a chapter, so 3-4 leads to 4-0, while 9-4 has no successor and offers itself
  // again. The pair -1, -1 only advances its stage, to 0.
  const std::pair<int, int> steps[][2] = {{{3, 2}, {3, 3}}, {{3, 4}, {4, 0}}, {{9, 4}, {9, 4}}, {{-1, -1}, {-1, 0}}};
  GlobalDataManager& global = GlobalDataManager::GetInstance();
  for (const auto& [ridden, offered] : steps) {
    global.Set_CurrentChapterAndStage(ridden.first, ridden.second);
    EXPECT_EQ(std::pair(global.nextChapter, global.nextStage), offered);
  }
}

TEST_F(CrossScene, TheHandOverNamesItsCourseAndEndsWithTheRace) {
  EXPECT_EQ(NextSceneInfo::Find(), nullptr);
  GlobalDataManager::GetInstance().iEnemyCharIdx = 29000009;
  NextSceneInfo::Create().SetNextScene(NextSceneInfo::NextScene_WorldGrandPrix);
  EXPECT_EQ(NextSceneInfo::Find()->nextSceneName, "World_1");
  EXPECT_EQ(GlobalDataManager::Get_BossNameKey(), 29000009);
  NextSceneInfo::Find()->SetNextScene(NextSceneInfo::NextScene_FreeMode);
  EXPECT_EQ(NextSceneInfo::Find()->nextSceneName, "World_10");

  GameStruct::Instance().AddStartPlayer(PlayerNum::Player_Num1, 0);
  // A second entry for the same player number is ignored, so index 0 stays.
  GameStruct::Instance().AddStartPlayer(PlayerNum::Player_Num1, 2);
  EXPECT_EQ(GameStruct::Instance().startPlayerInfo[PlayerNum::Player_Num1], 0);

  NextSceneInfo::Destroy();
  GameStruct::Destroy();
  EXPECT_EQ(NextSceneInfo::Find(), nullptr);
  EXPECT_TRUE(GameStruct::Instance().startPlayerInfo.empty());
}

TEST_F(CrossScene, OnlyAnAccountWithoutALanguageTakesTheDevices) {
  const std::pair<const char*, ELANGUAGE> devices[] = {{"pt", ELANGUAGE::PTRText},
                                                       {"zh-Hant", ELANGUAGE::CHTText},
                                                       {"zh", ELANGUAGE::ENText},
                                                       {"nl", ELANGUAGE::ENText},
                                                       {"", ELANGUAGE::ENText}};
  for (const auto& [code, language] : devices) EXPECT_EQ(GlobalDataManager::Get_LanguageOfCode(code), language) << code;

  ItemDB::userData().language = ELANGUAGE::NLDText;
  EXPECT_EQ(GlobalDataManager::Get_Language(), ELANGUAGE::NLDText);
  // NONE makes the getter store the device's language in the account; an explicit choice is left
  // alone.
  ItemDB::userData().language = ELANGUAGE::NONE;
  GlobalDataManager::Get_Language();
  EXPECT_EQ(ItemDB::userData().language, GlobalDataManager::Get_SystemLanguage());
}

}  // namespace
}  // namespace game
