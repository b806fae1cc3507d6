// The theme's things to touch. Each is named after its handler unless wrapped in Named(); a handler of {} binds
// nothing.
#pragma once

#include <vector>

#include "content/theme/readouts.h"
#include "engine/ui/scroll_view.h"
#include "game/common/tap_guard.h"

namespace content::theme {

struct ButtonLook {
  Color face, text;
};
// One primary button to a screen: the thing to tap next.
inline constexpr ButtonLook kPrimary{kLime, kInk};
inline constexpr ButtonLook kSecondary{kSteel, kWhite};
inline constexpr ButtonLook kAccent{Rgb(0x1E9BFF), kWhite};
inline constexpr ButtonLook kDanger{Rgb(0xF0435A), kWhite};

// Usually 360 by 104. An icon stands before the words, so a price is AddButton(..., "500", handler, kPrimary, "Gem").
// LabelOf(button) and IconOf(button) reach the two.
Button& AddButton(NodeRef parent, Spot spot, const Words& words, Handler onClick, ButtonLook look = kPrimary,
                  std::string_view icon = "");
// Round, usually 96 wide, with an optional caption below it.
Button& AddIconButton(NodeRef parent, Spot spot, std::string_view icon, Handler onClick, const Words& caption = {},
                      ButtonLook look = kSecondary);
// A card that can be tapped as a whole. Add what lies on it to the button.
Button& AddCardButton(NodeRef parent, Spot spot, Handler onClick, Color color = kCard);
// Invisible, but for what you add to it.
Button& AddTapArea(NodeRef parent, Spot spot, Handler onClick);
// Lies over a button that cannot be used, and takes its touches.
Node& AddBlock(NodeRef parent, Spot button);
// Invisible; once raised it takes the touches meant for the button for a moment.
TapGuard& AddTapGuard(NodeRef parent, Spot button);

struct Tab {
  Words words;
  Handler onClick;
  std::string icon;
  // Empty takes the handler's.
  std::string name;
};
// Toggles of one group that share the spot, side by side or stacked. The first is on.
std::vector<Handle<Toggle>> AddTabs(NodeRef parent, Spot spot, std::vector<Tab> tabs, Axis axis = Axis::Horizontal);
Toggle& AddSwitch(NodeRef parent, Spot spot, Handler onChange);
Slider& AddSlider(NodeRef parent, Spot spot, Handler onChange);

struct ScrollList {
  ScrollView& view;
  // Add the cells to it, at any time; it places them.
  Grid& grid;
};
// `pitch` is a cell's size plus the gap. It holds as many cells across as fit.
ScrollList AddScrollList(NodeRef parent, Spot spot, Vec2 pitch, Axis axis = Axis::Vertical);

struct ItemCell {
  Button& button;
  // Shows "GradeFrame_0" (plain) to "GradeFrame_6".
  Sprite& frame;
  Sprite& icon;
  // Bottom right, and top right for a level.
  TextLabel& count;
  TextLabel& level;
  // Top left, for the grade's letter; shows nothing at first.
  Sprite& badge;
  // Hidden at first.
  Node& selected;
  Node& equipped;
  Node& locked;
};
// Square, usually 160 wide.
ItemCell AddItemCell(NodeRef parent, Spot spot, std::string_view icon = "", int grade = 0, Handler onClick = {});
// Turns the node of a template into a cell.
ItemCell MakeItemCell(Node& node, float width = 160);

struct ListRow {
  Node& node;
  Sprite& icon;
  TextLabel& title;
  TextLabel& detail;
  // The middle of the room kept free on the right, for a button, a price or a switch.
  Node& end;
};
// Usually 128 high. Without `icon` the text starts at the left; without `detail` the title is in the middle.
ListRow AddListRow(NodeRef parent, Spot spot, std::string_view icon, const Words& title,
                   const std::optional<Words>& detail = {}, float endWidth = 320);

}  // namespace content::theme
