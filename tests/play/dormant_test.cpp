// The pieces that no flow of the game uses, tried in the real scenes.
#include "content/screens/dormant/task_schedule.h"
#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "game/dormant/race/ghost_recorder.h"
#include "game/dormant/race/runner_controll.h"
#include "game/dormant/race/spare_components.h"
#include "game/dormant/schedule/task_schedule_manager.h"
#include "game/home/home_scene.h"
#include "game/player/item_db.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/course/course_map_info.h"
#include "game/race/course/markers.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/hud/player_ui.h"
#include "game/tables/progress_rows.h"
#include "support/play_fixture.h"

namespace playtest {
namespace {

// Tests start on the bike in a running race, with the runner present but not yet in use. The
// runner is kept in a handle because one test outlives the race scene and asks whether the runner
// is gone; the player pointer is plain and is not read after that scene is left.
class OnFoot : public PlayTest {
 protected:
  void SetUp() override {
    Launch();
    Do("until reachable Button_LoadNextScene\nrace map 0 0\nuntil stat race.riding == true");
    player = CragfallRider::Instance()->GetPlayerData(0);
    runner = player->GetRunner()->GetNode().Get<RunnerControll>();
  }

  PlayerRaceData* player = nullptr;
  Handle<RunnerControll> runner;
};

TEST_F(OnFoot, ARacerSwitchesToFootAndBack) {
  Node &onFoot = runner->GetNode(), &bike = player->GetRider()->GetNode();
  const CamBasePos& rig = *CameraMgr::Instance()->GetCamBasePos(PlayerNum::Player_Num1);
  EXPECT_FALSE(onFoot.IsActiveSelf());
  Do("ride novice until stat race.clock_ms > 12000");

  // The switch hides the bike, turns the camera to the runner and sets the runner down exactly on
  // the bike's current respawn object, not where the bike was.
  player->Set_PlayerMode(RideMode::CarryBike);
  EXPECT_FALSE(bike.IsActiveSelf());
  EXPECT_EQ(rig.Get_Target(), &onFoot);
  const Vec3 savePoint = player->GetRider()->respawnObj->Position();
  EXPECT_EQ(onFoot.Position(), savePoint);
  EXPECT_GT(player->Get_BoosterGauge(), 0);
  // The brake belongs to the bike, so expecting it within reach must fail while the racer is on
  // foot.
  EXPECT_ANY_THROW(Do("expect reachable brakeTouchBtn"));

  const float heading = onFoot.Euler().y;
  // No forward control is held, yet the runner must cover more than 5 units in these 1.25 seconds,
  // as it runs by itself. Holding right for 0.25 seconds turns it by about 15 degrees, which is 60
  // degrees a second.
  Do("wait 1\nhold rightTouchBtn\nwait 0.25\nrelease rightTouchBtn");
  EXPECT_GT(Distance(onFoot.Position(), savePoint), 5);
  // The difference is taken as an angle, so a heading that passes through 0 or 360 does not spoil
  // the comparison.
  EXPECT_NEAR(DeltaAngle(heading, onFoot.Euler().y), 15, 3);

  // A second tap in the air adds nothing.
  const float height = onFoot.Position().y;
  Do("tap jumpTouchBtn\ntap jumpTouchBtn\nwait 0.3");
  EXPECT_NEAR(onFoot.Position().y - height, 1, 0.5);
  EXPECT_FALSE(runner->Check_IsGround());
  // By 1.6 seconds after the taps the jump must be over and the animator back in its running
  // state.
  Do("wait 1.3");
  EXPECT_TRUE(runner->myAnimator->IsIn("Run"));

  // Going back must restore the bike so fully that the rest of the course can be ridden to the
  // finish.
  player->Set_PlayerMode(RideMode::RideBike);
  EXPECT_FALSE(onFoot.IsActiveSelf());
  EXPECT_EQ(rig.Get_Target(), &bike);
  Do("expect reachable brakeTouchBtn\nride expert\nexpect stat race.finished == true");
}

TEST_F(OnFoot, ARunnerCrossesTheLineAndTheExitClearsGhostMarkers) {
  Node& marker = *Instantiate(kGhostMarkerTemplate);
  // The marker is made to outlive a change of scene. Its loss at the end of the test therefore
  // shows that the exit removed it, and not merely that its scene was unloaded.
  marker.KeepAcrossScenes();
  const Handle<Node> kept = marker;
  CragfallRider::Instance()->GetNode().Get<GhostSaveObjMgr>()->SaveGhostColliderData(marker);
  // Through the race controller a marker goes to the run's store instead.
  marker.SetPosition({1, 2, 3});
  CragfallRider::Instance()->SaveGhostColliderData(marker);
  const GhostRecords& stored = GhostColliderObjMgr::getInstance().dicGhostSaveData;
  // One entry is expected although the marker was saved twice: the first save went to the
  // component and must not show up in this store. The stored height of 2 is the middle value of
  // the position set above.
  ASSERT_EQ(stored.at(0).ghostInfoSaveList.size(), 1u);
  EXPECT_EQ(stored.at(0).ghostInfoSaveList[0].posY, 2);

  player->Set_PlayerMode(RideMode::CarryBike);
  // No distance has been ridden yet in this test, so the runner appears within 1 unit of the bike.
  EXPECT_LT(Distance(runner->GetNode().Position(), player->GetRider()->GetNode().Position()), 1);
  const std::vector<Vec3>& trail = CourseMapInfo::Instance()->centerLine;
  // The third point from the end leaves two stretches of the centre line to run, so the line is
  // crossed on foot and not by being placed beyond it.
  const Vec3 nearGoal = trail[trail.size() - 3];
  // The runner is lifted by one up vector above the trail and faces the last point with the slope
  // taken out, so that it stands upright.
  runner->GetNode().SetLocalPose(nearGoal + kUp, LookRotation(ProjectOnPlane(trail.back() - nearGoal, kUp)));
  Do("tap boosterTouchBtn\nuntil stat race.finished == true");
  EXPECT_TRUE(runner->Check_IsBoost());
  EXPECT_EQ(player->resultRank, ResultRank::Rank_1ST);
  Do("until reachable Button_GoHome");
  CragfallRider::Instance()->GoTitleScene();
  Do("wait 0.1");
  // Both handles must read as empty: the runner goes with the race, and the marker is cleared by
  // the exit.
  EXPECT_FALSE(runner);
  EXPECT_FALSE(kept);
}

TEST_F(OnFoot, TheSlalomModeLaysItsLookOverThePanel) {
  PlayerUI& hud = *PlayUIManager::Instance()->Get_PlayerUI(0);
  hud.SetModeUI(RIDING_GAME_MODE::SLARUM_MODE_GAME);
  EXPECT_EQ(hud.timerLabel->Text(), "00:30:00");
  Do("wait 0.1\nshot slalom.png");
  const Node* overlay = hud.GetNode().FindChild("SlalomUI");
  // The overlay has to exist before the next line looks through the pointer, hence an assertion
  // that ends the test.
  ASSERT_TRUE(overlay);
  EXPECT_TRUE(overlay->IsActiveInScene());
  EXPECT_FALSE(hud.minimapUI->IsActiveSelf());
  EXPECT_FALSE(hud.jumpTouchBtn->IsActiveSelf());
}

TEST_F(OnFoot, TheRunnerAnimatorNotesASavePointAhead) {
  player->Set_PlayerMode(RideMode::CarryBike);
  Node& probe = CreateNode("Probe");
  // The probe hangs far above the course so that nothing of the course lies in front of it; the
  // only thing ahead is the child added below, 1.2 units along its z axis.
  probe.SetPosition({0, 900, 0});
  RunnerAni& ani = runner->GetNode().Add<RunnerAni>();
  ani.playerObj = runner->GetNode();
  ani.eventPoint = probe;
  Node& ahead = probe.AddChild("save_point_ahead", {0, 0, 1.2f});
  ahead.Add<BoxCollider>().SetTrigger();
  Do("wait 0.1");
  // A trigger with a fitting name is not enough. Only once the node also carries a GizmoObject is
  // it taken as the runner's respawn point.
  EXPECT_NE(runner->respawnObj.Get(), &ahead);
  ahead.Add<GizmoObject>();
  Do("wait 0.1");
  EXPECT_EQ(runner->respawnObj.Get(), &ahead);
}

class Schedule : public PlayTest {
 protected:
  void SetUp() override {
    Launch();
    Do("go home");
    // The home brings no schedule manager of its own, so the one made from the template below is
    // the one that the popup button reaches.
    EXPECT_FALSE(TaskScheduleManager::instance());
    schedule = Instantiate(content::kTaskScheduleTemplate)->Get<TaskScheduleManager>();
    Do("tap Button_ShowSchedulePopup");
  }

