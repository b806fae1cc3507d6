// How the controller puts the racers on the start line.
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "game/common/assembly_character.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/course/course_map_info.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/race_tutorial.h"
#include "game/race/rival_outfit.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kMapRivalCount = 3;
constexpr int kStandByPoseCount = 4;
constexpr int kTutorialStartSlot = 1;

// A mode other than these three gets 0.
float Get_RetireSeconds(RIDING_GAME_MODE mode) {
  if (mode == RIDING_GAME_MODE::MULTY_GAME) return 20;
  return mode == RIDING_GAME_MODE::PVE_4PLAYER || mode == RIDING_GAME_MODE::WORLD_GRAND_PRIX ? 10 : 0;
}

// `count` different numbers from 0 to `end`, in the order drawn; none when there are not that many.
std::vector<int> DrawDistinct(int count, int end) {
  std::vector<int> drawn;
  while (end >= count && std::ssize(drawn) < count) {
    // A number already drawn is thrown away and drawn again; the loop ends because there are at
    // least `count` to choose from. With `count` and `end` both 4 the result is a shuffle of 0 to
    // 3.
    const int number = GameRandom().Range(0, end);
    if (std::find(drawn.begin(), drawn.end(), number) == drawn.end()) drawn.push_back(number);
  }
  return drawn;
}

// A boss race has the one chosen rival; a map race draws three from the list for the stage's
// level. An unknown level, or a list with fewer than three ids, gives an empty field.
std::vector<int> DrawRivals(RIDING_GAME_MODE mode) {
  if (mode == RIDING_GAME_MODE::WORLD_GRAND_PRIX) return {GlobalDataManager::GetInstance().iEnemyCharIdx};
  const auto level = Tables().dicPveAiPerLvData.find(GameStruct::Instance().Get_StageLevel());
  if (mode != RIDING_GAME_MODE::PVE_4PLAYER || level == Tables().dicPveAiPerLvData.end()) return {};
  std::vector<int> ids;
  for (int index : DrawDistinct(kMapRivalCount, static_cast<int>(level->second.size()))) {
    ids.push_back(level->second[index]);
  }
  return ids;
}

}  // namespace

std::string CragfallRider::Get_RiderTemplate(int bodyID, RideMode mode) {
  const std::string stem = mode == RideMode::RideBike ? "Prefabs/Rider/Rider_" : "Prefabs/Rider/Runner_";
  // Rudoz is also the fallback for a body id not known here.
  if (bodyID == TYPE_KEY::CHARACTER_MARIE) return stem + "Marie";
  return stem + (bodyID == TYPE_KEY::CHARACTER_DEVITO ? "Devito" : "Rudoz");
}

void CragfallRider::Init() {
  if (!CourseMapInfo::Instance()) return LogError("the race has no course loaded on top of it");
  // Rivals are created before the riders, so they take their start positions and rank slots first.
  Init_CreateCourse();
  Init_CreateRider();
  iRiderCount = static_cast<int>(GameStruct::Instance().startPlayerInfo.size());
  CameraMgr::Instance()->FlexibleCameraSetRect(GetRiderCount());
}

void CragfallRider::Init_CreateCourse() {
  retireTimer = Get_RetireSeconds(gameMode);
  int number = static_cast<int>(PlayerNum::Player_Num2);
  for (int aiID : DrawRivals(gameMode)) {
    // The number advances even when a rival cannot be created, so later rivals keep theirs; a rank
    // slot is added only for one that exists.
    if (Get_CreatedAI(aiID, static_cast<PlayerNum>(number++))) PlayUIManager::Instance()->AddPlayerRankSlot();
  }
  if (!Check_GameMode(RIDING_GAME_MODE::TUTORIAL)) return;
  for (const Handle<Node>& jump : CourseMapInfo::Instance()->tutoDisableJump) {
    if (jump) jump->SetActive(false);
  }
  Instantiate(kRaceTutorialTemplate, &PlayUIManager::Instance()->GetNode());
}

