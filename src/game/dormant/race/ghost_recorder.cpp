/*
 * Keeps ghost records as plain data and as marker nodes, both filed under the record index.
 * Recording appends to both, whereas reading the file replaces only the data, from which
 * Progress_PlaceMarkers then builds nodes. GhostSaveObjMgr clears its own markers when the race is
 * left, but passes recorded ones to the run-wide GhostColliderObjMgr, so the two stores hold
 * separate contents.
 */
#include "game/dormant/race/ghost_recorder.h"

#include "engine/core/log.h"
#include "engine/core/safe_writing.h"
#include "engine/platform/app_storage.h"
#include "engine/scene/debug_lines.h"
#include "engine/scene/templates.h"
#include "game/race/cragfall_rider.h"

namespace game {

void GhostGizmoObject::OnCreate() {
  RunWide<DebugLines>().onCollect.Connect(*this, [this](DebugLines& lines) {
    if (!IsShown()) return;
    const Node& node = GetNode();
    lines.Add(node.Position(), node.Position() + node.Forward() * 0.5f, GColor);
    // Each bit of a corner's number is an axis, and an edge joins two corners that differ in one.
    const auto corner = [&](int bits) {
      // Corner 5 is binary 101, so x and z are 1 and y is 0. With a GSize of 1 it lies at (0.5,
      // -0.5, 0.5) from the centre, before the node's rotation.
      return node.Position() + node.Rotation() * ((Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * GSize);
    };
    for (int bits = 0; bits < 8; ++bits) {
      for (const int axis : {1, 2, 4}) {
        // Starts only from the corner whose bit is clear. Otherwise each of the 12 edges would be
        // drawn twice.
        if (!(bits & axis)) lines.Add(corner(bits), corner(bits | axis), GColor);
      }
    }
  });
}

void GhostStore::SaveGhostColliderData(Node& marker) {
  const auto* gizmo = marker.Get<GhostGizmoObject>();
  if (!gizmo) return LogError("\"{}\" is no ghost marker", marker.name);
  const Vec3 at = marker.Position();
  const Quat turn = marker.Rotation();
  // The index operator begins a new record when the current index has none yet, here and in the
  // next statement.
  dicGhoatSaveColliderObjList[iCurDicGhostDataIdx].ghostSaveObjList.emplace_back(marker);
  dicGhostSaveData[iCurDicGhostDataIdx].ghostInfoSaveList.push_back({at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w,
                                                                     gizmo->inputKey, gizmo->bIsJump, gizmo->bIsCrash,
                                                                     gizmo->bIsBooster, gizmo->fBoosterTime});
}

void GhostStore::ClearGhostData() {
  for (const auto& [index, markers] : dicGhoatSaveColliderObjList) {
    for (const Handle<Node>& marker : markers.ghostSaveObjList) {
      if (marker) marker->Destroy();
    }
  }
}

bool GhostStore::Progress_WriteFile() const {
  const AppStorage& storage = RunWide<AppStorage>();
  try {
    // WriteGhostRecords empties the copy that it is given, so the records in memory stay whole.
    ReplaceFile(storage.Files(), storage.PathOf(kGhostFileName), WriteGhostRecords(dicGhostSaveData));
    return true;
  } catch (const FileError& error) {
    LogWarning("the ghost file was not written: {}", error.what());
    return false;
  }
}

bool GhostStore::Progress_ReadFile() {
  const AppStorage& storage = RunWide<AppStorage>();
  try {
    const std::optional<std::string> bytes = storage.Files().Read(storage.PathOf(kGhostFileName));
    if (!bytes) return false;
    std::optional<GhostRecords> records = ReadGhostRecords(*bytes);
    // Caught just below, so a damaged file is logged in the same way as one that cannot be read.
    if (!records) throw FileError("it is damaged");
    dicGhostSaveData = std::move(*records);
    return true;
  } catch (const FileError& error) {
    LogWarning("the ghost file was not read: {}", error.what());
    return false;
  }
}

// The index must have a record, since at() throws for an unknown one.
void GhostStore::Progress_PlaceMarkers(int index, bool shown) {
  for (int place = 0; const SaveObjInfo& entry : dicGhostSaveData.at(index).ghostInfoSaveList) {
    Node* marker = Instantiate(kGhostMarkerTemplate);
    if (!marker) return;
    // The markers outlive their scene, so they stay until ClearGhostData destroys them.
    marker->KeepAcrossScenes();
    marker->name = fmt::format("{} GhostSaveObj {}", index, place++);
    marker->SetLocalPose({entry.posX, entry.posY, entry.posZ},
                         Normalized(Quat(entry.rotateW, entry.rotateX, entry.rotateY, entry.rotateZ)));
    marker->SetActive(shown);
    GhostGizmoObject& gizmo = *marker->Get<GhostGizmoObject>();
    // SaveGhostColliderData reads these same fields, so a placed marker can be recorded again with
    // its values.
    gizmo.inputKey = entry.inputKeyType;
    gizmo.bIsJump = entry.bIsJump;
    gizmo.bIsCrash = entry.bIsCrash;
    gizmo.bIsBooster = entry.bIsBooster;
    gizmo.fBoosterTime = entry.fBoosterTime;
    dicGhoatSaveColliderObjList[index].ghostSaveObjList.emplace_back(marker);
  }
}

void GhostStore::Progress_ShowDrawnRecord() {
  if (dicGhostSaveData.empty()) return;
  const int drawn = GameRandom().Range(0, static_cast<int>(dicGhostSaveData.size()) - 1);
  // The draw is a position in key order and not a key: with records 2, 5 and 9, a draw of 1
  // selects 5.
  iCurDicGhostDataIdx = std::next(dicGhostSaveData.begin(), drawn)->first;
  Progress_PlaceMarkers(iCurDicGhostDataIdx, true);
}

void GhostSaveObjMgr::OnCreate() {
  auto* race = GetNode().Get<CragfallRider>();
  // Without a CragfallRider on the same node there are no events to listen to, and only the file
  // methods are of use.
  if (!race) return;
  race->onLeave.Connect(*this, [this] { ClearGhostData(); });
  race->onGhostMarker.Connect(*this,
                              [](Node& marker) { GhostColliderObjMgr::getInstance().SaveGhostColliderData(marker); });
}

void GhostSaveObjMgr::LoadGhostFile() {
  if (!Progress_ReadFile()) return;
  for (const auto& [index, record] : dicGhostSaveData) Progress_PlaceMarkers(index, false);
}

void GhostSaveObjMgr::LoadGhostFilePS4() {
  Progress_ShowDrawnRecord();
  // When there are no records nothing is drawn, and this copies the index as it stood.
  iGhostDataKeyForPS4 = iCurDicGhostDataIdx;
}

void GhostColliderObjMgr::LoadGhostData() {
  if (Progress_ReadFile()) Progress_ShowDrawnRecord();
}

}  // namespace game
