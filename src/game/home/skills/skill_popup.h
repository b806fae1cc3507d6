// The trick tree, where trick points buy tricks and raise their tiers.
#pragma once

#include <array>

#include "engine/scene/templates.h"
#include "game/common/tap_guard.h"
#include "game/common/text_label.h"
#include "game/home/skills/skill_btn.h"
#include "game/tables/ids.h"

namespace game {

class SkillPopup : public Component {
 public:
  // The only one that can be learnt during the tutorial.
  static constexpr int kTutorialSkill = TYPE_KEY::SKILL_02;

  void Progress_SelectSkillBtn(SkillBtn& button);
  // Selects the neighbour in the direction of a game pad's key, if there is one.
  void SetMoveCursor(PSKEY_LIST key);
  void BuySkillBtn();
  // Refuses, with nothing spent, what the rider cannot have.
  void SetSkillBuyOrEnchant();
  void Button_ClosePopup();
  void Progress_TutoArrow() { tutoSkillSelectArrow->SetActive(true); }

  // Of the selected trick: at its last tier; and its main button refused, for want of points, of a preceding trick or
  // of a tier to reach.
  bool Check_SkillLevelMax() const;
  bool CheckLimitUpgrage() const { return Check_SkillLevelMax(); }
  bool Check_DeactiveButton() const;
  // Shows the arrows for a combination of that many presses, and hides the others.
  PreviewCommand& GetPreviewCommand(int length);

  // For the selected button to fill in.
  static std::string Get_BadgeSprite(int tier) { return FormatText("Icon_Badge_{0}", tier); }
  void Progress_ActiveMiddleInfo(bool isOwned);
  void SetUpgradeSkillInfo(int cost, int power, int nextPower);
  void SetMaxSkillTierSKillInfo(int maxPower);
  void Set_BadgeSprite(int tier, int nextTier);
  // The caption of the main button, by text id or as it stands.
  void Set_ButtonLabel(int textKey) { infoLabel->Set_TextKey(textKey); }
  void Set_ButtonLabel(const std::string& text) { infoLabel->SetText(text); }
  void SetSkillPlayTime(float seconds);

  void OnShow() override;
  void OnStart() override;

  // The first is selected whenever the popup opens.
  std::vector<Handle<SkillBtn>> skillBtnList;
  std::vector<Handle<SkillLevelBlockCap>> levelCapBlock;
  // For two presses, and for three.
  std::array<Handle<PreviewCommand>, 2> previewCommands;
  // The price that floats up; it carries a Label.
  Template popPrefabLabel;
  Handle<Node> labelPopPosition;
  Handle<Label> leftSkillPoint, previewPower, previewTime, skillNameLabel, costLabel;
  Handle<Label> curSkillCurGetGage, curSkillNextGetGage;
  Handle<TextLabel> infoLabel;
  Handle<Sprite> previewColor, curBadge, nextBadge;
  // `unlearntObj` takes the place of `skillInfoObj`. The price is part of `priceObj`.
  Handle<Node> skillInfoObj, unlearntObj, maxLevel, nextLevel, priceObj;
  // Covers the main button, and says why.
  Handle<Node> disableButton, lacksPoints, lacksPreceding;
  // "Learn" turns into "Upgrade" under the finger.
  Handle<TapGuard> tapGuard;
  Handle<Button> closeButton;
  Handle<Node> tutoSkillSelectArrow, tutoLearnButtonArrow, tutoPopupCloseArrow, skillTutoDesc;
  // Shown when the popup closes during the tutorial; may be empty.
  Handle<Node> nextTutorial;

  // With the trick's id and the arrows that show its combination.
  Signal<int, PreviewCommand&> onPreview;
  // A trick was learnt or raised.
  Signal<SkillBtn&> onBought;

 private:
  void To_Select(SkillBtn& button);
  void Progress_TutorialArrows();
  void To_Pay(int price);

  Handle<SkillBtn> seletBtn;
};

}  // namespace game
