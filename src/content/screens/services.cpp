#include "content/screens/services.h"

#include "content/screens/services/overlays.h"
#include "engine/platform/house_ads.h"
#include "engine/platform/local_game_service.h"
#include "engine/scene/scenes.h"
#include "game/player/save/save_store.h"
#include "game/services/ads_helper.h"
#include "game/services/social_manager.h"
#include "game/services/sound_mgr.h"

namespace content {
namespace {

constexpr char kInterstitial[] = "Services/Interstitial";
constexpr char kRewardedVideo[] = "Services/RewardedVideo";
constexpr char kAchievements[] = "Services/AchievementsView";
constexpr char kLeaderboard[] = "Services/LeaderboardView";

struct NoticeLook {
  SaveNotice notice;
  const char* path;
  int textId;
  Color color;
  bool namesFolder = false;
};
constexpr NoticeLook kNotices[] = {
    {SaveNotice::SaveFailed, "Services/SaveFailed", 60001057, theme::kRed},
    {SaveNotice::Repaired, "Services/SaveRepaired", 60001058, theme::kAmber},
    {SaveNotice::LostAccount, "Services/SaveLostAccount", 60001086, theme::kRed},
    {SaveNotice::LostRiderList, "Services/SaveLostRiderList", 60001087, theme::kRed},
    {SaveNotice::LostRiders, "Services/SaveLostRiders", 60001088, theme::kRed},
    {SaveNotice::ChangedOutside, "Services/SaveChangedOutside", 60010020, theme::kAmber, true},
    {SaveNotice::Unreadable, "Services/SaveUnreadable", 60001089, theme::kRed, true},
    {SaveNotice::Undecodable, "Services/SaveUndecodable", 60010021, theme::kRed, true}};

void BringUp(const char* path) { Instantiate(path)->KeepAcrossScenes(); }

}  // namespace

void AddServices(Node& sceneRoot) {
  sceneRoot.AddChild("SoundMgr").Add<SoundMgr>();
  sceneRoot.AddChild("AdsHelper").Add<AdsHelper>();
  sceneRoot.AddChild("SocialManager").Add<SocialManager>();
}

void RegisterServiceScreens() {
  const Run& run = Run::Current();

  RegisterTemplate(kInterstitial, [](Node& node) { BuildHouseAd(node, AdKind::Interstitial); });
  RegisterTemplate(kRewardedVideo, [](Node& node) { BuildHouseAd(node, AdKind::Rewarded); });
  RunWide<HouseAds>().onPlay.Connect(
      run, [](AdKind kind) { BringUp(kind == AdKind::Rewarded ? kRewardedVideo : kInterstitial); });

  RegisterTemplate(kAchievements, BuildAchievementsView);
  RegisterTemplate(kLeaderboard, BuildLeaderboardView);
  RunWide<LocalGameService>().onShowAchievements.Connect(run, [] { BringUp(kAchievements); });
  RunWide<LocalGameService>().onShowLeaderboard.Connect(run, [](auto&&...) { BringUp(kLeaderboard); });

  for (const NoticeLook& look : kNotices) {
    RegisterTemplate(look.path, [&look](Node& node) {
      BuildSaveNotice(node, look.namesFolder ? theme::Words(look.textId, SaveStore::Get().Folder()) : look.textId,
                      look.color);
    });
    SaveStore::Get().onNotice.Connect(run, [&look](SaveNotice notice) {
      if (notice == look.notice) BringUp(look.path);
    });
  }
}

}  // namespace content
