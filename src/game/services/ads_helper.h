// Keeps one interstitial and one rewarded video loaded, decides when an interstitial is due, and announces the reward
// of a video that was watched. It sits on a node that is kept across scenes.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/ad_service.h"
#include "engine/scene/component.h"

namespace game {

enum class AdReward { Box, FlyBox, Refill, OpenBox, FreeRace };

class AdsHelper : public Component {
 public:
  // Null until a scene has placed one.
  static AdsHelper* Instance() { return InstanceSlot<AdsHelper>().Get(); }
  // Raised a second after a video was watched to its end. The home subscribes and pays; without it the reward is lost.
  static Signal<AdReward>& OnRewarded() { return RunWide<Signal<AdReward>>(); }

  void OnCreate() override;
  // Starts the service. Until it has answered, requests do nothing.
  void Init();

  // For each finished map race. At most every second one shows a video, and never the first of a run.
  void ShowInterstitialAD();
  // With no video ready, the player sees nothing and gets nothing.
  void ShowRewardedAd(AdReward reward);
  void ShowRewardADBox() { ShowRewardedAd(AdReward::Box); }
  void ShowRewardADFlyBox() { ShowRewardedAd(AdReward::FlyBox); }
  void ShowRewardADRefill() { ShowRewardedAd(AdReward::Refill); }
  void ShowRewardADOpenBox() { ShowRewardedAd(AdReward::OpenBox); }
  void ShowRewardADFreeRace() { ShowRewardedAd(AdReward::FreeRace); }
  // A video has been watched, and its reward is yet to be raised.
  bool Check_RewardIsDue() const { return static_cast<bool>(payOut); }

 private:
  struct Unit {
    AdKind kind;
    std::string id{};
    int failedLoads = 0;
    Handle<Task> retry{};
  };

  void OnServiceStarted();
  void OnAdEvent(AdEvent event, const std::string& unitId);
  void Progress_Load(Unit& unit);
  // Asks for a video when there is none, unless a retry is waiting.
  bool Check_Ready(Unit& unit);

  Unit interstitial{AdKind::Interstitial};
  Unit rewarded{AdKind::Rewarded};
  bool isLoadedAds = false;
  bool interstitialDue = false;
  // Of the video that was shown last, until it pays.
  std::optional<AdReward> promised;
  Handle<Task> payOut;
};

}  // namespace game
