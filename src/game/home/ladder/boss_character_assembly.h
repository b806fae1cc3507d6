// One boss on the ladder: a dressed figure that is only a silhouette until the rider may challenge it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/ui/label.h"

namespace game {

struct AIData;
struct WorldGrandPrixBossData;

// A name with the bone that a part hangs from.
struct IntContainer {
  std::string key;
  Handle<Node> boneRoot;
};

// Shares its node with the figure's skeleton and Animator.
class BossCharacterAssembly : public Component {
 public:
  // On the screen, with the figure.
  Handle<Node> clearObj, lvCapObj;
  Handle<Label> lvCapLabel;
  // A figure placed bare in a scene, to look at a boss, dresses itself as this one. 0 leaves it bare.
  int testKey = 0;

  void OnStart() override;
  void Init_BossData(int bossId);
  void Refresh_Info();
  void Refresh_Active();
  void Refresh_Data() {
    Refresh_Info();
    Refresh_Active();
  }
  // A silhouette never shows off.
  void Progress_Animator(bool selected);
  // One more part on the figure, with its own materials or with that one.
  void Progress_CharacterHeadAssemBly(std::string_view modelPath);
  void Progress_CharacterAssemBly(std::string_view modelPath, std::string_view materialPath);

  bool Check_BossIsCleared() const;
  bool Check_ChanllengeEnoughLv() const;
  // Also asks of the champion that the runner-up has been beaten.
  bool Check_IsRevealed() const;
  const WorldGrandPrixBossData& Get_WorldBossData() const { return *bossData; }
  // Its looks and its speed.
  const AIData& Get_AIData() const;
  int Get_ChanllengeCost() const;

 private:
  const WorldGrandPrixBossData* bossData = nullptr;
  // Of the figure's parts, in their order.
  std::vector<Material> ownMaterials;
};

}  // namespace game
