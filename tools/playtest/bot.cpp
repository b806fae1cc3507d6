#include "playtest/bot.h"

#include "engine/physics/queries.h"
#include "engine/racing/waypoint_circuit.h"
#include "engine/scene/scenes.h"
#include "game/player/item_db.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/cragfall_rider.h"
#include "game/race/race_layers.h"
#include "playtest/session.h"

namespace playtest {
namespace {

struct Temperament {
  int reactionFrames;
  // A thumb stays down, or up, for at least this long.
  int leastFrames;
  // It aims at the point of its line that it will reach in this time.
  float lookAheadSeconds;
  // A slower turn than this is not worth a press.
  float leastTurn;
};
constexpr Temperament kNovice{14, 9, 0.95f, 0.14f}, kExpert{0, 3, 0.55f, 0.06f};

constexpr float kLeastLookAhead = 7;
constexpr float kBrakingSeconds = 1;
constexpr float kLeastGauge = 0.21f, kWorthwhileGauge = 0.4f;
constexpr float kSpeedPerGauge = 0.35f;
constexpr float kLeapDistance = 4;
constexpr float kBikeLength = 2, kPassingReach = 10, kPassingGap = 1.6f;
// From a jump's trigger to the lip of its ramp.
constexpr float kTriggerToLip = 4;
constexpr float kCrouchSeconds = 0.45f, kTakeOffSeconds = 0.12f;
// A trick's keys are pressed from this frame of the window on, one in so many frames.
constexpr int kFirstKeyFrame = 28, kFramesPerKey = 8;
constexpr float kLongestTrickSeconds = 0.9f;

// The fastest turn that the tyres hold without a drift; see docs/physics.md.
float GripTurn(float speed) { return 1.07f - 0.018f * speed; }

// The speed at which a drift just gets round a bend, using some of the trail's width.
float DriftSpeed(float radius) { return 14 + 0.5f * radius; }

const WaypointCircuit* FindMiddleLane() {
  const std::vector<WaypointCircuit*> lanes = FindComponents<WaypointCircuit>();
  if (lanes.empty()) throw Failure("the course has no lane to follow");
  const auto isMiddle = [](const WaypointCircuit* lane) { return lane->GetNode().name.ends_with("PA3"); };
  const auto middle = std::find_if(lanes.begin(), lanes.end(), isMiddle);
  return middle != lanes.end() ? *middle : lanes.front();
}

float Compass(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

}  // namespace

Bot::Bot(Skill skill, RiderControll& rider) : skill(skill), rider(rider), line(FindMiddleLane()) {
  for (const Node* trigger : FindNodesWithTag(race_tag::kJumpTrigger)) {
    lips.push_back(line->Locate(trigger->Position()) + kTriggerToLip);
  }
  position = rider.GetNode().Position();
  distance = line->Locate(position);
}

Buttons Bot::Decide() {
  FindSelf();
  glances.push_back(Look());
  if (std::ssize(glances) > (skill == Skill::Novice ? kNovice : kExpert).reactionFrames + 1) glances.pop_front();

  Buttons next{.steer = Steer(glances.front())};
  if (skill == Skill::Expert) {
    next.brake = !rider.Check_IsAir() && (IsTooFast() || (next.steer != 0 && WantsDrift(glances.front())));
    next.jump = WantsJumpHeld();
    next.boost = !held.boost && !next.brake && WantsBoost();
    const int key = NextTrickKey();
    // While the window is open, every press of left or right counts as a key.
    if (framesInWindow > 0) next.steer = key;
  }
  framesOnSteer = next.steer == held.steer ? framesOnSteer + 1 : 1;
  return held = next;
}

void Bot::FindSelf() {
  const Vec3 before = std::exchange(position, rider.GetNode().Position());
  distance = Distance(before, position) > kLeapDistance ? line->Locate(position) : line->LocateFrom(distance, position);
}

Bot::Glance Bot::Look() const {
  const float speed = rider.bike.body.Speed();
  const float reach = std::max(kLeastLookAhead, speed * (skill == Skill::Novice ? kNovice : kExpert).lookAheadSeconds);
  const Vec3 aim = line->PointAt(distance + reach).position + rider.GetNode().Right() * PassingOffset();
  const float bearing =
      std::clamp(DeltaAngle(Compass(rider.GetNode().Forward()), Compass(aim - position)), -90.0f, 90.0f);
  return {2 * std::max(speed, kLeastLookAhead) * std::sin(Radians(bearing)) / reach,
          rider.bike.body.AngularVelocity().y};
}

float Bot::PassingOffset() const {
  if (skill == Skill::Novice) return 0;
  const Node& self = rider.GetNode();
  for (const auto& [num, rival] : CragfallRider::Instance()->dicOpponetControl) {
    const Vec3 place = rival->GetNode().Position();
    const float ahead = Dot(place - position, self.Forward());
    if (rival->goalIn || ahead < -kBikeLength || Distance(place, position) > kPassingReach) continue;
    const float offLine = Dot(place - line->PointAt(distance + ahead).position, self.Right());
    if (std::abs(offLine) < kPassingGap) return offLine - std::copysign(kPassingGap, offLine);
  }
  return 0;
}

int Bot::Steer(const Glance& glance) {
  // A press made in the air would not count after the landing.
  if (rider.Check_IsAir()) return 0;
  const Temperament& temperament = skill == Skill::Novice ? kNovice : kExpert;
  if (framesOnSteer < temperament.leastFrames) return held.steer;
  const int side = glance.wantedTurn > 0 ? 1 : -1;
  const float wanted = std::abs(glance.wantedTurn);
  return wanted > temperament.leastTurn && wanted > glance.turn * static_cast<float>(side) * 0.6f ? side : 0;
}

bool Bot::WantsDrift(const Glance& glance) const {
  const float speed = rider.bike.body.Speed();
  return speed > kLeastLookAhead && std::abs(glance.wantedTurn) > GripTurn(speed) * (held.brake ? 0.6f : 1.0f);
}

bool Bot::IsTooFast() const {
  const float speed = rider.bike.body.Speed();
  return speed > DriftSpeed(TightestBend(speed * kBrakingSeconds));
}

float Bot::TightestBend(float reach) const {
  constexpr float kStride = 10;
  float sharpest = 0.01f;
  for (float ahead = distance; ahead < distance + reach; ahead += kStride) {
    const float turn =
        DeltaAngle(Compass(line->PointAt(ahead).direction), Compass(line->PointAt(ahead + kStride).direction));
    sharpest = std::max(sharpest, std::abs(turn));
  }
  return kStride / Radians(sharpest);
}

bool Bot::WantsBoost() const {
  if (rider.Check_IsBoost() || !rider.Check_IsGround()) return false;
  const float speed = rider.bike.body.Speed();
  // A boost into a ramp would carry the flight past the landing.
  const auto isNear = [&](float lip) { return lip > distance - speed && lip < distance + speed * 2; };
  if (std::any_of(lips.begin(), lips.end(), isNear)) return false;
  const bool lastStretch = line->Length() - distance < speed * 5;
  const bool slow = rider.Get_CurrentSpeed() < rider.Get_StatMaxSpeed() * 0.8f;
  if (rider.Get_ClampBooster01() <= (lastStretch || slow ? kLeastGauge : kWorthwhileGauge)) return false;
  const float boosted = speed + rider.Get_LeftBoosterGage() * kSpeedPerGauge;
  return boosted < DriftSpeed(TightestBend(boosted * 3));
}

bool Bot::WantsJumpHeld() const {
  const float speed = rider.bike.body.Speed();
  return std::any_of(lips.begin(), lips.end(), [&](float lip) {
    return lip - distance < speed * kCrouchSeconds && lip - distance > speed * kTakeOffSeconds;
  });
}

int Bot::NextTrickKey() {
  framesInWindow = ItemDB::Get_CharacterDB()->skillManager.isSkillTime ? framesInWindow + 1 : 0;
  const int frame = framesInWindow - kFirstKeyFrame;
  if (frame == 0) trickKeys = ChooseTrick();
  if (frame < 0 || frame / kFramesPerKey >= std::ssize(trickKeys) || frame % kFramesPerKey >= kFramesPerKey / 2)
    return 0;
  return trickKeys[frame / kFramesPerKey] == '0' + kTrickKeyLeft ? -1 : 1;
}

// Takes its tricks in turn, and tries none when the flight is too short.
std::string Bot::ChooseTrick() {
  const SkillManager& book = ItemDB::Get_CharacterDB()->skillManager;
  const std::vector<SkillDataInfo> tricks = book.Get_AllSkillInfo();
  if (tricks.empty() || SecondsToLanding() < book.skillInputTime + kLongestTrickSeconds) return "";
  return std::to_string(SkillManager::Get_InputCode(tricks[tricksTried++ % tricks.size()].iItemID));
}

float Bot::SecondsToLanding() const {
  constexpr float kStride = 0.05f, kLongestFlight = 4;
  const Rigidbody& body = rider.bike.body;
  Vec3 point = position - kUp * rider.bike.rearWheel.suspension.droop, velocity = body.Velocity();
  float seconds = 0;
  for (; seconds < kLongestFlight; seconds += kStride) {
    velocity -= (kUp * kGravity + velocity * body.drag) * kStride;
    if (Raycast({point, Normalized(velocity)}, Length(velocity) * kStride, {.bodies = false})) break;
    point += velocity * kStride;
  }
  return seconds;
}

}  // namespace playtest
