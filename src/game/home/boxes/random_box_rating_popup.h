// Lists what each grade of box can hold, and with which chances.
#pragma once

#include <array>
#include <map>
#include <span>

#include "engine/ui/label.h"

namespace game {

struct TableRandomBoxInfo;

class RandomBoxRatingPopup : public Component {
 public:
  // By a grade's letter.
  using GradeColors = std::map<std::string, Color, std::less<>>;

  void Init_Popup();
  void Button_Close();

  // A line of chances for each piece of equipment, then how many materials and consumables there can be.
  static std::string Get_OddsText(std::span<const TableRandomBoxInfo> rows, const GradeColors& colors = {});

  // From bronze to diamond.
  std::array<Handle<Label>, 5> BoxRewardInfos;
  GradeColors gradeColors;
};

}  // namespace game
