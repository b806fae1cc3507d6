// Labels that show a text of the localized table and follow the language.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "game/tables/enums.h"

namespace game {

// Remembers a text id, with an optional format and arguments, and redraws itself when the language changes.
class TextLabel : public Label {
 public:
  using Label::Label;

  // Does nothing with key 0, or once the label holds format arguments.
  void Set_TextKey(int key);
  int Get_TextKey() const { return localizationKey; }
  // The item table's name of the item with that id, so that it reads the same wherever it is shown. Does nothing for
  // an id that the table lacks.
  void Set_ItemName(int itemKey);
  // The key's text is the format: its {0}, {1}, ... take the values.
  void Set_TextFormat(int key, std::vector<TextArgument> values);
  void Set_TextFormat(int key, TextArgument value) { Set_TextFormat(key, std::vector{std::move(value)}); }
  // In `textFormat`, {0} takes the key's text and {1}, {2}, ... take the values.
  void Set_TextFormat(std::string textFormat, int key, std::vector<TextArgument> values);
  // The same without subscribing. It leaves the key's text at the front of `values`.
  void Refresh_TextFormat(std::string textFormat, int key, std::vector<TextArgument>& values);

  void Refresh_LocalText(ELANGUAGE language);
  // Subscribes to the change of language, once however often it is called.
  void Progress_AddEvent();

 private:
  int localizationKey = 0;
  std::optional<std::string> outerFormat;
  std::optional<std::vector<TextArgument>> arg;
  bool subscribed = false;
};

using LocalizeLabel = TextLabel;

// Writes a table text into a label when it starts and when told to, turning each written \n into a line break.
class LocalizeText : public Component {
 public:
  explicit LocalizeText(int textKey = 0) : textKey(textKey) {}

  // Empty takes the label on the same node.
  Handle<Label> target;
  int textKey;

  void OnStart() override;
  void Progress_ChangeText(ELANGUAGE language);

 private:
  void Write(std::string text);
};

HanForms Get_HanForms(ELANGUAGE language);

}  // namespace game
