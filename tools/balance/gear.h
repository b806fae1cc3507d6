// How strong a rider is, in the three figures that the balance goes by.
#pragma once

namespace game {
class CharacterDB;
}

namespace balance {

struct Gear {
  // Stat indices: the top speed's, and the mean of the other five.
  int speed = 0;
  int others = 0;
  int tricks = 0;
};

Gear GearOf(const game::CharacterDB& rider);

// From scripts/tables/usual_gear.txt. Stages and rungs count from 1.
Gear UsualGearAtStage(int stage);
Gear UsualGearAtRung(int rung);

// Makes the selected rider at least that strong without any play. Only the sweep does this; the career earns its gear.
void Grant(const Gear& gear);

}  // namespace balance
