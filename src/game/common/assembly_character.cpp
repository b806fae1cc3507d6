#include "game/common/assembly_character.h"

#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/catalog.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "game/player/character_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

// It is gone from pictures and searches at once, though destruction waits for the end of the frame.
void Discard(Node& node) {
  node.SetActive(false);
  node.Destroy();
}

// Adds a child to `target` for each skinned mesh of the part, drawn with what `materialOf` gives for it.
template <class MaterialOf>
bool AddPieces(Node& target, std::string_view partPath, int layer, MaterialOf materialOf) {
  // The part is instantiated only to read its meshes and materials. Having no skinned mesh in it
  // still counts as success; only an empty path or a failed instantiation returns false.
  Node* part = partPath.empty() ? nullptr : Instantiate(partPath);
  if (!part) return false;
  const auto sources = part->GetAllInTree<SkinnedMeshRenderer>();
  for (const SkinnedMeshRenderer* source : sources) {
    Node& piece = target.AddChild(source->GetNode().name);
    piece.layer = layer == 0 ? AssemblyCharacter::kPartLayer : layer;
    piece.Add<SkinnedMeshRenderer>(source->mesh, materialOf(sources, *source)).BindTo(target);
  }
  // Has to come after the loop, which still reads the renderers of this instance.
  Discard(*part);
  return true;
}

// Without a `materialPath` the part keeps its first mesh's material.
bool Assemble(Node& target, std::string_view partPath, std::optional<std::string_view> materialPath, int layer) {
  // Filled at the first piece and shared by the rest, so the catalog is asked at most once for a
  // part.
  std::optional<Material> material;
  return AddPieces(target, partPath, layer, [&](const auto& sources, const SkinnedMeshRenderer&) -> const Material& {
    if (material) return *material;
    // Set before the lookup, so a failed one leaves a default material and is not repeated for the
    // next piece.
    material.emplace();
    // No path and an empty path differ: the first takes the part's own material, the second leaves
    // the default one.
    if (!materialPath) {
      if (!sources.empty()) material = sources[0]->material;
    } else if (!materialPath->empty()) {
      if (const auto found = Catalog<Material>::Get(*materialPath, "material")) material = *found;
    }
    return *material;
  });
}

// Puts on all looks of an item, and with `addOffModels` also the pieces that stand in for pads. True only for an item
// with one look whose model exists.
bool PutOnItem(Node& target, const ItemData* item, int bodyId, bool addOffModels) {
  if (!item) return false;
  const auto putOn = [&](const ItemLookOutData* look) {
    if (!look) return false;
    const std::string material = look->Get_LookOutMaterialPath(bodyId);
    const bool found = Assemble(target, look->Get_LookOutModelPath(bodyId), material, 0);
    if (addOffModels) Assemble(target, look->Get_LookOutOffModelPath(bodyId), material, 0);
    return found;
  };
  // A copy, because the quotes are stripped from it: "101,102" in quotes becomes the two looks 101
  // and 102.
  std::string list = item->lookOutInfo;
  std::erase(list, '"');
  const auto lookIds = Split(list, ',');
  // With fewer than two entries the look is found by the item's own id, and the list's content is
  // ignored.
  if (lookIds.size() < 2) return putOn(Tables().GetItemLookOutData(item->itemID));
  for (const std::string_view id : lookIds) putOn(Tables().GetItemLookOutData(id));
  return false;
}

// An outfit names its pads twice, as a part and among the looks of its gloves; drawing them once is enough.
void DiscardRepeats(Node& target, std::size_t firstPiece) {
  // Starts at the first new piece, so what the target wore before is neither compared nor removed.
  // Discarded nodes stay among the children until the frame ends, which keeps this span valid
  // during the loop.
  const auto pieces = std::span(target.Children()).subspan(firstPiece);
  for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
    // Pieces are told apart by name alone, and the earliest stays: of A, B, A the third goes.
    // Different meshes that share a name would therefore lose all but the first.
    const auto isSame = [&piece](const Node* earlier) { return earlier->name == (*piece)->name; };
    if (std::any_of(pieces.begin(), piece, isSame)) Discard(**piece);
  }
}

int ItemIdOf(const CharacterDB& record, int uid) {
  const auto item = record.Get_OwnedItem(uid);
  // Zero stands for no item, and is then passed on as the set id.
  return item ? item->itemID : 0;
}

bool ProcessWearEquip(const CharacterDB& record, Node& target, int setId, int type, bool hasPads) {
  const int partId = TableManager::Get_CostumePartsIndex(setId, ExtensionMethod::Get_CostumPartFromItemType(type));
  // A part that the worn set names goes before the item equipped in that slot; a part id of 0
  // falls back to the latter.
  const ItemData* item =
      partId ? Tables().Get_DBItem(partId) : record.Get_OwnedWearItem(record.Get_EquipedItemUID(type), type);
  return PutOnItem(target, item, record.bodyID, !hasPads);
}

