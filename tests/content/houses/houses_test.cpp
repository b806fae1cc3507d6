// The riders in their shipped houses, driven the way the hub drives them.
#include "content/houses/houses.h"

#include "content/effects/effects.h"
#include "content/models/rider_model.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/home/riders/characters.h"
#include "game/home/riders/choreography.h"
#include "game/services/delegate_event.h"
#include "support/account_fixture.h"

namespace content {
namespace {

using enum KEY_ANIM_LIST;
using Names = std::vector<std::string>;

// A character's id and the prefab of the same character's figure. They have to match, as MoveIn
// makes the house from the one and the rider from the other.
struct Resident {
  int id;
  const char* figure;
};
constexpr Resident kRudoz{TYPE_KEY::CHARACTER_RUDOZ, "Prefabs/Home/Home_Rudoz_Setup"},
    kMarie{TYPE_KEY::CHARACTER_MARIE, "Prefabs/Home/Home_Marie_Setup"},
    kDevito{TYPE_KEY::CHARACTER_DEVITO, "Prefabs/Home/Home_Devito_Setup"};
constexpr HOME_ROOM kHome = HOME_ROOM::HOME_ROOM, kOffice = HOME_ROOM::OFFICE_ROOM, kGym = HOME_ROOM::GYM_ROOM;

// Takes the hub's place. MoveIn builds a house with its rider, Enter changes the room, Start sends
// the rider to a task and Finish lets the task play out. The tests look at the rider and the
// furniture in between.
class HouseTest : public ReturningAccountTest {
 protected:
  HouseTest() {
    RegisterEffects();
    RegisterModels();
    RegisterHouses();
    // Answers the end of a task as the hub would, with the rider's closing animation, and counts
    // the ends. It reads the rider when the event comes, so it serves whoever moved in last.
    DelegateEvent::Replace_NotifyHomeAnimationEnd(listener, [this](Node*, KEY_ANIM_LIST) {
      ++ends;
      rider->AnimationSettingToEnd();
    });
  }

  void MoveIn(const Resident& resident, HOME_ROOM room) {
    if (home) home->Destroy();
    // Lets the former house go before the next is built, so that its nodes and effects are not met
    // again.
    run.Step();
    GlobalDataManager::Set_CharacterEnum(resident.id);
    home = &CreateNode("Home");
    house = &AddHouse(*home, resident.id);
    rider = Instantiate(resident.figure, house)->Get<CharacterBase>();
    rider->Init_CharacterTrasnform(&Find("Pos_StreetStart"));
    // The rider is set up in the street and only then enters the room asked for.
    rider->RoomTypeCharacterPart(HOME_ROOM::STREET_ROOM);
    rider->Init_Obj();
    Enter(room);
  }

  void Enter(HOME_ROOM room) {
    // Indexed by the number of the room, with no start for 0, so the order has to follow the enum.
    constexpr const char* kStarts[] = {"", "Pos_OfficeStart", "Pos_GymStart", "Pos_HomeStart", "Pos_StreetStart"};
    rider->InitCharcterAnimation(&Find("Pos_Default"));
    rider->RoomTypeCharacterPart(room);
    rider->MovoStartPoint(&Find(kStarts[static_cast<int>(room)]));
    Walk();
  }

  // Where the rider stood in each frame until it arrived.
  std::vector<Vec3> Walk() {
    std::vector<Vec3> way;
    // Notes the place before each step, so the first entry is where the rider set out, and the way
    // is empty if no walk was needed. After 600 frames it gives up, and the check below fails
    // instead of the test hanging.
    for (; rider->m_MoveAble && way.size() < 600; run.Step()) way.push_back(rider->GetNode().Position());
    EXPECT_FALSE(rider->m_MoveAble);
    return way;
  }

  std::vector<Vec3> Start(KEY_ANIM_LIST task) {
    rider->AnimationController(task);
    const std::vector<Vec3> way = Walk();
    // Gives the body and the props time to get into the task's animation after the arrival.
    run.StepSeconds(0.1f);
    return way;
  }

  // Lets the task run to its end, for at most 1200 frames. The step after it lets whatever the end
  // removed disappear before a test counts.
  void Finish() {
    for (int frame = 0; rider->m_IsAnimPlay && frame < 1200; ++frame) run.Step();
    EXPECT_FALSE(rider->m_IsAnimPlay);
    run.Step();
  }

