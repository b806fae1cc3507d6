/*
 * Only queues the root in the run-wide UI system's list.
 */
#include "engine/ui/warm_up.h"

#include "engine/ui/internal/ui_system.h"

namespace engine {

void WarmUpWidgets(Node& root) { RunWide<UiSystem>().rootsToWarmUp.emplace_back(root); }

}  // namespace engine
