#include "content/houses/figure.h"

#include <fmt/core.h>

#include "content/houses/duvet.h"
#include "content/houses/kit/furniture.h"
#include "content/houses/marie/finery.h"
#include "content/houses/rudoz/rudoz_rooms.h"
#include "content/models/people/physique.h"
#include "content/models/rider_model.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/walking_controller.h"
#include "engine/render/blob_shadow.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "game/home/riders/characters.h"
#include "game/home/riders/task_states.h"

namespace content {
namespace {

using enum KEY_ANIM_LIST;

constexpr float kTaskFade = 0.3f;

// The rules put the rider on a spot, and turn it, from one frame to the next. This lets the body hop after.
class SoftPlacement : public Component {
 public:
  explicit SoftPlacement(Animator& animator) : animator(animator) {}

  void OnStart() override { Remember(); }

  void OnLateUpdate() override {
    const Node& node = GetNode();
    const Vec3 jump = node.LocalPosition() - position;
    // A change of room starts in the middle of the house, out of sight.
    if (Length(node.LocalPosition()) < kHall) {
      lag = Vec3(0);
      yawLag = 0;
    } else {
      yawLag = DeltaAngle(0, yawLag + yaw - node.LocalEuler().y);
      if (Length(jump) > kLongestStep) {
        lag = lag * Remaining() - jump;
        age = 0;
      }
    }
    Remember();
    age += DeltaTime();
    yawLag *= std::exp(-kTurnRate * DeltaTime());
    const Vec3 hop = kUp * (kHopHeight * Length(lag) * std::sin(kPi * Remaining()));
    animator.SetExtraOffset("Root", Inverse(node.LocalRotation()) * (lag * Remaining()) + hop);
    animator.SetExtraRotation("Root", {0, yawLag, 0});
  }

 private:
  static constexpr float kHall = 0.5f, kLongestStep = 0.1f, kTurnRate = 14, kHopHeight = 0.15f;

  float Remaining() const { return 1 - SmoothStep(0, kTaskFade, age); }
  void Remember() {
    position = GetNode().LocalPosition();
    yaw = GetNode().LocalEuler().y;
  }

  Animator& animator;
  Vec3 position{0}, lag{0};
  float yaw = 0, yawLag = 0, age = 0;
};

StateMachine FigureMachine(const Choreography& rider) {
  const std::string standing = KeyEnum::GetKeyValue(KEY_HOME_IDLE), walking = KeyEnum::GetKeyValue(KEY_HOME_MOVE);
  const auto ownOrShared = [&rider](const std::string& clip) {
    const std::string own = fmt::format("{}_{}", rider.code, clip);
    return HasClip(own) ? own : clip;
  };
  StateMachine machine;
  machine.Add(standing, ownOrShared(standing));
  machine.Add(walking, ownOrShared(walking)).With<HomeMoveState>();
  // A walk that is over at once leaves two triggers set, and its own must be used up first.
  machine.FromAnyTo(walking).On(walking).Fade(0.2f);
  machine.FromAnyTo(standing).On(standing).Fade(0.25f);
  for (const TaskStaging& task : rider.tasks) {
    const TaskStates states = AddTaskStates(machine, rider, task);
    states.task.Tag(Get_RoomTag(task.room)).With<AnimationStateManager>();
    if (task.anim == KEY_MA_HOME_PEDICURE) {
      states.finish.With<PedicureStateFinish>();
    } else if (task.anim == KEY_ST_OFFICE_APPROVE) {
      states.finish.With<RudozOfficeStateFinish>();
    } else {
      states.finish.With<TaskStateFinish>(task.room);
    }
  }
  return machine;
}

template <class Character>
void RegisterFigure(KEY_OBJECT_LIST key, Person person) {
  RegisterTemplate(KeyEnum::GetKeyValue(key), [person](Node& node) {
    const Physique& body = PhysiqueOf(person);
    node.name = body.name;
    CharacterBase& rider = node.Add<Character>();
    Animator& animator = AddRider(node, body.bodyId, Mount::Foot, FigureMachine(rider.choreography));
    animator.sharesClips = true;
    node.Add<WalkingController>();
    node.Add<SoftPlacement>(animator);
    if (person == Person::Rudoz) AddDuvet(animator, "st_home_sleep_001", rudoz::kBlanket, rudoz::kBlanketStripe);
    if (person == Person::Marie) AddDuvet(animator, "ma_home_sleep_001", marie::kBlanket, marie::kBlanketStripe);

    BlobShadow& shadow = node.FindDescendant("Hips")->Add<BlobShadow>(Vec2(1));
    shadow.floor = &node.AddChild("ShadowFloor", {0, 0.04f, 0});
    shadow.strength = 0.45f;

    rider.effectDummy = &node.AddChild("EffectDummy");
    rider.effBipHead = &node.FindDescendant("Head")->AddChild("EffectHead", {0, 0.16f, 0});
    rider.effBipHandR = node.FindDescendant("HoldR");
    rider.effBipHandL = node.FindDescendant("HoldL");
    AudioSource& steps = node.Add<AudioSource>();
    steps.clip = "homeFootsteps";
    steps.loop = true;
    rider.walkingAudio = &steps;
  });
}

}  // namespace

TaskStates AddTaskStates(StateMachine& machine, const Choreography& rider, const TaskStaging& task) {
  const std::string name = rider.Get_StateName(task), finish = name + "_finish";
  const TaskStates states{machine.AddClip(name), machine.AddClip(finish)};
  machine.FromAnyTo(name).On(KeyEnum::GetKeyValue(task.anim)).Fade(kTaskFade);
  states.task.To(finish).On(KeyEnum::GetKeyValue(KEY_HOME_FINISH_IDLE)).AtEnd().Fade(kTaskFade);
  return states;
}

void RegisterFigures() {
  RegisterFigure<RudozCharacter>(KEY_OBJECT_LIST::KEY_HOME_RUDOZ_SETUP, Person::Rudoz);
  RegisterFigure<MarieCharacter>(KEY_OBJECT_LIST::KEY_HOME_MARIE_SETUP, Person::Marie);
  RegisterFigure<DevitoCharacter>(KEY_OBJECT_LIST::KEY_HOME_DEVITO_SETUP, Person::Devito);
}

}  // namespace content
