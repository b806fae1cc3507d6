/*
 * Composes the odds text of the boxes and puts it on the popup's labels. Init_Popup goes through
 * the labels and consecutive box IDs together, fetches the rows of each box from the tables and
 * passes them with the grade colours to Get_OddsText. That text joins an equipment heading, the
 * chances of each equipment row and an amount line for each of two other kinds. The helpers keep
 * no state.
 */
#include "game/home/boxes/random_box_rating_popup.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/text.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

using Rows = std::span<const TableRandomBoxInfo>;

std::string Coloured(const std::string& text, Color color) {
  const std::uint32_t bytes = color.Packed();
  // The lowest byte is written first and the top byte is dropped: 0x00332211 gives
  // [112233]text[-].
  return fmt::format("[{:02X}{:02X}{:02X}]{}[-]", bytes & 255, bytes >> 8 & 255, bytes >> 16 & 255, text);
}

// The table keeps the bands rarest first, with rates that add up.
std::string ChancesOf(const TableRandomBoxInfo& row, const RandomBoxRatingPopup::GradeColors& colors) {
  std::string line = "\n ";
  for (int i = static_cast<int>(row.percentages.size()) - 1; i >= 0; --i) {
    const RandomboxContentPercentage& band = row.percentages[i];
    if (band.count < 1) continue;
    // Taking away the rate before it turns running totals into single chances: rates 5, 20 and 100
    // print as 80%, 15% and 5%. A skipped band still counts as the one before.
    const std::string chance =
        FormatText(" {0}({1}%)", band.equipItemClass, band.rate - (i > 0 ? row.percentages[i - 1].rate : 0));
    const auto color = colors.find(band.equipItemClass);
    line += color == colors.end() ? chance : Coloured(chance, color->second);
  }
  return line;
}

// Each row yields one of its bands.
std::string AmountLine(Rows rows, int kind) {
  int least = 0, most = 0;
  for (const TableRandomBoxInfo& row : rows) {
    std::vector<int> counts;
    for (const RandomboxContentPercentage& band : row.percentages) {
      if (row.itemID == kind && band.count >= 1) counts.push_back(band.count);
    }
    // Rows of another kind end up here too, and the minimum of an empty list is undefined.
    if (counts.empty()) continue;
    // Rows with counts {1, 3} and {2, 5} add up to 3~8, since each gives one of its own.
    least += std::ranges::min(counts);
    most += std::ranges::max(counts);
  }
  return FormatText(least == most ? "\n{0} : {1}" : "\n{0} : {1}~{2}", Tables().Get_LocalizationText(kind), least,
                    most);
}

}  // namespace

std::string RandomBoxRatingPopup::Get_OddsText(Rows rows, const GradeColors& colors) {
  constexpr int kEquipment = TYPE_KEY::RANDOMBOX_EQUIPMENT;
  std::string text;
  if (const auto pieces = std::ranges::count(rows, kEquipment, &TableRandomBoxInfo::itemID); pieces > 0) {
    text = FormatText("{0} : {1}", Tables().Get_LocalizationText(kEquipment), pieces);
  }
  for (const TableRandomBoxInfo& row : rows) {
    if (row.itemID == kEquipment) text += ChancesOf(row, colors);
  }
  return text + AmountLine(rows, TYPE_KEY::RANDOMBOX_ENCHANTITEM) +
         AmountLine(rows, TYPE_KEY::RANDOMBOX_CONSUMABLEITEM);
}

void RandomBoxRatingPopup::Init_Popup() {
  GetNode().SetActive(true);
  // The ID steps once per label, so the labels must stand in the order of the box IDs.
  for (int boxID = TYPE_KEY::ITEM_RANDOMBOX_BRONZE; const auto& label : BoxRewardInfos) {
    label->SetText(Get_OddsText(Tables().tableRandomBoxData.Get_RandomBoxItems(boxID++), gradeColors));
  }
}

void RandomBoxRatingPopup::Button_Close() {
  if (!GetNode().IsActiveSelf()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  GetNode().SetActive(false);
}

}  // namespace game
