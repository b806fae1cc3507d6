/*
 * Walks a character through the rooms and plays its tasks. AnimationController takes a request and
 * repeats the running task, starts the new one on the spot or sends the character walking;
 * OnUpdate then moves it, by way of a detour point if one is set, and starts the task on arrival.
 * `m_IsAnim` names the wanted task from the request on, not from the arrival. Props have animators
 * of their own and get the body's triggers. Init_CharacterTrasnform has to run first, as it finds
 * the animator and the controller.
 */
#include "game/home/riders/character_base.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/walking_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "game/common/assembly_character.h"
#include "game/home/riders/choreography.h"
#include "game/services/delegate_event.h"
#include "game/tables/defines.h"

namespace game {
namespace {

using enum KEY_ANIM_LIST;

// It is gone from pictures and searches at once, though destruction waits for the end of the frame.
void Discard(Node& node) {
  node.SetActive(false);
  node.Destroy();
}

}  // namespace

void CharacterBase::Init_CharacterTrasnform(const Node* trans) {
  m_animCharacter = GetNode().Get<Animator>();
  m_CharacterController = GetNode().Get<WalkingController>();
  Init_Transform(trans);
}

void CharacterBase::Init_Obj() {
  furniture.clear();
  for (const TaskStaging& task : choreography.tasks) {
    // A piece that is not found stays in the list as an empty handle, which To_ShowFurniture
    // skips.
    for (const std::string_view name : task.hidden) furniture.push_back(Find_InHouse(name));
  }
}

void CharacterBase::Init_Transform(const Node* trans) {
  if (!trans) return;
  GetNode().SetPosition(trans->Position());
  GetNode().SetRotation(trans->Rotation());
}

Node* CharacterBase::Find_InHouse(std::string_view name) const {
  // The search covers what lies below the character's parent, so the character has to be a direct
  // child of the house.
  const Node* house = GetNode().Parent();
  Node* found = house ? house->FindDescendant(name) : nullptr;
  if (!found) LogError("the house has no \"{}\"", name);
  return found;
}

void CharacterBase::InitCharcterAnimation(const Node* trans) {
  m_PosEndMove = m_PosSubMove = nullptr;
  // Makes a request for the task played last count as a change and not as a repeat.
  m_IsAnim = KEY_DFAULT;
  Progress_RemoveAnimators();
  Init_Transform(trans);
}

void CharacterBase::RoomTypeCharacterPart(HOME_ROOM room) {
  if (room == m_eRoom) return;
  To_ShowFurniture();
  Progress_RemoveAnimators();
  // The old clothes have to go before new parts are put on the same node. For NONE it ends here,
  // with nothing put on.
  Progress_RemoveMeshRender();
  m_eRoom = room;
  if (room == HOME_ROOM::STREET_ROOM) {
    Progress_CharacterWearEquip(Get_Record());
  } else if (room != HOME_ROOM::NONE) {
    for (const std::string& part : choreography.Get_Costume(room)) CharacterEquipmentParts(part);
  }
}

void CharacterBase::MovoStartPoint(Node* trans) {
  // With idle as the wanted task, CharacterMove does not turn the character towards its target,
  // and the arrival ends in idling.
  m_IsAnim = KEY_HOME_IDLE;
  m_PosMove = trans;
  To_StartWalking();
}

void CharacterBase::AnimationController(KEY_ANIM_LIST eAnim) {
  if (eAnim == NONE) return;
  m_IsAnimPlay = true;
  const KEY_ANIM_LIST previous = std::exchange(m_IsAnim, eAnim);
  // Not done for a repeat, because only AnimationSettingToStart hides the furniture and a repeat
  // does not pass through it.
  if (eAnim != previous) To_ShowFurniture();
  Progress_TaskRequested(eAnim);

  if (eAnim == previous) {
    // A finish state may have put a prop away.
    for (const Handle<Animator>& prop : arrAttachObj) {
      if (prop) prop->GetNode().SetActive(true);
    }
    // One who is still on the way starts on arrival.
    if (!m_MoveAble) To_PlayTask(eAnim);
  } else if (choreography.Check_InPlace(previous, eAnim)) {
    // Takes away the old task's props before the new one attaches its own. The walking branch does
    // so in AnimationSettingToMove.
    Progress_RemoveAnimators();
    AnimationSettingToStart(eAnim);
  } else {
    if (const Detour* detour = choreography.Find_Detour(previous, eAnim)) {
      const Node* first = detour->firstPlacedAt ? Find_Anchor(*detour->firstPlacedAt) : nullptr;
      if (first) GetNode().SetPosition(first->Position());
      // OnUpdate heads for this point first and turns to `m_PosMove` once it is reached.
      m_PosSubMove = Find_Anchor(detour->via);
    }
    AnimationSettingToMove(eAnim);
  }
}

void CharacterBase::AnimationSettingToMove(KEY_ANIM_LIST eAnim) {
  Progress_RemoveAnimators();
  // `m_PosEndMove` still holds the end of the last walk here, so this has to come before it is
  // overwritten below. If it is empty, the character stays where it is.
  if (choreography.stepsBackBeforeWalking) Init_Transform(m_PosEndMove.Get());
  const TaskStaging* task = choreography.Find_Task(eAnim);
  // A task in the choreography uses its own walk target, and Get_StreetTarget is asked only for
  // the others. If neither gives one, the previous `m_PosMove` stays in force.
  if (const auto target = task ? task->walkTarget : Get_StreetTarget(eAnim)) m_PosMove = Find_Anchor(*target);
  m_PosEndMove = m_PosMove;
  To_StartWalking();
}

void CharacterBase::To_StartWalking() {
  // Left over from an arrival in this very frame, it would stop the legs.
  if (m_animCharacter) m_animCharacter->ResetTrigger(KeyEnum::GetKeyValue(KEY_HOME_IDLE));
  // Only the trigger is that of walking; `m_IsAnim` keeps the task that is to start on arrival.
  CharcterAnimationStart(KEY_HOME_MOVE);
  m_MoveAble = true;
}

void CharacterBase::OnUpdate() {
  if (!m_MoveAble) return;
  if (m_PosSubMove) {
    if (!CharacterMove(m_PosSubMove.Get())) m_PosSubMove = nullptr;
  } else if (!CharacterMove(m_PosMove.Get())) {
    // Cleared before the task starts, so that a new walk begun during that call would not be
    // cancelled.
    m_MoveAble = false;
    AnimationSettingToStart(m_IsAnim);
  }
}

bool CharacterBase::CharacterMove(const Node* target) {
  // False stands for arrival. A missing target or controller counts as that too, so the task
  // starts instead of waiting for a walk that cannot happen.
  if (!target || !m_CharacterController) return false;
  const Vec3 from = GetNode().Position(), to = target->Position();
  if (Distance(from, to) < kArrivalDistance) return false;
  if (m_IsAnim != KEY_HOME_IDLE) GetNode().LookAt(to);
  // The controller is given a step, not a place. At speed 2 and 0.05 seconds the step is 0.1 long,
  // and MoveTowards does not go past the target.
  m_CharacterController->Move(MoveTowards(from, to, m_MoveSpeed * DeltaTime()) - from);
  return true;
}

void CharacterBase::AnimationSettingToStart(KEY_ANIM_LIST eAnim) {
  if (eAnim == KEY_HOME_IDLE) return CharcterAnimationStart(KEY_HOME_IDLE);
  m_IsAnimPlay = true;
  // For a task with a street target the body only idles, and the event's listeners are told which
  // task it is. No furniture is hidden and no prop attached.
  if (Get_StreetTarget(eAnim)) {
    AddAnimationTrigger(KeyEnum::GetKeyValue(KEY_HOME_IDLE));
    return DelegateEvent::NotifyPlayHomeObjectAnimation(&GetNode(), eAnim);
  }
  if (const TaskStaging* task = choreography.Find_Task(eAnim)) {
    for (const std::string_view name : task->hidden) {
      if (Node* piece = Find_InHouse(name)) piece->SetActive(false);
    }
    Init_Transform(Find_Anchor(task->spot));
    // The props have to be attached before To_PlayTask, because its triggers reach only those
    // already in `arrAttachObj`.
    for (const TaskProp& prop : task->props) {
      Progress_AttachParts(KeyEnum::GetKeyValue(prop.source), KeyEnum::GetKeyValue(prop.name));
    }
  }
  To_PlayTask(eAnim);
}

// The second trigger waits in the machines until the task's state has played to its end.
void CharacterBase::To_PlayTask(KEY_ANIM_LIST eAnim) {
  CharcterAnimationStart(eAnim);
  CharcterAnimationStart(KEY_HOME_FINISH_IDLE);
}

void CharacterBase::AnimationSettingToEnd() {
  m_IsAnimPlay = false;
  // The exchange empties the list first, so a second call finds nothing left to show. An object
  // destroyed in the meantime is skipped.
  for (const Handle<Node>& object : std::exchange(disActiveObj, {})) {
    if (object) object->SetActive(true);
  }
}

void CharacterBase::To_ShowFurniture() {
  for (const Handle<Node>& piece : furniture) {
    if (piece) piece->SetActive(true);
  }
}

float CharacterBase::Get_AnimatoinLength() const { return m_animCharacter ? m_animCharacter->State().length : 0; }

float CharacterBase::Get_CurrentAnimatorPlayTime() const {
  return m_animCharacter ? m_animCharacter->State().normalizedTime : 0;
}

void CharacterBase::CharcterAnimationStart(KEY_ANIM_LIST trigger) {
  if (!m_animCharacter) return;
  const std::string name = KeyEnum::GetKeyValue(trigger);
  m_animCharacter->SetTrigger(name);
  for (const Handle<Animator>& prop : arrAttachObj) {
    if (prop) prop->SetTrigger(name);
  }
}

void CharacterBase::AddAnimationTrigger(std::string_view trigger) {
  if (m_animCharacter) m_animCharacter->SetTrigger(trigger);
}

Node* CharacterBase::Progress_AttachParts(std::string_view templatePath, std::string name) {
  Node* prop = Instantiate(templatePath, &GetNode());
  if (!prop) return nullptr;
  prop->name = std::move(name);
  arrAttachObj.push_back(prop->Get<Animator>());
  return prop;
}

void CharacterBase::Progress_RemoveAnimators() {
  for (const Handle<Animator>& prop : std::exchange(arrAttachObj, {})) {
    if (prop) Discard(prop->GetNode());
  }
}

void CharacterBase::Progress_AddDisActiveObj(Node& object) {
  // AnimationSettingToEnd shows the object again, whereas furniture stays hidden until the task or
  // the room changes.
  disActiveObj.push_back(&object);
  object.SetActive(false);
}

void CharacterBase::CharacterEquipmentParts(std::string_view partPath, CHARACTER_COUSTUME_LIST costume) {
  constexpr int kFirstOtherColour = 2;
  const int variant = static_cast<int>(costume);
  // Values below 2 assemble the part without choosing a material for each piece.
  if (variant < kFirstOtherColour) {
    AssemblyCharacter::Process_CharacterAssembly(GetNode(), partPath, 0);
    return;
  }
  AssemblyCharacter::Process_CharacterAssemblyByPiece(
      GetNode(), partPath,
      [variant](std::string_view piece) {
        // The last character gives way to the costume's number: for costume 3, a piece named
        // `shirt1` gets the material `shirt3`. The length is tested because nothing may be removed
        // from an empty view.
        piece.remove_suffix(piece.empty() ? 0 : 1);
        return fmt::format("{}{}{}", Defines::ResourcePath::AllModelMaterialPath, piece, variant);
      },
      0);
}

void CharacterBase::Progress_CharacterWearEquip(const CharacterDB& record) {
  AssemblyCharacter::Progress_WearEquip(GetNode(), record);
}

void CharacterBase::Progress_RemoveMeshRender() { AssemblyCharacter::To_ClearSkinnedMeshData(GetNode()); }

bool CharacterBase::Progress_RemoveMeshRender(std::string_view objName) {
  // Searching active nodes only passes over a part that was discarded earlier in the frame, so a
  // second call with the same name finds the next one.
  for (const SkinnedMeshRenderer* part : GetNode().GetAllInTree<SkinnedMeshRenderer>(Search::Active)) {
    if (part->GetNode().name != objName) continue;
    Discard(part->GetNode());
    return true;
  }
  return false;
}

}  // namespace game
