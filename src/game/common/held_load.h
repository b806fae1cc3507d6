// A scene that loads in the background and waits to be let in.
#pragma once

#include "engine/scene/scenes.h"
#include "game/tables/scene_keys.h"

namespace game {

class HeldLoad {
 public:
  explicit HeldLoad(std::string scene) : load(LoadSceneAsync(std::move(scene))) { load->allowActivation = false; }
  explicit HeldLoad(KEY_SCENE_LIST scene) : HeldLoad(KeyEnum::GetKeyValue(scene)) {}

  float Progress() const { return load->progress; }
  bool IsReady() const { return load->progress >= SceneLoad::kHeldProgress; }
  void Activate() const { load->allowActivation = true; }
  // Lets it in with a second scene on top, both in one frame.
  void ActivateUnder(std::string scene) const { LoadScene(std::move(scene), LoadMode::OnTop); }

 private:
  std::shared_ptr<SceneLoad> load;
};

}  // namespace game
