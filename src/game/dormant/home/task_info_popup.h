// Shows what a task costs in gold. No scene places it.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace game {

struct CharacterTaskData;

class TaskInfoPopup : public Component {
 public:
  void OnStart() override;
  void SetTaskInfoPopup(int taskID);
  void SetTaskInfoPopup(const CharacterTaskData& task);

  Handle<Node> frameBackMobile, actionBtnObj, cancelBtnObj;
  Handle<Sprite> costTypeImg;
  Handle<Label> costLabel;
};

}  // namespace game
