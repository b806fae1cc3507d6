// The player's side of `stats`: the saves written and the selected rider.
#include <nlohmann/json.hpp>

#include "game/player/item_db.h"
#include "game/player/save/save_store.h"
#include "playtest/script.h"

namespace playtest {
namespace {

const Figures kRider([](Json& stats) {
  const SaveStore* store = Run::Current().Find<SaveStore>();
  stats["saves"] = store ? store->SaveCount() : 0;

  // Until the title has loaded the riders or set them up, their records are empty.
  const CharacterDB* rider = ItemDB::Get_CharacterDB();
  if (!rider || rider->ownedItemsContainer.empty()) return;
  stats["rider"] = {{"id", rider->bodyID},
                    {"level", rider->Get_Level()},
                    {"exp", rider->Get_TotalExp()},
                    {"gold", rider->Get_FinalGold()},
                    {"gems", rider->Get_FinalCash()},
                    {"action_points", rider->Get_FinalAP()},
                    {"trick_points", rider->iSkillPoint},
                    {"boxes", rider->Get_RandomBoxAmount()},
                    {"mails", rider->mailBoxContainer.mail.size()},
                    {"tutorial_key", ItemDB::Get_TutorialVersionKey()}};
});

}  // namespace
}  // namespace playtest
