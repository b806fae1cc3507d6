#include <cerrno>

#include "content/screens/services.h"
#include "content/theme/theme.h"
#include "engine/ui/inspect.h"
#include "game/home/popups/cloud_popups.h"
#include "game/player/save/save_fixture.h"
#include "game/services/delegate_event.h"

namespace content {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// The notices over the shipped texts, while the test double refuses as a disk would. The folder is as long as a
// player's.
struct SaveBanners : game::SaveTest {
  SaveBanners() { root = "/home/player/.local/share/cragfall"; }
  void Launch() {
    Load();
    RegisterServiceScreens();
    run->Step();
  }
  static std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const VisibleItem& item : VisibleItems()) texts.push_back(item.text);
    return texts;
  }
  static void Speak(ELANGUAGE language) {
    DelegateEvent::Refresh_LocalText(ItemDB::userData().language = language);
    Run::Current().Step();
  }
  static void ExpectEachLanguageFits() {
    for (int language = 1; language <= kLanguageCount; ++language) {
      Speak(static_cast<ELANGUAGE>(language));
      for (const VisibleItem& item : VisibleItems()) EXPECT_FALSE(item.clipped) << language << ": " << item.text;
    }
    Speak(ELANGUAGE::ENText);
  }
};

// The player reads what to mend and where; the banner goes as soon as a save goes through again.
TEST_F(SaveBanners, AFailedSaveSaysWhatToMendAndWhereAndGoesOnceASaveGoesThrough) {
  const struct {
    int code;
    const char* told;
  } cases[] = {
      {ENOSPC, "Saving failed\\. The disk that holds /home/player/\\.local/share/cragfall/files is full\\."},
      {EDQUOT, "Saving failed\\. The disk that holds /home/player/\\.local/share/cragfall/files is full\\."},
      {EACCES, "Saving failed\\. The game has no permission to write in /home/player/\\.local/share/cragfall/files\\."},
      {EPERM, "Saving failed\\. The game has no permission to write in /home/player/\\.local/share/cragfall/files\\."},
      {EROFS, "Saving failed\\. The game has no permission to write in /home/player/\\.local/share/cragfall/files\\."},
      {EISDIR, "Saving to /home/player/\\.local/share/cragfall/files/[^ ]+ failed\\. The system says: Is a directory"},
  };
  Launch();
  for (const auto& [code, told] : cases) {
    SCOPED_TRACE(code);
    files->FailOperation(0, Fault::Crash, root + "/files/", code);
    ++ItemDB::userData().taskCount;
    ItemDB::Progress_Save();
    run->StepSeconds(1);
    ASSERT_THAT(Shown(), Contains(MatchesRegex(told)));
    ExpectEachLanguageFits();
    files->Heal();
    run->StepSeconds(6);
    EXPECT_THAT(Shown(), Not(Contains(HasSubstr("Saving")))) << "a retry went through";
  }
  const int saved = ItemDB::userData().taskCount;
  Load();
  EXPECT_EQ(ItemDB::userData().taskCount, saved);
}

// The home's notice of the cloud, as the options page lays it out, says why a restore was not written or why this run
// neither backs up nor restores, in words that fit.
TEST_F(SaveBanners, EachAnswerOfTheCloudFitsItsNoticeInEachLanguage) {
  Launch();
  Node& screen = theme::AddScreen(CreateNode("Scene"), "Screen");
  CloudNotice& notice = screen.AddChild("Cloud").Add<CloudNotice>();
  notice.toast = theme::AddToast(screen, "CloudNotice", "");
  notice.label = theme::LabelOf(*notice.toast);
  for (const int code : {ENOSPC, EACCES, EISDIR}) {
    SCOPED_TRACE(code);
    files->FailOperation(0, Fault::Crash, root + "/files/", code);
    ++ItemDB::userData().taskCount;
    Save();
    files->Heal();
    notice.ShowFailure(CloudFailure::NotWritten);
    run->Step();
    EXPECT_THAT(Shown(), Contains(HasSubstr("The backup could not be written")));
    ExpectEachLanguageFits();
  }
  notice.ShowFailure(CloudFailure::LeftAlone);
  run->Step();
  EXPECT_THAT(Shown(), Contains(HasSubstr("could not all be read")));
  ExpectEachLanguageFits();
}

}  // namespace
}  // namespace content
