// Marie's colours, and the pretty things that turn up all over her house. They face +z, as in kit/furniture.h.
#pragma once

#include "content/houses/kit/furniture.h"
#include "content/houses/kit/prop.h"

namespace content::marie {

inline constexpr Color kBlush = Rgb(0xFFC2D4), kBerry = Rgb(0xE8447A), kMint = Rgb(0x86DFC6), kLilac = Rgb(0xB99AF0),
                       kPlum = Rgb(0x7650A8), kButter = Rgb(0xFFE38A), kSky = Rgb(0x86CCF5);
// The blanket on her bed, which the duvet that she pulls up in her sleep matches.
inline constexpr Color kBlanket = kRose, kBlanketStripe = kButter;
inline constexpr Tint kMirrorGlass = Glow(Rgb(0xCDEBF7));

// One of her colours; neighbours go well together.
Color Candy(int i);

// These three are flat, about their middle.
Shape Heart(float width, Tint tint);
Shape Blossom(float radius, Color petals);
Shape FlatDress(float height, Color cloth, Color trim);

Shape Bouquet(float height, Color vase);
Shape Pouf(Color cloth);
Shape HatBox(float radius, Color color);
// Leaves and flowers along a path on a wall.
Shape Garland(const Path& path);
// Repeats a flat motif over the upper walls; odd rows are set off by half a step.
void Wallpaper(Room& room, const Shape& motif, Vec2 step);

// Standing, about the middle of its body "Kitty". The poses are in assets/clips/home/marie_home.clips.
Prop Cat(const Place& place);

}  // namespace content::marie
