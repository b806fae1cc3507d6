/*
 * Builds the nodes of those who race and registers them as templates, one for the player and one
 * for a computer rider per body. Both builders first make the bike's frame, then let AddRacer put
 * the common parts on the node, and construct their controlling component with the BikeParts it
 * returns. What differs comes after that: sensors, sounds, steering values. The bones are looked
 * up by name, so those lookups have to follow AddRacer, which brings in the model.
 */
#include "content/race/rider_templates.h"

#include "content/models/rider_model.h"
#include "content/race/rider_machines.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "engine/racing/motorbike_controller.h"
#include "engine/racing/progress_tracker.h"
#include "engine/racing/spline_mover.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/particle_system.h"
#include "engine/scene/templates.h"
#include "game/common/assembly_character.h"
#include "game/race/ai/circuit_choice.h"
#include "game/race/ai/opponent_control.h"
#include "game/race/ai/opponent_navigation.h"
#include "game/race/bike/bike_bones.h"
#include "game/race/bike/race_effect_controller.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/bike/rider_crash_sensor.h"
#include "game/race/bike/rider_posture.h"
#include "game/race/course/sensors.h"
#include "game/race/race_layers.h"

namespace content {
namespace {

// What every racer has: the model, the bike's physics, a tracker on its lane and a shadow.
BikeParts AddRacer(Node& node, const BikeFrame& frame, int bodyId, StateMachine machine) {
  // The box starts switched off and travels on in the parts, through which BikeBones and the
  // controlling component can reach it.
  Node& box = node.AddChild("FixedBoxCollider");
  box.Add<BoxCollider>(Vec3(0.6f, 1, 1.6f), Vec3(0, 0.5f, 0));
  box.SetActive(false);
  const BikeParts parts(frame, box);

  // AddRider is an argument here, so the model and its animator exist before BikeBones is
  // constructed with them.
  node.Add<BikeBones>(parts, AddRider(node, bodyId, Mount::Bike, std::move(machine)));
  ParticleSystem& dust = node.AddChild("WheelDust").Add<ParticleSystem>("racer_dust");
  // Showing the racer must not start the dust; the posture component gets hold of the system
  // instead.
  dust.playOnShow = false;
  node.Add<RiderPosture>().wheelDust = dust;
  node.Add<BlobShadow>(Vec2(0.8f, 2)).groundLayers = kDefaultRayLayers;
  node.Add<RaceEffectController>();
  node.Add<RacerStatistics>();
  node.Add<ProgressTracker>();
  return parts;
}

// The clip's name also names the child. The source is set to loop but is not started here; the
// caller keeps it.
AudioSource& AddRidingSound(Node& rider, const char* clip) {
  auto& source = rider.AddChild(clip).Add<AudioSource>();
  source.clip = clip;
  source.loop = true;
  return source;
}

// The nested call runs from the inside out: frame, common parts, then RiderControll with the
// finished parts.
void BuildPlayer(Node& node, int bodyId) {
  node.layer = race_layer::kPlayer;
  auto& rider = node.Add<RiderControll>(AddRacer(node, AddBikeFrame(node), bodyId, RiderMachine()));
  node.Add<CircuitChoice>(/*followsRider=*/true);
  node.Add<SplineMover>();
  AddCourseSensors(node, "GoalColliderRider").tag = race_tag::kRiderGoalIn;
  for (RiderCrashSide side :
       {RiderCrashSide::CrashSide_Left, RiderCrashSide::CrashSide_Right, RiderCrashSide::CrashSide_Front}) {
    // The list keeps the order left, right, front, and each sensor also carries its own side.
    rider.crashSensors.emplace_back(node.AddChild("CrashSensor").Add<RiderCrashSensor>(side));
  }

  rider.boneHandle = node.FindDescendant("Steer");
  rider.boneHead = node.FindDescendant("Head");
  rider.boneFrame = node.FindDescendant("Frame");
  rider.boneLFoot = node.FindDescendant("FootL");
  rider.boneRFoot = node.FindDescendant("FootR");
  rider.boneSpine = node.FindDescendant("Spine");
  rider.ridingSoundNormal = AddRidingSound(node, "ridingSoundNormal");
  rider.ridingSoundFast = AddRidingSound(node, "ridingSoundFast");
}

// The frame is kept in a variable because both the parts and the MotorbikeController need the same
// one. A rival shares the player's layer, so its tag is what tells it apart.
void BuildRival(Node& node, int bodyId) {
  node.layer = race_layer::kPlayer;
  node.tag = race_tag::kAI;
  const BikeFrame frame = AddBikeFrame(node);
  auto& rival = node.Add<OpponentControl>(AddRacer(node, frame, bodyId, RivalMachine()));
  rival.boneHandle = node.FindDescendant("Steer");
  rival._aiType = OpponentControl::AIType::CRAGFALL_RIDER_AI;
  node.Add<BaseCharModel>();
  node.Add<CircuitChoice>(/*followsRider=*/false);
  AddCourseSensors(node, "Sensors");

  // Gentler inputs on a keener bike: the same line, but only a real bend shows as a drift.
  node.Add<MotorbikeController>(frame).tightestTurn = 2.1f;
  auto& navigation = node.Add<OpponentNavigation>();
  navigation.steerSensitivity = 0.007f;
  navigation.sensorHeight = 0.8f;
  navigation.cautionSpeed = 0.72f;
  navigation.cautionAmount = 20;
  // It hardly brakes above the speed it wants, so a boost carries it past others as it does the player.
  navigation.difficulty = OpponentNavigation::AiDifficulty::Custom;
  navigation.accelerationWander = 0;
  navigation.brakeSensitivity = 0.02f;
}

}  // namespace

// Reaches a little below the tyres, so that it notices a reset plane that the wheels stand on.
Node& AddCourseSensors(Node& racer, const char* name) {
  // The capsule lies along the bike, and its underside is at 0.55 - 0.7 = -0.15, just under the
  // node's origin. Its own layer is kept from meeting itself and the player layer, so racers side
  // by side don't set off one another's sensors. Those two settings concern layers, not this node,
  // and are simply made again for the next racer.
  Node& sensors = racer.AddChild(name);
  sensors.layer = race_layer::kPlayerBody;
  SetLayersMeet(race_layer::kPlayerBody, race_layer::kPlayerBody, false);
  SetLayersMeet(race_layer::kPlayerBody, race_layer::kPlayer, false);
  sensors.Add<CapsuleCollider>(0.7f, 2.0f, Vec3(0, 0.55f, 0), Collider::Axis::Z).SetTrigger();
  sensors.Add<RankMakerCenser>();
  sensors.Add<RespawnCenser>();
  sensors.Add<ResetSensor>();
  return sensors;
}

// The body's id is copied into the lambdas, since the array is gone by the time a template is
// built. The row "Marie" gives Prefabs/Rider/Rider_Marie and Prefabs/AI/AI_Marie with the same
// body.
void RegisterRiderTemplates() {
  const std::pair<std::string, int> riders[] = {{"Rudoz", TYPE_KEY::CHARACTER_RUDOZ},
                                                {"Devito", TYPE_KEY::CHARACTER_DEVITO},
                                                {"Marie", TYPE_KEY::CHARACTER_MARIE}};
  for (const auto& rider : riders) {
    RegisterTemplate("Prefabs/Rider/Rider_" + rider.first, [id = rider.second](Node& node) { BuildPlayer(node, id); });
    RegisterTemplate("Prefabs/AI/AI_" + rider.first, [id = rider.second](Node& node) { BuildRival(node, id); });
  }
}

}  // namespace content
