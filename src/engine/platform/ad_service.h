// What the game needs of an advertising service. Answers come as events, on the main thread.
#pragma once

#include <string>

#include "engine/core/signal.h"

namespace engine {

enum class AdKind { Interstitial, Rewarded };
enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, RewardEarned, Hidden };

class AdService : public Tracked {
 public:
  // The one that the run was provided with, else the house advertisements.
  static AdService& Current();
  virtual ~AdService() = default;

  virtual void Start(const std::string& key) = 0;
  virtual void Load(AdKind kind, const std::string& unit) = 0;
  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Show(const std::string& unit) = 0;
  // While a video covers the screen, the back key is the video's.
  virtual bool IsShowing() const = 0;

  Signal<> onStarted;
  Signal<AdEvent, const std::string& /*unit*/> onEvent;
};

}  // namespace engine
