/*
 * Builds the row of bosses, moves the focus along it and charges for a race against the boss in
 * focus. Figures are added one a frame by Progress_BossCreate or in one go by Refresh_Start, and
 * both continue from the current length of characters. Set_TargetBoss stores targetBossIndex, from
 * which the figures, buttons, price and boss details are refreshed, while the camera is moved by a
 * separate call. Progress_RaceStart repeats the challenge check itself before it takes the payment
 * and hands over the boss id.
 */
#include "game/home/ladder/boss_manager.h"

#include "engine/scene/tween.h"
#include "game/common/gage_stat_info.h"
#include "game/home/home_scene.h"
#include "game/home/ladder/boss_character_assembly.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kTextFirstLeague = 60002315, kTextGrandMaster = 60002367;
constexpr int kTextNeedsLevel = 60001076, kTextNoGold = 60001051, kTextBeatPrevious = 60015000;
constexpr float kSlideSeconds = 0.3f;
// Figures further than this from the focus are out of the picture.
constexpr int kRungsInView = 3;

// The room that a figure takes on either side, in metres.
float Get_BodyOffset(int bodyId) { return bodyId == TYPE_KEY::CHARACTER_DEVITO ? 0.95f : 0.8f; }

}  // namespace

// Leagues count from 0 upwards from the first text id: league 3 gives 60002315 + 3 = 60002318. The
// champion has a text of its own instead.
int Get_LeagueTextKey(const WorldGrandPrixBossData& boss) {
  return boss.iBossID == kChampionBossId ? kTextGrandMaster : kTextFirstLeague + boss.Get_League();
}

// On the first visit, since most stays at home never come here.
void WorldGrandPrixBossManager::Init_BossCreate() {
  const BuildScope wiring;
  while (To_CreateNextRung()) {
  }
}

Routine WorldGrandPrixBossManager::Progress_BossCreate() {
  for (;;) {
    {
      // Closed again before the yield, so the scope is not held open across frames.
      const BuildScope wiring;
      if (!To_CreateNextRung()) break;
    }
    co_yield NextFrame();
  }
  // Set only here: a row finished early by Init_BossCreate counts as loaded once this routine
  // resumes and finds nothing left to build.
  bossLoaded = true;
}

bool WorldGrandPrixBossManager::To_CreateNextRung() {
  const int rung = static_cast<int>(characters.size());
  if (rung >= std::ssize(bossKeys)) return false;
  const int boss = bossKeys[rung], body = Tables().GetAIData(boss)->iBodyID;
  // The figure's room is added once before it and once after, so it stands in the middle. Two
  // figures of 0.8 stand at 0.8 and 2.4; if the second needs 0.95, it stands at 1.6 + 0.95 = 2.55
  // and the row then ends at 3.5.
  rowEnd += Get_BodyOffset(body);
  characters.push_back(bossTemplate(rung, body, rowEnd));
  characters.back()->Init_BossData(boss);
  rowEnd += Get_BodyOffset(body);
  return true;
}

// The row lives beside the popup, not in it, so either may go first as the home is taken down.
void WorldGrandPrixBossManager::Progress_StartBossManager() {
  if (bossRoot) bossRoot->SetActive(true);
}

void WorldGrandPrixBossManager::Button_Close() {
  if (bossRoot) bossRoot->SetActive(false);
}

void WorldGrandPrixBossManager::Refresh_Start() {
  // The row may be partly built by the builder that goes a figure a frame.
  Init_BossCreate();
  for (const Handle<BossCharacterAssembly>& character : characters) {
    character->Refresh_Info();
    character->Refresh_Active();
  }
  // The target goes first, since the camera takes its position from it. Zero seconds makes the
  // view open in place instead of sliding there.
  Set_TargetBoss(Get_ClearBossData());
  Refresh_BossCameraPosition(0);
}

int WorldGrandPrixBossManager::Get_ClearBossData() const {
  int highestCleared = 0;
  for (int rung = 0; rung < std::ssize(characters); ++rung) {
    // The walk does not stop at an unbeaten boss: with rungs 0 and 2 beaten, the result is 2.
    if (characters[rung]->Check_BossIsCleared()) highestCleared = rung;
  }
  return highestCleared;
}

void WorldGrandPrixBossManager::Button_BossFocus(int rung) {
  // Next on the last rung and previous on the first arrive here out of range, and end without a
  // sound.
  if (rung < 0 || rung >= std::ssize(characters)) return;
  SoundMgr::Play(SoundMgr::clickSound);
  Set_TargetBoss(rung);
  Refresh_BossCameraPosition(kSlideSeconds);
}

void WorldGrandPrixBossManager::Set_TargetBoss(int rung) {
  // Stored before the refreshes below, which find their boss through Get_Target. The rung must
  // already be a valid index.
  targetBossIndex = rung;
  prevButton->SetActive(rung > 0);
  nextButton->SetActive(rung + 1 < std::ssize(characters));
  for (int other = 0; other < std::ssize(characters); ++other) {
    // The node above the figure is switched, not the figure's own. With rung 5 in focus, rungs 2
    // to 8 stay on.
    characters[other]->GetNode().Parent()->SetActive(std::abs(other - rung) <= kRungsInView);
    characters[other]->Progress_Animator(other == rung);
  }
  Refresh_ButtonInfo();
  Refresh_BossInfo();
}

