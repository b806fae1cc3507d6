/*
 * Tests race parts on a bare run with captured logs and in-memory scene objects. The ghost tests
 * share one recording, made by Record, which travels from marker nodes through a file in the app
 * storage back into new markers. The others build small scenes of their own, covering the crash
 * wall, minimap, runner animation, reward cell and follow camera, and step until the result can be
 * read from the nodes.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app_storage.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "game/dormant/race/ghost_recorder.h"
#include "game/dormant/race/older_minimap.h"
#include "game/dormant/race/result_rows.h"
#include "game/dormant/race/spare_components.h"
#include "support/mutation.h"

namespace game {
namespace {

struct RacePieces : testing::Test {
  RacePieces() {
    // Both the recorder's markers here and those that a reader rebuilds come from this template,
    // so it has to exist before either runs.
    RegisterTemplate(kGhostMarkerTemplate, [](Node& node) { node.Add<GhostGizmoObject>(); });
  }
  void Step(int frames = 1) {
    while (frames-- > 0) run.Step();
  }
  // Three records of two markers each, in the file.
  GhostRecords Record() {
    // Marker i gets x = i, a yaw of 30 * i degrees and key i, so every marker can be recognised
    // after a round trip. Index i / 2 sorts the six into records 0, 0, 1, 1, 2, 2.
    GhostSaveObjMgr& recorder = CreateNode("Recorder").Add<GhostSaveObjMgr>();
    for (int i = 0; i < 6; ++i) {
      Node& marker = *Instantiate(kGhostMarkerTemplate);
      marker.SetLocalPose({i, 2, -3}, FromEuler({0, 30 * i, 0}));
      marker.Get<GhostGizmoObject>()->inputKey = i;
      // One marker alone carries the booster flag, which shows that the flag is stored per marker.
      marker.Get<GhostGizmoObject>()->bIsBooster = i == 5;
      recorder.iCurDicGhostDataIdx = i / 2;
      recorder.SaveGhostColliderData(marker);
    }
    EXPECT_TRUE(recorder.SaveGhostFile());
    return recorder.dicGhostSaveData;
  }

  LogCapture log;
  engine::Run run{{}};
  AppStorage& storage = RunWide<AppStorage>();
};

TEST_F(RacePieces, ARecordedGhostReadsBackAndPlacesItsMarkers) {
  GhostSaveObjMgr& reader = CreateNode("Reader").Add<GhostSaveObjMgr>();
  // With no file yet, both ways of loading must leave the reader empty.
  reader.LoadGhostFile();
  reader.LoadGhostFilePS4();
  EXPECT_TRUE(reader.dicGhoatSaveColliderObjList.empty());

  const GhostRecords records = Record();
  reader.LoadGhostFile();
  EXPECT_EQ(reader.dicGhostSaveData, records);
  // The second marker of record 2 is number 5 of the recording, hence x = 5, a yaw of 5 * 30 = 150
  // and the booster flag.
  const Handle<Node> last = reader.dicGhoatSaveColliderObjList.at(2).ghostSaveObjList.at(1);
  EXPECT_EQ(last->name, "2 GhostSaveObj 1");
  EXPECT_FALSE(last->IsActiveSelf());
  EXPECT_EQ(last->Position(), Vec3(5, 2, -3));
  EXPECT_NEAR(last->Euler().y, 150, 0.01);
  EXPECT_EQ(last->Get<GhostGizmoObject>()->inputKey, 5);
  EXPECT_TRUE(last->Get<GhostGizmoObject>()->bIsBooster);

  reader.ClearGhostData();
  Step();
  // The handle turns false once its node is gone, while the loaded records survive the clearing.
  EXPECT_FALSE(last);
  EXPECT_EQ(reader.dicGhostSaveData, records);

  GhostColliderObjMgr& store = GhostColliderObjMgr::getInstance();
  // Loading far more often than there are records must not pile up entries: the store ends with
  // records 0 and 1.
  for (int i = 0; i < 20; ++i) store.LoadGhostData();
  EXPECT_THAT(store.dicGhoatSaveColliderObjList, testing::ElementsAre(testing::Key(0), testing::Key(1)));
  EXPECT_TRUE(store.dicGhoatSaveColliderObjList.at(0).ghostSaveObjList.at(0)->IsActiveSelf());
}

TEST_F(RacePieces, ADamagedGhostFileIsRefusedOrHarmless) {
  const GhostRecords records = Record();
  const std::string path = storage.PathOf(kGhostFileName), bytes = storage.Files().Read(path).value();
  // Every shorter prefix of the file, from the empty one on, has to be refused.
  for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(ReadGhostRecords(bytes.substr(0, size)));
  // The replacement is as long as the original, eight letters, so just the name is wrong and all
  // lengths in the file still fit.
  EXPECT_FALSE(ReadGhostRecords(std::string(bytes).replace(bytes.find("SaveInfo"), 8, "Launcher")));

  GhostSaveObjMgr& reader = CreateNode("Reader").Add<GhostSaveObjMgr>();
  // The fixed seed makes a failing mutation come back on the next run.
  Random random(5);
  for (int i = 0; i < 2000; ++i) {
    storage.Files().Write(path, Mutate(bytes, random));
    // The records are put back each round, so damage from one mutation cannot carry over to the
    // next.
    reader.dicGhostSaveData = records;
    reader.LoadGhostFile();
    // Whether a mutant is refused or read, the reader must still hold three records.
    ASSERT_EQ(reader.dicGhostSaveData.size(), records.size());
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(RacePieces, TheCrashWallPutsItsTargetBackButLetsPickUpsPass) {
  // Sends a moving trigger at a still box and reports whether it was ever held back. The mover is
  // its own target, so being put back shows up in its own position.
  const auto crashesInto = [this](const char* name, const char* tag, int layer) {
    Node& thing = CreateNode(name);
    thing.tag = tag;
    thing.layer = layer;
    thing.SetPosition({0, 0, 3});
    thing.Add<BoxCollider>();
    Node& mover = CreateNode("Mover");
    mover.Add<Rigidbody>().useGravity = false;
    mover.Get<Rigidbody>()->SetVelocity({0, 0, 6});
    mover.Add<BoxCollider>().SetTrigger();
    mover.Add<CrashWallCenser>().targetObject = mover;
    Vec3 before(0);
    bool heldBack = false;
    for (int i = 0; i < 60; ++i, before = mover.Position()) {
      Step();
      // A frame counts when the crash flag is set and z did not grow since the frame before. The
      // first two frames are skipped to let the movement begin.
      heldBack |= i > 1 && mover.Position().z <= before.z && mover.Get<CrashWallCenser>()->bCrash;
    }
    thing.Destroy();
    mover.Destroy();
    Step();
    return heldBack;
  };
  // The same wall crashes on layer 1 and not on layer 0. The last two cases keep layer 1, so it is
  // the name or the tag that lets them pass.
  EXPECT_TRUE(crashesInto("Wall", "", 1));
  EXPECT_FALSE(crashesInto("Wall", "", 0));
  EXPECT_FALSE(crashesInto("save_point_3", "", 1));
  EXPECT_FALSE(crashesInto("Coin", "FieldItem", 1));
}

TEST_F(RacePieces, TheOlderMinimapKeepsThePlayerInItsMiddleAndHeadingUp) {
  Node &frame = CreateNode("Frame"), &player = CreateNode("Player"), &rival = CreateNode("Rival");
  player.SetLocalPose({10, 0, 20}, FromEuler({0, 90, 0}));
  rival.SetPosition({10, 0, 30});
  Minimap& map = frame.AddChild("Map").Add<Minimap>();
  map.worldRect = CreateNode("Course");
  map.minimapPivot = Vec3(1);
  MinimapController& controller = frame.Add<MinimapController>();
  controller.minimap = map;
  controller.riderIcon = [](Node& icon) { icon.Add<MinimapIcon>(); };
  const Node &own = controller.AddIconToPivot(player), &other = controller.AddIcon(rival);
  // The icons need a step before the pivot is adjusted, and further steps to follow it.
  Step();
  map.AdjustPivot();
  Step(3);
  EXPECT_LT(Length(own.Position()), 0.01);
  EXPECT_LT(AngleBetween(own.Up(), kUp), 0.1);
  // The rival is 10 units from the player and its icon ends 39.6 from the middle, so one unit of
  // the course measures 3.96 on the map.
  EXPECT_LT(Distance(other.Position(), {39.6f, 0, 0}), 0.01);
}

TEST_F(RacePieces, TheRunnerAnimatorSendsOnlyANumberThatChanged) {
  StateMachine machine;
  machine.Add("Run");
  machine.Parameter("runAniNum");
  // The parameter is written as an integer and read back as a float.
  Node& runner = CreateNode("Runner");
  Animator& animator = runner.Add<Animator>(machine);
  RunnerAni& ani = runner.Add<RunnerAni>();
  ani.ChangeAni(2);
  EXPECT_EQ(animator.GetFloat("runAniNum"), 2);
  // Set behind its back: the same number again is not sent, a new one is.
  animator.SetInt("runAniNum", 7);
  ani.ChangeAni(2);
  // The 7 stays because RunnerAni compares with the number it sent last, not with what the
  // animator holds.
  EXPECT_EQ(animator.GetFloat("runAniNum"), 7);
  ani.ChangeAni(3);
  EXPECT_EQ(animator.GetFloat("runAniNum"), 3);
}

TEST_F(RacePieces, ARewardCellShowsOnlyWithBothItsPictureAndItsAmount) {
  RegisterSprite("Icon_Gold", Vec2(40, 30), [] { return Image(); });
  Node& node = CreateNode("Reward");
  RewardSet& cell = node.Add<RewardSet>();
  cell.rewardSprite = node.AddChild("Picture").Add<Sprite>();
  cell.rewardLabel = node.AddChild("Amount").Add<Label>();
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"Icon_Gold", "x 300", true}, {"", "x 300", false}, {"Icon_Gold", "", false}};
  for (const auto& [sprite, amount, shown] : cases) {
    SCOPED_TRACE(std::string(sprite) + "/" + amount);
    cell.Progress_InitRewards(sprite, amount);
    EXPECT_EQ(node.IsActiveSelf(), shown);
    // The label takes the amount even when the cell hides.
    EXPECT_EQ(cell.rewardLabel->Text(), amount);
  }
  cell.Progress_InitRewards("Icon_Gold", "1");
  // The picture takes the size of its sprite, 40 by 30.
  EXPECT_EQ(cell.rewardSprite->size, Vec2(40, 30));
}

TEST_F(RacePieces, TheTestCameraSettlesBehindItsBike) {
  Node &bike = CreateNode("Bike"), &camera = CreateNode("Camera");
  bike.SetLocalPose({0, 4, 0}, FromEuler({0, 270, 0}));
  camera.Add<TestSmoothCamera>().SetBikeInfo(bike);
  Step(400);
  // Turned by 270 degrees the bike faces down the x axis, so behind it is positive x: the camera
  // rests 6 units back and 2.5 above the bike's height of 4.
  EXPECT_LT(Distance(camera.Position(), {6, 6.5f, 0}), 0.05);
  EXPECT_LT(AngleBetween(camera.Forward(), bike.Position() - camera.Position()), 0.1);
}

}  // namespace
}  // namespace game
