// Dresses a bare skeleton: every helmet, jersey and wheel is a template whose skinned meshes are bound to the target's
// bones by name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class CharacterDB;

namespace AssemblyCharacter {

// Where parts go when a caller asks for layer 0, and where those of a boss on display go.
inline constexpr int kPartLayer = 8;
inline constexpr int kBossLayer = 25;

// Adds a child to `target` for each skinned mesh of the part, and tells whether there is such a part. An empty path is
// skipped; a missing part, material or bone is logged.
bool Process_CharacterAssembly(Node& target, std::string_view partPath, std::string_view materialPath, int layer);
// The same with the part's own material.
bool Process_CharacterAssembly(Node& target, std::string_view partPath, int layer);
// The same with a material for each piece, whose path `materialOf` makes from the piece's name. A piece whose material
// is missing is drawn without.
bool Process_CharacterAssemblyByPiece(Node& target, std::string_view partPath,
                                      const std::function<std::string(std::string_view piece)>& materialOf, int layer);

// What the record has equipped. These add to whatever the target wears already.
void Progress_WearEquip(Node& target, const CharacterDB& record);
inline void Progress_HelmetLessWearEquip(Node& target, const CharacterDB& record) {
  Progress_WearEquip(target, record);
}
void Progress_BikeEquip(Node& target, const CharacterDB& record);

// A boss's head and clothes, without the bike.
void Progress_BossEquip(Node& target, int bossId, int layer = kBossLayer);

// Strips all parts.
void To_ClearSkinnedMeshData(Node& target);

}  // namespace AssemblyCharacter

// On a character model: its animator, and those of the props that play along.
class BaseCharModel : public Component {
 public:
  void SetAnimator();
  void Progress_AddEquipmentPartsByItemData(std::string_view partPath, std::string_view materialPath);
  // Does nothing before SetAnimator.
  void Progress_PlayAnimation(std::string_view state);

  std::vector<Handle<Animator>> probAnimatorList;
  Handle<Animator> animator;
};

// Dresses its node as a boss when it starts.
class CharAssemble : public Component {
 public:
  explicit CharAssemble(int bossId) : tKey(bossId) {}
  void OnStart() override { AssemblyCharacter::Progress_BossEquip(GetNode(), tKey); }

  int tKey;
};

}  // namespace game
