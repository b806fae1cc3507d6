/*
 * Measures a rider's gear, looks up the usual gear for a stage or rung and raises a rider to a
 * given gear. The usual figures come from rows at chosen places, with the places between them
 * interpolated.
 */
#include "balance/gear.h"

#include "engine/core/assets.h"
#include "engine/core/data_file.h"
#include "game/player/item_db.h"

namespace balance {
namespace {

using namespace game;

int ReadColumn(DataLine& line, const char* name) {
  if (!line.Accept(name)) line.Fail(fmt::format("expected {}", name));
  return line.Integer();
}

Gear UsualGear(const char* kind, int place) {
  Gear before;
  int placeBefore = 0;
  // A file that cannot be read counts as empty and so ends in the error below. The rows of a kind
  // must have rising places, since the first one to reach the place is used.
  for (DataLine& line : ParseDataLines(USUAL_GEAR_FILE, ReadWholeFile(USUAL_GEAR_FILE).value_or(""))) {
    if (!line.Accept(kind)) continue;
    const int rowPlace = line.Integer();
    const Gear row{ReadColumn(line, "speed"), ReadColumn(line, "others"), ReadColumn(line, "tricks")};
    if (rowPlace >= place) {
      const auto between = [&](int low, int high) {
        // Between speed 20 at stage 10 and speed 25 at stage 20, stage 13 gives 20 + 5 * 3 / 10 =
        // 21, rounded down. Places before the first row count up from zero gear at place 0.
        return low + (high - low) * (place - placeBefore) / (rowPlace - placeBefore);
      };
      return {between(before.speed, row.speed), between(before.others, row.others), between(before.tricks, row.tricks)};
    }
    before = row;
    placeBefore = rowPlace;
  }
  throw StartupError(fmt::format("{} does not reach {} {}", USUAL_GEAR_FILE, kind, place));
}

}  // namespace

Gear GearOf(const CharacterDB& rider) {
  const int speed = rider.Get_TotalStatTableID(CHAR_STAT::SPEED);
  int sum = 0;
  for (const int stat : CHAR_STAT::kAll) sum += rider.Get_TotalStatTableID(stat);
  return {speed, (sum - speed) / static_cast<int>(CHAR_STAT::kAll.size() - 1),
          rider.skillManager.Get_ObtainSkillCount()};
}

Gear UsualGearAtStage(int stage) { return UsualGear("stage", stage); }

Gear UsualGearAtRung(int rung) { return UsualGear("rung", rung); }

void Grant(const Gear& gear) {
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  // Gear takes nothing away. A new rider accelerates above the mean of its other stats, and the acceleration rows
  // below a new rider's are the first rivals' alone.
  for (const int stat : CHAR_STAT::kAll) {
    const int wanted = stat == CHAR_STAT::SPEED ? gear.speed : gear.others;
    // Only the shortfall is added: a stat of 24 with 30 wanted gains 6, and one of 35 stays.
    rider.gymManager.statModifier[stat] += std::max(0, wanted - rider.Get_TotalStatTableID(stat));
  }
  // Tricks have consecutive IDs, and the count serves as the next offset. From 2 known to 4
  // wanted, this grants SKILL_01 + 2 and SKILL_01 + 3.
  for (int known = rider.skillManager.Get_ObtainSkillCount(); known < gear.tricks; ++known) {
    ItemDB::Set_ObtainItem(TYPE_KEY::SKILL_01 + known);
  }
}

}  // namespace balance
