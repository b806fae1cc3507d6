// Furniture and ornaments for any room. Each piece faces +z. What stands has its origin on the floor under its middle;
// what hangs has it in its middle, on the wall.
#pragma once

#include "content/models/kit/solids.h"

namespace content {

// What suits the riders' build; the poses in assets/clips/home/figure.clips count on them.
inline constexpr float kSeatHeight = 0.4f, kMattressHeight = 0.48f, kTableHeight = 0.7f;

inline constexpr Color kCream = Rgb(0xFFF6E4), kSlate = Rgb(0x2B3345), kSteel = Rgb(0xB9C2D2), kBrass = Rgb(0xF2C14B),
                       kOak = Rgb(0xD9A062), kWalnut = Rgb(0x8A5636), kTerracotta = Rgb(0xD9694A),
                       kLeaf = Rgb(0x4DB05A), kCoral = Rgb(0xF2622E), kSunny = Rgb(0xFFC83D), kTeal = Rgb(0x27B5A8),
                       kCobalt = Rgb(0x3F86D9), kRose = Rgb(0xF2709C);
inline constexpr Tint kDaylight{Rgb(0xBFE8FF), 0, 1}, kLamplight{Rgb(0xFFE9A8), 0, 1};

constexpr Tint Glow(Color color) { return Tint(color).Glowing(); }

// A cylinder that stands on `foot`.
Shape Post(float radius, float height, Vec3 foot, Tint tint, int sides = 8);
// Flat and facing +z, for what is painted on walls and screens.
Shape Disc(float radius, Tint tint, int sides = 12);
Shape Card(Vec2 size, Vec3 middle, Tint tint);
// A cylinder about the x axis.
Shape Roller(float radius, float width, Tint tint, int sides = 10);

Shape Sofa(float width, Color cloth);
Shape Cushion(float size, Color cloth);
// 2.1 long, with its head at the origin.
Shape Bed(float width, Color frame, Color blanket, Color stripe);
Shape Table(Vec3 size, Color top, Color legs);
Shape RoundTable(float radius, float height, Color top, Color leg);
Shape Chair(Color seat, Color legs);
// A swivel chair in two pieces, both about the floor under its column.
Shape SwivelBase();
Shape SwivelSeat(Color cloth);
Shape Cabinet(Vec3 size, int columns, int rows, Color body, Color fronts);
Shape Bookcase(Vec2 size, Color wood, int seed = 0);
// A board whose top is at the origin.
Shape WallShelf(float width, Color wood);
Shape Rug(Vec2 size, Color field, Color border);
Shape RoundRug(float radius, Color field, Color rings);

Shape Books(float width, int seed = 0);
Shape Mug(Color color);
Shape Trophy(float height);
Shape LeafyPlant(float height, Color pot);
Shape Cactus(float height, Color pot);
Shape Lamp(float height, Color shade);
Shape Speaker(float height, Color body);
// A frame around a canvas of one colour; paint on it at z = 0.05.
Shape Frame(Vec2 size, Color frame, Tint canvas);
// Sky, sun and peaks, flat.
Shape MountainView(Vec2 size, Tint sky, Tint peaks);
// With a view of the mountains. Curtains that are clear are left out.
Shape ViewWindow(Vec2 size, Color frame, Color curtains = kClear);
Shape WallClock(float radius, Color rim);
// These two sag from end to end.
Shape StringLights(float width);
Shape Bunting(float width);
// Side on, with its wheels on the floor.
Shape Bicycle(Color frame);

}  // namespace content
