// The scenes from the launch to the home, and those that lead into a race.
#pragma once

namespace content {

void RegisterFrontEnd();

}  // namespace content
