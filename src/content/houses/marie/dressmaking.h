// The tools of Marie's studio, and what she makes with them.
#pragma once

#include "content/houses/kit/prop.h"

namespace content::marie {

// Its waist is 1.02 above the floor.
Shape DressForm(Color bodice, Color skirt);
// "Model" turns on its stand; "ModelArmR", "ModelArmL" and "ModelHead" strike its poses.
Prop Mannequin(const Place& place);
// About the point under its needle, with the column towards +x.
Shape SewingMachine();
// These three point along +z. The iron's origin is under its sole, that of "Shears" in their pivot.
Shape Iron();
Shape PhotoCamera();
Prop& AddShears(Prop& prop);
Shape Spool(float height, Color thread);
// Upright.
Shape Bolt(float length, Color cloth);
// Along x.
Shape IroningBoard(float height);
Shape ClothesRail(float width);
Shape StudioLight();

}  // namespace content::marie
