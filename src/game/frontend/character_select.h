// The scene in which the player picks a rider. The home loads behind it, and the start button lets it in.
#pragma once

#include <array>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/ui/widget_tween.h"
#include "game/common/base_scene.h"
#include "game/common/held_load.h"
#include "game/common/text_label.h"
#include "game/frontend/character_info.h"
#include "game/tables/ids.h"

namespace game::Vorlane {

// From left to right.
inline constexpr std::array kSelectOrder{TYPE_KEY::CHARACTER_RUDOZ, TYPE_KEY::CHARACTER_MARIE,
                                         TYPE_KEY::CHARACTER_DEVITO};

// The animators of one rider and the things around that rider. Each has the states "Select" and "return".
struct AnimatoresHave {
  // Of the states from which there is nothing to return.
  static constexpr char kRestingTag[] = "NoneSelect";

  void Play(std::string_view state) const;
  void Progress_ForceReturn() const;

  std::vector<Handle<Animator>> selectAnimators;
};

struct CharacterDescriptionString {
  int jobKey = 0;
  // The rider's story and strengths, shown while that rider is picked.
  Handle<Node> details;
};

// The panel that describes the picked rider; hidden until there is one.
class CharacterDescription : public Component {
 public:
  Handle<TextLabel> nameLabel, jobLabel;
  Handle<WidgetTween> tweenPosition;

  void Init_CharacterDescription(int nameKey, int jobKey);
};

class CharacterSelect : public BaseScene {
 public:
  template <class T>
  using ByRider = std::array<T, kSelectOrder.size()>;

  // Raised as the scene comes up for a player who has not had its tutorial.
  static Signal<CharacterSelect&>& OnTutorialWanted() { return RunWide<Signal<CharacterSelect&>>(); }

  ByRider<AnimatoresHave> selectAnimatorList;
  ByRider<CharacterDescriptionString> chracterDescriptionString;
  ByRider<Handle<CharacterInfo>> characterInfos;
  Handle<CharacterDescription> characterInfo;
  Handle<TextLabel> heading;
  Handle<Button> gameStart;
  Handle<Node> inputBlock, exitPopup, exitButton;
  // Hidden at first. The tutorial shows the riders' arrows, and a pick trades them for the start button's.
  Handle<Node> tutorialGameStartArrow;
  std::vector<Handle<Node>> tutorialCharacterArrows;

  void OnCreate() override;
  void OnStart() override;

  void Button_SelectCharacter(int index);
  // A touch on the rider, in place of the tile.
  void Event_SelectCharacter(int index);
  void Button_GameStart();
  void Button_ExitPopup();
  void Button_ExitCancle();
  void Button_ApplicationQuitOk() { Run::Current().Quit(); }
  // The rider's place in the row; -1 for any other id.
  static int Get_CharacterIndex(int riderId);

 private:
  void Progress_GameStart();
  void Progress_FadeOut();

  std::optional<int> pickedIndex;
  std::optional<HeldLoad> homeAsync;
};

}  // namespace game::Vorlane
