// The pieces of the trick tree: a trick's button, the arrows of its combination, and the covers over higher levels.
#pragma once

#include <optional>

#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"

namespace game {

class SkillPopup;

// The presses that start a trick in a race, as decimal digits: 112 is left, left, right.
struct SkillCommand {
  static SkillCommand Of(int skillID);

  int length = 0;
  int key = 0;
};

class PreviewCommand : public Component {
 public:
  void SetCommandPreview(SkillCommand command);

  // Arrows that point left unless they are mirrored.
  std::vector<Handle<Sprite>> commands;
};

class SkillLevelBlockCap : public Component {
 public:
  explicit SkillLevelBlockCap(int openLevel) : openLevel(openLevel) {}
  void Progress_LevelCap(int level) { GetNode().SetActive(!CheckLevelCap(level)); }
  bool CheckLevelCap(int level) const { return level >= openLevel; }

  int openLevel;
};

struct PrevSkill {
  int skillID;
  // From that trick to this one.
  Handle<Sprite> lineSprite;
};

class SkillBtn : public Component {
 public:
  static constexpr Color activeColor{0.8f, 0.972549f, 0, 1}, deactiveColor{0.5411765f, 0.5411765f, 0.5411765f, 1};

  void TouchSkillBtn();
  void UpdateSkillBtn();
  // Fills the popup's middle with this trick.
  void SetSelectSkillBtn();
  void SetNonSelectBtn() { selectedBackImg->GetNode().SetActive(false); }
  void Refresh_Blink();

  // 0 until it is learnt.
  int Get_Tier() const;
  // The price of learning it or of its next tier; none at the last.
  std::optional<int> Get_NextPrice() const;
  bool Check_EnoughPoint() const;
  // Any one of them is enough. Also colours the lines.
  bool Check_HavePrecedingSkill() const;

  void OnStart() override { UpdateSkillBtn(); }

  Handle<SkillPopup> parentSkillPopup;
  int skillItemIDX = 0;
  SkillCommand command;
  // None for a root of the tree.
  std::vector<PrevSkill> precedingSkills;
  // Where the keys of a game pad lead from here; each may be empty.
  Handle<SkillBtn> upDirection, downDirection, rightDirection, leftDirection;
  // The rider's level from which it may blink.
  int skillLevel = 1;
  Color tierColor;
  // The button's looks when the trick is owned, and when not.
  Handle<Node> skillOn, skillOff;
  // Steady when selected; it blinks by its AlphaTween when the trick can be learnt.
  Handle<Sprite> selectedBackImg;
  Handle<Sprite> tireImg;
};

}  // namespace game
