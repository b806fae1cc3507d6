/*
 * Fills in the description of a state machine through chained calls. The setters return the object
 * they were called on, but To and FromAnyTo return the new transition, so whatever follows them in
 * a chain shapes that transition and no longer the state. States and transitions sit in deques,
 * where adding at the end leaves references to earlier elements valid.
 */
#include "engine/animation/state_machine.h"

#include "engine/core/log.h"

namespace engine {

Transition& Transition::After(float normalizedTime) {
  exitTime = normalizedTime;
  return *this;
}

Transition& Transition::Fade(float seconds) {
  fadeSeconds = seconds;
  return *this;
}

Transition& Transition::Require(Condition condition) {
  conditions.push_back(std::move(condition));
  return *this;
}

// Replaces the clip that was given to Add, if there was one.
AnimationState& AnimationState::Blend(std::string parameter, std::vector<BlendPoint> points) {
  blendParameter = std::move(parameter);
  clips = std::move(points);
  return *this;
}

AnimationState& AnimationState::Tag(std::string value) {
  tag = std::move(value);
  return *this;
}

AnimationState& AnimationState::Speed(float factor) {
  speed = factor;
  return *this;
}

AnimationState& AnimationState::SpeedBy(std::string parameter) {
  speedParameter = std::move(parameter);
  return *this;
}

AnimationState& AnimationState::Lasting(float seconds) {
  fixedLength = seconds;
  return *this;
}

AnimationState& AnimationState::Event(float normalizedTime, std::string event) {
  events.push_back({normalizedTime, std::move(event)});
  return *this;
}

Transition& AnimationState::To(std::string target) {
  return transitions.emplace_back(Transition{std::move(target), {}});
}

AnimationState& StateMachine::Add(std::string name, std::string clip) {
  AnimationState& state = states.emplace_back();
  state.name = std::move(name);
  // A single clip is stored as a blend point at 0; without a name the list stays empty.
  if (!clip.empty()) state.clips.push_back({0, std::move(clip)});
  return state;
}

AnimationState& StateMachine::operator[](std::string_view name) {
  for (AnimationState& state : states) {
    if (state.name == name) return state;
  }
  LogError("missing animation state \"{}\"", name);
  // The caller gets a usable state even for an unknown name. In an empty machine it becomes the
  // first, and so the starting one.
  return Add(std::string(name));
}

Transition& StateMachine::FromAnyTo(std::string target) {
  return fromAny.emplace_back(Transition{std::move(target), {}});
}

StateMachine StateMachine::Playing(const std::string& clip) {
  StateMachine machine;
  machine.AddClip(clip);
  return machine;
}

}  // namespace engine
