/*
 * Ties the run-long services to the screens that they bring up. RegisterServiceScreens registers a
 * template for each screen and connects the matching signal; when the signal is raised, BringUp
 * instantiates the template by its path and a Build function fills the new node. The save notices
 * all come from one table, so a further notice needs only a row there. The screens are kept across
 * scenes, which leaves it to each of them to destroy its own node.
 */
#include "content/screens/services.h"

#include "content/screens/services/overlays.h"
#include "engine/platform/house_ads.h"
#include "engine/platform/local_game_service.h"
#include "engine/scene/scenes.h"
#include "game/player/save/failure_words.h"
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

constexpr int kNoPermissionText = 60001090, kSystemSaysText = 60001091;

theme::Words NamingTheFolder(int textId) { return {textId, SaveStore::Get().Folder()}; }
// A failed save says what the player can do about it, or else what the system said, and where.
theme::Words NamingTheCause(int noSpaceText) {
  const SaveStore& saves = SaveStore::Get();
  // The text id from the table serves as the one for a full disk. DescribeFailure gets it along
  // with the two others, and returns the id that fits the failure together with the values for its
  // text.
  auto [textId, values] =
      DescribeFailure(saves.Failure(), saves.Folder(), {noSpaceText, kNoPermissionText, kSystemSaysText});
  return {textId, std::move(values)};
}

struct NoticeLook {
  SaveNotice notice;
  const char* path;
  int textId;
  Color color;
  // Fills in what the text needs beyond its id.
  theme::Words (*words)(int textId) = nullptr;
  // It is true no longer once a save goes through.
  bool goesWhenSaved = false;
};
// The lambdas in RegisterServiceScreens hold references to these rows, so the table needs static
// storage.
constexpr NoticeLook kNotices[] = {
    {SaveNotice::SaveFailed, "Services/SaveFailed", 60001057, theme::kRed, NamingTheCause, true},
    {SaveNotice::Repaired, "Services/SaveRepaired", 60001058, theme::kAmber},
    {SaveNotice::LostAccount, "Services/SaveLostAccount", 60001086, theme::kRed},
    {SaveNotice::LostRiderList, "Services/SaveLostRiderList", 60001087, theme::kRed},
    {SaveNotice::LostRiders, "Services/SaveLostRiders", 60001088, theme::kRed},
    {SaveNotice::ChangedOutside, "Services/SaveChangedOutside", 60010020, theme::kAmber, NamingTheFolder},
    {SaveNotice::Unreadable, "Services/SaveUnreadable", 60001089, theme::kRed, NamingTheFolder}};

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
  // The signal's arguments are dropped, since the view lists every board anyway.
  RunWide<LocalGameService>().onShowLeaderboard.Connect(run, [](auto&&...) { BringUp(kLeaderboard); });

  for (const NoticeLook& look : kNotices) {
    RegisterTemplate(look.path, [&look](Node& node) {
      // The words are made when the banner is built, not at registration, so they name the folder
      // and the failure of that moment. A row without a words function shows its plain text.
      BuildSaveNotice(node, look.words ? look.words(look.textId) : look.textId, look.color,
                      look.goesWhenSaved ? &SaveStore::Get().onSavedAgain : nullptr);
    });
    // Each row listens for itself and answers to its own notice alone. As no two rows share a
    // notice, one notice brings up at most one banner.
    SaveStore::Get().onNotice.Connect(run, [&look](SaveNotice notice) {
      if (notice == look.notice) BringUp(look.path);
    });
  }
}

}  // namespace content
