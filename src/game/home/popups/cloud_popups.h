// The questions before a backup to the game service's cloud and before a restore from it, and the word on how it went.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/common/text_label.h"

namespace game {

enum class CloudFailure;

// A notice that goes away by itself. It hears of a failed sign-in or restore without being asked.
class CloudNotice : public Component {
 public:
  Handle<Node> toast;
  Handle<TextLabel> label;

  void OnCreate() override;
  void Show(int textID, std::vector<TextArgument> values = {});
  void ShowFailure(CloudFailure failure);

 private:
  Handle<Task> hiding;
};

// Signed out, both popups start the sign-in and leave it to the player to tap again.
class CloudPopup : public Component {
 public:
  Handle<CloudNotice> notice;

  void CloudSaveN();
  // The same with a reward of gems. No button offers it.
  void CloudSave();
  void ClosePopup() { GetNode().SetActive(false); }
};

class CloudResPopup : public Component {
 public:
  // Takes every touch between the restore and the relaunch, since nothing done then would be saved.
  Handle<Node> restartCover;

  void CloudRestore();
  void ClosePopup() { GetNode().SetActive(false); }

 private:
  void RestartGame();
  // Starts the game afresh on the restored save.
  static void RestartAndroid();
};

}  // namespace game
