// The ghost recorder: it notes markers along a course, keeps them in a file of the app's storage and places them again.
// No race records any; every exit of a race clears those that were placed.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "game/dormant/race/ghost_file.h"

namespace game {

inline constexpr char kGhostMarkerTemplate[] = "Prefabs/GhostSaveObj";
inline constexpr char kGhostFileName[] = "GhostSavePath.dat";

// A marker. Only the debug lines show it.
class GhostGizmoObject : public Component {
 public:
  void OnCreate() override;

  Color GColor = kWhite;
  float GSize = 1;
  int inputKey = 0;
  bool bIsJump = false, bIsCrash = false, bIsBooster = false;
  float fBoosterTime = 0;
};

struct GhostSaveColliderObjList {
  std::vector<Handle<Node>> ghostSaveObjList;
};

// Records and their markers, by record index.
class GhostStore {
 public:
  // Appends a node with a GhostGizmoObject to the current record.
  void SaveGhostColliderData(Node& marker);
  // Destroys the markers and keeps the records.
  void ClearGhostData();

  GhostRecords dicGhostSaveData;
  std::map<int, GhostSaveColliderObjList> dicGhoatSaveColliderObjList;
  int iCurDicGhostDataIdx = 0;

 protected:
  // Both log a failure and return false. A missing file is only false; a damaged one leaves the records as they were.
  bool Progress_WriteFile() const;
  bool Progress_ReadFile();
  void Progress_PlaceMarkers(int index, bool shown);
  // Any record but the last, unless there is only one. It becomes the current one.
  void Progress_ShowDrawnRecord();
};

// On the race controller's node.
class GhostSaveObjMgr : public Component, public GhostStore {
 public:
  void OnCreate() override;

  bool SaveGhostFile() const { return Progress_WriteFile(); }
  // Places the markers of all the file's records, hidden.
  void LoadGhostFile();
  // Shows one of the records in memory.
  void LoadGhostFilePS4();

  int iGhostDataKeyForPS4 = 0;
};

// The same store for the whole run.
class GhostColliderObjMgr : public GhostStore {
 public:
  static GhostColliderObjMgr& getInstance() { return RunWide<GhostColliderObjMgr>(); }

  bool SaveGhostData() const { return Progress_WriteFile(); }
  // Both show one record: of the file's, or of those in memory.
  void LoadGhostData();
  void LoadGhostDataPS4() { Progress_ShowDrawnRecord(); }
};

}  // namespace game
