/*
 * Holds one text in memory for a signed-in player and passes it to a callback from a routine that
 * checks isProcessing once a frame.
 */
#include "game/dormant/utilities/play_cloud_data_manager.h"

#include "engine/core/log.h"
#include "engine/platform/game_service.h"
#include "engine/scene/scenes.h"

namespace game {

PlayCloudDataManager& PlayCloudDataManager::Instance() {
  auto& instance = InstanceSlot<PlayCloudDataManager>();
  // The search comes before the creation, so a component already placed in a scene is used instead
  // of a second one.
  if (!instance) instance = FindComponent<PlayCloudDataManager>();
  if (!instance) instance = CreateNode("PlayGameCloudData").Add<PlayCloudDataManager>();
  return *instance;
}

bool PlayCloudDataManager::isAuthenticated() { return GameService::Current().IsSignedIn(); }

void PlayCloudDataManager::SaveToCloud(std::string data) {
  if (!isAuthenticated()) return;
  loadedData = std::move(data);
  isProcessing = true;
}

void PlayCloudDataManager::LoadFromCloud(std::function<void(const std::string&)> loaded) {
  // A request made while signed out or busy is dropped, and its callback is not called.
  if (isAuthenticated() && !isProcessing) StartRoutine(Progress_Load(std::move(loaded)));
}

Routine PlayCloudDataManager::Progress_Load(std::function<void(const std::string&)> loaded) {
  isProcessing = true;
  LogInfo("Loading game progress from the cloud.");
  while (isProcessing) co_yield NextFrame();
  // The text is read after the wait, so the callback gets whatever loadedData holds by then.
  loaded(loadedData);
}

void PlayCloudDataManager::ProcessCloudData(std::string_view bytes) {
  // An empty answer keeps the earlier text.
  if (bytes.empty()) {
    LogInfo("No Data saved to the cloud");
  } else {
    loadedData = bytes;
  }
}

void PlayCloudDataManager::ShowToast(std::string_view message) { LogInfo("{}", message); }

}  // namespace game
