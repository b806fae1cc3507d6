// Devito's rooms: a trattoria from the street, a lounge full of plants, and the kitchen that is his office.
#pragma once

#include "content/houses/kit/prop.h"

namespace content::devito {

inline constexpr Color kTomato = Rgb(0xE5432F), kBasil = Rgb(0x2F9A58), kCopper = Rgb(0xE58445),
                       kCheese = Rgb(0xFFD45A), kCrust = Rgb(0xDE9A4A), kCarrot = Rgb(0xFF8A22), kBrick = Rgb(0xC45A3E),
                       kAubergine = Rgb(0x7A4A9E);

void FurnishFront(Room& room);
void FurnishHome(Room& room);
void RegisterHomeProps();
void FurnishKitchen(Room& room);
void RegisterKitchenProps();

}  // namespace content::devito
