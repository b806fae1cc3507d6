// An early wrapper for cloud saves: it keeps one text and a busy flag, and sends nothing anywhere. The backup that the
// game uses is SaveStore's.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace game {

class PlayCloudDataManager : public Component {
 public:
  // Found in the scenes, or else made.
  static PlayCloudDataManager& Instance();
  static bool isAuthenticated();

  // Both need a signed-in player.
  void SaveToCloud(std::string data);
  // `loaded` is called with loadedData once somebody clears isProcessing.
  void LoadFromCloud(std::function<void(const std::string&)> loaded);
  void ProcessCloudData(std::string_view bytes);
  // A desktop has no toasts, so the message goes to the log.
  static void ShowToast(std::string_view message);

  bool isProcessing = false;
  std::string loadedData;

 private:
  Routine Progress_Load(std::function<void(const std::string&)> loaded);
};

}  // namespace game
