/*
 * Assembles riders from a skeleton, an animator and named parts, and registers the ready-made
 * figures. A node first gets its bones through AddRider; clothes and bike parts are then put on
 * that same node, one by one, through PutOn. The dressing functions only work out part names, from
 * a tier's table row or from a casual outfit's number, and the name of the rider they must fit.
 */
#include "content/models/rider_model.h"

#include "content/models/bike/bike.h"
#include "content/models/icons.h"
#include "content/models/part_models.h"
#include "content/models/people/physique.h"
#include "content/models/reward_box.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "game/common/assembly_character.h"

namespace content {
namespace {

// Names without the rider: helmet and wear get the rider's name added, while the bike parts are
// used as they stand and fit everybody.
struct TierShapes {
  const char* helmet;
  std::array<const char*, 5> wear;
  std::array<const char*, 6> bike;
};

// Indexed by Tier, with no check of the range, so the rows must follow the order of that enum and
// a new tier needs a row here.
constexpr TierShapes kTiers[] = {
    {"Bowl",
     {"Jersey_Tee", "Pants_Shorts", "Shoes_Sneaker", "Gloves_Fingerless", "Pads_Soft"},
     {"Frame_Hardtail", "Fork_Coil", "Gear_Ring", "FrontWheel_Knobby", "RearWheel_Knobby", "Saddle_Comfy"}},
    {"Visor",
     {"Jersey_Racer", "Pants_Shorts", "Shoes_Sneaker", "Gloves_Fingerless", "Pads_Soft"},
     {"Frame_Enduro", "Fork_Coil", "Gear_Ring", "FrontWheel_Knobby", "RearWheel_Knobby", "Saddle_Comfy"}},
    {"FullFace",
     {"Jersey_Hoodie", "Pants_Cargo", "Shoes_HighTop", "Gloves_Grip", "Pads_Shell"},
     {"Frame_Downhill", "Fork_Air", "Gear_Spider", "FrontWheel_DeepRim", "RearWheel_DeepRim", "Saddle_Sport"}},
    {"Raptor",
     {"Jersey_Armor", "Pants_Moto", "Shoes_Boot", "Gloves_Gauntlet", "Pads_Plated"},
     {"Frame_Blade", "Fork_DualCrown", "Gear_Sawblade", "FrontWheel_TriSpoke", "RearWheel_TriSpoke", "Saddle_Arrow"}},
};

}  // namespace

// Person and bike share one skeleton, so that both can be posed together and take their parts on
// one node.
Skeleton RiderSkeleton(int bodyId, Mount mount) {
  Skeleton skeleton = PersonSkeleton(PhysiqueOf(bodyId));
  if (mount == Mount::Bike) AddBikeBones(skeleton);
  return skeleton;
}

Animator& AddRider(Node& model, int bodyId, Mount mount, StateMachine machine) {
  RiderSkeleton(bodyId, mount).Build(model);
  return model.Add<Animator>(std::move(machine), Posing::WhenRead);
}

// An empty scheme picks the call without a scheme path, which leaves the part in its own colours.
void PutOn(Node& model, std::string_view part, std::string_view scheme) {
  if (scheme.empty()) {
    AssemblyCharacter::Process_CharacterAssembly(model, PartPath(part), model.layer);
  } else {
    AssemblyCharacter::Process_CharacterAssembly(model, PartPath(part), SchemePath(scheme), model.layer);
  }
}

void DressInTier(Node& model, int bodyId, Tier tier, std::string_view scheme, std::string_view head) {
  const TierShapes& shapes = kTiers[static_cast<int>(tier)];
  const std::string_view rider = PhysiqueOf(bodyId).name;
  // A given head is a full part name and gets no rider added. Otherwise tier Pro and the rider
  // Marie give "Helmet_FullFace_Marie".
  PutOn(model, head.empty() ? fmt::format("Helmet_{}_{}", shapes.helmet, rider) : std::string(head), scheme);
  for (const char* piece : shapes.wear) PutOn(model, fmt::format("{}_{}", piece, rider), scheme);
}

void DressCasually(Node& model, int bodyId, std::string_view outfit) {
  for (const char piece : {'a', 'b', 'c', 'd', 'f'}) {
    const auto named = [&](std::string_view number) {
      return fmt::format("{}_{}_{}_001", PhysiqueOf(bodyId).code, number, piece);
    };
    // Falls back piece by piece, so an outfit may mix: if "st_02_a_001" has no template,
    // "st_04_a_001" is worn with the other "02" pieces. The parts must be registered by the time
    // this runs, and "04" itself is not checked.
    PutOn(model, HasTemplate(PartPath(named(outfit))) ? named(outfit) : named("04"));
  }
}

void AddBikeOfTier(Node& model, Tier tier, std::string_view scheme) {
  for (const char* part : kTiers[static_cast<int>(tier)].bike) PutOn(model, part, scheme);
}

void RegisterModels() {
  RegisterColorSchemes();
  RegisterPartModels();
  RegisterModelIcons();
  RegisterSupplyIcons();
  RegisterRewardBoxes();
  // The builders below keep a reference to the Physique, so the list must stay in place for as
  // long as a figure can be built.
  for (const Physique& body : Physiques()) {
    RegisterTemplate(fmt::format("Riders/{}", body.name), [&body](Node& model) {
      const std::string_view scheme = body.startingScheme;
      AddRider(model, body.bodyId, Mount::Bike, StateMachine::Playing("ride_pose"));
      DressInTier(model, body.bodyId, Tier::Starter, scheme);
      AddBikeOfTier(model, Tier::Starter, scheme);
    });
    for (const char* outfit : {"02", "03", "04"}) {
      RegisterTemplate(fmt::format("Riders/{}_{}", body.name, outfit), [&body, outfit](Node& model) {
        AddRider(model, body.bodyId, Mount::Foot, StateMachine::Playing("stand_pose"));
        DressCasually(model, body.bodyId, outfit);
      });
    }
  }
}

}  // namespace content
