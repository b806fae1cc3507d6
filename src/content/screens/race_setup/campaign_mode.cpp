// The campaign in the race set-up: the chapters as a map on one trail, and the chosen chapter's stages.
#include "content/courses/course_pictures.h"
#include "content/screens/race_setup/modes.h"
#include "game/home/popups/map_select_popup.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextRace = 60001010, kTextBest = 60001013, kTextFirstPrize = 60012020, kTextHowToUnlock = 60012016;
// Followed by the other chapters'.
constexpr int kTextFirstChapterName = 60012030;
constexpr float kViewHeight = 490;

// Builds the large view of the chosen chapter. Its names, star count, record and outline start
// empty and are reached through the handles stored in map, so a change of chapter only has to
// refill them.
void AddChapterView(Node& mode, MapSelectPopup& map) {
  const CourseView view = AddCourseView(mode, kViewHeight);
  map.picture = view.picture;
  // The shade covers the whole view, and its icon and text are its children, so the one
  // chapterLock handle shows or hides all three.
  Sprite& lock = AddBox(view.node, {0, 0, kModeWidth, kViewHeight}, kInk.WithAlpha(0.6f), 0);
  AddImage(lock, {0, 30, 130}, "Lock");
  AddText(lock, {0, -100, 800, 100}, kTextHowToUnlock, kStrong.Outlined());
  map.chapterLock = Named("ChapterLock", lock).GetNode();
  AddViewShade(view, 210);
  AddViewShade(view, -110);

  map.chapterLabel = AddHeading(view.node, {-612, 200, 760}, "", kHeading.In(kLime).Outlined());
  map.nameLabel = AddText(view.node, {-616, 138, 900}, "", kTitle.Scaled(1.2f).Outlined().Left());
  map.starCountLabel = AddPriceTag(view.node, {616, 180, 240}, "Star", "", kHeading.Outlined().Right()).amount;
  Sprite& record = AddBox(view.node, {-412, -192, 440, 68}, kGlass);
  AddPriceTag(record, {-202, 0, 190}, "icon:timer", kTextBest, kNumber.Scaled(0.85f).In(kMuted).Left());
  map.bestRecordeLabel = AddText(record, {200, 0, 204}, "", kNumber.Right());
  map.minimapTexture = AddImage(AddBox(view.node, {550, -144, 164, 164}, kGlass), {0, 0, 150}, "");
  map.prevButton = AddIconButton(view.node, {-584, 0}, "ArrowLeft", HANDLER(map, Button_PrevChapter));
  map.nextButton = AddIconButton(view.node, {584, 0}, "ArrowRight", HANDLER(map, Button_NextChapter));
}

// The ten chapters as stops on one trail through the mountains.
void AddChapterMap(Node& mode, MapSelectPopup& map) {
  Node& chart = Named("Chapters", AddImage(mode, {kModeX, -200}, "ChapterMap")).GetNode();
  // The stops are 128 apart and centred on the chart: index 0 lies at -576, index 9 at 576. Odd
  // indices sit 36 higher than even ones to follow the drawn trail, so a new trail in the picture
  // needs new numbers here.
  for (int chapter = 0; chapter < kChapterCount; ++chapter) {
    // Courses are counted from 0 and shown from 1: index 3 uses Course_3 and reads 4.
    const std::string course = "Course_" + std::to_string(chapter), number = std::to_string(chapter + 1);
    // Where ChapterMap.svg's trail runs.
    const Spot place{-576.0f + 128 * chapter, chapter % 2 ? 6.0f : -30, 110, 130};
    Button& stop = Named("Chapter" + number, AddTapArea(chart, place, HANDLER(map, Button_Chapter, chapter)));
    HomeMapSelect& data = map.chapterSelectData[chapter];
    // The name keys run on without gaps, so index 4 gets 60012034.
    data.name = kTextFirstChapterName + chapter;
    data.picture = CoursePictureSprite(course);
    data.minimapTexture = CourseOutlineSprite(course);

    // Draws a numbered disc with a dark rim 5 wide and returns its node. The digits grow with the
    // disc: size 62 scales them by about 0.91, size 80 by about 1.18.
    const auto addDisc = [&](Color face, Color text, float size) -> Node& {
      Sprite& rim = AddImage(stop, {0, 0, size + 10}, "Disc", kInk);
      AddImage(rim, {0, 0, size}, "Disc", face).bottomShade = kWhite.Shaded(0.8f);
      AddText(rim, {-1, 0}, number, kNumber.Scaled(size / 68).In(text));
      return rim.GetNode();
    };
    // No handle is kept to the white disc: it is the plain state, seen when the discs stacked on
    // it are off. The cleared, locked and marker discs are switched through chapterSelectData.
    addDisc(kWhite, kInk, 62);
    data.clearObj = addDisc(kAmber, kInk, 62);
    data.lockObj = addDisc(kCard, kMuted, 62);
    data.markerObj = addDisc(kLime, kInk, 80);
    AddImage(*data.markerObj, {0, 0, 112}, "RingThin", kLime);
    PopIn(*data.markerObj);
  }
}

void AddStages(Node& mode, MapSelectPopup& map) {
  Node& row = Named("Stages", AddGrid(mode, {kModeX, -406, 266, 208})).GetNode();
  for (int stage = 0; stage < kStagesPerChapter; ++stage) {
    MapSelectButton& button = map.stageSelectButton[stage];
    Node& node = row.AddChild(std::to_string(stage));
    button.buttonSprite = node.Add<Sprite>("Image_Stage_Toggle_Off");
    button.toggle = node.Add<Toggle>();
    // Sharing the row as their group ties the toggles together, so that choosing one stage
    // releases the others.
    button.toggle->group = row;
    button.toggle->OnClick(HANDLER(map, Button_SelectStage, stage));
    // The size is taken from the sprite, so the outline stays 4 units beyond its edge on each side
    // if the picture changes.
    const Vec2 size = button.buttonSprite->size;
    button.toggle->SetLooks(&AddOutline(node, {0, 0, size.x + 8, size.y + 8}).GetNode());
    button.stageLabel = AddText(node, {0, 34}, std::to_string(stage + 1), kTitle.Scaled(1.6f).Outlined());
    for (const float x : {-62.0f, 0.0f, 62.0f}) button.stars.push_back(AddImage(node, {x, -60, 60}, ""));
  }
}

}  // namespace

void AddCampaignMode(Node& frame, RaceReadyPopup& setUp) {
  Node& mode = AddGroup(frame, "MapSelectPopup");
  MapSelectPopup& map = mode.Add<MapSelectPopup>();
  setUp.mapSelectPopup = map;
  map.raceReadyPoup = frame;
  // The start button belongs to the set-up and must already exist, as its handle is taken over
  // here.
  map.goButton = setUp.startButton;
  AddChapterView(mode, map);
  AddChapterMap(mode, map);
  AddStages(mode, map);

  Node& prize = AddPanel(mode, kInfoSpot);
  AddShine(prize, {-166, 0, 200});
  map.rewardSprite = AddImage(prize, {-166, 0, 124}, "");
  AddText(prize, {-84, 26, 310}, kTextFirstPrize, kCaption.Left());
  map.rewardLabel = AddText(prize, {-84, -18, 310}, "", kHeading.In(kAmber).Left());
  const TextStyle caption = kTitle.In(kInk);
  AddPriceTag(AddStartCaption(mode, setUp), {0, 0, 400}, "icon:flag-checkered", kTextRace, caption).icon.color = kInk;
}

}  // namespace content