  void Do(KEY_ANIM_LIST task) {
    Start(task);
    Finish();
  }

  Node& Find(std::string_view name) { return *house->FindDescendant(name); }
  bool IsAt(Vec3 point, std::string_view anchor) {
    return Distance(point, Find(anchor).Position()) < CharacterBase::kArrivalDistance;
  }
  // How many of the rider's parts or props have that name.
  int Count(std::string_view name) {
    // Looks at direct children only, and leaves out those that are switched off.
    const auto& children = rider->GetNode().Children();
    return std::count_if(children.begin(), children.end(),
                         [name](const Node* child) { return child->name == name && child->IsActiveSelf(); });
  }
  Animator& Body() { return *rider->GetNode().Get<Animator>(); }

  Handle<Node> home;
  Node* house = nullptr;
  CharacterBase* rider = nullptr;
  int ends = 0;
};

// Body and props say nothing of nodes they lack, so a misspelt one would go unnoticed anywhere else.
TEST_F(HouseTest, EveryTaskIsStagedEndsOnceAndNamesOnlyNodesThatAreThere) {
  for (const Resident& resident : {kRudoz, kMarie, kDevito}) {
    MoveIn(resident, kHome);
    // Fixes the number of tasks, so that the loop below cannot pass by having little to do.
    EXPECT_EQ(rider->choreography.tasks.size(), 18u);
    for (const TaskStaging& task : rider->choreography.tasks) {
      const std::string state = rider->choreography.Get_StateName(task);
      SCOPED_TRACE(state);
      // Tasks of one room follow each other without a fresh entry, so leftovers of one would show
      // in the next.
      if (task.room != rider->m_eRoom) Enter(task.room);
      // Long enough for the sparkle of the previous finish to go, which would otherwise be counted
      // among this task's effects.
      run.StepSeconds(1.1f);
      ends = 0;
      Start(task.anim);
      EXPECT_TRUE(Body().IsIn(state));
      EXPECT_TRUE(IsAt(rider->GetNode().Position(), KeyEnum::GetKeyValue(task.spot)));
      EXPECT_EQ(rider->GetNode().GetAllInTree<EffectObj>().size(), task.effects.size());
      for (const std::string_view name : task.hidden) EXPECT_FALSE(Find(name).IsActiveSelf()) << name;
      for (const TaskProp& prop : task.props) {
        EXPECT_TRUE(rider->GetNode().FindChild(KeyEnum::GetKeyValue(prop.name))->Get<Animator>()->IsIn(state));
      }
      // Each task has two clips, the second named after the first with "_finish". Every curve in
      // them has to name nothing, the body itself or a node found in the house.
      for (const std::string& clip : {state, state + "_finish"}) {
        for (const Curve& curve : FindClip(clip)->curves) {
          for (const std::string& name : {curve.channel.bone, curve.channel.target}) {
            EXPECT_TRUE(name.empty() || name == kSelfBone || house->FindDescendant(name)) << clip << ": " << name;
          }
        }
      }
      Finish();
      // Counted from the reset before the start, so both a missing and a repeated notice fail.
      EXPECT_EQ(ends, 1);
      EXPECT_TRUE(Body().IsIn(state + "_finish"));
      EXPECT_EQ(rider->GetNode().GetAllInTree<EffectObj>().size(), 1u) << "only the sparkle of the finish";
    }
  }
}

TEST_F(HouseTest, WalksTakeTheirDetours) {
  // Each case plays one task to its end and then walks to the next. The anchors are the places to
  // be passed, in order; none means that the rider is to start the next task without taking a
  // step.
  const struct {
    Resident resident;
    HOME_ROOM room;
    KEY_ANIM_LIST previous, next;
    Names anchors;
  } cases[] = {
      {kRudoz, kHome, KEY_ST_HOME_RC, KEY_ST_HOME_SLEEP, {"Pos_HomeMoveChaire", "Pos_HomeMoveSub", "Pos_HomeMoveBed"}},
      {kRudoz, kHome, KEY_ST_HOME_MOVIE, KEY_ST_HOME_GAME, {}},
      {kRudoz, kGym, KEY_GYM_CYCLE, KEY_GYM_CYCLE, {}},
      {kMarie, kHome, KEY_MA_HOME_MAKEUP, KEY_MA_HOME_PEDICURE, {}},
      {kMarie,
       kHome,
       KEY_MA_HOME_SLEEP,
       KEY_MA_HOME_YOGA,
       {"Pos_HomeSleepEnd", "Pos_HomeSubSleepLeft", "Pos_HomeMoveYoga"}},
      {kDevito,
       kGym,
       KEY_GYM_BENCHPRESS,
       KEY_GYM_TRAMPOLIN,
       {"Pos_GymBenchPress", "Pos_GymSub", "Pos_GymMoveTrampoline"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(KeyEnum::GetKeyValue(each.next));
    MoveIn(each.resident, each.room);
    Do(each.previous);
    const std::vector<Vec3> way = Start(each.next);
    ASSERT_EQ(way.empty(), each.anchors.empty());
    EXPECT_TRUE(way.empty() || IsAt(way.front(), each.anchors.front()));
    auto step = way.begin();
    for (const std::string& anchor : each.anchors) {
      // Searches on from where the previous anchor was met, so the right places in the wrong order
      // fail.
      step = std::find_if(step, way.end(), [&](Vec3 point) { return IsAt(point, anchor); });
      EXPECT_NE(step, way.end()) << anchor;
    }
    const TaskStaging& task = *rider->choreography.Find_Task(each.next);
    // The rider's own animator and one for each prop of the new task, so no prop of the previous
    // one is left.
    EXPECT_EQ(rider->GetNode().GetAllInTree<Animator>().size(), 1 + task.props.size());
    EXPECT_TRUE(Body().IsIn(rider->choreography.Get_StateName(task)));
  }
}

// Whether a level face of the mesh lies between knee and chest over that point of the floor.
bool StandsInTheWay(const MeshRenderer& furniture, Vec3 feet) {
  const MeshData& mesh = *furniture.GetMesh();
  // Moves the point into the mesh's own space, so furniture that is turned or shifted needs no
  // special care.
  const Vec3 point = furniture.GetNode().ToLocal(feet);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The corner as seen from the feet. The remainder makes corner 3 the first again, which closes
    // the triangle.
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n % 3]].position - point; };
    // One corner's height will do, as only level faces matter.
    if (corner(0).y < 0.28f || corner(0).y > 1.2f) continue;
    // The point is under the face if all three edges turn the same way around it. Corners at x and
    // z of 0, 1 then 1, -1 then -1, -1 give 1, 2 and 1, so it is. A face that looks down gives
    // negative values and is passed over.
    const auto passes = [&](int n) { return Cross(corner(n), corner(n + 1)).y > 0; };
    if (passes(0) && passes(1) && passes(2)) return true;
  }
  return false;
}

