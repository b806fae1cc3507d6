/*
 * Builds the race set-up as one hidden popup frame over the home and hands its RaceReadyPopup to
 * the home scene. AddRaceSetup first makes what all three modes share: the header, the player
 * panel and the start button. It then calls the modes, each of which gets the same frame and the
 * same RaceReadyPopup. The helpers between are for those modes, to hang a course picture, shade
 * it, and put a caption or a cover on the start button. Since AddStartCaption dereferences the
 * start button, that button has to exist before a mode is added.
 */
#include "content/screens/race_setup/race_setup.h"

#include "content/screens/inventory/consumable_choosers.h"
#include "content/screens/race_setup/modes.h"
#include "content/screens/stat_gauges.h"
#include "engine/render/camera.h"
#include "game/home/home_scene.h"

namespace content {
namespace {

using namespace theme;

// Lies on the start button while its mode is shown, and gives way under a finger as the button does.
class StartCaption : public Component {
 public:
  explicit StartCaption(Button& button) : button(button) {}

  // PressDepth blends the scale from 1 at rest to the button's own pressedScale, so the words
  // shrink in step with the button although they are not its children.
  void OnLateUpdate() override { GetNode().SetLocalScale(Vec3(Lerp(1, button->pressedScale, button->PressDepth()))); }

 private:
  Handle<Button> button;
};

// The frame hides all of the house, so drawing that would be wasted.
class CameraRest : public Component {
 public:
  // The handle is kept so that OnHide enables the very camera that was disabled here, without
  // asking for the main one a second time.
  void OnShow() override {
    camera = Camera::Main();
    if (camera) camera->SetEnabled(false);
  }
  void OnHide() override {
    if (camera) camera->SetEnabled(true);
  }

 private:
  Handle<Camera> camera;
};

// Portrait, badge and labels start out empty. Only their handles are stored in the popup here, so
// they show nothing until something writes to them.
void AddPlayerPanel(Node& frame, RaceReadyPopup& setUp) {
  Node& panel = AddPanel(frame, {670, 96, 500, 588});
  SlideIn(panel, {120, 0});
  RaceReadyPlayerInfo& player = setUp.plyerInfo;
  AddBox(panel, {-168, 216, 116, 116}, kSky, 16).bottomShade = kWhite.Shaded(0.5f);
  player.portrait = AddImage(panel, {-168, 216, 116}, "");
  player.charNameLabel = AddText(panel, {-92, 242, 210}, "", kHeading.Scaled(1.1f).Left());
  player.levelLabel = LabelOf(AddTag(panel, {-30, 186}, "", kSky));
  player.playerBadge = AddImage(panel, {176, 216, 104}, "");
  setUp.infos = AddStatGauges(panel, {0, -50, 448, 384});
  AddStatLegend(panel, {0, -264, 460});
}

}  // namespace

CourseView AddCourseView(Node& mode, float height) {
  // A spot is given by its centre, so half the height is taken off to pin the upper edge at
  // kModeTop. A view 900 high is centred on -60 and ends at -510, which is kModeBottom.
  const Spot spot{kModeX, kModeTop - height / 2, kModeWidth, height};
  constexpr float kBorder = 16;
  Node& view = AddPanel(mode, spot).AddChild("View");
  view.Add<Panel>(Vec2(kModeWidth - kBorder, height - kBorder)).clips = true;
  // Keeps the picture at 16:9 and large enough to cover the view both ways. A height of 900 gives
  // 1600 by 900, cut at the sides; a height of 400 gives 1310 by about 737, cut above and below.
  const float width = std::max(kModeWidth, height * 16 / 9);
  Sprite& picture = AddImage(view, {0, 0, width, width * 9 / 16}, "");
  // The outline goes on the panel, not on the view, whose clipping would cut it off.
  AddOutline(*view.Parent(), {0, 0, kModeWidth, height}, kSteel, 28);
  return {view, picture};
}

void AddViewShade(const CourseView& view, float height) {
  const float side = height > 0 ? 1 : -1;
  Sprite& shade = view.node.AddChild("Shade").Add<Sprite>("White", Vec2(kModeWidth, std::abs(height)));
  // Sets the strip flush with the edge. In a view 884 high, a height of 200 centres it on 342 and
  // -200 on -342. The negative scale below turns the lower strip over, so that its dark side faces
  // outwards too.
  shade.GetNode().SetLocalPosition(kUp * ((side * view.node.Get<Widget>()->size.y - height) / 2));
  shade.GetNode().SetLocalScale({1, side, 1});
  shade.color = kInk.WithAlpha(0.8f);
  shade.bottomShade = kWhite.WithAlpha(0);
}

Node& AddStartCaption(Node& mode, const RaceReadyPopup& setUp) {
  return AddGroup(mode, "StartCaption", {kStartSpot.x, kStartSpot.y + 4})
      .Add<StartCaption>(*setUp.startButton)
      .GetNode();
}

Node& AddStartCover(Node& mode, const Words& reason) {
  Node& cover = AddGroup(mode, "StartCover", kStartSpot);
  cover.Add<TouchArea>();
  AddSlantedBox(cover, {0, 0, kStartSpot.width - kStartSpot.height * kSlant + 4, kStartSpot.height + 4}, kCard, 16);
  AddText(cover, {36, 0, 330, 100}, reason, kHeading.Scaled(0.9f));
  AddImage(cover, {-176, 0, 64}, "Lock");
  return cover;
}

void AddRaceSetup(Node& screen, HomeScene& home) {
  Node& frame = Hidden(screen.AddChild("RaceReadyPopup"));
  frame.Add<Panel>().order = kPopupOrder;
  frame.Add<Stretch>();
  frame.Add<TouchArea>();
  frame.Add<CameraRest>();
  RaceReadyPopup& setUp = frame.Add<RaceReadyPopup>();
  home.raceReadyPopup = setUp;
  home.Set_Popup(HomePopup::RaceReady, frame, HANDLER(setUp, Button_Close));

  AddBackdrop(frame);
  const Header header = AddHeader(frame, "", HANDLER(setUp, Button_Close));
  setUp.popupLabel = header.title;
  // Sought by name, so the header has to be there already.
  setUp.tutoPopupClose = frame.FindDescendant("Button_Close")->Get<Button>();
  setUp.plyerInfo.goldLabel = AddCounter(header.right, {-180, 0}, "Gold");
  AddPlayerPanel(frame, setUp);
  // Has to come before the modes, which may reach for the button through setUp.
  setUp.startButton = Named("startButton", AddButton(frame, kStartSpot, "", HANDLER(setUp, Button_Start)));

  AddCampaignMode(frame, setUp);
  AddLadderMode(frame, setUp);
  AddFreeMode(frame, setUp);
  setUp.raceStartArrow = AddPointerAt(frame, setUp.startButton->GetNode());
  AddConsumableSlots(header.right, {-500, 0}, HANDLER(setUp, Button_ConsumablePopup));
  setUp.consumablePopup = AddConsumableChooser(frame, HANDLER(setUp, Button_CounsumableClose));
}

}  // namespace content
