// One stat as three stacked bars (the rider's own share, the clothes' and the bike's), and the sum of several stats.
#pragma once

#include <vector>

#include "engine/ui/bar.h"
#include "engine/ui/label.h"

namespace game {

struct ItemData;

class GageStatInfo : public Component {
 public:
  explicit GageStatInfo(int statKey) : statKey(statKey) {}

  // A CHAR_STAT.
  int statKey;
  // Each reaches to the sum of its own layer and those before it.
  Handle<Bar> characterGage, wearGage, bikeGage;
  // Optional.
  Handle<Label> statval_Lbel;
  // Floats up with the change that a preview makes: its node carries the tweens.
  Handle<Label> modifierLabel;

  // From the selected rider's record.
  void Refresh_All();
  // One layer each: the rider's own share, the clothes' and the bike's.
  void Refresh_CharacterGage();
  void Refresh_WearGage();
  void Refresh_BikeGage();
  // Previews: one layer shows the item in place of what it showed, and the other what is equipped.
  void Refresh_WearItem(const ItemData& item);
  void Refresh_BikeItem(const ItemData& item);
  // A computer rider's value, spread evenly over the layers. Writes no label.
  void Refresh_AIStat(float stat);
  // One layer of a computer rider's value each.
  void Refresh_AIBodyStat(float stat);
  void Refresh_AIWearStat(float stat);
  void Refresh_AIBikeStat(float stat);

  bool Check_StatKey(int key) const { return key == statKey; }
  int Get_StatTotal() const { return characterStat + wearStat + bikeStat; }

 private:
  void Init_ModifierLabel(int difference);
  void Refresh_Bars();
  void Refresh_BarsAndValue();

  int characterStat = 0, wearStat = 0, bikeStat = 0;
};

// Writes the sum on its first frame, and then on every 101st.
class TotalAbility : public Component {
 public:
  Handle<Label> totalLabel;
  std::vector<Handle<GageStatInfo>> gages;

  int Get_TotalAbility() const;
  void OnLateUpdate() override;

 private:
  int updateCount = 0;
};

}  // namespace game
