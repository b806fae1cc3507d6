#include "engine/core/safe_writing.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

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

// Cuts a commit short at each operation in turn, and hands `check` every state that the disk may then be in.
void ForEachFault(const FaultyFiles& start, const std::vector<FileSet::Change>& changes,
                  const std::function<void(FaultyFiles&, bool committed)>& check) {
  for (const Fault fault : {Fault::OneError, Fault::Crash}) {
    bool committed = false;
    for (int n = 0; !committed; ++n) {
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
  for (const char* bytes : {"a1", "a2"}) {
    set.Commit({{"a", bytes}, {"b", "b1"}});
    set.SetAside("a", "bad");
  }
  EXPECT_EQ(Joined(disk, folder), "--b1--");
  EXPECT_EQ(disk.Read(folder + "/a.bad-1"), "a1");
  EXPECT_EQ(disk.Read(folder + "/a.bad-2"), "a2");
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
  }
  disk.Write(root + "/file", "bytes");
  std::filesystem::create_symlink(root + "/file", root + "/link");
  EXPECT_EQ(disk.Read(root + "/link"), "bytes");
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
