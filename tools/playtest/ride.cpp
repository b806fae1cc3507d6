// `ride novice|expert [until CONDITION]`: a bot's wishes become fingers on the five race buttons.
#include <nlohmann/json.hpp>

#include "game/race/bike/rider_controll.h"
#include "game/race/cragfall_rider.h"
#include "playtest/bot.h"
#include "playtest/screen.h"
#include "playtest/script.h"
#include "playtest/sight_line.h"

namespace playtest {
namespace {

constexpr float kLongestWaitForStart = 60;
// Ten minutes of game time, counted in frames. The failure text in Ride names the same length.
constexpr int kLongestRideFrames = 600 * kFramesPerSecond;

// Null while there is no race, no data for the player, or no rider of this type, so callers can
// use it to poll.
RiderControll* FindPlayer() {
  const CragfallRider* race = CragfallRider::Instance();
  const PlayerRaceData* player = race ? race->GetPlayerData(PlayerNum::Player_Num1) : nullptr;
  return player ? dynamic_cast<RiderControll*>(player->GetRider()) : nullptr;
}

// Fingers lift before others come down, since lifting either steering button ends the steering.
void Touch(Session& session, const Buttons& buttons) {
  // Each finger bears the name of its button, so IsHeld tells whether this button is down already.
  // The sign of `steer` picks the side: -1 holds the left button, 1 the right, 0 neither.
  const std::pair<const char*, bool> wishes[] = {{"leftTouchBtn", buttons.steer < 0},
                                                 {"rightTouchBtn", buttons.steer > 0},
                                                 {"brakeTouchBtn", buttons.brake},
                                                 {"jumpTouchBtn", buttons.jump},
                                                 {"boosterTouchBtn", buttons.boost}};
  for (const auto& [name, down] : wishes) {
    if (!down && session.IsHeld(name)) session.Release(name);
  }
  for (const auto& [name, down] : wishes) {
    if (!down || session.IsHeld(name)) continue;
    // A button that is covered or missing is passed over. Ride calls this every frame, so the
    // press is tried again in the next one.
    if (const auto spot = ReachableSpot(name)) session.Press(name, *spot);
  }
}

Bot::Skill ReadSkill(DataLine& words) {
  const std::string word = words.Word();
  if (word != "novice" && word != "expert") words.Fail("ride novice or ride expert");
  return word == "novice" ? Bot::Skill::Novice : Bot::Skill::Expert;
}

// Waits for the start, then lets the bot decide once per frame until the goal, the condition or
// the time limit.
void Ride(Session& session, DataLine& words, Json& answer) {
  const Bot::Skill skill = ReadSkill(words);
  std::optional<Condition> until;
  // Read before the wait, so that a mistake in the condition fails at once and not after a minute.
  if (words.Accept("until")) until = Condition::Read(words);

  const auto started = [] {
    return FindPlayer() && !CragfallRider::Instance()->Check_RacingState(RacingState::Racing_Start);
  };
  if (!session.StepUntil(started, kLongestWaitForStart)) throw Failure("no race has started");
  // A handle, because a step can destroy the rider. The loop and the counts test it again for that
  // reason.
  const Handle<RiderControll> rider = FindPlayer();
  Bot bot(skill, *rider);

  int frames = 0, drifts = 0, boosts = 0, crashes = 0, hidden = 0;
  const Tracked listener;
  rider->onCrash.Connect(listener, [&crashes] { ++crashes; });
  for (; rider && !rider->goalIn && !(until && until->holds()) && frames < kLongestRideFrames; ++frames) {
    // The state before the step is kept to count beginnings: a drift of 40 frames adds 1 to
    // `drifts`, in its first frame. `hidden` counts every frame instead.
    const bool wasDrifting = rider->Check_IsDrift(), wasBoosting = rider->Check_IsBoost();
    Touch(session, bot.Decide());
    session.Step();
    drifts += rider && rider->Check_IsDrift() && !wasDrifting;
    boosts += rider && rider->Check_IsBoost() && !wasBoosting;
    hidden += rider && IsRiderHidden(*rider);
  }
  // Lifts the race fingers before the checks below can throw, so that they do not stay down after
  // a failed ride.
  Touch(session, {});
  if (frames == kLongestRideFrames) throw Failure("the ride did not end within ten minutes");
  // Asked again because the loop also ends at the goal or with the rider gone. Without a
  // condition, both of these count as success.
  if (until && !until->holds()) throw Failure("the race ended first: " + until->describe());
  answer["drifts"] = drifts;
  answer["boosts"] = boosts;
  answer["crashes"] = crashes;
  answer["hidden_frames"] = hidden;
}

const Command kRide("ride", Ride);

}  // namespace
}  // namespace playtest
