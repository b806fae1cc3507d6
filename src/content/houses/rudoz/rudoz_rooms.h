// Rudoz's home room, a den full of gadgets, and the office from which he runs his firm.
#pragma once

#include "content/houses/kit/furniture.h"
#include "content/houses/kit/prop.h"

namespace content::rudoz {

// The blanket on his bed, which the duvet that he pulls up in his sleep matches.
inline constexpr Color kBlanket = kCoral, kBlanketStripe = kSunny;

void FurnishHome(Room& room);
void RegisterHomeProps();
void FurnishOffice(Room& room);
void RegisterOfficeProps();

// "Swivel" turns on "Casters".
Prop SwivelChair(Color cloth);

}  // namespace content::rudoz
