// The game service that ships. It keeps everything in one folder: "game_service" in the app's storage, or the one named
// by the setting game_service.folder, which may be synced between machines. Its two views are drawn by whoever listens.
// While the app's storage is left alone, what changes is kept in memory until the run ends.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/platform/app_storage.h"
#include "engine/platform/game_service.h"

namespace engine {

class LocalGameService : public GameService {
 public:
  LocalGameService();

  void SignIn() override;
  bool IsSignedIn() const override { return signedIn; }
  void ReportAchievement(const std::string& id, int percent) override;
  void ReportScore(const std::string& board, std::int64_t score) override;
  void ShowAchievements() override { onShowAchievements.Emit(); }
  void ShowLeaderboard(const std::string& board, TimeScope scope) override { onShowLeaderboard.Emit(board, scope); }
  void SetCloudText(const std::string& key, std::string text) override { unsent[key] = std::move(text); }
  std::string GetCloudText(const std::string& key) const override;
  void Synchronize(std::function<void(bool success)> done = nullptr) override;

  int AchievementPercent(const std::string& id) const;
  // A week is the last seven days.
  std::optional<std::int64_t> BestScore(const std::string& board, TimeScope scope) const;

  Signal<> onShowAchievements;
  Signal<const std::string& /*board*/, TimeScope> onShowLeaderboard;
  // While set, the folder is out of reach: sign-ins, reports and synchronisations fail.
  bool offline = false;

 private:
  // Lets `change` work on one of the folder's files, and keeps it if that returns true. False on any failure.
  bool Edit(const char* file, const std::function<bool(KeyValues&)>& change);
  std::optional<KeyValues> Read(const char* file) const;

  const AppStorage& storage;
  std::string folder;
  bool signedIn = false;
  KeyValues received, unsent;
  // The files as they are for this run, where it may not write them.
  std::map<std::string, KeyValues, std::less<>> held;
  // Like a remote service, this one answers a request in a later frame.
  std::vector<std::function<void()>> answers;
};

}  // namespace engine
