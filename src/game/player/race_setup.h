// What the home hands to a race across the change of scene. Both records belong to the run, not to a node.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/tables/enums.h"

namespace game {

// The race to ride. The set-up popups and the loading scenes write it; leaving the race ends it.
struct GameStruct {
  static GameStruct& Instance();
  // The next use finds a fresh one.
  static void Destroy() { Instance() = {}; }

  // A slot that is already taken keeps its index.
  void AddStartPlayer(PlayerNum num, int index);
  // 1..50
  int Get_StageLevel() const;
  bool Check_GameMode(RIDING_GAME_MODE check) const { return mode == check; }

  int wantedPlayerCount = 1;
  RIDING_GAME_MODE mode = RIDING_GAME_MODE::PVE_4PLAYER;
  int stageIndex = 0;
  int chapterIndex = 0;
  // The boss id of a boss race.
  int woldIndex = 0;
  // The start slot that the course drew last, 0..3.
  int focusWay = 0;
  // The human racers, each with the key of its outfit.
  OrderedMap<PlayerNum, int> startPlayerInfo;
};

// Tells the loading and versus scenes which race follows. Without one, the loading scene goes home.
struct NextSceneInfo {
  enum NextScene { NextScene_PVE4Play, NextScene_FreeMode, NextScene_WorldGrandPrix, NextScene_Tutorial, SCENE_HOME };

  // A fresh record, in place of any other.
  static NextSceneInfo& Create();
  // Null when there is none. Copy what is needed before Destroy.
  static NextSceneInfo* Find();
  static void Destroy();

  // Names the course itself for a boss race, the free race and the tutorial.
  void SetNextScene(NextScene scene);
  void SetNextScene(NextScene scene, std::string mapKey);
  bool Check_NextScene(NextScene type) const { return nextSceneType == type; }
  std::string Get_WorldMapName() const;
  // Every course that a race can be sent to: each chapter's, each boss's, the free race's and the tutorial's.
  static std::vector<std::string> Get_AllCourseNames();

  NextScene nextSceneType = NextScene_PVE4Play;
  // The course to load on top of the base race scene.
  std::string nextSceneName = "Course_0";
};

}  // namespace game
