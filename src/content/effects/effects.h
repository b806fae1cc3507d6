// The particle effects of assets/effects/.
#pragma once

namespace content {

// Puts each into Catalog<Effect> under its name, and gives each a template in the effects' folder.
void RegisterEffects();

}  // namespace content
