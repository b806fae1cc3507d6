/*
 * Holds the table of colour schemes and registers a material for each under the path that
 * SchemePath makes from its name.
 */
#include "content/models/color_schemes.h"

#include "engine/render/material.h"
#include "engine/scene/catalog.h"
#include "game/tables/defines.h"

namespace content {
namespace {

struct Scheme {
  const char* name;
  std::uint32_t main, second, accent;
};

constexpr Scheme kSchemes[] = {
    {"Chalk", 0xE4E1D8, 0x7C828C, 0x3C424C},      {"Ember", 0xF2622E, 0x2B3345, 0xFFFFFF},
    {"Moss", 0x5DAA48, 0x4A3A2C, 0xF4E3B0},       {"Blossom", 0xFF7FB0, 0x5B3F8C, 0xFFFFFF},
    {"Denim", 0x4470B4, 0x23304F, 0xE9D8A6},      {"Clay", 0xC4703C, 0x59382A, 0xF6DDB0},
    {"Lagoon", 0x18C3B8, 0x12566B, 0xFFF2C2},     {"Sunflower", 0xFFCB1F, 0x2E2E38, 0xFFFFFF},
    {"Glacier", 0xEAF7FF, 0x55B4F0, 0x1C3F7A},    {"Cherry", 0xE01F3D, 0xFFFFFF, 0x22222C},
    {"Venom", 0x9BF01E, 0x1B1B26, 0xB03CFF},      {"Sunset", 0xFF8A2B, 0xE0338A, 0xFFE9A8},
    {"Midnight", 0x2A2470, 0x12122A, 0x28E6FF},   {"Magma", 0x26202A, 0xFF4416, 0xFFC53A},
    {"Aurora", 0x3DF5C4, 0x8A4DFF, 0xFF8CE6},     {"Gilded", 0xFFC933, 0xFFFBEE, 0x7A1FC4},
    {"Silverback", 0x3A3C46, 0xB4BAC6, 0xFFD83A},
};

}  // namespace

// The name is appended as it is, with no separator, so lookups should go through here to get the
// same key as the registration.
std::string SchemePath(std::string_view scheme) {
  return std::string(Defines::ResourcePath::AllModelMaterialPath).append(scheme);
}

void RegisterColorSchemes() {
  for (const Scheme& scheme : kSchemes) {
    // The builder may run after the loop has ended. The reference stays valid because it refers to
    // an entry of the static table, not to a local copy.
    Catalog<Material>::Add(SchemePath(scheme.name), [&scheme] {
      Material material;
      // Fills slots 1 to 3, which the tints name.
      material.palette[kMain.slot] = Rgb(scheme.main);
      material.palette[kSecond.slot] = Rgb(scheme.second);
      material.palette[kAccent.slot] = Rgb(scheme.accent);
      return material;
    });
  }
}

}  // namespace content