Rival* CragfallRider::Get_CreatedAI(int aiID, PlayerNum num) {
  const AIData* row = Tables().GetAIData(aiID);
  if (!row) {
    LogError("no computer rider {}", aiID);
    return nullptr;
  }
  // The slot comes first: a rider picks its lane by it as it is created.
  Node& start = CourseMapInfo::Instance()->GetRandomStartPosition();
  Node* node = Instantiate(row->Get_AIPrefabPath());
  if (!node) return nullptr;
  // A template without a BaseCharModel still races, only without the outfit from its row.
  if (auto* model = node->GetInTree<BaseCharModel>()) AddItemToModel(*model, *row);
  Rival& rival = *node->Get<Rival>();
  rival.playerNum = num;
  rival.Init_AiData(*row, start);
  dicOpponetControl[num] = rival;
  return &rival;
}

void CragfallRider::Init_CreateRider() {
  PlayUIManager& screen = *PlayUIManager::Instance();
  const std::vector<int> poses = DrawDistinct(kStandByPoseCount, kStandByPoseCount);
  for (const auto& [num, clothIndex] : GameStruct::Instance().startPlayerInfo) {
    // The list's size before the push is this rider's index. The shuffled poses 0 to 3 become 1 to
    // 4 and are taken in turn, so a fifth rider would repeat the first one's.
    const int pose = poses[playerDataList.size() % poses.size()] + 1;
    // The list holds pointers, so the record keeps its address while the list grows; the trick
    // counter connected in Init_RiderPlayer refers to it.
    playerDataList.push_back(std::make_unique<PlayerRaceData>(num, ItemDB::Get_CharacterEnum()));
    Init_RiderPlayer(*playerDataList.back(), clothIndex, pose);
    screen.AddPlayerRankSlot();
  }
  // By now the rank slots of the rivals and the players are all in place.
  screen.Init_PlayUI();
  screen.SetRankUI();
}

void CragfallRider::Init_RiderPlayer(PlayerRaceData& record, int clothIndex, int standByPose) {
  const MultyRacingClothData* outfit = Tables().GetMultyRacingClothData(clothIndex);
  // The outfit decides the body; without a row for it the player's own character does.
  const int body = outfit ? outfit->iBodyID : record.characterID;
  Node* runner = Instantiate(Get_RiderTemplate(body, RideMode::CarryBike));
  Node* node = Instantiate(Get_RiderTemplate(body, RideMode::RideBike));
  // If either template fails, the record keeps empty bike handles, and its Get_Racer gives null.
  if (!runner || !node) return;
  record.runnerPlayer = runner->Get<PlayerBike>();
  PlayerBike& bike = *node->Get<PlayerBike>();
  record.riderPlayer = bike;
  bike.onTrickLanded.Connect(record, [&record](int) { ++record.tricksLanded; });

  CourseMapInfo& course = *CourseMapInfo::Instance();
  const bool isTutorial = Check_GameMode(RIDING_GAME_MODE::TUTORIAL);
  // The tutorial starts from a fixed slot. The start is chosen once, so bike and runner share it.
  const Node& start = isTutorial ? course.GetStartPosition(kTutorialStartSlot) : course.GetRandomStartPosition();
  bike.Init_PlayerParts(start, record.playerNum, standByPose, record.characterID);
  record.runnerPlayer->Init_PlayerParts(start, record.playerNum, standByPose, record.characterID);

  if (CamBasePos* rig = CameraMgr::Instance()->GetCamBasePos(record.playerNum)) {
    record.flexibleCam = rig->ownFlexibleCam;
    record.flexibleCam->playerNum = record.playerNum;
    rig->InitCamBasePos(record.playerNum);
    rig->SetTarget(RideMode::RideBike);
  }
  // Needs both bikes in the record, as it passes the stats to each.
  record.Init_InGameStat(InGameStatData::OfRider(*ItemDB::Get_CharacterDB()));
}

}  // namespace game
