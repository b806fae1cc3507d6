/*
 * Dresses two nodes as the rider and the boss, holds them on the screen for a while and then loads
 * the race with the boss's course. WorldGrandPrixVSScene sets the key and type of aiModel before
 * Init_Character, which chooses between the two ways of assembling by that type. Each figure gets
 * its body first, then its equipment, then the framing that suits the body.
 */
#include "game/frontend/versus_scene.h"

#include "engine/animation/animator.h"
#include "game/common/assembly_character.h"
#include "game/common/held_load.h"
#include "game/home/ladder/boss_manager.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/race/cragfall_rider.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr float kFaceOffSeconds = 3;
constexpr char kFirstBossCourse[] = "World_0";

constexpr int kOtherBody = 3;

// The framings know the three riders' bodies alone.
int CameraOf(int bodyId) {
  // Any other body has index 3 but no framing of its own, so it borrows number 0, the one for
  // Rudoz.
  const int index = LoadingAssembly::Get_AniControllerIndex(bodyId);
  return index == kOtherBody ? 0 : index;
}

}  // namespace

int LoadingAssembly::Get_AniControllerIndex(int id) {
  switch (id) {
    case TYPE_KEY::CHARACTER_RUDOZ: return 0;
    case TYPE_KEY::CHARACTER_MARIE: return 1;
    case TYPE_KEY::CHARACTER_DEVITO: return 2;
    default: return kOtherBody;
  }
}

void LoadingAssembly::Init_Character() { type == 0 ? PlayerAssemBle() : AIAssemBle(tKey); }

void LoadingAssembly::Init_Camera(int index) {
  // An index outside the list turns every framing off, and an empty list makes this do nothing.
  for (int i = 0; i < std::ssize(cameras); ++i) cameras[i]->SetActive(i == index);
}

void LoadingAssembly::PlayerAssemBle() {
  const CharacterDB* rider = ItemDB::Get_CharacterDB();
  // Without a current rider the node stays bare and no framing is chosen.
  if (!rider) return;
  addFigure(GetNode(), rider->bodyID);
  AssemblyCharacter::Progress_HelmetLessWearEquip(GetNode(), *rider);
  Init_Camera(CameraOf(rider->bodyID));
}

void LoadingAssembly::AIAssemBle(int bossId) {
  const int body = Tables().GetAIData(bossId)->iBodyID;
  // addFigure hands back the new animator, so the boss's own flag can be set on it at once. The
  // rider's figure gets no such flag.
  addFigure(GetNode(), body).SetBool(TableManager::Get_BossAnimKey(bossId), true);
  AssemblyCharacter::Progress_BossEquip(GetNode(), bossId);
  Init_Camera(CameraOf(body));
}

void LoadingAssembly::Progress_CharacterHeadAssemBly(std::string_view modelPath) {
  // The part goes on the boss layer whatever `type` says.
  AssemblyCharacter::Process_CharacterAssembly(GetNode(), modelPath, AssemblyCharacter::kBossLayer);
}

void LoadingAssembly::Progress_CharacterAssemBly(std::string_view modelPath, std::string_view materialPath) {
  AssemblyCharacter::Process_CharacterAssembly(GetNode(), modelPath, materialPath, AssemblyCharacter::kBossLayer);
}

void WorldGrandPrixVSScene::OnStart() {
  const NextSceneInfo* next = NextSceneInfo::Find();
  const WorldGrandPrixBossData* boss =
      Tables().GetWorldGrandPrixBossData(GlobalDataManager::GetInstance().iEnemyCharIdx);
  // Both lookups come before the race is touched, so an unknown boss also leaves GameStruct as it
  // was.
  if (!next || !boss) return;
  GameStruct& race = GameStruct::Instance();
  race.wantedPlayerCount = 1;
  race.AddStartPlayer(PlayerNum::Player_Num1, 0);
  race.mode = RIDING_GAME_MODE::WORLD_GRAND_PRIX;

  aiModel->Set_BossKey(boss->iBossID);
  aiModel->type = 1;
  aiModel->Init_Character();
  bossLabel->Set_TextKey(GlobalDataManager::Get_BossNameKey(boss->iBossID));
  leagueLabel->Set_TextKey(Get_LeagueTextKey(*boss));
  playerModel->Init_Character();
  playerLabel->Set_TextKey(GlobalDataManager::eCharacterName());
  FadeIn(fadeInDuration);
  // The routine keeps its own copy of the course name. The record itself is not destroyed here,
  // unlike in NowLoadingScene.
  StartRoutine(Progress_LoadDivodovor(next->Get_WorldMapName()));
}

Routine WorldGrandPrixVSScene::LoadNewScene() {
  const HeldLoad course(kFirstBossCourse);
  while (!course.IsReady()) co_yield NextFrame();
  course.Activate();
}

Routine WorldGrandPrixVSScene::Progress_LoadDivodovor(std::string course) {
  // The load begins only after this wait, so the face-off lasts three seconds plus the time of
  // loading.
  co_yield Seconds(kFaceOffSeconds);
  const HeldLoad race(kBaseRaceScene);
  while (!race.IsReady()) co_yield NextFrame();
  race.ActivateUnder(course);
}

}  // namespace game
