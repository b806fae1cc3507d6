/*
 * Runs two ad units through one cycle: load, show on request, load again once hidden, and wait
 * before another try when a load fails. OnCreate only sets the ids and connects the handlers; Init
 * starts the service, and nothing loads until OnServiceStarted sets isLoadedAds. Answers come back
 * through OnAdEvent, which finds the unit by its id. A reward moves from `promised` into the
 * delayed payOut task and leaves through OnRewarded.
 */
#include "game/services/ads_helper.h"

#include <algorithm>

#include "engine/platform/settings.h"
#include "game/player/item_db.h"
#include "game/services/kept_service.h"

namespace game {
namespace {

constexpr float kRewardDelaySeconds = 1;
// Failed loads are retried after 2, 4, 8, ... and at most 2^6 seconds.
constexpr int kMaxRetryDoublings = 6;

}  // namespace

void AdsHelper::OnCreate() {
  // A second instance must leave before the connections below, or each event and each finished
  // race would be handled twice.
  if (!KeepAsOnlyInstance(*this)) return;
  interstitial.id = Setting("ads.interstitial_unit");
  rewarded.id = Setting("ads.rewarded_unit");
  AdService::Current().onStarted.Connect(*this, &AdsHelper::OnServiceStarted);
  AdService::Current().onEvent.Connect(*this, &AdsHelper::OnAdEvent);
  PlayerEvents::Get().raceFinished.Connect(*this, &AdsHelper::ShowInterstitialAD);
}

void AdsHelper::Init() {
  isLoadedAds = interstitialDue = false;
  interstitial.failedLoads = rewarded.failedLoads = 0;
  AdService::Current().Start(Setting("ads.key"));
}

void AdsHelper::OnServiceStarted() {
  isLoadedAds = true;
  Progress_Load(interstitial);
  Progress_Load(rewarded);
}

void AdsHelper::Progress_Load(Unit& unit) {
  Stop(unit.retry);
  if (isLoadedAds) AdService::Current().Load(unit.kind, unit.id);
}

bool AdsHelper::Check_Ready(Unit& unit) {
  if (AdService::Current().IsReady(unit.id)) return true;
  if (!unit.retry) Progress_Load(unit);
  return false;
}

void AdsHelper::ShowInterstitialAD() {
  if (!isLoadedAds) return;
  if (!interstitialDue) {
    // The first finished race only sets the flag and the second shows the video. If none is ready
    // then, the flag stays set and the third race tries again.
    interstitialDue = true;
  } else if (Check_Ready(interstitial)) {
    interstitialDue = false;
    AdService::Current().Show(interstitial.id);
  }
}

void AdsHelper::ShowRewardedAd(AdReward reward) {
  if (!isLoadedAds || !Check_Ready(rewarded)) return;
  promised = reward;
  AdService::Current().Show(rewarded.id);
  if (CharacterDB* rider = ItemDB::Get_CharacterDB()) rider->Add_StatisticsValue(E_STATISTICS_KEY::KEY_SHOW_AD, 1);
}

void AdsHelper::OnAdEvent(AdEvent event, const std::string& unitId) {
  if (unitId != interstitial.id && unitId != rewarded.id) return;
  Unit& unit = unitId == rewarded.id ? rewarded : interstitial;
  switch (event) {
    case AdEvent::Loaded: unit.failedLoads = 0; break;
    case AdEvent::LoadFailed:
      unit.failedLoads = std::min(unit.failedLoads + 1, kMaxRetryDoublings);
      Stop(unit.retry);
      // The counter has already been raised, so the first failure waits 1 << 1 = 2 seconds, and
      // the sixth and later ones 1 << 6 = 64.
      unit.retry = CallAfter(static_cast<float>(1 << unit.failedLoads), [this, &unit] { Progress_Load(unit); });
      break;
    case AdEvent::Hidden:
    case AdEvent::DisplayFailed: Progress_Load(unit); break;
    case AdEvent::RewardEarned:
      if (unit.kind != AdKind::Rewarded || !promised) break;
      payOut = CallAfter(kRewardDelaySeconds, [reward = *promised] { OnRewarded().Emit(reward); });
      // The task holds its own copy of the reward, so clearing here loses nothing and keeps a
      // repeated event from paying twice.
      promised.reset();
      break;
    case AdEvent::Displayed: break;
  }
}

}  // namespace game
