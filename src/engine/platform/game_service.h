// What the game needs of a game service: a signed-in player, achievements, leaderboards and texts in the cloud.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/signal.h"

namespace engine {

enum class TimeScope { Week, AllTime };

struct SignInStatus {
  bool signedIn = false;
  std::string player;
  std::string error;
};

class GameService : public Tracked {
 public:
  // The one that the run was provided with, else the local one.
  static GameService& Current();
  virtual ~GameService() = default;

  virtual void SignIn() = 0;
  virtual bool IsSignedIn() const = 0;
  Signal<const SignInStatus&> onSignInChanged;

  virtual void ReportAchievement(const std::string& id, int percent) = 0;
  // Scores are times: the lower, the better.
  virtual void ReportScore(const std::string& board, std::int64_t score) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard(const std::string& board, TimeScope scope) = 0;

  // Both work on the device's copy of the cloud. An absent text is empty.
  virtual void SetCloudText(const std::string& key, std::string text) = 0;
  virtual std::string GetCloudText(const std::string& key) const = 0;
  // Sends what was set. Once `done` hears of success, the copy also holds what other devices have sent.
  virtual void Synchronize(std::function<void(bool success)> done = nullptr) = 0;
};

}  // namespace engine
