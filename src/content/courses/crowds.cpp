#include "content/courses/crowds.h"

#include "content/courses/race_parts.h"
#include "content/courses/scenery.h"
#include "engine/render/camera.h"
#include "game/race/course/course_map_info.h"
#include "game/race/course/spectators.h"

namespace content {
namespace {

constexpr float kAwakeDistance = 120, kFlagWavingDistance = 40;
constexpr float kCheckSeconds = 0.25f;
// Every crowd is awake this long at first, so that its models and clips are made ready before the race, not in it.
constexpr float kFirstCheckSeconds = 1.1f;
// A cheer takes up to a second to start, and should be well under way when the rider passes.
constexpr float kCheerLead = 56;
constexpr float kShoulderRoom = 1.25f;

// Wakes the crowd among its node's children for the camera, and sets the flag wavers going.
class CrowdWarden : public Component {
 public:
  explicit CrowdWarden(Node& crowd) : crowd(crowd) {}

  void OnStart() override { CallEvery(kFirstCheckSeconds, kCheckSeconds, &CrowdWarden::Check); }

  std::vector<Handle<NPC01>> flagWavers;

 private:
  void Check() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const float distance = Distance(camera->GetNode().Position(), GetNode().Position());
    crowd->SetActive(distance < kAwakeDistance);
    if (distance > kFlagWavingDistance) return;
    for (const Handle<NPC01>& waver : flagWavers) waver->Cheer();
    flagWavers.clear();
  }

  Handle<Node> crowd;
};

}  // namespace

void AddCrowds(Node& course, const CoursePlan& plan, const Landscape& land) {
  const Trail& trail = plan.trail;
  Random random(plan.crowds.size());
  int kind = 0;
  for (const Crowd& crowd : plan.crowds) {
    Node& stand = course.AddChild("Crowd", trail.Point(crowd.station));
    Node& people = stand.AddChild("Spectators");
    auto& warden = stand.Add<CrowdWarden>(people);
    Node& trigger =
        AddTrailTrigger(course, "CheerPoint", trail, std::max(crowd.station - kCheerLead, plan.start + 1.5f));
    auto& cheerPoint = trigger.Add<NPCCheerPoint>();
    course.Get<CourseMapInfo>()->onGameStart.Connect(cheerPoint, [&trigger] { trigger.SetActive(true); });

    for (int i = 0; i < crowd.count; ++i) {
      const float station = crowd.station + (i - crowd.count / 2.0f + random.Range(-0.25f, 0.25f)) * kShoulderRoom;
      const float lateral = crowd.side * (trail.HalfWidth(station) + (i % 2 ? 1.9f : 2.5f) + random.Range(0.f, 0.5f));
      Node& person = people.AddChild("Spectator");
      person.SetPosition(GroundBeside(trail, land, station, lateral));
      // Half turned to where the riders come from.
      person.SetRotation(trail.LevelFacing(station) * AngleAxis(-crowd.side * random.Range(95.f, 140.f), kUp));
      kind = (kind + random.Range(1, 3)) % kSpectatorKinds;
      NPC& npc = AddSpectator(person, kind + 1, random);
      cheerPoint.cheerNpcList.emplace_back(npc);
      if (auto* waver = dynamic_cast<NPC01*>(&npc)) warden.flagWavers.emplace_back(waver);
    }
  }
}

}  // namespace content
