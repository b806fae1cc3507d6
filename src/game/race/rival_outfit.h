// Dresses a computer rider from its table row.
#pragma once

#include "engine/core/namespaces.h"

namespace game {

class BaseCharModel;
struct AIData;

// Clothes that the row leaves empty are the basic ones.
void AddItemToModel(BaseCharModel& model, const AIData& row);

}  // namespace game
