// The profile popup and its five pages, and the cloud popups that its options lead to.
#pragma once

#include "content/theme/theme.h"
#include "game/home/profile/profile_popup.h"

namespace game {
class HomeScene;
}

namespace content {

// Without a home the options offer no cloud backup.
ProfilePopup& AddProfile(Node& screen, HomeScene* home);
void AddHomeProfile(Node& screen, HomeScene& home);

// The pages, each of which fills this much room around its node.
inline constexpr Vec2 kProfilePage{1340, 830};
ProfileTab& BuildInfoPage(Node& page);
ProfileTab& BuildMailPage(Node& page);
ProfileTab& BuildAchievementPage(Node& page);
ProfileTab& BuildStatisticsPage(Node& page);
// Its notice of a page that could not be shown lies on the screen, over the profile.
ProfileTab& BuildOptionPage(Node& screen, Node& page, HomeScene* home);
void AddCloudPopups(Node& screen, HomeScene& home);

}  // namespace content
