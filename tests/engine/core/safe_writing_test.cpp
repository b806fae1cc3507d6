#include "engine/core/safe_writing.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>

#include "support/faulty_files.h"

namespace engine {
namespace {

using testing::AnyOf;

FileSet SetOn(FileSystem& files, const std::string& folder = "dir") { return {files, folder, {"a", "b", "c"}}; }

std::string Joined(FileSystem& files, const std::string& folder = "dir") {
  std::string all;
  for (const char* name : {"a", "b", "c"}) all += SetOn(files, folder).Read(name).value_or("--");
  return all;
}

bool TryCommit(FileSystem& files, const std::vector<FileSet::Change>& changes) {
  try {
    SetOn(files).Commit(changes);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

// Cuts a commit short at each operation in turn, and hands `check` every state that the disk may then be in. Each
// change is made over what its file holds at the start.
void ForEachFault(const FaultyFiles& start, const std::vector<std::pair<std::string, std::string>>& writes,
                  const std::function<void(FaultyFiles&, bool committed)>& check) {
  FaultyFiles reading = start;
  std::vector<std::optional<std::string>> olds;
  std::vector<FileSet::Change> changes;
  for (const auto& [name, bytes] : writes) olds.push_back(SetOn(reading).Read(name));
  for (std::size_t i = 0; i < writes.size(); ++i) {
    changes.push_back(
        {writes[i].first, writes[i].second, olds[i] ? std::optional<std::string_view>(*olds[i]) : std::nullopt});
  }
  for (const Fault fault : {Fault::OneError, Fault::Crash}) {
    bool committed = false;
    for (int n = 0; !committed; ++n) {
      ASSERT_LT(n, 100) << "the commit never went through";
      FaultyFiles files = start;
      files.FailOperation(n, fault);
      committed = TryCommit(files, changes);
      for (unsigned surviving = 0; surviving < 1u << files.UnsyncedCount(); ++surviving) {
        FaultyFiles cut = files;
        cut.PowerCut(surviving);
        check(cut, committed);
      }
      files.Heal();
      check(files, committed);
    }
  }
}

TEST(FileSet, IsOldOrNewAfterAnyFaultAndAnotherInTheNextCommit) {
  FaultyFiles start;
  ASSERT_TRUE(TryCommit(start, {{"a", "a1"}, {"b", "b1"}, {"c", "c1"}}));
  ForEachFault(start, {{"a", "a2"}, {"b", "b2"}, {"c", "c2"}}, [](FaultyFiles& files, bool committed) {
    const std::string before = Joined(files);
    ASSERT_THAT(before, AnyOf(committed ? "a2b2c2" : "a1b1c1", "a2b2c2"));
    // This one leaves c alone, so it must not pick up a c that the first one staged but never committed.
    const std::string after = "a3b3" + before.substr(4);
    const std::string oldest = committed ? before : "a1b1c1";
    ForEachFault(files, {{"a", "a3"}, {"b", "b3"}}, [&](FaultyFiles& again, bool done) {
      ASSERT_THAT(Joined(again), AnyOf(oldest, before, after));
      ASSERT_TRUE(!done || Joined(again) == after);
    });
  });
}

// Another program that writes a file while a commit is under way, or after it was cut short, keeps its bytes there:
// the commit is dropped whole, and its own files are gone. A file that appears where there was none counts too.
TEST(FileSet, NothingThatChangedSinceTheCommitBeganIsWrittenOver) {
  struct Meddled : FaultyFiles {
    // Another program writes `path` as the commit writes its `writes`th file, which is its marker.
    void Write(const std::string& file, std::string_view bytes) override {
      FaultyFiles::Write(file, bytes);
      if (--writes == 0) contents[path] = "theirs";
    }
    std::string path;
    int writes = -1;
  };
  FaultyFiles start;
  ASSERT_TRUE(TryCommit(start, {{"a", "a1"}, {"b", "b1"}}));
  const std::vector<FileSet::Change> changes = {{"a", "a2", "a1"}, {"b", "b2", "b1"}, {"c", "c2"}};
  const std::map<std::string, std::string> left = start.contents;
  for (const std::string name : {"a", "b", "c"}) {
    SCOPED_TRACE(name);
    std::map<std::string, std::string> theirs = left;
    theirs["dir/" + name] = "theirs";

    Meddled files;
    static_cast<FaultyFiles&>(files) = start;
    files.path = "dir/" + name;
    files.writes = 4;
    EXPECT_FALSE(TryCommit(files, changes));
    EXPECT_EQ(files.contents, theirs) << "while the commit was under way";

    // Cut short once it counts, before anything was replaced.
    FaultyFiles cut = start;
    for (int n = 0; Joined(cut) != "a2b2c2" || cut.contents["dir/a"] != "a1"; ++n) {
      ASSERT_LT(n, 100);
      cut = start;
      cut.FailOperation(n, Fault::Crash);
      TryCommit(cut, changes);
      cut.Heal();
    }
    cut.contents["dir/" + name] = "theirs";
    SetOn(cut).Settle();
    EXPECT_EQ(cut.contents, theirs) << "after a kill";
  }
}

TEST(ReplaceFile, LeavesOldOrNewBytes) {
  for (int n = 0; n < 4; ++n) {
    FaultyFiles files;
    ReplaceFile(files, "dir/a", "old");
    files.FailOperation(n, Fault::Crash);
    EXPECT_THROW(ReplaceFile(files, "dir/a", "new"), FileError);
    EXPECT_THAT(files.contents["dir/a"], AnyOf("old", "new"));
  }
}

TEST(FileSet, OnDiskCreatesItsFolderAndSetsFilesAsideUnderFreeNames) {
  std::string root = testing::TempDir() + "file_set_XXXXXX";
  ASSERT_TRUE(mkdtemp(root.data()));
  const std::string folder = root + "/new/files";
  DiskFileSystem disk;
  FileSet set = SetOn(disk, folder);
  // A link that leads nowhere takes a name all the same.
  std::filesystem::create_directories(folder);
  std::filesystem::create_symlink(root + "/nowhere", folder + "/a.bad-2");
  std::optional<std::string> b;
  for (const char* bytes : {"a1", "a2"}) {
    set.Commit({{"a", bytes}, {"b", "b1", b ? std::optional<std::string_view>(*b) : std::nullopt}});
    b = "b1";
    set.SetAside("a", "bad");
  }
  EXPECT_EQ(Joined(disk, folder), "--b1--");
  EXPECT_EQ(disk.Read(folder + "/a.bad-1"), "a1");
  EXPECT_EQ(std::filesystem::read_symlink(folder + "/a.bad-2"), root + "/nowhere");
  EXPECT_EQ(disk.Read(folder + "/a.bad-3"), "a2");
  disk.Write(folder + "/x", "x");
  EXPECT_FALSE(disk.RenameToFreeName(folder + "/x", folder + "/a.bad-1"));
  EXPECT_EQ(disk.Read(folder + "/a.bad-1"), "a1");
  EXPECT_THROW(disk.Read(folder), FileError) << "unreadable is not the same as missing";
  EXPECT_THROW(disk.Write("/dev/full", "x"), FileError);
  std::filesystem::remove_all(root);
}

TEST(DiskFileSystem, ReadsOnlyRegularFilesOfBoundedSize) {
  std::string root = testing::TempDir() + "disk_read_XXXXXX";
  ASSERT_TRUE(mkdtemp(root.data()));
  DiskFileSystem disk;
  ASSERT_EQ(mkfifo((root + "/fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", root + "/zeros");
  std::filesystem::create_directory(root + "/folder");
  disk.Write(root + "/huge", "");
  std::filesystem::resize_file(root + "/huge", kMaxFileBytes + 1);
  // Nothing waits for a writer or reads without end: these are files that cannot be read.
  for (const char* name : {"fifo", "zeros", "folder", "huge"}) {
    EXPECT_THROW(disk.Read(root + "/" + name), FileError) << name;
    EXPECT_THROW(disk.ReadEnding(root + "/" + name, 4), FileError) << name;
    EXPECT_THROW(disk.Holds(root + "/" + name, ""), FileError) << name;
  }
  disk.Write(root + "/file", "bytes");
  std::filesystem::create_symlink(root + "/file", root + "/link");
  EXPECT_EQ(disk.Read(root + "/link"), "bytes");
  std::filesystem::remove_all(root);
}

// A save compares what lies on the disk with what it wrote there without reading it into memory, and the marker of a
// commit notes a file by its size and ending.
TEST(DiskFileSystem, ComparesAFileWithBytesAndReadsItsEnding) {
  std::string root = testing::TempDir() + "disk_holds_XXXXXX";
  ASSERT_TRUE(mkdtemp(root.data()));
  DiskFileSystem disk;
  const std::string path = root + "/file";
  // Larger than the blocks that it is compared by, and not a whole number of them.
  std::string bytes(200'001, 'x');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char('a' + i % 23);
  disk.Write(path, bytes);
  EXPECT_EQ(disk.Holds(path, bytes), true);
  EXPECT_EQ(disk.Holds(root + "/none", bytes), std::nullopt);
  std::string changed = bytes;
  changed[131'072] ^= 1;
  const struct {
    const char* what;
    std::string other;
  } differing[] = {
      {"one byte in a later block", changed},
      {"one byte short", bytes.substr(0, bytes.size() - 1)},
      {"one byte more", bytes + "z"},
      {"empty", ""},
  };
  for (const auto& [what, other] : differing) EXPECT_EQ(disk.Holds(path, other), false) << what;
  const std::string exact(65'536, 'q');
  disk.Write(path, exact);
  EXPECT_EQ(disk.Holds(path, exact), true) << "a whole number of blocks";
  EXPECT_EQ(disk.Holds(path, exact + "q"), false);
  disk.Write(path, "");
  EXPECT_EQ(disk.Holds(path, ""), true);

  disk.Write(path, bytes);
  const auto ending = disk.ReadEnding(path, 48);
  ASSERT_TRUE(ending);
  EXPECT_EQ(ending->size, bytes.size());
  EXPECT_EQ(ending->bytes, bytes.substr(bytes.size() - 48));
  disk.Write(path, "short");
  EXPECT_EQ(disk.ReadEnding(path, 48)->bytes, "short");
  EXPECT_FALSE(disk.ReadEnding(root + "/none", 48));
  std::filesystem::remove_all(root);
}

// The lock is the open file's, so a second holder in the same process is refused, and the system lets go of it
// however the process ends.
TEST(DiskFileSystem, LocksAFileForOneHolderUntilItLetsGoOrEnds) {
  std::string root = testing::TempDir() + "disk_lock_XXXXXX";
  ASSERT_TRUE(mkdtemp(root.data()));
  const std::string path = root + "/lock";
  DiskFileSystem disk;
  auto first = disk.TryLock(path);
  ASSERT_TRUE(first);
  EXPECT_FALSE(disk.TryLock(path));
  first.reset();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    auto held = disk.TryLock(path);
    char told = held ? 'y' : 'n';
    (void)!write(ready[1], &told, 1);
    pause();
    _exit(0);
  }
  char told = 0;
  ASSERT_EQ(read(ready[0], &told, 1), 1);
  EXPECT_EQ(told, 'y');
  EXPECT_FALSE(disk.TryLock(path)) << "held by another process";
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(disk.TryLock(path)) << "let go by a killed process";
  EXPECT_EQ(disk.Read(path), "") << "the lock writes nothing";
  close(ready[0]);
  close(ready[1]);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
