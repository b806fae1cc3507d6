// An effect that is made once, at the latest when it is first needed, and from then on only switched on and off.
#pragma once

#include "engine/scene/node.h"
#include "game/common/effect_mgr.h"

namespace game {

class KeptEffect {
 public:
  KeptEffect(EffectMgr::EFFECT_TYPE type) : type(type) {}

  // Makes it now, switched off.
  void Init(Node& parent) {
    Show(&parent);
    Hide();
  }
  void Show(Node* parent, bool on = true) {
    if (on && !effect) effect = EffectMgr::GetInstance().FireEffect(type, parent);
    if (effect) effect->GetNode().SetActive(on);
  }
  void Hide() { Show(nullptr, false); }

 private:
  EffectMgr::EFFECT_TYPE type;
  Handle<EffectObj> effect;
};

}  // namespace game
