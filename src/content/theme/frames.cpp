/*
 * Assembles the large pieces from the controls and plain pieces, and ties them to the edges with
 * Anchor and Stretch. Popups, dialogs and toasts begin in AddLayer, hidden and on a panel of their
 * own, and ease in at each showing. A popup's height may still change after it is built:
 * FitToColumn puts a rule on the window that sets it from the cells, and the title band, the body
 * and the close button follow.
 */
#include "content/theme/frames.h"

namespace content::theme {
namespace {

// Larger than any window's canvas, wherever on it the cover's parent lies.
constexpr float kEndless = 12000;
constexpr float kHeaderHeight = 128;

// Starts 1 wide and leaves the lengths along `axes` to Stretch, so `height` matters only where the
// axes leave it free.
Sprite& AddStretched(NodeRef parent, std::string_view sprite, Color color, Stretch::Axes axes, float height = 1) {
  Sprite& band = parent->AddChild("Band").Add<Sprite>(sprite, Vec2(1, height));
  band.color = color;
  band.GetNode().Add<Stretch>(axes);
  return band;
}

// Sets the height of the window it is on from the cells of a one-column grid in the window's body, and centres them.
class ColumnFit : public LayoutRule {
 public:
  ColumnFit(Grid& column, float margin) : column(&column), margin(margin) {}

  void Arrange() override {
    Widget* window = GetNode().Get<Widget>();
    const std::vector<Node*> cells = column ? column->Cells() : std::vector<Node*>{};
    if (!window || cells.empty()) return;
    const auto halfHeight = [](const Node& cell) {
      const Widget* widget = cell.Get<Widget>();
      return widget ? widget->size.y / 2 : 0;
    };
    const float first = halfHeight(*cells.front()), last = halfHeight(*cells.back());
    // Three cells 100 high at a pitch of 120 span 240 + 50 + 50 = 340; with a margin of 30 the
    // window becomes 116 + 340 + 60 = 516 high. With no cells, or with the grid gone, the height
    // was left as it is.
    const float span = static_cast<float>(cells.size() - 1) * column->pitch.y + first + last;
    window->size.y = kPopupHeader + span + 2 * margin;
    // The grid centres its block of pitches, which cells of other heights leave off-centre by half their difference.
    const Vec3 middle(0, (last - first) / 2, 0);
    // With a first cell 60 high and a last one of 100, the column moves up by 10. An unchanged
    // position is not set again.
    if (column->GetNode().LocalPosition() != middle) column->GetNode().SetLocalPosition(middle);
  }

