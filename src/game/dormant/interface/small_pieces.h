// Small components that no scene places: popups that show one text, a box that flies by, a label's mark.
#pragma once

#include <array>

#include "engine/ui/label.h"
#include "engine/ui/world.h"
#include "game/common/base_scene.h"

namespace game {

class PopupBase : public Component, public PSKeyBase {
 public:
  // The dark backdrop.
  Handle<Node> mObjBlack;
  Handle<BaseScene> mParentScene;
};

class TextPopup : public Component {
 public:
  Handle<Label> popupLabel;

 protected:
  void To_Show(std::string_view text);
  void To_Hide() { GetNode().SetActive(false); }
};

class BuyPopup : public TextPopup {
 public:
  void ViewBuyPopupString(std::string_view text) { To_Show(text); }
  void CloseBuyPopup() { To_Hide(); }
};

class ConfirmPopup : public TextPopup {
 public:
  void ViewConfirmPopupString(std::string_view text) { To_Show(text); }
  void CloseConfirmPopup() { To_Hide(); }
};

class ErrorPopup : public TextPopup {
 public:
  void ViewErrorPopup(std::string_view text) { To_Show(text); }
  void ProgressCashPopup(std::string_view text) { To_Show(text); }
  void CloseErrorPopup() { To_Hide(); }
};

// Crosses the world from right to left along a fixed zigzag, and then hides itself.
class FlyBox : public Component {
 public:
  static constexpr std::array<Vec3, 6> waypoints{
      {{2, 0.5f, 0}, {1, 0.7f, 0}, {0.5f, 0.5f, 0}, {-1, 0.7f, 0}, {-2.5f, 0.5f, 0}, {-3, 0.7f, 0}}};

  // Distance a frame.
  float speed = 0.015f;

  void InitOBJ();
  void OnUpdate() override;

 private:
  std::size_t waypointIndex = 0;
};

// Sits on the spot of the world over which `myFollow` is to hang.
class GymLabelFollow : public Component {
 public:
  Handle<FollowTarget> myFollow;

  void OnStart() override;
};

}  // namespace game
