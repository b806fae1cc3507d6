/*
 * Registers a mesh and a template for the parts that riders and bikes wear, all through AddPart.
 * RegisterPartModels walks the tables: race wear and helmets for each physique, casual wear and
 * boss heads for the one body they belong to, then bike parts and wheels, whose makers take no
 * body. AddPart gives the mesh catalog a function that builds the shape and binds it to a rider's
 * skeleton, and the template finds the mesh by the same path. These functions refer to physiques
 * and table rows, which must therefore outlive them.
 */
#include "content/models/part_models.h"

#include "content/models/bike/bike.h"
#include "content/models/people/boss_heads.h"
#include "content/models/people/clothes.h"
#include "content/models/people/helmets.h"
#include "content/models/rider_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/catalog.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "game/tables/defines.h"

namespace content {
namespace {

using Garment = Shape (*)(const Physique&, const Colors&);

constexpr std::pair<const char*, Garment> kRaceWear[] = {
    {"Jersey_Tee", Tee},
    {"Jersey_Racer", RacerJersey},
    {"Jersey_Hoodie", Hoodie},
    {"Jersey_Armor", ArmorJersey},
    {"Pants_Shorts", Shorts},
    {"Pants_Cargo", CargoPants},
    {"Pants_Moto", MotoPants},
    {"Shoes_Sneaker", Sneakers},
    {"Shoes_HighTop", HighTops},
    {"Shoes_Boot", Boots},
    {"Gloves_Fingerless", FingerlessGloves},
    {"Gloves_Grip", GripGloves},
    {"Gloves_Gauntlet", Gauntlets},
    {"Pads_Soft", SoftPads},
    {"Pads_Shell", ShellPads},
    {"Pads_Plated", PlatedPads},
};

constexpr std::pair<const char*, Shape (*)()> kBikeParts[] = {
    {"Frame_Hardtail", HardtailFrame}, {"Frame_Enduro", EnduroFrame}, {"Frame_Downhill", DownhillFrame},
    {"Frame_Blade", BladeFrame},       {"Fork_Coil", CoilFork},       {"Fork_Air", AirFork},
    {"Fork_DualCrown", DualCrownFork}, {"Gear_Ring", RingGear},       {"Gear_Spider", SpiderGear},
    {"Gear_Sawblade", SawbladeGear},   {"Saddle_Comfy", ComfySaddle}, {"Saddle_Sport", SportSaddle},
    {"Saddle_Arrow", ArrowSaddle},
};

constexpr std::pair<const char*, Shape (*)()> kWheels[] = {
    {"Knobby", KnobbyWheel}, {"DeepRim", DeepRimWheel}, {"TriSpoke", TriSpokeWheel}};

// What the riders wear about the house. A code names the rider, the outfit (02 home, 03 work, 04 gym, 06 evening) and
// the piece (a head, b top, c legs, d hands, e pads, f feet).
struct CasualWear {
  const char* code;
  Garment make;
  // A row that leaves colours out still passes them, as Rgb(0): "st_02_c" gives Trousers an accent
  // of 0.
  std::uint32_t main = 0, second = 0, accent = 0;
};

Shape BareHead(const Physique& body, const Colors&) { return OnNeck(body, body.skin, RiderHead(body, Cover::Nothing)); }

Shape ChefHead(const Physique& body, const Colors& c) {
  // Five profile points make four rings. Ring 0 is the upright band, and above it the odd sides
  // are darkened as pleats. The bottom stays open for the head, while the last radius of 0 closes
  // the top.
  Shape toque =
      Lathe({{0.192f, 0.085f}, {0.185f, 0.19f}, {0.245f, 0.25f}, {0.235f, 0.34f}, {0, 0.39f}}, kHeadSides, Ends::Open)
          .Paint(c.main);
  toque.Paint(c.main.Shaded(0.9f), [](const Facet& f) { return f.ring > 0 && f.side % 2; }).Turn({-5, 0, 0});
  return OnNeck(body, body.skin, RiderHead(body, Cover::Top) + toque.Bone("Head"));
}

constexpr CasualWear kCasualWear[] = {
    {"st_02_b", Hoodie, 0x3F86D9, 0x2A5DA3, 0xFFFFFF},
    {"st_02_c", Trousers, 0x9AA1AE, 0x6B7280},
    {"st_02_f", Slippers, 0xF2622E, 0xF7F5EF, 0xFFFFFF},
    {"st_03_b", Blazer, 0x2F4B86, 0xFFFFFF, 0xF2622E},
    {"st_03_c", Trousers, 0x283C6B, 0x283C6B},
    {"st_03_f", Sneakers, 0x7A4526, 0x5E331B, 0x3A2418},
    {"st_04_a", BareHead},
    {"st_04_b", TankTop, 0xF2622E, 0x2B3345, 0xFFFFFF},
    {"st_04_c", Shorts, 0xFFFFFF, 0x2B3345},
    {"st_04_d", BareHands},
    {"st_04_f", Sneakers, 0x3F86D9, 0x2B3345, 0xFFFFFF},
    {"st_06_a", BareHead},
    {"st_06_b", RacerJersey, 0xCCFF00, 0x2B3345, 0xFFFFFF},
    {"st_06_c", CargoPants, 0xCCFF00, 0x2B3345, 0xFFFFFF},
    {"st_06_d", GripGloves, 0xCCFF00, 0x2B3345, 0xFFFFFF},
    {"st_06_e", SoftPads, 0xCCFF00},
    {"st_06_f", HighTops, 0xCCFF00, 0x2B3345, 0xFFFFFF},
    {"de_02_b", Tee, 0xFFC83D, 0xE8862B, 0xFFFFFF},
    {"de_02_c", Shorts, 0xF4E3B0, 0x2E8C8A},
    {"de_02_f", Slippers, 0x5DAA48, 0x4A3A2C, 0xF4E3B0},
    {"de_03_a", ChefHead, 0xFFFFFF},
    {"de_03_b", ChefJacket, 0xFFFFFF, 0x33384A, 0xE03A3A},
    {"de_03_c", Trousers, 0x565C70, 0x33384A},
    {"de_03_f", Sneakers, 0x33384A, 0x33384A, 0xD8DBE2},
    {"de_04_a", BareHead},
    {"de_04_b", TankTop, 0x5DAA48, 0x2F6B35, 0xF4E3B0},
    {"de_04_c", Shorts, 0x5DAA48, 0x3A3F4E},
    {"de_04_d", BareHands},
    {"de_04_f", HighTops, 0xE03A3A, 0x33384A, 0xFFFFFF},
    {"ma_01_f", BareFeet, 0, 0, 0xE8447A},
    {"ma_02_a", BareHead},
    {"ma_02_b", Hoodie, 0xC9A6F5, 0xFFF3F8, 0xE8447A},
    {"ma_02_c", Leggings, 0x5B3F8C, 0, 0x7C5CB8},
    {"ma_02_f", Slippers, 0xFF9EC4, 0xFFF3F8, 0xFFFFFF},
    {"ma_03_b", Blazer, 0xE8447A, 0xFFF8EE, 0x27B5A8},
    {"ma_03_c", Trousers, 0x33304A, 0xFFF8EE},
    {"ma_03_f", Sneakers, 0xE8447A, 0xE8447A, 0x33304A},
    {"ma_04_a", BareHead},
    {"ma_04_b", TankTop, 0x27C9B8, 0x178F88, 0xFFFFFF},
    {"ma_04_c", Leggings, 0x3B3560, 0, 0xFF7FB0},
    {"ma_04_d", BareHands},
    {"ma_04_f", Sneakers, 0xFF7FB0, 0xFFFFFF, 0xFFFFFF},
};

// `scheme` is the part's own material, for those who put it on without naming one.
void AddPart(const std::string& name, const Physique& body, std::string_view scheme, std::function<Shape()> make) {
  const std::string path = PartPath(name);
  // The function owns `make` but only refers to `body`.
  Catalog<MeshData>::Add(
      path, [&body, make = std::move(make)] { return make().ToMesh(RiderSkeleton(body.bodyId, Mount::Bike)); });
  // Name and path are copied, but `scheme` is a view, so its text has to stay alive, as a literal
  // does. The material is looked up inside the template function, so registering a part doesn't
  // need it yet.
  RegisterTemplate(path, [name, path, scheme](Node& part) {
    part.AddChild(name).Add<SkinnedMeshRenderer>(Catalog<MeshData>::Get(path),
                                                 *Catalog<Material>::Get(SchemePath(scheme)));
  });
}

constexpr std::string_view kPlainScheme = "Chalk";

void AddRaceWear(const Physique& body) {
  for (const auto& [name, make] : kRaceWear) {
    AddPart(fmt::format("{}_{}", name, body.name), body, kPlainScheme, [&body, make = make] { return make(body, {}); });
  }
  // Counts ordinary helmets only and starts again for each body, so that a helmet has the same
  // variant on all of them. Ordinary, special, ordinary gives 0, none, 1.
  int variant = 0;
  for (const HelmetShape& helmet : HelmetShapes()) {
    const auto wornOn = [&body, &helmet](const Shape& head) {
      return OnNeck(body, body.skin, head + helmet.make().Bone("Head"));
    };
    AddPart(fmt::format("Helmet_{}_{}", helmet.name, body.name), body, kPlainScheme,
            [=, &body] { return wornOn(RiderHead(body, helmet.cover)); });
    if (!helmet.isOrdinary) continue;
    // `variant` is captured by value, so the increment below doesn't reach this function.
    AddPart(fmt::format("RivalHelmet_{}_{}", helmet.name, body.name), body, kPlainScheme,
            [=, &body] { return wornOn(RivalHead(body, helmet.cover, variant)); });
    ++variant;
  }
}

}  // namespace

std::string PartPath(std::string_view model) {
  return fmt::format("{}{}_setup", Defines::ResourcePath::AllModelPath, model);
}

// Builds the shape at once, without the catalog. The name carries no body: "Jersey_Tee" is found,
// "Jersey_Tee_Marie" is not.
Shape RaceWear(std::string_view name, const Physique& body) {
  for (const auto& [known, make] : kRaceWear) {
    if (known == name) return make(body, {});
  }
  LogError("missing garment \"{}\"", name);
  return {};
}

void RegisterPartModels() {
  for (const Physique& body : Physiques()) AddRaceWear(body);
  for (const CasualWear& wear : kCasualWear) {
    // Any first letter other than s or d falls to Marie, so a further rider needs a branch here.
    const Physique& body = PhysiqueOf(wear.code[0] == 's'   ? Person::Rudoz
                                      : wear.code[0] == 'd' ? Person::Devito
                                                            : Person::Marie);
    // `wear` refers to a row of a table that lives for the whole run. Iterating by value would
    // leave this function with a dead reference.
    AddPart(fmt::format("{}_001", wear.code), body, kPlainScheme, [&] {
      return wear.make(body, {Rgb(wear.main), Rgb(wear.second), Rgb(wear.accent)});
    });
  }
  for (const BossHead& boss : BossHeads()) {
    const Physique& body = PhysiqueOf(boss.body);
    // Neck and face get the same skin, so that they match.
    AddPart(fmt::format("{}_h", boss.name), body, boss.scheme,
            [&] { return OnNeck(body, body.skin, boss.make(body.skin)); });
  }

  // Serves only to give AddPart a skeleton, as bike parts are the same for everyone.
  const Physique& anyone = Physiques()[0];
  for (const auto& [name, make] : kBikeParts) AddPart(name, anyone, kPlainScheme, make);
  for (const auto& [name, make] : kWheels) {
    for (const auto& [bone, axle] : {std::pair("FrontWheel", kFrontAxle), std::pair("RearWheel", kRearAxle)}) {
      // The list of pairs is a temporary that ends with the loop, so `bone` and `axle` are copied.
      // Three wheels on two axles give six parts, such as "RearWheel_Knobby".
      AddPart(fmt::format("{}_{}", bone, name), anyone, kPlainScheme,
              [make = make, bone = bone, axle = axle] { return make().Move(axle).Bone(bone); });
    }
  }
}

}  // namespace content
