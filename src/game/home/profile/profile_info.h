// The profile's first tab: who the rider is, and the stats, trophies, tricks and tasks gained so far.
#pragma once

#include "game/common/gage_stat_info.h"
#include "game/common/text_label.h"
#include "game/home/profile/profile_popup.h"

namespace game {

class CharacterDB;

class ProfileSkill : public Component {
 public:
  explicit ProfileSkill(int skillKey) : skillKey(skillKey) {}

  int skillKey;
  // The badge lies below the picture, and fades with it.
  Handle<Sprite> skillSprite, skillBadgeSprite;

  void Refresh_SkillInfo();
  static std::string Get_BadgeName(int tier) { return FormatText("Icon_Badge_{0}", tier); }
};

class ProfileInfo : public ProfileTab {
 public:
  Handle<Sprite> charPortrait;
  Handle<TextLabel> charName;
  Handle<Label> charLevel, totalExp, currentExpPercent;
  Handle<Bar> expSlider;
  std::vector<Handle<GageStatInfo>> stats;
  // By league. No boss belongs to the first.
  std::vector<Handle<Sprite>> trophySprites;
  std::vector<Handle<ProfileSkill>> profileSkills;
  std::vector<Handle<Sprite>> gymTaskSprites, officeTaskSprites, homeTaskSprites;

 private:
  void Refresh_Contents() override;
  void Refresh_CharacterInfo(const CharacterDB& rider);
  void Refresh_Trophies(const CharacterDB& rider);
  void Refresh_TasksSprite(const CharacterDB& rider);
};

}  // namespace game
