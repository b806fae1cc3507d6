/*
 * Runs state machines that choose, time and blend animation clips. Each frame Step advances all
 * shown animators and then poses those that pose every frame. Advance moves time, raises events,
 * calls behaviours and tries transitions; Pose turns the outcome into weighted clip samples for
 * the Poser. A change of state is first stored in `requested`, and EnterRequested later puts it at
 * the back of `playing`, where the last entry is the current state and earlier ones are fading
 * out. `states` holds the clips and behaviours of `machine.states` under the same indexes.
 */
#include "engine/animation/animator.h"

#include "engine/animation/internal/poser.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Also sizes the sample array in Pose, which needs two clips for each state.
constexpr std::size_t kMaxOverlappingStates = 4;
// Behaviours that keep sending the machine on get this many changes of state in one frame.
constexpr int kMaxEntriesPerFrame = 8;
// Keeps rounding from making a state one frame longer than its clip.
constexpr double kTimeSlack = 1e-6;

using Test = Transition::Condition::Test;

// Trigger and True read alike here. They differ in TryTransition, which resets a trigger once it
// is used.
bool Holds(const Transition::Condition& condition, float value) {
  switch (condition.test) {
    case Test::Trigger:
    case Test::True: return value != 0;
    case Test::False: return value == 0;
    case Test::Above: return value > condition.value;
    case Test::Below: return value < condition.value;
    case Test::Equal: return value == condition.value;
  }
  return false;
}

// Normalized time counts passes through the clip. At 2.25 a looping clip 2 seconds long is read at
// 0.5 seconds; one that does not loop gets 4.5, past its end.
float ClipTime(const Clip& clip, double normalizedTime) {
  const double pass = clip.loops ? normalizedTime - std::floor(normalizedTime) : normalizedTime;
  return static_cast<float>(pass) * clip.length;
}

}  // namespace

// The run's animators, in the order they were first shown.
class Animators : public Tracked {
 public:
  Animators() { Run::Current().On(Phase::Animation).Connect(*this, &Animators::Step); }

  void Step() {
    // Dead handles are removed here, before the walks, because erasing during one would shift the
    // indexes it counts on.
    std::erase_if(all, [](const Handle<Animator>& animator) { return !animator; });
    // All animators advance before the first one poses, so that a state requested from another
    // animator's callback still counts in this frame's poses.
    ForEachShown([](Animator& animator) { animator.Advance(DeltaTime() * animator.speed); });
    ForEachShown([](Animator& animator) {
      if (animator.posing == Posing::EveryFrame) animator.Pose();
    });
  }

  // Callbacks may add animators meanwhile.
  void ForEachShown(void (*visit)(Animator&)) {
    // Goes by index and reads the size anew each time, since an added animator may move the
    // vector's storage. One added during the walk is visited in the same walk if it is shown.
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i] && all[i]->IsShown()) visit(*all[i]);
    }
  }

  std::vector<Handle<Animator>> all;
};

void PoseAnimators() {
  // Covers animators that do not pose every frame as well. Those whose pose is still fresh return
  // at once.
  RunWide<Animators>().ForEachShown([](Animator& animator) { animator.Pose(); });
}

Animator::Animator(StateMachine machine, Posing posing) : posing(posing) { SetMachine(std::move(machine)); }

Animator::~Animator() = default;

void Animator::SetMachine(StateMachine value) {
  machine = std::move(value);
  states.clear();
  parameters.clear();
  playing.clear();
  playing.reserve(kMaxOverlappingStates);
  requested = machine.states.empty() ? std::nullopt : std::optional(Playback());
  isBound = false;
  poseIsStale = true;

  // Every parameter a machine mentions has to be entered here, because SetFloat ignores names it
  // does not find.
  const auto declare = [this](const std::deque<Transition>& transitions) {
    for (const Transition& transition : transitions) {
      if (!HasState(transition.target)) LogError("a transition leads to the missing state \"{}\"", transition.target);
      for (const auto& condition : transition.conditions) parameters.try_emplace(condition.parameter, 0);
    }
  };
  declare(machine.fromAny);
  for (const AnimationState& state : machine.states) {
    declare(state.transitions);
    if (!state.blendParameter.empty()) parameters.try_emplace(state.blendParameter, 0);
    // Starts at 1, since a pace of 0 would hold the state's time still. It is assigned outright,
    // to replace a 0 that a condition on the same parameter may have left.
    if (!state.speedParameter.empty()) parameters[state.speedParameter] = 1;
    StateData& data = states.emplace_back();
    // A clip that is not found keeps its place as null, so that the clips stay in step with the
    // blend points.
    for (const auto& point : state.clips) data.clips.push_back(FindClip(point.clip));
    for (const auto& make : state.behaviours) data.behaviours.push_back(make());
  }
  // Comes last, so that the machine's own start values win over the defaults above.
  for (const auto& [name, start] : machine.parameters) parameters[name] = start;
}

