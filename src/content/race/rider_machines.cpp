/*
 * Builds the animation state machines of the player's rider and of the computer riders. Both begin
 * with the same common states around "Ride" and end with the same riding rhythm; between these
 * each adds its own jumps, tricks and drifts. The player's machine answers buttons and also has
 * hits and heavy falls, while the rival's follows triggers and measured values. States are found
 * by name, so one has to be added before a later step looks it up.
 */
#include "content/race/rider_machines.h"

#include <fmt/core.h>

#include "game/race/ai/opponent_states.h"
#include "game/race/bike/rider_states.h"
#include "game/tables/ids.h"

namespace content {
namespace {

// Fade times in seconds: kSnap for answers that must feel instant, kEase for changes of posture.
constexpr float kSnap = 0.06f;
constexpr float kEase = 0.25f;

// State names as well as values in the table of tricks, so a fall named there always has a state
// to go to.
constexpr char kPlainFall[] = "CrashNormal", kFallFront[] = "Damage.BikeFallCriticalFront";
constexpr char kFallLeft[] = "Damage.BikeFallCriticalLeft", kFallRight[] = "Damage.BikeFallCriticalRight";

struct Trick {
  const char* clip;
  // How the player goes down who lands in the middle of it. The harder tricks leave the rider stunned.
  const char* fall;
};
// By the number in the trick's trigger, from 1. Computer riders know the first six.
constexpr Trick kTricks[] = {{"trick_can_can", kPlainFall},    {"trick_no_hander", kPlainFall},
                             {"trick_tailwhip", kFallLeft},    {"trick_bar_spin", kPlainFall},
                             {"trick_tabletop", kPlainFall},   {"trick_nac_nac", kFallRight},
                             {"trick_three_sixty", kFallLeft}, {"trick_backflip", kFallFront},
                             {"trick_skydiver", kFallFront},   {"trick_frontflip", kFallFront}};
// What a computer rider is paid for each of them.
constexpr int kRivalSkills[] = {RudozSkill::SKILL_03, RudozSkill::SKILL_01, RudozSkill::SKILL_05,
                                RudozSkill::SKILL_04, RudozSkill::SKILL_02, RudozSkill::SKILL_06};
constexpr const char* kStandByClips[] = {"ready_rock", "ready_look", "ready_stretch", "ready_wave"};

// What both machines have: the wait at the gate, plain riding, the boost and the finish. "Ride" is the hub that all
// else returns to.
void AddCommonStates(StateMachine& machine) {
  // The names count from 1, "Ready01" to "Ready04", and RiderMachine builds them again in the same
  // way.
  for (int pose = 1; const char* clip : kStandByClips) {
    machine.Add(fmt::format("Ready0{}", pose++), clip).To("Ride").If("GameStart").Fade(kEase);
  }
  machine.Add("Ride", "ride_pedal").SpeedBy("Cadence");
  machine.Add("Coast", "ride_coast");
  machine.Add("BoosterStart", "ride_boost_kick");
  machine.Add("BoosterMode", "ride_boost");
  machine.Add("DriftLeft", "ride_drift_left");
  machine.Add("DriftRight", "ride_drift_right");
  machine.Add("JumpEnd", "jump_land");
  machine.Add("JumpEndCheer", "jump_land_cheer");

  // Both the trigger and the end of the skid are needed. Until the result is known the rider stays
  // in this state.
  AnimationState& goalIn = machine.Add("GoalIn", "finish_skid");
  goalIn.To("Lose").On("LoseTrigger").AtEnd().Fade(kEase);
  goalIn.To("Win").On("WinTrigger").AtEnd().Fade(kEase);
  machine.Add("Win", "finish_win");
  machine.Add("Lose", "finish_lose");

  machine.FromAnyTo("GoalIn").On("GoalInTrigger").Fade(0.1f);
  // No fade, as the rider is put somewhere else and a blend would show across the jump.
  machine.FromAnyTo("Ride").On("ResetPosTrigger").Fade(0);
}

// Added last, so that whatever the racer does comes first. Riders pedal in bursts, and not while leaning over.
void AddRidingRhythm(StateMachine& machine, const char* boosting) {
  for (const char* state : {"Ride", "Coast"}) machine[state].To("BoosterStart").If(boosting).Fade(kSnap);
  machine["BoosterStart"].To("BoosterMode").AtEnd();
  machine["BoosterMode"].To("Ride").IfNot(boosting).Fade(kEase);
  // The gap between 20 and 10 stops flicker: at a lean of 15 a pedalling rider goes on pedalling
  // and a coasting one goes on coasting. The next line ends a burst after 8 seconds at speed.
  machine["Ride"].To("Coast").IfAbove("Lean", 20).Fade(0.2f);
  machine["Ride"].To("Coast").IfAbove("Pace", 15).After(8).Fade(0.2f);
  machine["Coast"].To("Ride").IfBelow("Lean", 10).After(0.6f).Fade(0.2f);
  for (const char* landing : {"JumpEnd", "JumpEndCheer"}) {
    // A boost still running after a landing skips the kick of "BoosterStart".
    machine[landing].To("BoosterMode").If(boosting).After(0.5f);
    machine[landing].To("Coast").AtEnd();
  }
}

void AddRiderJumps(StateMachine& machine) {
  // The rider crouches for as long as the button is held and jumps when it is let go. Leaving the
  // ground without a jump, as over an edge, leads to "normalJumping", from which no trick can
  // start.
  AnimationState& ready = machine.Add("JumpReady", "jump_ready").With<JumpReadyState>();
  ready.To("JumpStart").IfNot("Jump").Fade(kSnap);
  ready.To("normalJumping").If("IsInAir").Fade(kEase);
  machine.Add("JumpStart", "jump_start").With<JumpStartState>().Event(0, "JumpFly").To("jumping").AtEnd();
  // This reference is used again below while more states are added, so the machine must not move
  // its states when it grows.
  AnimationState& jumping = machine.Add("jumping", "jump_fly").With<JumpingState>();
  jumping.To("JumpEnd").If("Grounded").Fade(kSnap);
  machine.Add("normalJumping", "jump_fly").To("JumpEnd").If("Grounded").Fade(kSnap);

  for (int number = 1; const auto& [clip, fall] : kTricks) {
    const std::string name = fmt::format("RudozSkill{:02}", number);
    // The counter goes up here, after the name was made: the first pass gives "RudozSkill01" and
    // SKILL_NONE + 1. The ids of the tricks must therefore follow each other in the order of the
    // table.
    AnimationState& trick = machine.Add(name, clip).With<RudozSkillState>(RudozSkill::SKILL_NONE + number++);
    trick.To(fall).On("FailSkillTrigger").Fade(0.12f);
    trick.To("SkillEnd").AtEnd().Fade(kSnap);
    // A trick starts only from here, on a trigger with its own name, such as
    // "RudozSkill01Trigger".
    jumping.To(name).On(name + "Trigger").Fade(kSnap);
  }
  // The trick is over but the rider still flies. Success is listed before the landing, so that it
  // wins if both come at once.
  AnimationState& skillEnd = machine.Add("SkillEnd", "jump_fly").With<SkillEndState>();
  skillEnd.To("SkillSuccess").On("SkillSuccessTrigger").Fade(kSnap);
  skillEnd.To("JumpEnd").If("Grounded").Fade(kSnap);
  // Left again almost at once; it is there to run its behaviour before the cheering landing.
  machine.Add("SkillSuccess", "jump_land").With<SkillSuccess>().To("JumpEndCheer").After(0.01f).Fade(kSnap);
  // AddCommonStates has made these two already, so they are looked up here and only get the
  // player's behaviour.
  machine["JumpEnd"].With<JumpEndState>();
  machine["JumpEndCheer"].With<JumpEndState>();
  // Leaving it respawns the bike.
  machine.Add(kPlainFall, "crash_front").With<CrashNormalState>().To("Ride").AtEnd().Fade(0);
}

// Light hits play a short clip and go back to "Ride"; critical ones throw the rider off.
void AddRiderDamage(StateMachine& machine) {
  struct Damage {
    const char *state, *clip, *trigger;
  };
  for (const auto& [state, clip, trigger] : {Damage{"Damage.damageLeft", "ride_hit_left", "DamageLeftTrigger"},
                                             {"Damage.damageRight", "ride_hit_right", "DamageRightTrigger"},
                                             {"Damage.damageFront", "ride_hit_front", "DamageFrontTrigger"}}) {
    machine.Add(state, clip).Tag("Damage").To("Ride").AtEnd();
    // The states on the ground and the crouch before a jump. A rider in the air, or already
    // reeling, does not react to a light hit.
    for (const char* from : {"Ride", "Coast", "BoosterStart", "BoosterMode", "DriftLeft", "DriftRight", "StrateBrake",
                             "Willy", "JumpReady", "JumpEnd", "JumpEndCheer"}) {
      machine[from].To(state).On(trigger).Fade(kSnap);
    }
  }
  for (const auto& [state, clip, trigger] : {Damage{kFallFront, "crash_front", "BikeFallCriticalFront"},
                                             {kFallLeft, "crash_left", "BikeFallCriticalLeftTrigger"},
                                             {kFallRight, "crash_right", "BikeFallCriticalRightTrigger"}}) {
    machine.Add(state, clip)
        .Tag("Damage")
        .With<CrashNormalState>()
        .With<BikeFallCritialState>()
        .To("Ride")
        .AtEnd()
        .Fade(0);
    // Unlike the light hits, these break into any state, in the air too.
    machine.FromAnyTo(state).On(trigger).Fade(kSnap);
  }
}

// Every state on the ground answers the buttons at once.
void AddRiderControls(StateMachine& machine) {
  for (const std::string_view name : {"Ride", "Coast", "BoosterStart", "BoosterMode", "DriftLeft", "DriftRight",
                                      "StrateBrake", "Willy", "JumpEnd", "JumpEndCheer"}) {
    AnimationState& state = machine[name];
    // A landing shows its squat first.
    const float earliest = name.starts_with("JumpEnd") ? 0.3f : 0;
    state.To("JumpReady").If("Jump").Fade(0.1f);
    state.To("normalJumping").If("IsInAir").Fade(kEase);
    // Drift needs the button and a clear turn: -0.8 goes left, 0.8 right, and 0.3 does neither. A
    // state gets no transition to itself, which would start it over, but one drift may change
    // straight into the other.
    if (name != "DriftLeft") state.To("DriftLeft").If("Drift").IfBelow("Steer", -0.5f).After(earliest);
    if (name != "DriftRight") state.To("DriftRight").If("Drift").IfAbove("Steer", 0.5f).After(earliest);
    // Drift and steering both rule out the straight brake, so holding brake and drift together
    // does not switch back and forth.
    if (name != "StrateBrake") state.To("StrateBrake").If("Brake").IfNot("Drift").IfNot("bSteer").After(earliest);
    if (name != "Willy") state.To("Willy").If("Willy").IfNot("Brake").After(earliest).Fade(kEase);
  }
  // Goes through "Coast", which waits for the rider to sit up before pedalling again.
  for (const char* drift : {"DriftLeft", "DriftRight"}) machine[drift].To("Coast").IfNot("Drift").Fade(kEase);
  machine["StrateBrake"].To("Ride").IfNot("Brake").Fade(0.2f);
  machine["Willy"].To("Ride").IfNot("Willy").Fade(0.2f);
  for (const char* hit : {"Damage.damageLeft", "Damage.damageRight", "Damage.damageFront"}) {
    // A jump is the one button that cuts a hit short.
    machine[hit].To("JumpReady").If("Jump");
  }
}

// Each trick has two states, the take-off "Skill01Trigger" and the trick "Skill01". No transition
// leads to the take-off. The clips are the first six of kTricks, but every failure ends in
// "CrashNormal", whatever fall the table gives.
void AddRivalJumps(StateMachine& machine) {
  machine.Add("JumpStart", "jump_start").Event(0, "JumpFly").To("Jumping").AtEnd();
  for (int i = 0; i < std::ssize(kRivalSkills); ++i) {
    const std::string trick = fmt::format("Skill{:02}", i + 1);
    // The rider plays the take-off by the name of the trick's trigger.
    AnimationState& start = machine.Add(trick + "Trigger", "jump_start").With<AiSkillJumpStartState>(kRivalSkills[i]);
    start.Event(0, "JumpFly").To(trick).AtEnd().Fade(kSnap);
    AnimationState& state = machine.Add(trick, kTricks[i].clip).With<AISkill01State>();
    state.To("CrashNormal").On("FailSkillTrigger").Fade(0.1f);
    state.To("Jumping").AtEnd().Fade(kSnap);
  }
  // A trigger ends the flight here, where the player's machine watches "Grounded".
  machine.Add("Jumping", "jump_fly").To("JumpEnd").On("FallToGroundTrigger").Fade(kSnap);
  machine["JumpEnd"].With<AIJumpEndState>().To("JumpEndCheer").On("SkillSuccessTrigger").Fade(kSnap);
  machine["JumpEndCheer"].With<AISkillSuccess>();
  machine.Add("CrashNormal", "crash_wobble").With<AICrashNormalState>().To("Ride").AtEnd();
}

}  // namespace

// Ids outside the table are clamped: anything below SKILL_01 gives the first clip, anything past
// the tenth the last. The 9 is the last index of kTricks and has to grow with it.
const char* TrickClip(int trick) { return kTricks[std::clamp(trick - RudozSkill::SKILL_01, 0, 9)].clip; }

// The order matters: common states, brake, wheelie and jumps come first, because damage and
// controls look them up by name. The rhythm goes last, after all that the player can do.
StateMachine RiderMachine() {
  StateMachine machine;
  AddCommonStates(machine);
  for (int pose = 1; pose <= std::ssize(kStandByClips); ++pose) {
    machine[fmt::format("Ready0{}", pose)].With<RiderStandByState>();
  }
  machine["GoalIn"].Event(1, "GoalInCeremonyAnimation");
  // The brake bites harder the longer this state has played.
  machine.Add("StrateBrake", "ride_brake");
  machine.Add("Willy", "ride_wheelie");
  AddRiderJumps(machine);
  AddRiderDamage(machine);
  AddRiderControls(machine);
  AddRidingRhythm(machine, "Booster");
  return machine;
}

// Starts from the same common states but adds no brake, wheelie or hits.
StateMachine RivalMachine() {
  StateMachine machine;
  AddCommonStates(machine);
  AddRivalJumps(machine);
  machine["Ride"].With<AIRideBikeState>();
  machine["DriftLeft"].With<DriftLeftAI>();
  machine["DriftRight"].With<DriftRightAI>();
  for (const std::string_view name :
       {"Ride", "Coast", "BoosterStart", "BoosterMode", "DriftLeft", "DriftRight", "JumpEnd", "JumpEndCheer"}) {
    AnimationState& state = machine[name];
    state.To("JumpStart").On("JumpGoTrigger").Fade(kSnap);
    state.To("Jumping").If("Aloft").Fade(kEase);
    if (name.starts_with("Drift")) {
      // Two transitions mean that either is enough to end the drift, while conditions chained on
      // one must all hold.
      state.To("Coast").IfAbove("Brake", -0.5f).Fade(kEase);
      state.To("Coast").IfBelow("Lean", 12).Fade(kEase);
    } else if (name == "Ride" || name == "Coast") {
      // The rider reports a drift in any bend at all; only a hard one looks like it.
      state.To("DriftLeft").IfBelow("Brake", -0.5f).IfBelow("AniBrake", 0).IfAbove("Lean", 24).Fade(kEase);
      // The sign of "AniBrake" picks the side. A drift begins above a lean of 24 and ends below
      // 12, so at 18 a rider keeps doing what he did.
      state.To("DriftRight").IfBelow("Brake", -0.5f).IfAbove("AniBrake", 0).IfAbove("Lean", 24).Fade(kEase);
    }
  }
  // No transition in this machine tests "Grounded", so it has to be declared by hand.
  machine.Parameter("Grounded");
  // The same rhythm as the player's, but it listens to "Boost" instead of "Booster".
  AddRidingRhythm(machine, "Boost");
  return machine;
}

}  // namespace content