// Nothing stops a walker, so the rooms have to be laid out for it.
TEST_F(HouseTest, NoWalkLeadsThroughFurniture) {
  // Getting off a bed or a machine, in the scene's units.
  constexpr float kDismount = 2;
  for (const Resident& resident : {kRudoz, kMarie, kDevito}) {
    MoveIn(resident, kHome);
    const Choreography& tasks = rider->choreography;
    for (const TaskStaging& first : tasks.tasks) {
      for (const TaskStaging& next : tasks.tasks) {
        if (next.room != first.room) continue;
        // Every pair begins afresh at the room's start, so no pair depends on the one before.
        Enter(first.room);
        // In place of a task after itself, the way to it from the room's start.
        if (&first != &next) Start(first.anim);
        const Vec3 from = rider->GetNode().Position();
        // The parent of the task's spot is taken as the room, and all meshes below it are tested.
        Node& room = *Find(KeyEnum::GetKeyValue(next.spot)).Parent();
        const std::vector<Vec3> way = Start(next.anim);
        bool blocked = false;
        // Every third frame is enough to notice a piece of furniture and saves much of the work.
        for (std::size_t i = 0; i < way.size() && !blocked; i += 3) {
          // A rider leaving a task may still be over its furniture, so points within 2 of the
          // departure do not count. A walk from the room's start gets no such allowance.
          if (&first != &next && Distance(way[i], from) < kDismount) continue;
          for (const MeshRenderer* mesh : room.GetAllInTree<MeshRenderer>()) blocked |= StandsInTheWay(*mesh, way[i]);
        }
        EXPECT_FALSE(blocked) << tasks.Get_StateName(first) << " to " << tasks.Get_StateName(next);
      }
    }
  }
}

