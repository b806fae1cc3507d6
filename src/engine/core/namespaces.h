// The three namespaces. Each sees the ones before it, so rules and content name engine types without a prefix.
#pragma once

namespace engine {}

namespace game {
using namespace engine;
}

namespace content {
using namespace game;
}