void Animator::OnShow() {
  BindClips();
  // An animator is listed once, however often it is hidden and shown again.
  if (!std::exchange(isListed, true)) RunWide<Animators>().all.push_back(this);
}

// The pose that is left standing must not depend on whether the last frame was drawn.
void Animator::OnHide() {
  if (!IsEnabled() && !playing.empty()) Pose();
}

void Animator::BindClips() {
  // The poser is kept when the machine changes; SetMachine clears isBound, so that just the new
  // clips are bound.
  if (!poser) poser = std::make_unique<Poser>(GetNode(), !sharesClips);
  if (std::exchange(isBound, true)) return;
  for (const StateData& state : states) {
    for (const Clip* clip : state.clips) {
      if (clip) poser->Bind(*clip);
    }
  }
}

void Animator::SetFloat(std::string_view name, float value) {
  const auto found = parameters.find(name);
  // Infinity and NaN are refused: as a pace they would be added into the playback's time and stay
  // there.
  if (found != parameters.end() && std::isfinite(value)) found->second = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::SetExtraRotation(std::string_view bone, Vec3 euler) {
  BindClips();
  poser->SetExtra(bone, ChannelKind::Rotation, euler);
  poseIsStale = true;
}

void Animator::SetExtraOffset(std::string_view bone, Vec3 offset) {
  BindClips();
  poser->SetExtra(bone, ChannelKind::Position, offset);
  poseIsStale = true;
}

int Animator::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < machine.states.size(); ++i) {
    if (machine.states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
  const int index = StateIndex(state);
  if (index < 0) return LogError("missing animation state \"{}\" of \"{}\"", state, GetNode().name);
  // Takes effect at the next EnterRequested, though State reports it from now on. A second call
  // before then replaces the first.
  requested = Playback{index, seconds, normalizedTime};
  poseIsStale = true;
}

Animator::Mixture Animator::MixtureOf(int state) const {
  const auto& points = machine.states[state].clips;
  const auto& clips = states[state].clips;
  if (points.size() < 2) return {points.empty() ? nullptr : clips[0]};
  const float value = GetFloat(machine.states[state].blendParameter);
  // Finds the two neighbouring points around the value, which must be in ascending order. With
  // points at 0, 2 and 5 and a value of 3, upper ends at 2 and the share of the second clip is a
  // third.
  std::size_t upper = 1;
  while (upper + 1 < points.size() && points[upper].value < value) ++upper;
  return {clips[upper - 1], clips[upper], InverseLerp(points[upper - 1].value, points[upper].value, value)};
}

// The seconds one pass takes. Clips of 1 and 2 seconds, blended half and half at speed 2, give
// 0.75. A missing clip counts as 1 second, and a fixed length leaves the speed out.
float Animator::LengthOf(int state) const {
  const AnimationState& described = machine.states[state];
  if (described.fixedLength > 0) return described.fixedLength;
  const auto [first, second, share] = MixtureOf(state);
  return Mix(first ? first->length : 1, second ? second->length : 1, share) / described.speed;
}

StateInfo Animator::InfoOf(const Playback& playback) const {
  const AnimationState& state = machine.states[playback.state];
  return {state.name, state.tag, LengthOf(playback.state), static_cast<float>(playback.time)};
}

StateInfo Animator::State() const {
  return requested ? InfoOf(*requested) : playing.empty() ? StateInfo() : InfoOf(playing.back());
}

void Animator::Advance(float seconds) {
  poseIsStale = true;
  // A frame that begins with a request enters it and lets no time pass, so the new state is first
  // seen at its start time.
  if (!requested && !playing.empty()) {
    const double before = playing.back().time;
    for (Playback& playback : playing) {
      const std::string& pace = machine.states[playback.state].speedParameter;
      // Time is kept in passes and not in seconds, so a blend that alters the length does not make
      // the clips jump.
      playback.time += static_cast<double>(seconds) * (pace.empty() ? 1 : GetFloat(pace)) / LengthOf(playback.state);
      playback.age += seconds;
    }
    // Once the newest state has fully faded in, those before it have no weight left.
    if (playing.back().age >= playing.back().fadeSeconds) playing.erase(playing.begin(), playing.end() - 1);
    RaiseEvents(playing.back().state, before, playing.back().time);
    Notify(&StateBehaviour::OnUpdate);
  } else {
    EnterRequested();
  }
  // The callbacks above may have requested a state or hidden the animator. Their request goes
  // before any transition.
  if (!requested && !playing.empty() && IsShown()) {
    const auto takeFirst = [this](const std::deque<Transition>& transitions, bool fromAny) {
      // Must stop at the first success, because TryTransition changes things: it uses up triggers
      // and sets the request.
      return std::any_of(transitions.begin(), transitions.end(),
                         [&](const Transition& transition) { return TryTransition(transition, fromAny); });
    };
    if (!takeFirst(machine.fromAny, true)) takeFirst(machine.states[playing.back().state].transitions, false);
  }
  EnterRequested();
}

void Animator::RaiseEvents(int state, double from, double to) {
  const Mixture mixture = MixtureOf(state);
  // In a blend just the heavier clip raises its events, so that two similar clips do not both
  // sound the same step.
  const Clip* clip = mixture.secondShare > 0.5f ? mixture.second : mixture.first;
  const auto raise = [&](const ClipEvent& event, double at) {
    // An event at the very end must come before a transition that waits for that end.
    if (at > 0) at -= kTimeSlack;
    // Moves the event to its first pass not before `from`. For an event at 0.25 and a step from
    // 1.9 to 2.3, it lands just under 2.25 and is raised once. The range leaves out `to`, where
    // the next step begins.
    if (clip && clip->loops) at += std::max(0.0, std::ceil(from - at));
    for (; at >= from && at < to; at += 1) {
      onEvent.Emit(event.name);
      if (!clip || !clip->loops) break;
    }
  };
  if (clip) {
    for (const ClipEvent& event : clip->events) raise(event, event.time / clip->length);
  }
  for (const ClipEvent& event : machine.states[state].events) raise(event, event.time);
}

bool Animator::TryTransition(const Transition& transition, bool fromAny) {
  // With neither conditions nor an exit time, a transition waits for the end of the state instead
  // of firing at once.
  const float exitTime = transition.conditions.empty() && transition.exitTime == 0 ? 1 : transition.exitTime;
  if (exitTime > 0 && playing.back().time <= exitTime - kTimeSlack) return false;
  bool triggered = false;
  for (const auto& condition : transition.conditions) {
    if (!Holds(condition, GetFloat(condition.parameter))) return false;
    triggered |= condition.test == Test::Trigger;
  }
  const int target = StateIndex(transition.target);
  // Without a trigger, a condition that stays true would restart the current state from "any"
  // again and again. A trigger is used up, so it may restart it.
  if (target < 0 || (fromAny && !triggered && target == playing.back().state)) return false;
  // Triggers are reset only after every check has passed, so a refused transition leaves them set
  // for another.
  for (const auto& condition : transition.conditions) {
    if (condition.test == Test::Trigger) ResetTrigger(condition.parameter);
  }
  requested = Playback{target, transition.fadeSeconds};
  return true;
}

void Animator::EnterRequested() {
  for (int i = 0; i < kMaxEntriesPerFrame && requested; ++i) {
    // The request is taken out before the hooks run, so that one made by OnExit or OnEnter is kept
    // and handled in the next round.
    const Playback next = *std::exchange(requested, std::nullopt);
    if (!playing.empty()) Notify(&StateBehaviour::OnExit);
    if (next.fadeSeconds <= 0) playing.clear();
    // Drops the oldest state, which keeps Pose within its array.
    if (playing.size() == kMaxOverlappingStates) playing.erase(playing.begin());
    playing.push_back(next);
    poseIsStale = true;
    Notify(&StateBehaviour::OnEnter);
  }
}

void Animator::Notify(void (StateBehaviour::*hook)(Animator&, const StateInfo&)) {
  // A copy, so that every behaviour is told of the same playback even if a hook changes the list.
  const Playback current = playing.back();
  for (const auto& behaviour : states[current.state].behaviours) ((*behaviour).*hook)(*this, InfoOf(current));
}

void Animator::Pose() {
  if (!std::exchange(poseIsStale, false)) return;
  BindClips();
  std::array<Poser::Sample, 2 * kMaxOverlappingStates> samples;
  std::size_t count = 0;
  const auto add = [&](const Playback& playback, float weight) {
    const auto [first, second, share] = MixtureOf(playback.state);
    for (const auto& [clip, part] : {std::pair(first, 1 - share), std::pair(second, share)}) {
      if (clip && weight * part > 0) samples[count++] = {clip, ClipTime(*clip, playback.time), weight * part};
    }
  };
  // A first state or a cut without a fade is posed as if already entered, so the old pose is not
  // shown once more.
  if (requested && (playing.empty() || requested->fadeSeconds <= 0)) {
    add(*requested, 1);
  } else {
    // Goes from the newest state to the oldest; each takes its faded part of what is left, and the
    // oldest takes the rest, so the weights add up to 1. Three states with the newer two halfway
    // through their fades get 0.5, 0.25 and 0.25.
    float left = 1;
    for (std::size_t i = playing.size(); i-- > 0;) {
      const float weight = i == 0 ? left : left * SmoothStep(0, playing[i].fadeSeconds, playing[i].age);
      add(playing[i], weight);
      left -= weight;
    }
  }
  poser->Apply({samples.data(), count});
}

}  // namespace engine
