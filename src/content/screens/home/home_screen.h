// The scene "HomeScene" and the templates of its buttons.
#pragma once

namespace content {

void RegisterHome();

}  // namespace content
