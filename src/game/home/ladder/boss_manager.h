// The world grand prix: a row of bosses under a camera of its own, one of them in focus with its league, strength and
// price. Starting a race pays that price.
#pragma once

#include <functional>

#include "engine/ui/sprite.h"
#include "game/common/text_label.h"

namespace game {

class BossCharacterAssembly;
class GageStatInfo;
struct WorldGrandPrixBossData;

// The text id of the league that a boss rides in, such as "Pro II".
int Get_LeagueTextKey(const WorldGrandPrixBossData& boss);

class WorldGrandPrixBossManager : public Component {
 public:
  static constexpr int kRepeatCost = 2000;

  // The boss ids, from the first rung to the champion.
  std::vector<int> bossKeys;
  // Builds a rung below `bossRoot`, `x` metres along the row, with a bare figure of that body.
  std::function<BossCharacterAssembly&(int rung, int bodyId, float x)> bossTemplate;
  Handle<Node> bossCamera;
  // The row of figures with its camera. It is lit only while the ladder is open, since its figures cost frames.
  Handle<Node> bossRoot;
  // Sprite names, by map index.
  std::vector<std::string> mapTextures;

  Handle<Sprite> trophySprite, bossBadgeSprite, bossMapTexture, rewardSprite;
  Handle<TextLabel> leagueLabel, bossNameLabel;
  Handle<Label> rungLabel, bossTotalStat;
  std::vector<Handle<GageStatInfo>> gages;
  std::vector<Handle<Label>> bossStat;
  Handle<Node> prevButton, nextButton;
  Handle<Label> currentCostGold, costDifferenceLabel;
  // Covers the start button, and says why.
  Handle<Node> buttonDisablePanel;
  Handle<TextLabel> refusalLabel;

  // The view opens: the row and its camera come on. Closing the popup, however it closes, puts them out.
  void Progress_StartBossManager();
  void Button_Close();
  void OnHide() override { Button_Close(); }
  // Opens on the highest boss that has been beaten.
  void Refresh_Start();
  int TargetBoss() const { return targetBossIndex; }
  void Progress_RaceStart();

  void Button_NextBoss() { Button_BossFocus(targetBossIndex + 1); }
  void Button_PrevBoss() { Button_BossFocus(targetBossIndex - 1); }
  void Button_BossFocus(int rung);

  // Builds the row one figure a frame, rather than all at once on the first visit.
  Routine Progress_BossCreate();
  bool Check_BossLoadFinish() const { return bossLoaded; }
  // The picture of the boss's course; the first one for a map without a picture.
  std::string Get_BossMinimapTexture(int bossId) const;

 private:
  void Init_BossCreate();
  // False once the row is complete.
  bool To_CreateNextRung();
  void Set_TargetBoss(int rung);
  void Refresh_BossCameraPosition(float seconds);
  void Refresh_ButtonInfo();
  void Refresh_BossInfo();

  // The highest rung whose boss the rider has beaten, else the first.
  int Get_ClearBossData() const;
  BossCharacterAssembly& Get_Target() const;
  int Get_Cost() const;
  bool Check_CanChallenge() const;

  std::vector<Handle<BossCharacterAssembly>> characters;
  // Where the next figure's room begins along the row.
  float rowEnd = 0;
  bool bossLoaded = false;
  int targetBossIndex = 0;
  Handle<Task> cameraMove;
};

}  // namespace game
