/*
 * Builds the profile popup: a column of five tabs on the left and, beside it, five pages that
 * share one place. The pages start hidden; a tab only calls a handler of ProfilePopup, which holds
 * the component of each page. AddHomeProfile also registers the popup with the home and adds the
 * cloud dialogs, while AddProfile alone works without a home.
 */
#include "content/screens/profile/profile_view.h"

#include "game/home/home_scene.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextOptions = 60001036, kTextRider = 60001040, kTextProfile = 60001060, kTextMail = 60001061;
constexpr int kTextAchievements = 60001062, kTextStatistics = 60001063;
constexpr float kTabWidth = 390, kTabHeight = 124, kMargin = 28;
// Tabs, page and three margins side by side make 390 + 1340 + 84 = 1814. The height adds the
// popup's header and two margins to the page.
constexpr Vec2 kSize{kTabWidth + kProfilePage.x + 3 * kMargin, kProfilePage.y + kPopupHeader + 2 * kMargin};

}  // namespace

ProfilePopup& AddProfile(Node& screen, HomeScene* home) {
  const Popup popup = AddPopup(screen, "ProfilePopup", kSize, kTextProfile);
  ProfilePopup& profile = popup.root.Add<ProfilePopup>();
  popup.OnClose(HANDLER(profile, Button_Close));

  // (390 - 1814) / 2 + 28 = -684, so the column starts one margin inside the popup's left edge.
  const float tabsX = (kTabWidth - kSize.x) / 2 + kMargin;
  const auto tabs = AddTabs(popup.body, {tabsX, kProfilePage.y / 2 + 6 - 2.5f * kTabHeight, kTabWidth, 5 * kTabHeight},
                            {{kTextRider, HANDLER(profile, Button_Info), "icon:account"},
                             {kTextMail, HANDLER(profile, Button_MailBox), "icon:email"},
                             {kTextAchievements, HANDLER(profile, Button_Achievement), "icon:trophy"},
                             {kTextStatistics, HANDLER(profile, Button_Statistics), "icon:chart-pie"},
                             {kTextOptions, HANDLER(profile, Button_Option), "icon:settings"}},
                            Axis::Vertical);
  constexpr Spot kMarker{kTabWidth / 2 - 16, kTabHeight / 2 - 18};
  // The indexes follow the list above: reordering the tabs would move the toggle and the two
  // markers to the wrong ones.
  profile.infoToggle = tabs[0];
  profile.newMail = Named("MailMarker", AddBadge(*tabs[1], kMarker));
  profile.newAchievement = Named("AchievementMarker", AddBadge(*tabs[2], kMarker));
  AddImage(popup.body, {tabsX, -318, 320, 170}, "CragfallLogo", kWhite.WithAlpha(0.9f));

  const auto addPage = [&](const char* name) -> Node& {
    // The middle at 209 puts the page's left edge at -461, one margin right of the tabs, which end
    // at -489.
    Node& page = Hidden(AddGroup(popup.body, name, {(kTabWidth + kMargin) / 2, 0}));
    SlideIn(page, {30, 0});
    return page;
  };
  profile.profileInfo = BuildInfoPage(addPage("Info"));
  profile.profileMailBox = BuildMailPage(addPage("MailBox"));
  profile.profileAchievement = BuildAchievementPage(addPage("Achievement"));
  profile.profileStatistics = BuildStatisticsPage(addPage("Statistics"));
  profile.profileOption = BuildOptionPage(screen, addPage("Option"), home);
  return profile;
}

void AddHomeProfile(Node& screen, HomeScene& home) {
  home.profilePopup = AddProfile(screen, &home);
  // Reads the member set just before, so the two lines must keep this order.
  home.Set_Popup(HomePopup::Profile, home.profilePopup->GetNode(), HANDLER(home.profilePopup, Button_Close));
  AddCloudPopups(screen, home);
}

}  // namespace content
