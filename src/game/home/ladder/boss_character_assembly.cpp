/*
 * Dresses one boss figure from the tables and keeps its look in step with the rider's progress.
 * Init_BossData comes first, since the checks and refreshes read the boss row that it stores. It
 * also keeps the figure's materials, which Refresh_Active puts back before it decides whether to
 * blacken them. The revealed check drives both the silhouette and the selected animation, so the
 * two agree.
 */
#include "game/home/ladder/boss_character_assembly.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/assembly_character.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {

void BossCharacterAssembly::OnStart() {
  if (testKey != 0 && !bossData) Init_BossData(testKey);
}

void BossCharacterAssembly::Init_BossData(int bossId) {
  bossData = Tables().GetWorldGrandPrixBossData(bossId);
  AssemblyCharacter::Progress_BossEquip(GetNode(), bossId);
  // Read only after the parts are on, in the tree order that Refresh_Active walks again. The list
  // only grows, so a figure is to be initialised once.
  for (const auto* part : GetNode().GetAllInTree<SkinnedMeshRenderer>()) ownMaterials.push_back(part->material);
}

const AIData& BossCharacterAssembly::Get_AIData() const { return *Tables().GetAIData(bossData->iBossID); }

int BossCharacterAssembly::Get_ChanllengeCost() const { return bossData->iChallengeCostVal; }

bool BossCharacterAssembly::Check_BossIsCleared() const {
  return ItemDB::Get_CharacterDB()->Check_BossIsClear(bossData->iBossID);
}

bool BossCharacterAssembly::Check_ChanllengeEnoughLv() const {
  return ItemDB::Get_CharacterLv() >= bossData->iBossLvCap;
}

bool BossCharacterAssembly::Check_IsRevealed() const {
  // Ids fall as the ladder rises, so the champion's id plus one is the runner-up.
  return Check_ChanllengeEnoughLv() &&
         (bossData->iBossID != kChampionBossId || ItemDB::Get_CharacterDB()->Check_BossIsClear(kChampionBossId + 1));
}

void BossCharacterAssembly::Refresh_Info() {
  clearObj->SetActive(Check_BossIsCleared());
  lvCapObj->SetActive(!Check_ChanllengeEnoughLv());
  lvCapLabel->SetText(FormatText("Lv.{0}", bossData->iBossLvCap));
}

void BossCharacterAssembly::Refresh_Active() {
  const bool lit = Check_IsRevealed();
  auto own = ownMaterials.begin();
  for (auto* part : GetNode().GetAllInTree<SkinnedMeshRenderer>()) {
    // Steps through the kept materials in parallel, so the figure must still have the renderers it
    // had in Init_BossData. This comes before the lit check, or a boss revealed since the last
    // refresh would stay black.
    part->material = *own++;
    if (lit) continue;
    for (const char* property : {"_Color", "_HColor", "_SColor"}) part->material.SetColor(property, kBlack);
  }
}

void BossCharacterAssembly::Progress_CharacterHeadAssemBly(std::string_view modelPath) {
  AssemblyCharacter::Process_CharacterAssembly(GetNode(), modelPath, AssemblyCharacter::kBossLayer);
}

void BossCharacterAssembly::Progress_CharacterAssemBly(std::string_view modelPath, std::string_view materialPath) {
  AssemblyCharacter::Process_CharacterAssembly(GetNode(), modelPath, materialPath, AssemblyCharacter::kBossLayer);
}

void BossCharacterAssembly::Progress_Animator(bool selected) {
  GetNode().Get<Animator>()->SetBool(TableManager::Get_BossAnimKey(bossData->iBossID), selected && Check_IsRevealed());
}

}  // namespace game
