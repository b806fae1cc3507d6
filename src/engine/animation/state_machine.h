// The description of a state machine: states that play clips, and the transitions between them. An Animator runs it.
//
//   StateMachine machine;
//   machine.Add("Ride").Blend("Lean", {{-1, "lean_left"}, {0, "ride"}, {1, "lean_right"}}).To("Jump").If("Jump");
//   machine.Add("Jump", "jump").With<JumpState>().To("Ride").AtEnd().Fade(0.2f);
//   machine.FromAnyTo("Crash").On("CrashTrigger");
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

class Animator;

inline constexpr float kDefaultFadeSeconds = 0.15f;

struct StateInfo {
  std::string_view name;
  std::string_view tag;
  // Seconds for one pass, at the state's own speed.
  float length = 0;
  // 1 for each pass; it keeps growing, also when the clip does not loop.
  float normalizedTime = 0;
};

// Game code on a state. Each animator has its own object for each state, which lives as long as the animator.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnEnter(Animator&, const StateInfo&) {}
  // Each frame after the one of the entry.
  virtual void OnUpdate(Animator&, const StateInfo&) {}
  // Before the next state's OnEnter; not when the node is destroyed.
  virtual void OnExit(Animator&, const StateInfo&) {}
};

// It is taken when all its conditions hold. One with neither a condition nor an exit time waits for the state's end.
struct Transition {
  struct Condition {
    enum class Test { Trigger, True, False, Above, Below, Equal } test;
    std::string parameter;
    float value = 0;
  };

  Transition& On(std::string trigger) { return Require({Condition::Test::Trigger, std::move(trigger)}); }
  Transition& If(std::string flag) { return Require({Condition::Test::True, std::move(flag)}); }
  Transition& IfNot(std::string flag) { return Require({Condition::Test::False, std::move(flag)}); }
  Transition& IfAbove(std::string name, float v) { return Require({Condition::Test::Above, std::move(name), v}); }
  Transition& IfBelow(std::string name, float v) { return Require({Condition::Test::Below, std::move(name), v}); }
  Transition& IfEqual(std::string name, float v) { return Require({Condition::Test::Equal, std::move(name), v}); }
  // Not before the state has played this far.
  Transition& After(float normalizedTime);
  Transition& AtEnd() { return After(1); }
  Transition& Fade(float seconds);
  Transition& Require(Condition condition);

  std::string target;
  std::vector<Condition> conditions;
  float exitTime = 0;
  float fadeSeconds = kDefaultFadeSeconds;
};

struct AnimationState {
  struct BlendPoint {
    float value;
    std::string clip;
  };

  // Mixes the two clips on either side of the parameter's value, in step with each other. By rising value.
  AnimationState& Blend(std::string parameter, std::vector<BlendPoint> points);
  AnimationState& Tag(std::string value);
  AnimationState& Speed(float factor);
  // Multiplies the speed by a parameter, which starts at 1.
  AnimationState& SpeedBy(std::string parameter);
  // Stretches one pass to this many seconds.
  AnimationState& Lasting(float seconds);
  // An event besides those of the clip.
  AnimationState& Event(float normalizedTime, std::string event);
  template <class Behaviour, class... Args>
  AnimationState& With(Args... args) {
    behaviours.push_back([args...] { return std::make_unique<Behaviour>(args...); });
    return *this;
  }
  // Transitions are tried in the order they were added, after those from any state.
  Transition& To(std::string target);

  std::string name;
  std::string tag;
  std::vector<BlendPoint> clips;
  std::string blendParameter;
  std::string speedParameter;
  float speed = 1;
  float fixedLength = 0;
  std::vector<ClipEvent> events;
  std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;
  std::deque<Transition> transitions;
};

// Parameters exist by being used. Flags, numbers and triggers all start at 0.
struct StateMachine {
  // The first state is where the machine starts. A state without a clip shows the rest pose and lasts a second.
  AnimationState& Add(std::string name, std::string clip = {});
  // A state named after its clip.
  AnimationState& AddClip(const std::string& clip) { return Add(clip, clip); }
  // A state that was added before.
  AnimationState& operator[](std::string_view name);
  // Only a trigger lets such a transition restart the state that is playing.
  Transition& FromAnyTo(std::string target);
  // Gives a parameter another starting value, or declares one that only game code reads.
  void Parameter(std::string name, float value = 0) { parameters.emplace_back(std::move(name), value); }

  // A machine that just plays one clip.
  static StateMachine Playing(const std::string& clip);

  std::deque<AnimationState> states;
  std::deque<Transition> fromAny;
  std::vector<std::pair<std::string, float>> parameters;
};

}  // namespace engine
