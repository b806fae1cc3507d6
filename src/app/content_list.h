// Everything the game is made of, and where it begins.
#pragma once

namespace app {

inline constexpr char kFirstScene[] = "IntroScene";

// Makes every scene, template and resource known to the current run. Builds none of them.
void RegisterContent();

}  // namespace app
