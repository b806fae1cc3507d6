/*
 * Fills labels from the localized table and redraws them when the language changes. A TextLabel
 * keeps its key, and its format and arguments if it has them, so that the event handler can build
 * the text anew; its Set methods subscribe it. LocalizeText keeps a key alone and is told about a
 * change by its caller. The first subscription also brings in a follower that sets the Chinese
 * character forms.
 */
#include "game/common/text_label.h"

#include "engine/core/log.h"
#include "game/services/delegate_event.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

// Keeps the engine's choice of Chinese character forms in step with the language.
struct HanFormsFollower : Tracked {
  HanFormsFollower() {
    DelegateEvent::e_NotifyInfoLocalization().Connect(*this, [](ELANGUAGE to) { SetHanForms(Get_HanForms(to)); });
  }
};

// A text with more placeholders than arguments is shown as it stands.
std::string FormatOrKeep(const std::string& text, const std::vector<TextArgument>& values) {
  // Has to exist before the formatter runs, since it catches what that logs; any message at all
  // makes the raw text win.
  const LogCapture log;
  std::string formatted = FormatTextWith(text, values);
  return log.errors.empty() && log.others.empty() ? formatted : text;
}

}  // namespace

HanForms Get_HanForms(ELANGUAGE language) {
  switch (language) {
    case ELANGUAGE::KRText: return HanForms::Korean;
    case ELANGUAGE::JPNText: return HanForms::Japanese;
    case ELANGUAGE::CHTText: return HanForms::Traditional;
    default: return HanForms::Simplified;
  }
}

void TextLabel::Set_TextKey(int key) {
  if (key == 0 || arg) return;
  localizationKey = key;
  SetText(Tables().Get_LocalizationText(key));
  Progress_AddEvent();
}

void TextLabel::Set_ItemName(int itemKey) {
  if (const ItemData* item = Tables().Get_DBItem(itemKey)) Set_TextKey(item->itemNameTextID);
}

void TextLabel::Set_TextFormat(int key, std::vector<TextArgument> values) {
  localizationKey = key;
  arg = std::move(values);
  SetText(FormatOrKeep(Tables().Get_LocalizationText(key), *arg));
  Progress_AddEvent();
}

void TextLabel::Set_TextFormat(std::string textFormat, int key, std::vector<TextArgument> values) {
  Refresh_TextFormat(std::move(textFormat), key, values);
  Progress_AddEvent();
}

void TextLabel::Refresh_TextFormat(std::string textFormat, int key, std::vector<TextArgument>& values) {
  localizationKey = key;
  outerFormat = std::move(textFormat);
  // Stored before the key's text goes in front, so that a redraw can put the new language's text
  // there. With the format {0} x{1}, a key text Coin and the value 3, `values` becomes Coin, 3 and
  // the label reads Coin x3, while `arg` holds just 3.
  arg = values;
  values.insert(values.begin(), Tables().Get_LocalizationText(key));
  SetText(FormatOrKeep(*outerFormat, values));
}

void TextLabel::Refresh_LocalText(ELANGUAGE language) {
  if (localizationKey == 0) return;
  if (outerFormat) {
    // A copy, because the call below puts the key's text at the front of the list it is given.
    std::vector<TextArgument> values = *arg;
    return Refresh_TextFormat(*outerFormat, localizationKey, values);
  }
  const std::string localized = Tables().Get_LocalizationText(localizationKey, language);
  SetText(arg ? FormatOrKeep(localized, *arg) : localized);
}

void TextLabel::Progress_AddEvent() {
  if (std::exchange(subscribed, true)) return;
  // Loading a save sets the language without raising the event.
  RunWide<HanFormsFollower>();
  SetHanForms(Get_HanForms(Tables().currentLanguage()));
  DelegateEvent::e_NotifyInfoLocalization().Connect(*this, &TextLabel::Refresh_LocalText);
}

void LocalizeText::OnStart() {
  if (textKey != 0) Write(Tables().Get_LocalizationText(textKey));
}

void LocalizeText::Progress_ChangeText(ELANGUAGE language) {
  if (textKey != 0) Write(Tables().Get_LocalizationText(textKey, language));
}

void LocalizeText::Write(std::string text) {
  // Each search resumes at the spot just replaced, so the loop moves on through the text.
  for (std::size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  if (!target) target = GetNode().Get<Label>();
  if (target) target->SetText(text);
}

}  // namespace game
