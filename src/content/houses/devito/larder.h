// The food and crockery that fill Devito's house. As in the kit, things stand on their origin or hang from it.
#pragma once

#include "content/houses/devito/devito_rooms.h"
#include "content/houses/kit/furniture.h"

namespace content::devito {

// About its middle.
Shape Fruit(float radius, Color skin);
Shape Crate(Color produce);
Shape Jars(int count, int seed = 0);
Shape Bottle(Color glass);
Shape Plate(float radius, Color rim);
Shape Herb(float height, Color pot);
Shape FlourSack();
// One of six, lying flat with its tip at the origin and its crust towards +z.
Shape PizzaSlice(float radius);
// Hanging: garlic, chillies, sausages.
Shape Braid(int count, Vec3 radii, Color color);
// Trails along x.
Shape Vine(float width, Color berries = kClear);
// Flat and facing +z, about its middle.
Shape Checks(int columns, int rows, float cell, Color first, Color second);
Shape MenuBoard(Vec2 size);
// Round, under a checked cloth.
Shape BistroTable(float radius, float height);

}  // namespace content::devito
