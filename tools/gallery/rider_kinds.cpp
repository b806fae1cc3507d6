// Riders in their gear, and clips played on them.
#include "content/models/people/boss_heads.h"
#include "content/models/people/helmets.h"
#include "content/models/rider_model.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "gallery/kind.h"
#include "gallery/studio.h"

namespace gallery {
namespace {

using namespace content;

// Used when --times is empty.
constexpr int kFramesOfAClip = 6;

// Whether a clip names a bone that only a rider on a bike has.
bool NeedsBike(const Clip& clip) {
  // Relies on the bike skeleton listing the same bones as the one on foot first and its own after
  // them: the size of the foot skeleton is then where the extra bones begin.
  const Skeleton onBike = RiderSkeleton(0, Mount::Bike);
  const auto first = onBike.Bones().begin() + RiderSkeleton(0, Mount::Foot).Bones().size();
  return std::any_of(clip.curves.begin(), clip.curves.end(), [&](const Curve& curve) {
    return std::any_of(first, onBike.Bones().end(), [&](const Skeleton::Bone& bone) {
      return bone.name == curve.channel.bone || bone.name == curve.channel.target;
    });
  });
}

void DrawClip(const std::string& name, const Options& options, Sheet& sheet) {
  const Clip& clip = *FindClip(name);
  Node* model = Instantiate(!options.on.empty() ? options.on : NeedsBike(clip) ? "Riders/Rudoz" : "Riders/Rudoz_04");
  // A template that cannot be made and one without an animator end in the same error.
  Animator* animator = model ? model->GetInTree<Animator>() : nullptr;
  if (!animator) throw StartupError("--on needs a template with an animator");
  animator->SetMachine(StateMachine::Playing(name));

  std::vector<float> times = options.times;
  for (int i = 0; options.times.empty() && i < kFramesOfAClip; ++i) {
    // A loop ends as it begins, so its last frame is left out: a clip of 3 s is shown at 0, 0.5,
    // up to 2.5. One that does not loop divides by 5 and includes its end: 0, 0.6, up to 3.
    times.push_back(clip.length * i / (kFramesOfAClip - !clip.loops));
  }
  const auto poseAt = [&](float time) {
    // Play takes a fraction of the clip, so 0.75 s of 3 s is 0.25. Posing at once lets the bounds
    // be measured without stepping the run.
    animator->Play(name, time / clip.length);
    animator->Pose();
  };
  // One framing for all, so that movement shows.
  Bounds bounds;
  // This pass only measures; the pictures need the bounds of every pose before the first is taken.
  for (const float time : times) {
    poseAt(time);
    bounds.Include(ShownBounds(*model));
  }
  for (const float time : times) {
    poseAt(time);
    AddViews(*model, fmt::format("{} {:.2f}", name, time), options, sheet, bounds);
  }
}

// Pieces of different grades, each in other colours, to show whether any pokes through another.
constexpr const char* kMixtures[][6] = {
    {"Helmet_Raptor", "Jersey_Tee", "Pants_Shorts", "Shoes_Boot", "Gloves_Gauntlet", "Pads_Plated"},
    {"Helmet_Bowl", "Jersey_Hoodie", "Pants_Cargo", "Shoes_Boot", "Gloves_Fingerless", "Pads_Soft"},
    {"Helmet_Visor", "Jersey_Armor", "Pants_Cargo", "Shoes_Sneaker", "Gloves_Grip", "Pads_Plated"},
    {"Helmet_FullFace", "Jersey_Racer", "Pants_Moto", "Shoes_HighTop", "Gloves_Gauntlet", "Pads_Shell"},
};
// One for each of the six places in a row of kMixtures, in the same order.
constexpr const char* kMixedSchemes[] = {"Denim", "Sunflower", "Cherry", "Lagoon", "Blossom", "Venom"};

// The model is built only when `build` is called, so listing the names costs no models.
struct Figure {
  std::string name;
  std::function<void(Node&)> build;
};

std::vector<Figure> Figures() {
  constexpr std::pair<const char*, const char*> kTiers[] = {
      {"Starter", "Ember"}, {"Club", "Lagoon"}, {"Pro", "Venom"}, {"Legend", "Magma"}};
  constexpr const char* kOutfitSchemes[] = {"Denim",  "Sunflower", "Cherry",   "Aurora",  "Silverback",
                                            "Sunset", "Cherry",    "Midnight", "Glacier", "Gilded"};
  std::vector<Figure> figures;
  const auto add = [&figures](std::string name, int id, Mount mount, Tier tier, std::string scheme, std::string head) {
    // Copies its values, because the arguments of `add` are gone by the time the figure is built.
    figures.push_back({std::move(name), [=](Node& model) {
                         AddRider(model, id, mount,
                                  StateMachine::Playing(mount == Mount::Bike ? "ride_pose" : "hero_pose"));
                         DressInTier(model, id, tier, scheme, head);
                         if (mount == Mount::Bike) AddBikeOfTier(model, tier, scheme);
                       }});
  };
  for (const Physique& body : Physiques()) {
    // The index becomes the tier, so kTiers must follow the order of Tier. It moves on in the
    // second call, after both figures have used it.
    for (int i = 0; const auto& [tier, scheme] : kTiers) {
      add(fmt::format("bike/{}_{}", tier, body.name), body.bodyId, Mount::Bike, Tier(i), scheme, "");
      add(fmt::format("foot/{}_{}", tier, body.name), body.bodyId, Mount::Foot, Tier(i++), scheme, "");
    }
    for (int i = 0; const auto& pieces : kMixtures) {
      // Captures by reference: `body` and `pieces` refer to elements of Physiques() and kMixtures,
      // which must outlive the figures. A local of this loop would not.
      figures.push_back({fmt::format("mixed/{}_{}", ++i, body.name), [&](Node& model) {
                           AddRider(model, body.bodyId, Mount::Foot, StateMachine::Playing("hero_pose"));
                           for (int n = 0; const char* piece : pieces)
                             PutOn(model, fmt::format("{}_{}", piece, body.name), kMixedSchemes[n++]);
                         }});
    }
    for (int i = 0; const HelmetShape& helmet : HelmetShapes()) {
      const std::string name = fmt::format("{}_{}", helmet.name, body.name);
      // An ordinary helmet's index is its tier, so the ordinary ones must come first in
      // HelmetShapes(). Of the others, those up to index 5 get tier 2 and the rest tier 3. The
      // same index picks the colours, so kOutfitSchemes needs an entry for every helmet.
      const Tier tier = Tier(helmet.isOrdinary ? i : i < 6 ? 2 : 3);
      add("helmet/" + name, body.bodyId, Mount::Foot, tier, kOutfitSchemes[i], "Helmet_" + name);
      if (helmet.isOrdinary)
        add("rival/" + name, body.bodyId, Mount::Foot, tier, kOutfitSchemes[i], "RivalHelmet_" + name);
      ++i;
    }
  }
  for (int i = 0; const BossHead& boss : BossHeads()) {
    // Whole division steps the tier down along the list: the first two bosses get 3, the next
    // three 2, and the three after them 1.
    add(fmt::format("boss/{}", boss.name), PhysiqueOf(boss.body).bodyId, Mount::Foot, Tier(3 - (++i) / 3),
        std::string(boss.scheme), fmt::format("{}_h", boss.name));
  }
  return figures;
}

std::vector<std::string> FigureNames() {
  std::vector<std::string> names;
  for (const Figure& figure : Figures()) names.push_back(figure.name);
  return names;
}

// Makes the list afresh and builds just the figure whose name matches.
void DrawFigure(const std::string& name, const Options& options, Sheet& sheet) {
  for (const Figure& figure : Figures()) {
    if (figure.name != name) continue;
    Node& model = Instantiate(figure.build, name);
    // No step has run since the model was made, so the pose is applied here, before AddViews looks
    // at it.
    PoseAnimators();
    AddViews(model, name, options, sheet);
  }
}

const KindEntry kClips({"clip", "a clip at six moments or at --times, on Rudoz or on the template --on", ClipNames,
                        DrawClip});
const KindEntry kRiders(
    {"rider", "riders in each tier of gear (bike/, foot/), in mixed/ gear, in each helmet, rivals and bosses",
     FigureNames, DrawFigure});

}  // namespace
}  // namespace gallery