 private:
  Handle<Grid> column;
  float margin;
};

Node& AddLayer(NodeRef screen, std::string name, int order) {
  Node& layer = screen->AddChild(std::move(name));
  layer.SetActive(false);
  layer.Add<Panel>().order = order;
  return layer;
}

}  // namespace

Node& AddBackdrop(NodeRef screen) {
  Node& backdrop = screen->AddChild("Backdrop");
  // Upside down, because a shade can only darken and the sky is lightest at the horizon.
  Sprite& sky = AddStretched(backdrop, "White", Rgb(0x4F93D6), Stretch::kBoth);
  sky.GetNode().SetLocalScale({1, -1, 1});
  sky.bottomShade = Rgb(0x483C60);
  sky.rightShade = Rgb(0xD0B0D8);
  AddSlantedBox(backdrop, {420, 0, 150, 1600}, kWhite.WithAlpha(0.03f));
  AddSlantedBox(backdrop, {550, 0, 40, 1600}, kWhite.WithAlpha(0.03f));
  Sprite& ridge = AddStretched(AddEdge(backdrop, edge::kBottom), "Ridge", kWhite, Stretch::kWidth, 480);
  // Stands on the bottom edge instead of being centred on it.
  ridge.pivot.y = 0;
  ridge.bottomShade = kWhite.Shaded(0.75f);
  return backdrop;
}

Header AddHeader(NodeRef screen, const Words& title, Handler onBack) {
  Node& header = screen->AddChild("Header");
  const auto addEnd = [&header](Vec2 point) -> Node& {
    // Half the header down from the edge, so a y of 0 is the band's middle for what is put there.
    return header.AddChild("Edge").Add<Anchor>(point, Vec2(0, -kHeaderHeight / 2)).GetNode();
  };
  AddStretched(addEnd(edge::kTop), "White", kInk.WithAlpha(0.7f), Stretch::kWidth, kHeaderHeight).bottomShade =
      kWhite.WithAlpha(0.55f);
  Node& left = addEnd(edge::kTopLeft);
  // Read before onBack is moved into the button, since the title's place depends on it too.
  const bool hasBack = static_cast<bool>(onBack.owner);
  if (hasBack) AddIconButton(left, {88, 2}, "ArrowLeft", std::move(onBack));
  return {AddHeading(left, {hasBack ? 172.0f : 56, 0, 640}, title, kTitle), addEnd(edge::kTopRight)};
}

Sprite& AddCover(NodeRef parent, Color color) {
  Sprite& cover = parent->AddChild("Cover").Add<Sprite>("White", Vec2(kEndless));
  cover.color = color;
  cover.GetNode().Add<TouchArea>();
  return cover;
}

Sprite& AddFadeCover(NodeRef screen) {
  Sprite& cover = Hidden(Named("FadeCover", AddCover(screen, kBlack)));
  cover.GetNode().Add<Panel>().order = kFadeOrder;
  return cover;
}

void Popup::OnClose(Handler handler) const {
  // The button was made without a handler and so is called "Button"; cleared, it can take the new
  // handler's name.
  close.GetNode().name.clear();
  close.OnClick(std::move(handler)).GetNode().SetActive(true);
}

Popup AddPopup(NodeRef screen, std::string name, Vec2 size, const Words& title, int order) {
  Node& root = AddLayer(screen, std::move(name), order);
  // By colour rather than alpha, so that it takes touches from its first frame.
  Sprite& cover = AddCover(root);
  cover.GetNode().Add<ColorTween>(cover.color.WithAlpha(0), cover.color, 0.15f).PlayOnEveryShow();
  Node& window = Named("Window", AddPanel(root, {0, 0, size.x, size.y}));
  PopIn(window);

  // The title band and what lies in it keep to the window's top edge, however tall the window is made.
  const float middle = (size.y - kPopupHeader) / 2, right = size.x / 2;
  Sprite& band = AddBox(window, {0, middle - 4, size.x - 16, kPopupHeader - 8}, Rgb(0x3B5490), 22);
  // Gives the same place as the spot above, but measured from the edge: at 580 high, 290 - 62 and
  // 232 - 4 are both 228. The two have to be changed together.
  band.GetNode().Add<Anchor>(edge::kTop, Vec2(0, -kPopupHeader / 2 - 4));
  band.bottomShade = kWhite.Shaded(0.8f);
  band.rightShade = kWhite.WithAlpha(0.35f);
  Sprite& stripes = AddImage(band, {right - 290, 0, 340, band.size.y}, "Stripes", kWhite.WithAlpha(0.07f));
  stripes.keepAspect = false;
  Node& body = AddGroup(window, "Body", {0, -kPopupHeader / 2, size.x, size.y - kPopupHeader});
  body.Add<Stretch>(Stretch::kHeight, Vec2(0, kPopupHeader / 2));
  Node& headerRight = window.AddChild("HeaderRight", {right - 128, middle - 4, 0});
  headerRight.Add<Anchor>(edge::kTopRight, Vec2(-128, -kPopupHeader / 2 - 4));
  Button& close = Hidden(AddIconButton(window, {right - 64, middle - 2, 80}, "Close", {}));
  close.GetNode().Add<Anchor>(edge::kTopRight, Vec2(-64, -kPopupHeader / 2 - 2));
  return {root, body, headerRight, AddHeading(band, {44 - right, 0, size.x - 180}, title, kTitle.Scaled(0.92f)), close};
}

void FitToColumn(const Popup& popup, Grid& column, float margin) {
  // Goes on the window, the body's parent, because ColumnFit resizes the widget of its own node.
  popup.body.Parent()->Add<ColumnFit>(column, margin);
}

Dialog AddDialog(NodeRef screen, std::string name, const Words& title, const Words& message, const Words& confirm,
                 const Words& cancel) {
  const Popup popup = AddPopup(screen, std::move(name), {980, 580}, title, kDialogOrder);
  TextLabel& text = AddText(popup.body, {0, 72, 860, 250}, message, kBody.Scaled(1.15f));
  Grid& row = AddGrid(popup.body, {0, -142, 420, 104});
  // Made without a handler, both buttons would be called "Button"; an empty name lets a later
  // OnClick give the handler's. Cancel is added first, so it comes before confirm in the row.
  Button& second = Named("", AddButton(row, {0, 0, 400}, cancel, {}, kSecondary));
  second.GetNode().SetActive(!cancel.IsEmpty());
  return {popup, text, Named("", AddButton(row, {0, 0, 400}, confirm, {})), second};
}

Node& AddToast(NodeRef screen, std::string name, const Words& words, float y) {
  Node& toast = AddLayer(screen, std::move(name), kToastOrder);
  toast.SetLocalPosition(kUp * y);
  AddShadow(toast, {0, 0, 1060, 110}).slant = kSlant;
  AddSlantedBox(toast, {0, 0, 1100, 116}, kLime, 12);
  // Narrower by 12 at each end but taller by 1 above and below, so the lime shows only at the two
  // ends.
  AddSlantedBox(toast, {0, 0, 1076, 118}, kWell, 2);
  AddText(toast, {0, 0, 1000, 100}, words, kHeading);
  PopIn(toast);
  return toast;
}

}  // namespace content::theme
