// The game's own advertisement, shown where an advertisement plays: a pitch for one of its ways to ride, with a
// countdown when watching it earns a reward.
#include "content/screens/services/overlays.h"
#include "engine/platform/house_ads.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextAdvertisement = 60001053;
constexpr int kTextRewardIn = 60001055;

// What the game advertises is its own three ways to ride, in turn.
struct Pitch {
  int titleText, lineText;
  const char* icon;
  Color sun;
};
constexpr Pitch kPitches[] = {{60002217, 60010000, "icon:trophy", kAmber},
                              {60001035, 60010001, "icon:flash", kPink},
                              {60002365, 60010002, "icon:timer", kSky}};

// Held run-wide, so the turn outlasts the screen that took it.
struct PitchTurn {
  std::size_t shown = 0;
};

// Follows the clock of HouseAds rather than keeping its own. The close button only asks the
// service to close; the node goes when the service reports Hidden, so both ways of ending take the
// same path.
struct HouseAdScreen : Component {
  void OnCreate() override {
    ads.onEvent.Connect(*this, [this](AdEvent event, const std::string&) {
      if (event == AdEvent::Hidden) GetNode().Destroy();
    });
  }
  // Sets gauge, countdown and rider for the first frame. The gauge and the rider are used without
  // a test, so BuildHouseAd has to assign them first.
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override {
    const float progress = ads.Elapsed() / HouseAds::kSeconds;
    gauge->SetValue(progress);
    // Cutting off the fraction makes the count start at the full kSeconds and drop by one after
    // each whole second: at 2.7 seconds, two have been taken off.
    if (countdown) countdown->Set_TextFormat(kTextRewardIn, HouseAds::kSeconds - static_cast<int>(ads.Elapsed()));
    // One slow backflip across the sun.
    rider->SetLocalPosition({-110 + 220 * progress, -70 + 440 * progress * (1 - progress), 0});
    // The rider crosses from -110 to 110 while rising from -70 to 40 at the middle and sinking
    // back. The turn runs from 18 to 343 degrees between a quarter and 0.85 of the time, and rests
    // before and after.
    rider->SetLocalEuler({0, 0, 18 + 325 * glm::smoothstep(0.25f, 0.85f, progress)});
  }
  void Button_CloseAd() { ads.Close(); }

  HouseAds& ads = RunWide<HouseAds>();
  Handle<Bar> gauge;
  Handle<TextLabel> countdown;
  Handle<Node> rider;
};

Node& AddRiderBeforeTheSun(Node& screen, Color color) {
  Node& stage = AddGroup(screen, "Stage", {450, 40});
  AddShine(stage, {0, 0, 1300}, color);
  AddImage(stage, {0, 0, 600}, "Disc", color).bottomShade = kOrange;
  PopIn(stage);
  return AddImage(stage, {0, 0, 600}, "AdRider").GetNode();
}

void AddPitch(Node& screen, const Pitch& pitch) {
  Node& headline = AddGroup(screen, "Headline", {-860, 120});
  AddImage(headline, {44, 210, 88}, pitch.icon, pitch.sun);
  AddText(headline, {108, 210, 600}, "CRAGFALL", kTitle.Left().In(pitch.sun));
  AddText(headline, {0, 10, 860, 300}, pitch.titleText, kHero.Left());
  SlideIn(headline, {-200, 0}, 0.1f);

  Node& line = AddGroup(screen, "Line", {-860, -130});
  AddSlantedBox(line, {420, 0, 840, 136}, kGlass);
  AddText(line, {420, 0, 760, 120}, pitch.lineText, kHeading.In(pitch.sun));
  SlideIn(line, {-200, 0}, 0.5f);
}

}  // namespace

void BuildHouseAd(Node& node, AdKind kind) {
  // Every advertisement takes the next pitch, whichever kind it is, and the fourth starts over
  // with the first.
  const Pitch& pitch = kPitches[RunWide<PitchTurn>().shown++ % std::size(kPitches)];
  HouseAdScreen& ad = node.Add<HouseAdScreen>();
  // One above the achievements and leaderboard views, and one below the save notices, which stay
  // readable over an advertisement.
  Node& screen = AddScreen(node, "HouseAd", kServiceOrder + 1);
  screen.Add<TouchArea>();
  AddBackdrop(screen);
  ad.rider = AddRiderBeforeTheSun(screen, pitch.sun);
  AddPitch(screen, pitch);

  AddText(AddEdge(screen, edge::kTopLeft), {56, -80, 600}, kTextAdvertisement, kCaption.Left());
  Node& corner = AddEdge(screen, edge::kTopRight);
  AddIconButton(corner, {-88, -80}, "Close", HANDLER(ad, Button_CloseAd));
  // Without a reward the countdown handle stays empty, and OnUpdate passes over it.
  if (kind == AdKind::Rewarded) {
    ad.countdown = AddText(corner, {-164, -80, 700}, {kTextRewardIn, HouseAds::kSeconds}, kHeading.Right().Outlined());
  }
  ad.gauge = AddGauge(AddEdge(screen, edge::kBottom), {0, 64, 1720});
}

}  // namespace content