void ProgressBikeEquip(const CharacterDB& record, Node& target, int setId, int type) {
  const int partId = TableManager::Get_BikeSetPartsIndex(setId, ExtensionMethod::Get_BikeSetPartFromItemType(type));
  const ItemData* item =
      partId ? Tables().Get_DBItem(partId) : record.Get_OwnedBikeItem(record.Get_EquipedItemUID(type), type);
  PutOnItem(target, item, record.bodyID, false);
}

}  // namespace

bool AssemblyCharacter::Process_CharacterAssembly(Node& target, std::string_view partPath,
                                                  std::string_view materialPath, int layer) {
  // The path always counts as given here, even when empty, so an empty one means the default
  // material and not the part's own.
  return Assemble(target, partPath, materialPath, layer);
}

bool AssemblyCharacter::Process_CharacterAssembly(Node& target, std::string_view partPath, int layer) {
  return Assemble(target, partPath, std::nullopt, layer);
}

bool AssemblyCharacter::Process_CharacterAssemblyByPiece(Node& target, std::string_view partPath,
                                                         const std::function<std::string(std::string_view)>& materialOf,
                                                         int layer) {
  return AddPieces(target, partPath, layer, [&materialOf](const auto&, const SkinnedMeshRenderer& source) {
    // Looked up for each piece by the name of its node in the template, unlike the shared material
    // of the other two ways.
    const auto found = Catalog<Material>::Get(materialOf(source.GetNode().name), "material");
    return found ? *found : Material();
  });
}

// Pants come with the jersey's looks, and shoes with the gloves'.
void AssemblyCharacter::Progress_WearEquip(Node& target, const CharacterDB& record) {
  const int setId = ItemIdOf(record, record.equipedCostumUID);
  // Must be counted before anything is put on, as it marks where the search for repeats begins.
  const std::size_t firstPiece = target.Children().size();
  const bool hasPads = ProcessWearEquip(record, target, setId, ITEM_TYPE::EQUIP_WEAR_PADS, false);
  for (const int type : {ITEM_TYPE::EQUIP_WEAR_JERSEY, ITEM_TYPE::EQUIP_WEAR_GLOVES, ITEM_TYPE::EQUIP_WEAR_HELMET}) {
    ProcessWearEquip(record, target, setId, type, hasPads);
  }
  DiscardRepeats(target, firstPiece);
}

// Fork and saddle come with the frame's looks, and the rear wheel with the front one's.
void AssemblyCharacter::Progress_BikeEquip(Node& target, const CharacterDB& record) {
  const int setId = ItemIdOf(record, record.equipedBikeSetItemUID);
  for (const int type : {ITEM_TYPE::EQUIP_BIKE_FRAME, ITEM_TYPE::EQUIP_BIKE_GEAR, ITEM_TYPE::EQUIP_BIKE_FRONTTIRE}) {
    ProgressBikeEquip(record, target, setId, type);
  }
}

void AssemblyCharacter::Progress_BossEquip(Node& target, int bossId, int layer) {
  // The head does not depend on the row below, so a boss without one still gets this far.
  Process_CharacterAssembly(target, TableManager::Get_WorldBossHead(bossId), layer);
  const AIData* row = Tables().GetAIData(bossId);
  if (!row) return;
  Assemble(target, row->jerseyPath, row->jerseyTexturePath, layer);
  Assemble(target, row->pantsPath, row->pantsTexturePath, layer);
  Assemble(target, row->glovesPath, row->glovesTexturePath, layer);
  Assemble(target, row->shoesPath, row->shoesTexturePath, layer);
  Assemble(target, row->safePadPath, row->safePadTexturePath, layer);
}

void AssemblyCharacter::To_ClearSkinnedMeshData(Node& target) {
  // Goes through the whole tree, so skinned meshes that the target had before any part was added
  // go as well.
  for (const SkinnedMeshRenderer* part : target.GetAllInTree<SkinnedMeshRenderer>()) Discard(part->GetNode());
}

void BaseCharModel::SetAnimator() { animator = GetNode().Get<Animator>(); }

void BaseCharModel::Progress_AddEquipmentPartsByItemData(std::string_view partPath, std::string_view materialPath) {
  // Layer 0 puts the pieces on kPartLayer.
  AssemblyCharacter::Process_CharacterAssembly(GetNode(), partPath, materialPath, 0);
}

void BaseCharModel::Progress_PlayAnimation(std::string_view state) {
  // Props follow only when the character itself has an animator. Each prop is checked too, as its
  // handle may be empty.
  if (!animator) return;
  animator->Play(state);
  for (const Handle<Animator>& prop : probAnimatorList) {
    if (prop) prop->Play(state);
  }
}

}  // namespace game
