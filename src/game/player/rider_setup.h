// What tells the three riders apart before any training or gear.
#pragma once

namespace game {

inline constexpr int kBestStartingStat = 5;

// From 1 to kBestStartingStat, for a CHAR_STAT of that rider.
int Get_StartingStat(int rider, int stat);

}  // namespace game
