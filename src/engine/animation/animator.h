// Runs a state machine on a node and moves the nodes below it by the clips of its states. See docs/animation.md.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/state_machine.h"
#include "engine/scene/component.h"

namespace engine {

class Poser;

// States, time and events advance every frame either way.
enum class Posing {
  EveryFrame,  // for what game rules or physics follow: a camera rig, a door
  WhenRead,    // for skeletons: the bones move only when a picture is drawn or Pose() is called
};

class Animator : public Component {
 public:
  explicit Animator(StateMachine machine = {}, Posing posing = Posing::EveryFrame);
  ~Animator() override;

  // Starts over with another machine, without any exit. Not from within one of this animator's callbacks.
  void SetMachine(StateMachine value);

  // A parameter that the machine does not know is ignored and reads as 0. A trigger stays set until a transition
  // uses it or it is reset.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name) const;

  // State() tells of the new state at once; the exit and the entry run with the next animation step. An unknown
  // state is logged.
  void Play(std::string_view state, float normalizedTime = 0) { CrossFade(state, 0, normalizedTime); }
  void CrossFade(std::string_view state, float seconds = kDefaultFadeSeconds, float normalizedTime = 0);
  bool HasState(std::string_view state) const { return StateIndex(state) >= 0; }
  // During a cross-fade, the state that is fading in.
  StateInfo State() const;
  bool IsIn(std::string_view state) const { return State().name == state; }

  // Calls `method` whenever a clip or state passes an event of that name.
  template <class Owner, class Base>
  void OnEvent(std::string name, Owner& owner, void (Base::*method)()) {
    onEvent.Connect(owner, [name = std::move(name), &owner, method](std::string_view event) {
      if (event == name) (owner.*method)();
    });
  }
  Signal<std::string_view> onEvent;

  // On top of the clips and before hands and feet reach, until changed: steering, spinning wheels, suspension.
  void SetExtraRotation(std::string_view bone, Vec3 euler);
  void SetExtraOffset(std::string_view bone, Vec3 offset);

  // Brings the bones up to date. Call it before reading where one is.
  void Pose();

  float speed = 1;
  Posing posing;
  // Set it before the first show when other animators play the same clips, as a person and the props do: each moves
  // the nodes it has, and says nothing of the rest.
  bool sharesClips = false;

  void OnShow() override;
  void OnHide() override;

 private:
  friend class Animators;

  struct StateData {
    std::vector<const Clip*> clips;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
  };
  struct Playback {
    int state = 0;
    float fadeSeconds = 0;
    double time = 0;
    float age = 0;
  };
  // The two clips that a state mixes just now; either may be null.
  struct Mixture {
    const Clip* first = nullptr;
    const Clip* second = nullptr;
    float secondShare = 0;
  };

  int StateIndex(std::string_view name) const;
  Mixture MixtureOf(int state) const;
  float LengthOf(int state) const;
  StateInfo InfoOf(const Playback& playback) const;
  void BindClips();
  void Advance(float seconds);
  void RaiseEvents(int state, double from, double to);
  bool TryTransition(const Transition& transition, bool fromAny);
  void EnterRequested();
  void Notify(void (StateBehaviour::*hook)(Animator&, const StateInfo&));

  StateMachine machine;
  std::vector<StateData> states;
  std::map<std::string, float, std::less<>> parameters;
  // The current state last, after those that are fading out.
  std::vector<Playback> playing;
  std::optional<Playback> requested;
  std::unique_ptr<Poser> poser;
  bool isBound = false;
  bool isListed = false;
  bool poseIsStale = true;
};

// Poses every shown animator. Drawing calls it before it reads any node.
void PoseAnimators();

}  // namespace engine
