/*
 * Registers the item icons and character portraits as sprites whose images are made by functions.
 * An item's name carries what to show: its second word picks an outfit, a bike or a slot's piece,
 * and the third and fourth give shape and scheme. The matching function sets up a node and has
 * Photograph take its picture, unless a baked PNG can be used. Portraits always photograph a
 * dressed rider.
 */
#include "content/models/icons.h"

#include "content/models/part_models.h"
#include "content/models/people/boss_heads.h"
#include "content/models/people/helmets.h"
#include "content/models/photo_booth.h"
#include "content/models/rider_model.h"
#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/catalog.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "game/common/assembly_character.h"
#include "game/tables/table_manager.h"

namespace content {
namespace {

constexpr int kIconPixels = 256, kPortraitPixels = 512;
constexpr float kShortsHem = 0.52f;
constexpr Color kDummy = Rgb(0x59617A);
constexpr Bounds kBust{{-0.22f, 1.27f, -0.1f}, {0.22f, 1.89f, 0.1f}};
constexpr Bounds kTallBust{{-0.25f, 1.17f, -0.1f}, {0.25f, 1.99f, 0.1f}};
constexpr Bounds kFace{{-0.2f, 1.33f, -0.1f}, {0.2f, 1.86f, 0.1f}};

// How the pieces of a slot are shown.
struct SlotView {
  // Must equal the second word of the icon's name, and begins the names of the slot's parts, as in
  // "Fork_Air".
  std::string_view slot;
  // Wear is modelled anew on the dummy; bike parts come from the catalog.
  bool isWear;
  // Degrees around from the front, and above level.
  float around, above;
  // Of a pair, only what lies in this box is shown.
  Bounds crop = {Vec3(-9), Vec3(9)};
  float roll = 0;
};

// The crops from x = 0 keep one of a pair. The gear's crop at z = -0.36 loses the rear cog at
// -0.58 and the chain that runs to it.
constexpr SlotView kSlotViews[] = {
    {"Helmet", true, 42, 12},
    {"Jersey", true, 18, 6},
    {"Pants", true, 36, 6},
    {"Shoes", true, 62, 18, {{0, -9, -9}, Vec3(9)}},
    {"Gloves", true, 72, 10, {{0, -9, -9}, Vec3(9)}, 160},
    {"Pads", true, 20, 8, {{0, -9, -9}, {9, 0.7f, 9}}, -12},
    {"Frame", false, 66, 14},
    {"Fork", false, 35, 14, {Vec3(-9), Vec3(9)}, -18},
    {"Gear", false, 80, 14, {{-9, -9, -0.36f}, Vec3(9)}, 35},
    {"FrontWheel", false, 62, 8},
    {"RearWheel", false, 118, 8},
    {"Saddle", false, 58, 26},
};

// Keeps a triangle only if all its corners are in the box, so nothing is sliced and a triangle
// across the border goes entirely. Vertices are copied for each corner and no longer shared. The
// index count must be a multiple of 3.
MeshData Cropped(MeshData mesh, const Bounds& box) {
  MeshData kept;
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    const auto corners = std::span(mesh.indices).subspan(first, 3);
    const auto isInside = [&](std::uint32_t index) {
      const Vec3 point = mesh.vertices[index].position;
      return glm::clamp(point, box.min, box.max) == point;
    };
    if (!std::all_of(corners.begin(), corners.end(), isInside)) continue;
    for (const std::uint32_t index : corners) {
      kept.indices.push_back(static_cast<std::uint32_t>(kept.vertices.size()));
      kept.vertices.push_back(mesh.vertices[index]);
    }
  }
  return kept;
}

// Wear is shown on a shop dummy, since one icon serves all three riders.
MeshData PieceMesh(const SlotView& view, std::string_view shape) {
  Physique dummy = PhysiqueOf(Person::Rudoz);
  dummy.skin = kDummy;
  for (const HelmetShape& helmet : HelmetShapes()) {
    // A helmet shape returns here with a bare head inside it; all other pieces go on to the lookup
    // by slot and shape.
    if (view.slot == "Helmet" && helmet.name == shape)
      return (Skull({kDummy, kDummy, kDummy}) + helmet.make()).ToMesh();
  }
  const std::string name = fmt::format("{}_{}", view.slot, shape);
  if (view.isWear) {
    Shape wear = RaceWear(name, dummy);
    if (view.slot == "Pads")
      wear += Leg(dummy, {{0.6f, 0.008f, kDummy}, {1, 0.012f, kDummy}, {1.35f, 0.008f, kDummy}, {1.55f, 0.008f}});
    // Shorts are modelled as whole trousers and lose the facets whose centre is below the hem.
    if (shape == "Shorts") wear.Cut([](const Facet& facet) { return facet.center.y < kShortsHem; });
    return Cropped(wear.ToMesh(), view.crop);
  }
  const Mesh mesh = Catalog<MeshData>::Get(PartPath(name), "model");
  // An unknown part gives an empty mesh, and so an empty picture instead of a null access.
  return mesh ? Cropped(*mesh, view.crop) : MeshData();
}

Image PieceIcon(const SlotView& view, std::string_view shape, std::string_view scheme) {
  const auto build = [&](Node& node) {
    const auto colors = Catalog<Material>::Get(SchemePath(scheme), "material");
    // Cropped pieces are open, so their inner faces have to be drawn as well. An unknown scheme
    // falls back to the default material.
    node.Add<MeshRenderer>(PieceMesh(view, shape), colors ? *colors : Material()).material.twoSided = true;
  };
  return Photograph(build, {.pixels = kIconPixels, .around = view.around, .above = view.above, .roll = view.roll});
}

Image OutfitIcon(std::string_view headgear, std::string_view scheme) {
  const auto build = [&](Node& node) {
    const int bodyId = PhysiqueOf(Person::Rudoz).bodyId;
    // The two fur heads go with the Pro tier's clothes, all other headgear with Legend. The
    // helmet's name is put together here, so it doesn't depend on the tier.
    const bool isFur = headgear == "Gorilla" || headgear == "Fox";
    AddRider(node, bodyId, Mount::Foot, StateMachine::Playing("hero_pose"));
    DressInTier(node, bodyId, isFur ? Tier::Pro : Tier::Legend, scheme, fmt::format("Helmet_{}_Rudoz", headgear));
  };
  return Photograph(build,
                    {.pixels = kIconPixels, .around = 22, .above = 6, .frame = {{-0.3f, 0.98f, 0}, {0.3f, 2.02f, 0}}});
}

Image BikeIcon(std::string_view frame, std::string_view scheme) {
  const auto build = [&](Node& node) {
    AddRider(node, 0, Mount::Bike);
    AddBikeOfTier(node, frame == "Blade" ? Tier::Legend : Tier::Pro, scheme);
  };
  return Photograph(build, {.pixels = kIconPixels, .around = 52, .above = 12});
}

void AddPortrait(std::string name, Bounds frame, std::function<void(Node&)> dress, int bodyId) {
  // Copies its arguments into the function, which can run long after this call has returned. The
  // picture has 512 pixels a side for a sprite of size 256.
  RegisterSprite(std::move(name), Vec2(kIconPixels), [=] {
    const auto build = [&](Node& node) {
      AddRider(node, bodyId, Mount::Foot, StateMachine::Playing("hero_pose"));
      dress(node);
    };
    return Photograph(build, {.pixels = kPortraitPixels, .around = 20, .above = 3, .frame = frame, .outline = 0});
  });
}

}  // namespace

