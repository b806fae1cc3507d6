// The free race in the race set-up: one course against the clock, locked below a level, with the best time.
#include "content/courses/course_pictures.h"
#include "content/screens/race_setup/modes.h"
#include "content/screens/tutorial/tutorial.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextBest = 60001013, kTextNeedsLevel = 60001076, kTextWatchVideo = 60001054;
constexpr int kTextAgainstTheClock = 60012021;

}  // namespace

void AddFreeMode(Node& frame, RaceReadyPopup& setUp) {
  constexpr float kHeight = kModeTop - kModeBottom;
  Node& mode = AddGroup(frame, "FreeModePopup");
  FreeModePopup& free = mode.Add<FreeModePopup>();
  setUp.freeModePopup = free;
  // One text serves the lock over the view and the cover over the start button, so both name the
  // same level, taken from kFirstLevel.
  const Words needsLevel(kTextNeedsLevel, FreeModePopup::kFirstLevel);

  const CourseView view = AddCourseView(mode, kHeight);
  // The course is fixed, so its picture and outline are set once here and FreeModePopup gets no
  // handle to them.
  view.picture.SetSprite(CoursePictureSprite(FreeModePopup::kCourse));
  // The icon and the text are children of the shade, so freeModeLock alone switches the whole
  // lock.
  Sprite& lock = AddBox(view.node, {0, 0, kModeWidth, kHeight}, kInk.WithAlpha(0.45f), 0);
  AddImage(lock, {0, 70, 170}, "Lock");
  AddText(lock, {0, -70, 900}, needsLevel, kTitle.Outlined());
  free.freeModeLock = lock.GetNode();
  AddViewShade(view, 200);
  AddHeading(view.node, {-612, 380, 1200}, kTextAgainstTheClock, kTitle.Scaled(1.2f).Outlined());
  AddImage(AddBox(view.node, {490, -290, 260, 260}, kGlass), {0, 0, 240}, CourseOutlineSprite(FreeModePopup::kCourse));
  free.fistTuto = AddFreeRaceTip(view.node, {0, 0, kModeWidth, kHeight});

  Node& record = AddPanel(mode, kInfoSpot);
  AddImage(record, {-166, 0, 96}, "icon:timer", kSky);
  AddText(record, {-84, 28, 310}, kTextBest, kCaption.Left());
  free.bestRecord = AddText(record, {-84, -18, 310}, "", kTitle.Scaled(0.9f).In(kAmber).Left());

  Node& caption = AddStartCaption(mode, setUp);
  // Both captions lie in the same place on the start button, one plain and one offering a video,
  // so FreeModePopup has to show one at a time.
  free.noneAdStartLabel = AddText(caption, {0, 0, 400}, "", kTitle.In(kInk));
  free.adStart = AddPriceTag(caption, {0, 0, 420}, "Video", kTextWatchVideo, kTitle.Scaled(0.8f).In(kInk)).node;
  free.freeMode20Lock = AddStartCover(mode, needsLevel);
}

}  // namespace content
