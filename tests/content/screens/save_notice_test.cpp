#include <cerrno>

#include "content/screens/services.h"
#include "engine/ui/inspect.h"
#include "game/player/save/save_fixture.h"
#include "game/services/delegate_event.h"

namespace content {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// The banners over the shipped texts, while the test double refuses as a disk would.
struct SaveBanners : game::SaveTest {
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
      {ENOSPC, "Saving failed\\. The disk that holds app/files is full\\."},
      {EDQUOT, "Saving failed\\. The disk that holds app/files is full\\."},
      {EACCES, "Saving failed\\. The game has no permission to write in app/files\\."},
      {EPERM, "Saving failed\\. The game has no permission to write in app/files\\."},
      {EROFS, "Saving failed\\. The game has no permission to write in app/files\\."},
      {EISDIR, "Saving to app/files/[^ ]+ failed\\. The system says: Is a directory"},
  };
  Launch();
  for (const auto& [code, told] : cases) {
    SCOPED_TRACE(code);
    files->FailOperation(0, Fault::Crash, "app/files/", code);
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

}  // namespace
}  // namespace content
