// Pages of help to leaf through.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"

namespace game {

class InfoPopup : public Component {
 public:
  void OnStart() override { To_Page(0); }
  void Prev() { To_Page(FocusPage - 1); }
  void Next() { To_Page(FocusPage + 1); }
  void Close() { GetNode().SetActive(false); }
  // Shows the page of FocusPage alone.
  void UpdatePanel() { To_Page(FocusPage); }

  std::vector<Handle<Node>> InfoPanel;
  int FocusPage = 0;

 private:
  void To_Page(int page) {
    const int count = static_cast<int>(InfoPanel.size());
    FocusPage = std::clamp(page, 0, count - 1);
    for (int i = 0; i < count; ++i) InfoPanel[i]->SetActive(i == FocusPage);
  }
};

}  // namespace game
