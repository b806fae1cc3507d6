/*
 * Maps scene, rider and method members to the exact text that each stands for. Every overload
 * keeps its own constant table and hands it to FindKeyText, so the type of the argument picks the
 * table.
 */
#include "game/tables/scene_keys.h"

#include "game/tables/internal/key_text.h"

namespace game::KeyEnum {

std::string GetKeyValue(KEY_SCENE_LIST member) {
  using enum KEY_SCENE_LIST;
  // The texts can't be built from the member names: KEY_LOADING_SCENE gives NowLoadingScene. Nor
  // do they lead back to one member, as the play and ghost play scenes share PlayDivodovor.
  // KEY_JUST_ALLRACE_SCENE has no entry, so its name is empty.
  static constexpr KeyText<KEY_SCENE_LIST> kTexts[] = {
      {KEY_NONE, "None"},
      {KEY_INTRO_SCENE, "IntroScene"},
      {KEY_TITLE_SCENE, "TitleScene"},
      {KEY_SELECT_SCENE, "SelectScene"},
      {KEY_HOME_SCENE, "HomeScene"},
      {KEY_LOADING_SCENE, "NowLoadingScene"},
      {KEY_TUTORIAL_SCENE, "Tutorial"},
      {KEY_PLAY_SCENE, "PlayDivodovor"},
      {KEY_SOLO_PLAY_SCENE, "PlayDivodovorSolo"},
      {KEY_GHOST_PLAY_SCENE, "PlayDivodovor"},
      {KEY_GHOST_MODE_SELECT_SCENE, "ModeSelectScene"},
      {KEY_SHOP_SCENE, "ShopScene"},
      {KEY_INVENTORY_SCENE, "InventoryScene"},
      {KEY_WORLD_GRAND_PRIX_VSSCENE, "WorldGrandFrixVSScene"},
      {KEY_WORLD_GRAND_PRIX_SCENE, "WorldGrandPrixScene"},
      {KEY_MULTY_PLAYER_CHAR_SETTING_SCENE, "MultyPlayerCharSetting"},
  };
  return FindKeyText(kTexts, member);
}

std::string GetKeyValue(KEY_CHARACTER_LIST member) {
  using enum KEY_CHARACTER_LIST;
  static constexpr KeyText<KEY_CHARACTER_LIST> kTexts[] = {
      {NONE, "None"},
      {KEY_CHARACTER_RUDOZ, "Rudoz"},
      {KEY_CHARACTER_DEVITO, "Devito"},
      {KEY_CHARACTER_MARIE, "Marie"},
  };
  return FindKeyText(kTexts, member);
}

std::string GetKeyValue(KEY_METHOD_LIST member) {
  using enum KEY_METHOD_LIST;
  // Unlike the two tables above, this one has no entry for None.
  static constexpr KeyText<KEY_METHOD_LIST> kTexts[] = {
      {KEY_FADE_OUT, "FadeOut"},
      {KEY_FADE_IN, "FadeIn"},
      {KEY_LOAD_NEXT_SCENE, "LoadNextScene"},
  };
  return FindKeyText(kTexts, member);
}

}  // namespace game::KeyEnum