  TaskScheduleManager* schedule = nullptr;
};

TEST_F(Schedule, TwoTasksRunInTheirRoomsThroughTheTouchHandlers) {
  HomeScene& home = *HomeScene::Instance();
  // Two taps on the office task and one on the home task queue office, office, home. The tap on
  // Slots/1 takes the second entry out again and leaves office, home in two slots.
  Do("tap OfficeTasks/0\ntap OfficeTasks/0\ntap HomeTasks/0\ntap Slots/1\nexpect hidden Slots/2");
  ASSERT_EQ(schedule->Get_ScheduledCount(), 2);
  const HomeTaskInfo &work = *schedule->Get_ScheduledTask(0), &leisure = *schedule->Get_ScheduledTask(1);
  // The figures are kept from before the run so that the gain in experience can be measured after
  // it.
  const Json before = Stats()["rider"];

  Do("tap Button_RunSchedule\nwait 0.1\nexpect hidden SchedulePopup");
  EXPECT_TRUE(home.Check_ScreenLock());
  ASSERT_TRUE(session->StepUntil([this] { return !schedule->Check_IsRunning(); }, 120));
  // Each task has spent exactly one of its runs for the day. The home room is in view at the end
  // because its task was the last in the queue.
  EXPECT_EQ(work.Get_Count(), TaskData::kRunsPerDay - 1);
  EXPECT_EQ(leisure.Get_Count(), TaskData::kRunsPerDay - 1);
  EXPECT_GT(Stats()["rider"]["exp"], before["exp"]);
  EXPECT_TRUE(home.Check_Room(HOME_ROOM::HOME_ROOM));
  EXPECT_FALSE(home.Check_ScreenLock());
}

TEST_F(Schedule, ItHoldsOnlyWhatCanBePaidAndFitsAndMayBeCancelled) {
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  // With three slots the fourth tap must be refused, so the count stops at 3.
  rider.taskSlotNum = 3;
  for (int i = 0; i < 4; ++i) Do("tap OfficeTasks/0");
  ASSERT_EQ(schedule->Get_ScheduledCount(), 3);

  rider.taskSlotNum = 6;
  const HomeTaskInfo& work = *schedule->Get_ScheduledTask(0);
  const int cost = work.Get_TaskRow()->iUseResourceVal;
  // Six slots are free to use now, so money becomes the limit. Exactly three costs are left: with
  // 40 points and a cost of 5, for example, 25 are spent and 15 remain, all of them claimed by the
  // three queued entries.
  ASSERT_TRUE(ItemDB::Process_SpendMoneyType(TYPE_KEY::RESOURCE_ACTION_POINT, rider.Get_FinalAP() - 3 * cost));
  // A fourth entry cannot be paid and is refused. Taking one out frees its share, so the same task
  // can be added again and the third slot fills up.
  Do("tap OfficeTasks/0\nexpect hidden Slots/3\ntap Slots/0\ntap OfficeTasks/0\nexpect visible Slots/2");

  Do("tap Button_RunSchedule\ntap Button_CancelSchedule");
  EXPECT_FALSE(HomeScene::Instance()->Check_ScreenLock());
  // Time is let pass after the cancel to show that no queued task starts late; the full number of
  // runs must still be there.
  Do("wait 15");
  EXPECT_EQ(work.Get_Count(), TaskData::kRunsPerDay);
}

TEST_F(Schedule, ATaskIsFoundAndTakenOutByItself) {
  Do("tap OfficeTasks/0\ntap HomeTasks/0\ntap OfficeTasks/0");
  HomeTaskInfo *work = schedule->Get_ScheduledTask(0), *leisure = schedule->Get_ScheduledTask(1);
  EXPECT_EQ(schedule->Get_ScheduleIndex(leisure), 1);
  // Removal by task takes out the first match only: office, home, office becomes home, office.
  schedule->Set_ScheduleRemoveFromList(work);
  EXPECT_EQ(schedule->Get_ScheduledTask(0), leisure);
  EXPECT_TRUE(schedule->Check_Duplicate(work)) << "its second entry stays";
  // The first call removes the remaining entry and the second finds nothing. It must leave the
  // other task in the queue, which the count of 1 confirms.
  for (int times = 0; times < 2; ++times) schedule->Set_ScheduleRemoveFromList(work);
  EXPECT_FALSE(schedule->Check_Duplicate(work));
  EXPECT_EQ(schedule->Get_ScheduleIndex(work), -1);
  EXPECT_EQ(schedule->Get_ScheduledCount(), 1);
}

}  // namespace
}  // namespace playtest
