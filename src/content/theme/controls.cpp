/*
 * Puts together the things to touch: a node with a control on it, and sprites and labels added to
 * it for its looks. Buttons, toggles and the slider get their components from MakeControl;
 * AddControl also makes their node, and the handler is bound after that. What is added later lies
 * over what came before, so the order of the Add calls is the order of the layers.
 */
#include "content/theme/controls.h"

#include <fmt/core.h>

namespace content::theme {
namespace {

constexpr Color kFaceShade = Rgb(0xC4CFC8);
constexpr float kLipHeight = 7;

// The widget keeps the drawn size, while the control gets at least kTouchSize each way, so a small
// piece is no harder to hit. The axes are raised separately: a wide, low control grows only in
// height.
template <class Control>
Control& MakeControl(Node& node, Vec2 size) {
  node.Add<Widget>(size);
  return node.Add<Control>(glm::max(size, Vec2(kTouchSize)));
}

// A handler gives the node its name; without one it gets `fallback`.
template <class Control>
Control& AddControl(NodeRef parent, Spot spot, Vec2 usualSize, const Handler& handler, const char* fallback) {
  // The name stays empty for a handler with an owner, leaving room for the one that OnClick or
  // OnChange gives, so the caller has to bind the handler after this.
  return MakeControl<Control>(parent->AddChild(handler.owner ? "" : fallback, spot.Position()), spot.SizeOr(usualSize));
}

// The theme's white shapes and the icon font take the colour of the text beside them; pictures keep their own.
Color IconTint(std::string_view icon, Color text) {
  const bool isShape =
      icon.starts_with("icon:") || icon.starts_with("Arrow") || icon == "Close" || icon == "Check" || icon == "Plus";
  return isShape ? text : kWhite;
}

// An icon without words is drawn large only in a room narrower than twice its height. A tab of 96
// by 96 leaves 78 by 72, so its icon is 57.6 square; one of 300 by 96 leaves 282 by 72 and gets a
// price tag with empty words.
void AddCaption(NodeRef parent, Vec2 room, const Words& words, std::string_view icon, TextStyle style) {
  if (icon.empty()) {
    AddText(parent, {0, 0, room.x, room.y}, words, style);
  } else if (words.IsEmpty() && room.x < room.y * 2) {
    AddImage(parent, {0, 0, room.y * 0.8f}, icon, IconTint(icon, style.color));
  } else {
    AddPriceTag(parent, {0, 0, room.x, room.y}, icon, words, style).icon.color = IconTint(icon, style.color);
  }
}

}  // namespace

Button& AddButton(NodeRef parent, Spot spot, const Words& words, Handler onClick, ButtonLook look,
                  std::string_view icon) {
  const Vec2 size = spot.SizeOr({360, 104});
  Button& button = AddControl<Button>(parent, spot, size, onClick, "Button").OnClick(onClick);
  // The leaning corners stay within the spot.
  const float width = size.x - size.y * kSlant, height = size.y - kLipHeight, rise = kLipHeight / 2;
  AddShadow(button, {0, 0, width - 8, size.y - 8}, 18).slant = kSlant;
  AddSlantedBox(button, {0, 0, width, size.y}, look.face.Shaded(0.5f), 16);
  // Raised by half the lip, and moved sideways by the lean at that height, so its slanted sides
  // run on from the base's. At 104 high the face is 97, centred 3.5 up: the tops meet at 52 and
  // the base shows for 7 below.
  Sprite& face = Named("Face", AddSlantedBox(button, {rise * kSlant, rise, width, height}, look.face, 16));
  face.bottomShade = kFaceShade;
  AddSlantedBox(face, {height * 0.22f * kSlant, height * 0.22f, width - 12, height * 0.46f}, kWhite.WithAlpha(0.22f),
                12)
      .bottomShade = kWhite.WithAlpha(0.1f);
  const TextStyle style = kHeading.In(look.text).Scaled(std::clamp(size.y / 100, 0.75f, 1.5f));
  AddCaption(face, {width - 44, height - 16}, words, icon, style);
  return button;
}

Button& AddIconButton(NodeRef parent, Spot spot, std::string_view icon, Handler onClick, const Words& caption,
                      ButtonLook look) {
  const float size = spot.SizeOr(Vec2(kTouchSize)).x;
  Button& button = AddControl<Button>(parent, spot, Vec2(size), onClick, "Button").OnClick(onClick);
  AddImage(button, {0, -5, size}, "Disc", look.face.Shaded(0.42f));
  Named("Face", AddImage(button, {0, 0, size}, "Disc", look.face)).bottomShade = kFaceShade.Shaded(0.9f);
  AddImage(button, {0, 0, size}, "RingThin", kWhite.WithAlpha(0.3f)).bottomShade = kWhite.WithAlpha(0);
  Named("Icon",
        AddImage(button, {0, 0, size * (icon.starts_with("icon:") ? 0.6f : 0.54f)}, icon, IconTint(icon, look.text)));
  if (!caption.IsEmpty()) AddText(button, {0, -size / 2 - 24, size * 1.6f}, caption, kCaption.In(kWhite).Outlined());
  return button;
}

// Give the spot both lengths. AddTapArea replaces a missing one with kTouchSize, but the shadow
// and the card are drawn from the spot as it stands.
Button& AddCardButton(NodeRef parent, Spot spot, Handler onClick, Color color) {
  Button& button = AddTapArea(parent, spot, std::move(onClick));
  button.pressedScale = 0.97f;
  AddShadow(button, {0, 0, spot.width - 8, spot.height - 8}, 18);
  AddCard(button, {0, 0, spot.width, spot.height}, color);
  return button;
}

Button& AddTapArea(NodeRef parent, Spot spot, Handler onClick) {
  return AddControl<Button>(parent, spot, Vec2(kTouchSize), onClick, "Button").OnClick(onClick);
}

std::vector<Handle<Toggle>> AddTabs(NodeRef parent, Spot spot, std::vector<Tab> tabs, Axis axis) {
  const bool stacked = axis == Axis::Vertical;
  const float count = static_cast<float>(tabs.size());
  const Vec2 cells = stacked ? Vec2(1, count) : Vec2(count, 1);
  const Vec2 pitch = spot.SizeOr(Vec2(300, kTouchSize) * cells) / cells;
  Node& bar = AddGroup(parent, "Tabs", spot);
  std::vector<Handle<Toggle>> toggles;
  for (Tab& tab : tabs) {
    // Steps from the middle, with the toggles made so far as the index: three tabs give -1, 0 and
    // 1. Stacked tabs turn the sign, as y points up and the first belongs on top.
    const float along = static_cast<float>(toggles.size()) - (count - 1) / 2;
    const Spot place{stacked ? 0 : along * pitch.x, stacked ? -along * pitch.y : 0};
    Toggle& toggle = AddControl<Toggle>(bar, place, pitch, tab.onClick, "Tab");
    // MakeControl may have made it larger than the tab; this goes back to the pitch, so that
    // neighbours do not overlap.
    toggle.size = pitch;
    if (!tab.name.empty()) toggle.GetNode().name = tab.name;
    toggle.OnClick(std::move(tab.onClick));
    toggle.group = bar;

    // Each look is a whole box with its own caption, so a tab's words or icon have to be changed
    // under both "Off" and "On".
    const auto addLook = [&](const char* name, Color face, Color text) -> Node& {
      Sprite& box = Named(name, AddBox(toggle, {0, 0, pitch.x - 10, pitch.y - 12}, face, 12));
      box.slant = stacked ? 0 : kSlant;
      box.bottomShade = Rgb(0xC9D5EC);
      AddCaption(box, box.size - Vec2(tab.words.IsEmpty() ? 8 : 44, 12), tab.words, tab.icon,
                 kHeading.Scaled(0.86f).In(text));
      return box.GetNode();
    };
    Node& off = addLook("Off", kCard.WithAlpha(0.85f), kMuted);
    Node& on = addLook("On", kWhite, kInk);
    const Vec2 face = on.Get<Widget>()->size;
    if (stacked) {
      AddBox(on, {5 - face.x / 2, 0, 14, face.y}, kLime, 7);
    } else {
      AddSlantedBox(on, {(4 - face.y / 2) * kSlant, 4 - face.y / 2, face.x, 10}, kLime, 5);
    }
    toggle.SetLooks(&on, &off);
    // The list is still empty just for the first tab. No handler is notified, so showing that
    // tab's content is left to the caller.
    toggle.SetOnWithoutNotify(toggles.empty());
    toggles.push_back(toggle);
  }
  return toggles;
}

Toggle& AddSwitch(NodeRef parent, Spot spot, Handler onChange) {
  Toggle& toggle = AddControl<Toggle>(parent, spot, {132, 68}, onChange, "Switch").OnChange(onChange);
  Sprite& off = Named("Off", AddBox(toggle, {0, 0, 132, 68}, kInk, 34));
  AddImage(off, {-32, 0, 54}, "Disc", kMuted).bottomShade = kFaceShade;
  Sprite& on = Named("On", AddBox(toggle, {0, 0, 132, 68}, kLime, 34));
  on.bottomShade = kFaceShade;
  AddImage(AddImage(on, {32, 0, 54}, "Disc", kSlate), {0, 0, 32}, "Check", kLime);
  toggle.SetLooks(&on.GetNode(), &off.GetNode());
  return toggle;
}

Slider& AddSlider(NodeRef parent, Spot spot, Handler onChange) {
  constexpr float kThumb = 56;
  const Vec2 size = spot.SizeOr({420, kThumb});
  Slider& slider = AddControl<Slider>(parent, spot, size, onChange, "Slider").OnChange(onChange);
  slider.pressedScale = 1;
  // The bar is a thumb shorter than the control, 364 of the usual 420, which leaves half a thumb
  // free at both ends. The dark track is 8 larger each way, for a rim of 4 around the bar.
  AddBox(slider, {0, 0, size.x - kThumb + 8, 24}, kInk, 12);
  Bar& bar = slider.GetNode().Add<Bar>(AddBox(slider, {0, 0, size.x - kThumb, 16}, kLime, 8));
  bar.thumb = slider.GetNode().AddChild("Thumb");
  AddImage(*bar.thumb, {0, -4, kThumb + 4}, "Disc", kInk.WithAlpha(0.6f));
  AddImage(*bar.thumb, {0, 0, kThumb}, "Disc").bottomShade = Rgb(0xC9D5EC);
  bar.SetValue(1);
  return slider;
}

ScrollList AddScrollList(NodeRef parent, Spot spot, Vec2 pitch, Axis axis) {
  const Vec2 size(spot.width, spot.height);
  const bool vertical = axis == Axis::Vertical;
  Node& node = parent->AddChild("List", spot.Position());
  node.Add<Panel>(size).clips = true;
  Grid& grid = AddGrid(node, {0, 0, pitch.x, pitch.y});
  const int across = std::max(1, static_cast<int>(vertical ? size.x / pitch.x : size.y / pitch.y));
  (vertical ? grid.columns : grid.rows) = across;
  grid.origin = edge::kTopLeft;
  // Centres the block of cells across the list: 3 columns of 300 in a width of 1000 start at -450,
  // leaving 50 on each side.
  grid.GetNode().SetLocalPosition(
      Vec3((vertical ? Vec2(pitch.x * across, size.y) : Vec2(size.x, pitch.y * across)) * edge::kTopLeft * 0.5f, 0));

  ScrollView& view = node.Add<ScrollView>(grid.GetNode(), axis);
  view.padding = 10;
  const Spot track = vertical ? Spot{size.x / 2 - 4, 0, 6, 6} : Spot{0, 4 - size.y / 2, 6, 6};
  view.indicator = AddBox(node, track, kMuted.WithAlpha(0.5f), 3);
  return {view, grid};
}

// Write out the button's width and height even when it has the usual ones, as they are not filled
// in here. The glass is 16 narrower, but the touch area covers the whole button.
Node& AddBlock(NodeRef parent, Spot button) {
  Sprite& block = AddSlantedBox(parent, {button.x, button.y, button.width - 16, button.height + 4}, kGlass, 16);
  block.GetNode().Add<TouchArea>(Vec2(button.width, button.height));
  return block.GetNode();
}

TapGuard& AddTapGuard(NodeRef parent, Spot button) {
  return parent->AddChild("TapGuard", button.Position()).Add<TapGuard>(Vec2(button.width, button.height));
}

ItemCell MakeItemCell(Node& node, float width) {
  const float unit = width / 160, corner = 52 * unit;
  Button& button = MakeControl<Button>(node, Vec2(width));
  const TextStyle figures = kNumber.Scaled(std::max(0.7f, 0.85f * unit)).Outlined().Right();
  // Braces run their entries from left to right, so this is also the order of the layers, frame
  // lowest and lock on top. Keep it in step with the fields of ItemCell.
  const ItemCell cell{
      button,
      Named("Frame", AddImage(node, {0, 0, width}, "GradeFrame_0")),
      Named("Icon", AddImage(node, {0, 2 * unit, 124 * unit}, "")),
      Named("Count", AddText(node, {66 * unit, -corner, 132 * unit}, "", figures)),
      Named("Level", AddText(node, {66 * unit, corner, 80 * unit}, "", figures.In(kLime))),
      Named("Badge", AddImage(node, {-corner + 2, corner, 48 * unit}, "")),
      Hidden(Named("Selected", AddOutline(node, {0, 0, width + 10, width + 10}, kLime, 24 * unit))).GetNode(),
      Hidden(Named("Equipped", AddImage(node, {-corner, -corner, 42 * unit}, "Disc", kLime))).GetNode(),
      Hidden(Named("Locked", AddBox(node, {0, 0, width, width}, kGlass, 21 * unit))).GetNode()};
  AddImage(cell.equipped, {0, 0, 26 * unit}, "Check", kInk);
  AddImage(cell.locked, {0, 0, 64 * unit}, "Lock");
  return cell;
}

ItemCell AddItemCell(NodeRef parent, Spot spot, std::string_view icon, int grade, Handler onClick) {
  const ItemCell cell =
      MakeItemCell(parent->AddChild(onClick.owner ? "" : "Cell", spot.Position()), spot.SizeOr(Vec2(160)).x);
  cell.icon.SetSprite(icon);
  cell.frame.SetSprite(fmt::format("GradeFrame_{}", grade));
  // A cell that only shows something lets touches through to what it lies on.
  cell.button.SetEnabled(static_cast<bool>(onClick.owner));
  // Moved last, after its owner has been used to name the node and to decide whether the button is
  // enabled.
  cell.button.OnClick(std::move(onClick));
  return cell;
}

ListRow AddListRow(NodeRef parent, Spot spot, std::string_view icon, const Words& title,
                   const std::optional<Words>& detail, float endWidth) {
  const Vec2 size = spot.SizeOr({1000, 128});
  Node& row = Named("Row", AddCard(parent, {spot.x, spot.y, size.x, size.y})).GetNode();
  // Text runs from `left` to where the end's room begins. A row of 1000 by 128 with an icon and
  // 320 kept free has `left` at -360 and 540 of room; without the icon, -468 and 648.
  const float left = -size.x / 2 + (icon.empty() ? 32 : size.y + 12), room = size.x / 2 - endWidth - left;
  if (!icon.empty()) AddWell(row, {(size.y - size.x) / 2, 0, size.y - 24, size.y - 24});
  // The detail hangs below the title and takes as many lines as the row's height has room for.
  const float titleY = detail ? size.y / 2 - 44 : 0, detailTop = titleY - 26;
  // At 128 high with a detail, the title is at 20 and the detail hangs from -6, 46 high, ending 12
  // above the row's edge. Icon and detail are made even when not given, so their references hold.
  return {
      row, Named("Icon", AddImage(row, {(size.y - size.x) / 2, 0, size.y - 48}, icon)),
      AddText(row, {left, titleY, room}, title, kStrong.Left()),
      AddText(row, {left, detailTop, room, detailTop + size.y / 2 - 12}, detail.value_or(""), kCaption.Left().Top()),
      row.AddChild("End", {(size.x - endWidth) / 2, 0, 0})};
}

}  // namespace content::theme
