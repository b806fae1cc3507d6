// The theme's pieces that show an amount or a state: prices, counters, gauges, stars, tags and badges.
#pragma once

#include <vector>

#include "content/theme/basics.h"
#include "content/theme/pointer.h"
#include "engine/ui/bar.h"

namespace content::theme {

// The icon of a button, price tag, counter, row or cell.
Sprite& IconOf(NodeRef piece);

struct PriceTag {
  Node& node;
  Sprite& icon;
  TextLabel& amount;
};
// An icon before an amount. The two stay together as either changes, aligned in the spot as the style says.
PriceTag AddPriceTag(NodeRef parent, Spot spot, std::string_view icon, const Words& amount, TextStyle style = kNumber);

// A balance in a dark pill, usually 280 by 64. With a handler it has a plus, and all of it can be tapped.
TextLabel& AddCounter(NodeRef parent, Spot spot, std::string_view icon, Handler onPlus = {});

// Slanted, usually 28 high, and full at first. What is added to it lies on top.
Bar& AddGauge(NodeRef parent, Spot spot, Color color = kLime);
// Fills clockwise from the top.
Bar& AddRingGauge(NodeRef parent, Spot spot, Color color = kLime);

// A row of places of the spot's width each. The nodes returned are the lit stars: hide those not earned.
std::vector<Handle<Node>> AddStars(NodeRef parent, Spot spot, int count, int lit);

// A word on a small slanted flag ("New", "Lv 12"), usually 120 by 44. Show and hide it by the flag's node.
Sprite& AddTag(NodeRef parent, Spot spot, const Words& words, Color color = kAmber);
// The red dot that asks for attention.
Node& AddBadge(NodeRef parent, Spot spot, const Words& words = "!");

}  // namespace content::theme
