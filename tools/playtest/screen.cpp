/*
 * Turns names and label texts from scripts into points to touch, and explains failures when there
 * is none. The queries start from a fresh list of visible items, so an answer holds for the
 * current frame and should be used before the next step. Matching a name and answering a touch are
 * separate tests: an item can be visible yet covered or disabled. AwaitControl is the one function
 * here that lets time pass; it repeats the ReachableSpot query until the control has settled.
 */
#include "playtest/screen.h"

#include <numeric>
#include <set>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "engine/ui/widget.h"

namespace playtest {
namespace {

constexpr float kPatienceSeconds = 10;
// The most a control may move between two looks and still count as resting.
constexpr float kRestingPixels = 3;

// Compares the path from its end: "Popup/Ok" fits a node Ok whose parent is Popup, wherever that
// parent hangs. Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is
// compared.
bool HasName(const Node& node, std::string_view name) {
  const std::size_t slash = name.rfind('/');
  if (node.name != name.substr(slash + 1)) return false;
  return slash == std::string_view::npos || (node.Parent() && HasName(*node.Parent(), name.substr(0, slash)));
}

bool IsNamed(const VisibleItem& item, const std::string& name) {
  return HasName(*item.node, name) || item.handler == name;
}

bool IsInsideNamed(const Node* node, const std::string& name) {
  return node && (HasName(*node, name) || IsInsideNamed(node->Parent(), name));
}

// The area that takes a touch on the item's middle, if it belongs to the item and would answer.
const TouchArea* Answering(const VisibleItem& item) {
  const TouchArea* target = TouchTarget(item.rect.Center());
  const auto* button = dynamic_cast<const Button*>(target);
  // An area that is no button has no disabled state, and passes.
  if (!target || (button && !button->IsInteractable())) return nullptr;
  // An item with an area of its own has to be the target itself. One without, such as a label,
  // answers through the button that it lies within.
  return target == item.area || (button && !item.area && item.node->IsWithin(button->GetNode())) ? target : nullptr;
}

// The topmost item that fits.
template <class Fits>
std::optional<Vec2> SpotOf(const std::vector<VisibleItem>& items, const Fits& fits) {
  // Searched from the back, as later items lie above earlier ones.
  const auto found = std::find_if(items.rbegin(), items.rend(), fits);
  return found == items.rend() ? std::nullopt : std::optional(found->rect.Center());
}

// Levenshtein distance, with a single row of the table kept. It minds case: "Ok" and "OK" are 1
// apart.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    std::size_t diagonal = row[0]++;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Before the exchange, row[j] still belongs to the previous letter and row[j - 1] to this
      // one. The exchange hands out the old row[j], which is the diagonal for the next column.
      diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (letter != b[j - 1])}));
    }
  }
  return row.back();
}

std::string NearestControls(const std::vector<VisibleItem>& items, const std::string& name) {
  // The set sorts by distance, then by name, and merges controls of the same name, so a grid of
  // equal cells takes up one of the eight places.
  std::set<std::pair<std::size_t, std::string>> ranked;
  for (const VisibleItem& item : items) {
    if (item.tappable) ranked.emplace(EditDistance(name, item.node->name), item.node->name);
  }
  std::string list;
  for (int shown = 0; const auto& [distance, other] : ranked) {
    if (shown++ < 8) list += (list.empty() ? "" : ", ") + other;
  }
  return list.empty() ? "nothing can be tapped" : "the nearest controls are " + list;
}

}  // namespace

bool IsVisible(const std::string& name) {
  for (const VisibleItem& item : VisibleItems()) {
    if (item.handler == name || IsInsideNamed(item.node, name)) return true;
  }
  // An object of the world counts while it is active.
  bool inWorld = false;
  for (const auto& root : RunWide<Scenes>().Roots()) {
    for (Node* top : root->Children()) {
      // Nodes under a canvas, or with one below them, are left out: the visible items have already
      // spoken for the interface, and being active does not make a widget visible.
      top->VisitTree(Search::Active, [&](Node& node) {
        inWorld |= HasName(node, name) && !node.GetInParents<Canvas>() && !node.GetInTree<Canvas>();
      });
    }
  }
  return inWorld;
}

