// Makes riders. docs/models.md lists the bones.
//
//   AddRider(node, bodyId, Mount::Bike, machine);
//   AssemblyCharacter::Progress_WearEquip(node, record);  // or DressInTier, for a figure without a record
#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"

namespace content {

enum class Mount { Foot, Bike };

Skeleton RiderSkeleton(int bodyId, Mount mount);

// Gives `model` the bare skeleton of that rider and an animator that poses it when it is drawn.
Animator& AddRider(Node& model, int bodyId, Mount mount, StateMachine machine = {});

// The shapes of gear, from plain to the most desirable.
enum class Tier { Starter, Club, Pro, Legend };

// Puts the part "Jersey_Tee_Marie" on a skeleton, in a colour scheme or else in its own colours.
void PutOn(Node& model, std::string_view part, std::string_view scheme = {});
// A whole outfit. `head` is the model that takes the place of the tier's helmet, such as "boss_03_h" or "st_04_a_001".
void DressInTier(Node& model, int bodyId, Tier tier, std::string_view scheme, std::string_view head = {});
// The clothes for home ("02"), work ("03") or the gym ("04").
void DressCasually(Node& model, int bodyId, std::string_view outfit);
void AddBikeOfTier(Node& model, Tier tier, std::string_view scheme);

// The parts, their materials and icons, and ready-made figures: "Riders/Marie" as she starts out, on her bike, and
// "Riders/Marie_02" to "_04" standing in her casual clothes.
void RegisterModels();

}  // namespace content