void WorldGrandPrixBossManager::Refresh_BossCameraPosition(float seconds) {
  Vec3 position = bossCamera->Position();
  position.x = Get_Target().GetNode().Position().x;
  // A slide still under way would go on moving the camera against the new position.
  if (cameraMove) cameraMove->Stop();
  if (seconds == 0) return bossCamera->SetPosition(position);
  cameraMove = TweenPosition(*bossCamera, position, seconds).Easing(Ease::OutCubic);
}

BossCharacterAssembly& WorldGrandPrixBossManager::Get_Target() const { return *characters[targetBossIndex]; }

int WorldGrandPrixBossManager::Get_Cost() const {
  return Get_Target().Check_BossIsCleared() ? kRepeatCost : Get_Target().Get_WorldBossData().iChallengeCostVal;
}

// The last condition looks at the boss one rung down, whose id is one higher.
bool WorldGrandPrixBossManager::Check_CanChallenge() const {
  return Get_Target().Check_ChanllengeEnoughLv() &&
         ItemDB::Check_EnoughMoneyType(TYPE_KEY::RESOURCE_GOLD, Get_Cost()) &&
         ItemDB::Get_CharacterDB()->Check_BossClear(bossKeys[targetBossIndex] + 1);
}

void WorldGrandPrixBossManager::Refresh_ButtonInfo() {
  const WorldGrandPrixBossData& boss = Get_Target().Get_WorldBossData();
  // Price less gold: 2000 against 1500 leaves 500, shown as -500. Zero or less hides the label.
  const int missing = Get_Cost() - ItemDB::Get_CharacterDB()->Get_FinalGold();
  currentCostGold->SetText(std::to_string(Get_Cost()));
  costDifferenceLabel->GetNode().SetActive(missing > 0);
  costDifferenceLabel->SetText(FormatText("-{0}", missing));
  buttonDisablePanel->SetActive(!Check_CanChallenge());

  const bool isNext = ItemDB::Get_CharacterDB()->Check_BossClear(boss.iBossID + 1);
  // Tells one reason, in the order level, previous boss, gold. A rider who is short of gold and
  // has not beaten the previous boss is told about the boss, since gold would not open the race
  // yet.
  const int refusal = !Get_Target().Check_ChanllengeEnoughLv() ? kTextNeedsLevel
                      : isNext                                 ? kTextNoGold
                                                               : kTextBeatPrevious;
  refusalLabel->Set_TextFormat(refusal, boss.iBossLvCap);
}

std::string WorldGrandPrixBossManager::Get_BossMinimapTexture(int bossId) const {
  const WorldGrandPrixBossData* boss = Tables().GetWorldGrandPrixBossData(bossId);
  // An unknown boss is treated as map 0. With no pictures at all, the name is empty.
  const int map = boss ? boss->Get_MapIndex() : 0;
  if (map >= 0 && map < std::ssize(mapTextures)) return mapTextures[map];
  return mapTextures.empty() ? "" : mapTextures.front();
}

void WorldGrandPrixBossManager::Refresh_BossInfo() {
  const WorldGrandPrixBossData& boss = Get_Target().Get_WorldBossData();
  // One number serves for all the stats, so the total is that number times the count of gauges: 40
  // on 4 gauges gives 160.
  const int strength = Tables().GetAIData(boss.iBossID)->iSpeedIdx;
  for (const auto& gage : gages) gage->Refresh_AIStat(static_cast<float>(strength));
  for (const auto& label : bossStat) label->SetText(std::to_string(strength));
  bossTotalStat->SetText(std::to_string(strength * gages.size()));

  bossMapTexture->SetSprite(Get_BossMinimapTexture(boss.iBossID));
  bossNameLabel->Set_TextKey(GlobalDataManager::Get_BossNameKey(boss.iBossID));
  leagueLabel->Set_TextKey(Get_LeagueTextKey(boss));
  rungLabel->SetText(FormatText("{0}/{1}", targetBossIndex + 1, characters.size()));
  // Leagues count from 0 but the sprite names from 1, so league 0 shows Icon_1_Trophy.
  trophySprite->SetSprite(FormatText("Icon_{0}_Trophy", boss.Get_League() + 1));
  bossBadgeSprite->SetSprite(boss.Get_TropyBadgeName());
  const bool isRepeat = Get_Target().Check_BossIsCleared();
  // The champion's first defeat is paid in an outfit instead of a box.
  rewardSprite->SetSprite(
      boss.iBossID == kChampionBossId && !isRepeat
          ? "Icon_Outfit_Crown_Gilded"
          : TableManager::Get_BoxSprite((isRepeat ? boss.repeatReward : boss.clearReward).iRewardIdx));
}

void WorldGrandPrixBossManager::Progress_RaceStart() {
  const WorldGrandPrixBossData& boss = Get_Target().Get_WorldBossData();
  HomeScene& home = *HomeScene::Instance();
  // Turned away while the home is leaving, so that a further tap then does not pay again.
  if (home.Check_IsLeaving() || !Check_CanChallenge()) return;
  // The payment is the last gate: nothing about the race is set up unless it succeeds.
  if (!ItemDB::Process_SpendMoneyType(boss.iChallengeCost, Get_Cost())) return;
  GlobalDataManager::GetInstance().iEnemyCharIdx = GameStruct::Instance().woldIndex = boss.iBossID;
  home.Progress_StartWorldGrandPrixVS();
  home.SetNexRaceMap(boss.Get_MapName());
}

}  // namespace game