TEST_F(HouseTest, AChangeOfRoomBringsTheFurnitureBack) {
  for (const Resident& resident : {kRudoz, kMarie, kDevito}) {
    MoveIn(resident, kGym);
    Do(KEY_GYM_CYCLE);
    // The rider's own cycle takes the place of the room's during the task, and still does after
    // its end. Only the change of room swaps them back.
    EXPECT_FALSE(Find("st_gym_cycle").IsActiveSelf());
    Enter(kOffice);
    EXPECT_TRUE(Find("st_gym_cycle").IsActiveSelf());
    EXPECT_EQ(Count("cycle"), 0);
    EXPECT_EQ(rider->GetNode().GetAllInTree<SkinnedMeshRenderer>().size(), 5u);
  }
}

TEST_F(HouseTest, ARepeatedTaskHasAllItsPropsAndNoDoubles) {
  MoveIn(kRudoz, kOffice);
  Do(KEY_ST_OFFICE_APPROVE);
  // The file is gone after the task while the pen stays, so the repeat has to bring back the one
  // without doubling the other.
  EXPECT_EQ(Count("OfficeGrayFile"), 0);
  EXPECT_EQ(Count("OfficePen"), 1);
  Start(KEY_ST_OFFICE_APPROVE);
  EXPECT_EQ(Count("OfficeGrayFile"), 1);

  MoveIn(kMarie, kOffice);
  Do(KEY_MA_OFFICE_MEND);
  Start(KEY_MA_OFFICE_MEND);
  // The chair is moved to the rider as a prop, so the room's own has to stay hidden through the
  // repeat.
  EXPECT_EQ(Count("MarieOfficeChair"), 1);
  EXPECT_FALSE(Find("ma_office_chair_001_setup").IsActiveSelf());
}

TEST_F(HouseTest, MariesSlippersGoBackOnOnlyWhenSheIsBarefoot) {
  MoveIn(kMarie, kHome);
  Do(KEY_MA_HOME_PEDICURE);
  // Here ma_01_f_001 are the bare feet, which the pedicure leaves, and ma_02_f_001 the slippers,
  // which return with the next task.
  EXPECT_EQ(Count("ma_01_f_001"), 1);
  EXPECT_EQ(Count("ma_02_f_001"), 0);
  Do(KEY_MA_HOME_YOGA);
  EXPECT_EQ(Count("ma_01_f_001"), 0);
  EXPECT_EQ(Count("ma_02_f_001"), 1);

  Do(KEY_MA_HOME_PEDICURE);
  // Leaves barefoot for another room, where the gym's footwear has to come and not the slippers.
  Enter(kGym);
  EXPECT_EQ(Count("ma_02_f_001"), 0);
  EXPECT_EQ(Count("ma_04_f_001"), 1);
}

TEST_F(HouseTest, TheWalkToTheCarIsHeardAndHandsOverWithoutEndingATask) {
  MoveIn(kDevito, HOME_ROOM::STREET_ROOM);
  std::vector<KEY_ANIM_LIST> arrivals;
  DelegateEvent::Replace_NotifyHomeObjectAnimation(listener,
                                                   [&](Node*, KEY_ANIM_LIST action) { arrivals.push_back(action); });
  rider->AnimationController(KEY_STREET_CAR);
  // Checked in mid-walk, as the footsteps stop on arrival.
  run.StepSeconds(0.1f);
  EXPECT_TRUE(rider->walkingAudio->IsPlaying());
  Walk();
  EXPECT_FALSE(rider->walkingAudio->IsPlaying());
  EXPECT_TRUE(IsAt(rider->GetNode().Position(), "Pos_StreetMoveCar"));
  // Exactly one arrival is reported, through another event than the one that counts ends.
  EXPECT_EQ(arrivals, std::vector{KEY_STREET_CAR});
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(FindNode("musicHomeDevito"));
  EXPECT_FALSE(FindNode("musicHomeRudoz"));
}

}  // namespace
}  // namespace content
