// The theme's plainest pieces: screens, groups, text, images and surfaces, and the ways they move.
// Every piece is added as AddThing(parent, {x, y, width, height}, ...), with x and y its middle and y up.
#pragma once

#include <string>
#include <vector>

#include "content/theme/style.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "game/common/text_label.h"

namespace content::theme {

// A width or height left out takes the piece's usual one.
struct Spot {
  float x = 0, y = 0, width = 0, height = 0;

  Vec3 Position() const { return {x, y, 0}; }
  Vec2 SizeOr(Vec2 usual) const { return {width > 0 ? width : usual.x, height > 0 ? height : usual.y}; }
};

// A node, given as itself or as any component on it.
struct NodeRef {
  NodeRef(Node& node) : node(node) {}
  NodeRef(const Component& component) : node(component.GetNode()) {}
  Node* operator->() const { return &node; }

  Node& node;
};

// A plain text, or the id of a localized one with the values for its {0}, {1}, ...
struct Words {
  Words(const char* plain = "") : plain(plain) {}
  Words(std::string plain) : plain(std::move(plain)) {}
  Words(int textId) : textId(textId) {}
  Words(int textId, TextArgument value) : textId(textId), values{std::move(value)} {}
  Words(int textId, std::vector<TextArgument> values) : textId(textId), values(std::move(values)) {}
  bool IsEmpty() const { return textId == 0 && plain.empty(); }

  std::string plain;
  int textId = 0;
  std::vector<TextArgument> values;
};

// These return their piece, so they wrap a call: Named("startButton", AddButton(...)).
template <class Piece>
Piece& Named(std::string name, Piece& piece) {
  NodeRef(piece)->name = std::move(name);
  return piece;
}
template <class Piece>
Piece& Hidden(Piece& piece) {
  NodeRef(piece)->SetActive(false);
  return piece;
}
// The first label in a piece, such as a button's.
TextLabel& LabelOf(NodeRef piece);

// The root of a screen, as large as the window.
Node& AddScreen(NodeRef parent, std::string name, int order = 0);
// A point on the edge of the screen (or of the widget it is added to), to place things from: edge::kTopLeft, ...
Node& AddEdge(NodeRef parent, Vec2 point);
// Holds pieces that are shown, moved or faded together.
Node& AddGroup(NodeRef parent, std::string name, Spot spot = {});
// Its children are laid out around the spot's middle; its width and height are the distances between them.
Grid& AddGrid(NodeRef parent, Spot spot, int columns = 0);

// Text wraps and shrinks to stay within the spot. Give every localized text a width; without a height it is one line.
TextLabel& AddText(NodeRef parent, Spot spot, const Words& words, TextStyle style = kBody);
// Fitted into the spot without distortion. One length makes it square; none takes the sprite's own size.
Sprite& AddImage(NodeRef parent, Spot spot, std::string_view sprite, Color tint = kWhite);
Picture& AddPicture(NodeRef parent, Spot spot, std::shared_ptr<const Texture> texture = nullptr);

Sprite& AddBox(NodeRef parent, Spot spot, Color color, float radius = 20);
Sprite& AddSlantedBox(NodeRef parent, Spot spot, Color color, float radius = 8);
// A bold line around the spot, as for what is selected.
Sprite& AddOutline(NodeRef parent, Spot spot, Color color = kLime, float radius = 22);
// Add it before the thing that casts it.
Sprite& AddShadow(NodeRef parent, Spot spot, float softness = 24);
// A raised surface. The sprite returned is its face: tint it, and add what lies on the card to it.
Sprite& AddCard(NodeRef parent, Spot spot, Color color = kCard);
// A free-standing slate surface with a shadow, which swallows touches.
Node& AddPanel(NodeRef parent, Spot spot);
// A sunken surface.
Sprite& AddWell(NodeRef parent, Spot spot);
Sprite& AddDivider(NodeRef parent, Spot spot);
// A heading after the lime double slash. The spot's x is its left edge.
TextLabel& AddHeading(NodeRef parent, Spot spot, const Words& words, TextStyle style = kHeading);
// A glow with slowly turning rays, for behind a reward.
Node& AddShine(NodeRef parent, Spot spot, Color color = kAmber);

// Each time the piece is shown. They own its scale or position, and its alpha.
void PopIn(NodeRef piece, float delay = 0);
void SlideIn(NodeRef piece, Vec2 fromOffset, float delay = 0);
// For ever, to draw the eye.
WidgetTween& Pulse(NodeRef piece);
WidgetTween& Blink(NodeRef piece);

}  // namespace content::theme
