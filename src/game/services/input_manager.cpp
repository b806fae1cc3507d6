/*
 * Polls the back key in each update and runs one action: the overlay's while its owner lives,
 * otherwise the one set by Init_ESCAction. A dead owner silences its action, because the handle is
 * tested before the call.
 */
#include "game/services/input_manager.h"

#include "engine/platform/ad_service.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace game::Vorlane {
namespace {

// A key that stays down repeats at this pace.
constexpr float kClickDelaySeconds = 0.5f;

}  // namespace

InputManager& InputManager::Instance() {
  Handle<InputManager>& instance = InstanceSlot<InputManager>();
  if (!instance) {
    Node& node = CreateNode("InputManager");
    node.KeepAcrossScenes();
    instance = node.Add<InputManager>();
  }
  return *instance;
}

void InputManager::Init_ESCAction(const Tracked& owner, std::function<void()> action) {
  escClickAction = {owner, std::move(action)};
}

bool InputManager::Check_IsCovered() const { return overlay.owner || AdService::Current().IsShowing(); }

void InputManager::OnUpdate() {
  const Input& input = RunWide<Input>();
  if (!input.IsHeld(Key::Back) && !input.WasPressed(Key::Back)) return;
  if (!clickDelay.IsOver()) return;
  // The wait starts before the test for an advertisement. A press under one therefore runs
  // nothing, yet still holds back the game's own action for half a second.
  clickDelay = RealSeconds(kClickDelaySeconds);
  if (AdService::Current().IsShowing()) return;
  // A copy, because most actions register their successor.
  const Action action = overlay.owner ? overlay : escClickAction;
  if (action.owner && action.call) action.call();
}

}  // namespace game::Vorlane
