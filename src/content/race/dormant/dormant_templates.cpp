/*
 * Registers the slalom overlay, a runner for each of three characters and the ghost marker under
 * the names by which the game asks for them. A runner is a rider's skeleton with an upright
 * capsule for a body, a wheel collider that feels the ground, and a looping sound. Its controller
 * gets the wheel and the sound last, and its state machine goes from running and jumping to the
 * arrival and the ceremony.
 */
#include "content/race/dormant/dormant_templates.h"

#include "content/models/rider_model.h"
#include "content/race/rider_templates.h"
#include "content/theme/theme.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/scene/templates.h"
#include "game/dormant/race/ghost_recorder.h"
#include "game/dormant/race/runner_states.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/player_ui.h"
#include "game/race/race_layers.h"
#include "game/tables/ids.h"

namespace content {
namespace {

// The jump holds in "JumpAir" until "IsJump" drops, but the take-off plays to its end first. A
// state may name another that is only added later.
StateMachine RunnerMachine() {
  StateMachine machine;
  machine.Add("Run", "runner_run").SpeedBy("runSpeedVal").With<RunState>().To("JumpStart").If("IsJump").Fade(0.05f);
  machine.Add("JumpStart", "runner_jump_start").With<RunnerJumpStart>().To("JumpAir").AtEnd();
  AnimationState& air = machine.Add("JumpAir", "runner_jump_air").SpeedBy("JumpAirSpeed").With<RunnerJumpAirState>();
  air.To("JumpEnd").IfNot("IsJump").Fade(0.05f);
  machine.Add("JumpEnd", "runner_jump_end").With<RunnerJumpEndState>().To("Run").AtEnd();
  machine.Add("Arrival", "runner_arrive").With<RunArrivalState>().To("Ceremony").AtEnd();
  machine.Add("Ceremony", "runner_ceremony").With<RunCeremonyState>();
  // Only "Run" leads to the finish, so a runner who reaches the goal in the air lands first.
  // Nothing leads out of "Ceremony".
  machine["Run"].To("Arrival").If("GoalIn");
  return machine;
}

void BuildRunner(Node& node, int bodyId) {
  node.layer = race_layer::kPlayer;
  AddRider(node, bodyId, Mount::Bike, RunnerMachine());
  node.Add<BlobShadow>(Vec2(1, 1)).groundLayers = kDefaultRayLayers;
  Rigidbody& body = node.Add<Rigidbody>();
  body.mass = 90;
  // Keeps the capsule upright; the physics moves it but cannot tip it over.
  body.frozen = FrozenAxes::Rotation();
  node.Add<CapsuleCollider>(0.35f, 1.4f, Vec3(0, 1.1f, 0)).SetFriction(0);
  AddCourseSensors(node, "GoalColliderRunner").tag = race_tag::kRunnerGoalIn;

  // A wheel without grip stands for the legs.
  WheelCollider& legs = node.AddChild("GroundProbe", {0, 0.35f, 0}).Add<WheelCollider>();
  // With no grip either way the wheel carries the body without steering or slowing it.
  legs.forwardFriction.stiffness = legs.sidewaysFriction.stiffness = 0;
  legs.suspension.cling = 0;
  AudioSource& sound = node.Add<AudioSource>();
  sound.clip = "ridingSoundNormal";
  sound.loop = true;
  sound.SetVolume(0.1f);

  RunnerControll& runner = node.Add<RunnerControll>();
  runner.forGroundCollider = legs;
  runner.runnerSound = sound;
}

// Takes the corner of the minimap, which the slalom does without.
void BuildSlalomOverlay(Node& node) {
  using namespace theme;
  node.Add<Widget>();
  node.Add<Stretch>();
  // Hung on the top right edge, so it keeps to that corner at any screen size.
  Sprite& plate = AddSlantedBox(AddEdge(node, edge::kTopRight), {-330, -130, 260, 200}, kGlass, 14);
  AddImage(plate, {0, 0, 176}, "Race_Slalom");
}

}  // namespace

void RegisterDormantRaceTemplates() {
  RegisterTemplate(kSlalomOverlayTemplate, BuildSlalomOverlay);
  for (const int body : {TYPE_KEY::CHARACTER_RUDOZ, TYPE_KEY::CHARACTER_DEVITO, TYPE_KEY::CHARACTER_MARIE}) {
    // The name comes from the game's own function, so that the one who registers and the one who
    // looks up cannot differ.
    RegisterTemplate(CragfallRider::Get_RiderTemplate(body, RideMode::CarryBike),
                     [body](Node& node) { BuildRunner(node, body); });
  }
  RegisterTemplate(kGhostMarkerTemplate, [](Node& node) { node.Add<GhostGizmoObject>(); });
}

}  // namespace content