// Looks for the words within one label, minding case. Words spread over two labels are not found.
bool ShowsText(const std::string& words) {
  return SpotOf(VisibleItems(), [&](const auto& item) { return item.text.find(words) != std::string::npos; })
      .has_value();
}

std::optional<Vec2> ReachableSpot(const std::string& name) {
  const auto items = VisibleItems();
  if (const auto spot = SpotOf(items, [&](const auto& item) { return IsNamed(item, name) && Answering(item); })) {
    return spot;
  }
  // The name of a cell or a row stands for the one button in it.
  std::vector<Vec2> inside;
  for (const VisibleItem& item : items) {
    // The name belongs to a control that does not answer now, because it is covered or disabled. A
    // button inside must not stand in for it.
    if (item.area && IsNamed(item, name)) return std::nullopt;
    if (item.tappable && IsInsideNamed(item.node, name)) inside.push_back(item.rect.Center());
  }
  // With two or more buttons inside, the name is ambiguous, and none is picked.
  return inside.size() == 1 ? std::optional(inside.front()) : std::nullopt;
}

std::optional<Vec2> ReachableSpotOfText(const std::string& words) {
  return SpotOf(VisibleItems(),
                [&](const auto& item) { return item.text.find(words) != std::string::npos && Answering(item); });
}

// Items with the name itself go before those beneath such a node, even if the latter lie on top.
std::optional<Vec2> MiddleOf(const std::string& name) {
  const auto items = VisibleItems();
  const auto own = SpotOf(items, [&](const auto& item) { return IsNamed(item, name); });
  return own ? own : SpotOf(items, [&](const auto& item) { return IsInsideNamed(item.node, name); });
}

Vec2 AwaitControl(Session& session, const std::string& name) {
  std::optional<Vec2> spot;
  const auto atRest = [&] {
    // Keeps the spot of the previous look while fetching the new one. If the control vanishes,
    // `spot` becomes empty and the wait goes on.
    const auto before = std::exchange(spot, ReachableSpot(name));
    return before && spot && Length(*spot - *before) < kRestingPixels;
  };
  // A control that never stops moving is tapped where it is.
  const bool reached = session.StepUntil([&] { return (spot = ReachableSpot(name)).has_value(); }, kPatienceSeconds);
  // Puts a frame between the first look and the next. Otherwise the spot could be compared with
  // itself in the same frame and pass for resting.
  if (reached) session.Step();
  // After a second of movement the latest spot will do; a control that has vanished by then is a
  // failure.
  if (!reached || (!session.StepUntil(atRest, 1) && !spot)) throw Failure(DescribeName(name));
  return *spot;
}

bool TapIfReachable(Session& session, const std::string& name) {
  const auto spot = ReachableSpot(name);
  if (spot) session.Tap(*spot);
  return spot.has_value();
}

// Judges by the first item that bears the name, and falls back on similar names if there is none.
std::string DescribeName(const std::string& name) {
  const auto items = VisibleItems();
  for (const VisibleItem& item : items) {
    if (!IsNamed(item, name)) continue;
    const TouchArea* target = TouchTarget(item.rect.Center());
    if (Answering(item)) return fmt::format("{} is visible", name);
    if (!target) return fmt::format("{} takes no touches", name);
    // The touch does reach the item's own area, so the one reason left for Answering to refuse it
    // is a button that is not interactable.
    if (target == item.area) return fmt::format("{} is disabled", name);
    return fmt::format("{} is covered by {}", name, target->GetNode().Path());
  }
  return fmt::format("{} is {}; {}", name, IsVisible(name) ? "visible but no control" : "not visible",
                     NearestControls(items, name));
}

std::string DescribeTexts() {
  std::string list;
  for (const VisibleItem& item : VisibleItems()) {
    // The length is tested before a label is added, so the last one is quoted whole and may exceed
    // the limit.
    if (!item.text.empty() && list.size() < 600) list += fmt::format(" \"{}\"", item.text);
  }
  return list.empty() ? "no label is visible" : "the labels say" + list;
}

}  // namespace playtest