std::set<std::string> ItemIconNames() {
  std::set<std::string> icons;
  for (const ItemLookOutData& look : Tables().dicItemLookOutData.Rows()) {
    for (const Physique& body : Physiques()) icons.insert(look.Get_IconPath(body.bodyId));
  }
  // PhotographItemIcon reads words 1 to 3 without checking, so names that don't split into exactly
  // four words must be dropped here.
  std::erase_if(icons, [](const std::string& name) { return Split(name, '_').size() != 4; });
  return icons;
}

Image PhotographItemIcon(std::string_view name) {
  const auto words = Split(name, '_');
  // Outfits and bikes are whole figures with no entry in kSlotViews, so they are handled before
  // the search.
  if (words[1] == "Outfit") return OutfitIcon(words[2], words[3]);
  if (words[1] == "Bike") return BikeIcon(words[2], words[3]);
  for (const SlotView& view : kSlotViews) {
    if (view.slot == words[1]) return PieceIcon(view, words[2], words[3]);
  }
  LogError("the icon \"{}\" names no model", name);
  // Callers still get a valid image, of a single pixel, when no slot matches.
  return Image(1, 1);
}

void RegisterModelIcons() {
  for (const std::string& name : ItemIconNames()) {
    RegisterSprite(name, Vec2(kIconPixels), [name] {
      const auto baked = ReadWholeFile(BakedPath("icons/" + name + ".png"));
      // A baked file that is absent or can't be decoded leads to a fresh photograph.
      const auto image = baked ? DecodePng(*baked) : std::nullopt;
      return image ? *image : PhotographItemIcon(name);
    });
  }

  for (const Physique& body : Physiques()) {
    // Holds the physique by reference until the portrait is made, so the rows of Physiques() must
    // stay in place.
    const auto dress = [&body](Node& node) {
      DressInTier(node, body.bodyId, Tier::Starter, body.startingScheme, fmt::format("{}_04_a_001", body.code));
    };
    AddPortrait(fmt::format("Character_Select_{}", body.name), kBust, dress, body.bodyId);
  }

  // A boss meets the player on several rungs, and is shown as on the highest.
  std::set<std::string> shown;
  for (const AIData& row : Tables().dicAIData.Rows()) {
    // The first row with a given icon wins and later ones are skipped, so the order of the table
    // decides which outfit is shown.
    if (row.strBossIconA.empty() || !shown.insert(row.strBossIconA).second) continue;
    // Copies the index, since the function outlives this pass of the loop.
    const auto dress = [id = row.iAIIndex](Node& node) { AssemblyCharacter::Progress_BossEquip(node, id); };
    AddPortrait(row.strBossIconA, kTallBust, dress, row.iBodyID);
    AddPortrait(row.strBossIconB, kFace, dress, row.iBodyID);
    AddPortrait(row.strBossIconC, {}, dress, row.iBodyID);
  }
}

}  // namespace content
