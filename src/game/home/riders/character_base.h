// The rider who lives in the house: walks to its anchors, dresses for each room and stages the tasks of its
// choreography with props that play along. Its node is a child of the house.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/tables/animation_keys.h"
#include "game/tables/enums.h"
#include "game/tables/home_keys.h"

namespace engine {
class Animator;
class AudioSource;
class WalkingController;
}  // namespace engine

namespace game {

class CharacterDB;
struct Choreography;

class CharacterBase : public Component {
 public:
  // A walk ends this near its anchor.
  static constexpr float kArrivalDistance = 0.2f;

  // Once, right after the figure is made.
  void Init_CharacterTrasnform(const Node* trans);
  // Finds the furniture that tasks hide.
  virtual void Init_Obj();
  void Init_Transform(const Node* trans);

  // A change of room is these three, in this order.
  void InitCharcterAnimation(const Node* trans);
  void RoomTypeCharacterPart(HOME_ROOM room);
  void MovoStartPoint(Node* trans);
  // The house now shows that room.
  virtual void Progress_RoomShown(HOME_ROOM) {}

  // Asks for a task, or for the walk to a street door or the car.
  void AnimationController(KEY_ANIM_LIST eAnim);
  // Props and hidden furniture stay as they are until the next request or room.
  virtual void AnimationSettingToEnd();

  // Of the body's current state: its length in seconds, how far it has played, and that in seconds.
  float Get_AnimatoinLength() const;
  float Get_CurrentAnimatorPlayTime() const;
  float Get_AnimatorLengh() const { return Get_AnimatoinLength() * Get_CurrentAnimatorPlayTime(); }
  bool Check_PlayAnimation() const { return m_IsAnimPlay; }
  void IsCharcterAnimation(bool playing) { m_IsAnimPlay = playing; }
  // True while the rider is still on the way.
  bool Check_MoveFinish() const { return m_MoveAble; }

  // To the body, then to the props.
  void CharcterAnimationStart(KEY_ANIM_LIST trigger);
  void AddAnimationTrigger(std::string_view trigger);
  Node* Progress_AttachParts(std::string_view templatePath, std::string name);
  void Progress_RemoveAnimators();
  // Hides it until the task ends.
  void Progress_AddDisActiveObj(Node& object);

  // From the second colour variant on, each piece takes the material named like it with that number in place of its
  // last character: "st_04_b_001" wears "st_04_b_002" in variant 2.
  void CharacterEquipmentParts(std::string_view partPath,
                               CHARACTER_COUSTUME_LIST costume = CHARACTER_COUSTUME_LIST::NONE);
  void Progress_CharacterWearEquip(const CharacterDB& record);
  void Progress_RemoveMeshRender();
  // Tells whether a piece of that name was worn.
  bool Progress_RemoveMeshRender(std::string_view objName);

  void OnUpdate() override;

  const Choreography& choreography;
  HOME_ROOM m_eRoom = HOME_ROOM::NONE;
  // The animation last asked for.
  KEY_ANIM_LIST m_IsAnim = KEY_ANIM_LIST::KEY_DFAULT;
  float m_MoveSpeed = 5.25f;
  bool m_MoveAble = false;
  // From the request, through the walk, until the task is ended.
  bool m_IsAnimPlay = false;

  Handle<Node> effectDummy, effBipHead, effBipHandR, effBipHandL;
  Handle<AudioSource> walkingAudio;

 protected:
  explicit CharacterBase(const Choreography& choreography) : choreography(choreography) {}

  // The rider's own record, whose race wear is worn in the street.
  virtual const CharacterDB& Get_Record() const = 0;
  // A task has been asked for and the furniture it does not use is back.
  virtual void Progress_TaskRequested(KEY_ANIM_LIST) {}
  // Null, and logged, when the house has no such thing.
  Node* Find_InHouse(std::string_view name) const;

 private:
  Node* Find_Anchor(KEY_POSITION_LIST anchor) const { return Find_InHouse(KeyEnum::GetKeyValue(anchor)); }
  void AnimationSettingToMove(KEY_ANIM_LIST eAnim);
  void AnimationSettingToStart(KEY_ANIM_LIST eAnim);
  void To_StartWalking();
  void To_PlayTask(KEY_ANIM_LIST eAnim);
  void To_ShowFurniture();
  // One step of a walk; false on arrival.
  bool CharacterMove(const Node* target);

  Handle<Animator> m_animCharacter;
  Handle<WalkingController> m_CharacterController;
  // The walk's target, a detour to take first, and where the last walk to a task ended.
  Handle<Node> m_PosMove, m_PosSubMove, m_PosEndMove;
  std::vector<Handle<Animator>> arrAttachObj;
  std::vector<Handle<Node>> disActiveObj;
  std::vector<Handle<Node>> furniture;
};

}  // namespace game
