#include "content/effects/effects.h"

#include "engine/render/particle_system.h"
#include "engine/scene/catalog.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "game/common/effect_mgr.h"

namespace content {
namespace {

// Each may build on those before it.
constexpr const char* kFiles[] = {"effects/common.fx", "effects/race.fx",    "effects/tricks.fx",
                                  "effects/home.fx",   "effects/weather.fx", "effects/rewards.fx"};

}  // namespace

void RegisterEffects() {
  std::vector<DataLine> lines;
  for (const char* file : kFiles) {
    for (DataLine& line : ReadDataLines(file)) lines.push_back(std::move(line));
  }
  for (Effect& effect : ParseEffects(std::move(lines))) {
    const std::string name = effect.name;
    Catalog<Effect>::Add(name, [effect = std::move(effect)]() mutable { return std::move(effect); });
    // Made now, not in the frame that first plays it.
    Catalog<Effect>::Get(name);
    RegisterTemplate(EffectMgr::kTemplateFolder + name, [name](Node& node) { node.Add<ParticleSystem>(name); });
  }
}

}  // namespace content
