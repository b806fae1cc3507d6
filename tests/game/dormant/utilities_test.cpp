/*
 * Tests ciphers, an INI reader, a clock and cloud saves against in-memory storage and a run with a
 * fixed launch time. Cipher tests write a plain file, transform it and compare bytes, then feed in
 * damaged input and expect either a result or a CipherError. The clock and cloud tests advance the
 * run by steps, because countdowns, sign-in and waiting loads progress with it.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/app_storage.h"
#include "engine/platform/game_service.h"
#include "game/dormant/utilities/ini_reader.h"
#include "game/dormant/utilities/play_cloud_data_manager.h"
#include "game/dormant/utilities/spare_ciphers.h"
#include "game/dormant/utilities/time_manager.h"
#include "support/mutation.h"

namespace game {
namespace {

namespace Files = EncryptDecrypt::FileEncryptDecryptManager;
namespace Other = EncryptDecrypt::OtherENDE;

constexpr char kPlain[] = "Down the mountain!";

struct Utilities : testing::Test {
  Utilities() { Put("plain", kPlain); }
  void Put(const std::string& path, std::string_view bytes) { storage.Files().Write(path, bytes); }
  std::string Get(const std::string& path) { return storage.Files().Read(path).value(); }

  LogCapture log;
  // The fixed launch time makes every expected time and date below a constant.
  engine::Run run{{.launchTime = *DateTime::From({2027, 4, 5, 13, 5, 9})}};
  AppStorage& storage = RunWide<AppStorage>();
};

// The expected texts come from `openssl enc`.
TEST_F(Utilities, CiphersGiveTheKnownAnswersAndReadThemBack) {
  EXPECT_EQ(EncryptManager::EncryptString(kPlain), "XH42CvdPt62yf0xJqmjXVShoKnxbkiUbTvVl/nKdPIk=");
  EXPECT_EQ(EncryptManager::DectyptString(EncryptManager::EncryptString(kPlain)), kPlain);
  EXPECT_EQ(EncryptManager::EncryptString(""), "");

  Files::EncryptFile("plain", "des", "eightkey");
  Files::AES_Encrypt("plain", "aes", "secret");
  Other::EncryptFile("secret", "plain", "other");
  // The 18 plain bytes are padded to whole blocks: 24 bytes with the 8-byte blocks of DES, 32 with
  // the 16-byte blocks of AES.
  EXPECT_EQ(ToBase64(Get("des")), "Ctf0iI24/7YNBwJyrJmKuU+4w6lXMYHe");
  EXPECT_EQ(ToBase64(Get("aes")), "66sPXOLCCg7lItGJgvg4Hzyd+yaCBLm/eOARb2dAgxY=");
  EXPECT_EQ(ToBase64(Get("other")), "wsLI9vscEznCG5XrTfPLFZ6CtOyzZh+i2g35Kre1Nd8=");

  // Source and target are the same file, so the input must be read completely before the output is
  // written.
  Files::DecryptFile("des", "des", "eightkey");
  // Encryption uses the first salt and decryption takes the second unless told otherwise. The
  // failed attempt must leave the file intact, because the next line decrypts it again.
  EXPECT_THROW(Files::AES_Decrypt("aes", "aes", "secret"), CipherError) << "the second salt";
  Files::AES_Decrypt("aes", "aes", "secret", Files::Salt::First);
  std::ostringstream stream;
  Other::DecryptFile("secret", "other", stream);
  EXPECT_THAT((std::array{Get("des"), Get("aes"), stream.str()}), testing::Each(kPlain));
}

TEST_F(Utilities, CiphersRefuseBadInput) {
  // In turn: a character outside the alphabet, valid text that is no whole cipher block, padding
  // in the middle, and a length that is not a multiple of four.
  for (const char* text : {"no*base64", "QUJD", "QU=D", "QUJ"}) {
    EXPECT_THROW(EncryptManager::DectyptString(text), CipherError) << text;
  }
  // The DES key must have eight characters; this one has five.
  EXPECT_THROW(Files::EncryptFile("plain", "out", "short"), CipherError);
  EXPECT_THROW(Other::DecryptFile("secret", "plain", "out"), CipherError);
  EXPECT_THROW(Other::DecryptFile("secret", "absent", "out"), FileError);
  // Nesting this deep must end in an error instead of using up the stack.
  EXPECT_THROW(Other::DeserializeFromStream(std::string(100000, '\x91')), CipherError) << "lists within lists";
  // None of the refused calls above may have created its output file.
  EXPECT_FALSE(storage.Files().Exists("out"));
}

TEST_F(Utilities, MutatedFilesAreReadOrRefused) {
  const nlohmann::json object = {{"name", "Marie"}, {"laps", {1, 2.5, nullptr}}};
  const std::string packed = Other::SerializeToStream(object);
  ASSERT_EQ(Other::DeserializeFromStream(packed), object);
  Files::EncryptFile("plain", "des", "eightkey");
  Random random;
  int refused = 0;
  for (int i = 0; i < 2000; ++i) {
    Put("mutant", Mutate(Get("des"), random));
    // What the INI calls return for a mutated file does not matter; they just have to come back
    // without throwing.
    Put(storage.PathOf("PlayData.ini"), Mutate("; note\n[a]\nkey=value\n\n[b]\nother = 2\n", random));
    IniReader::IniReadValue("a", "key");
    IniReader::IniWriteValue("b", "other", "3");
    try {
      // Odd rounds decrypt a mutated file and even rounds read a mutated packed object. The cast
      // gives both branches the type void.
      i % 2 ? Files::DecryptFile("mutant", "out", "eightkey")
            : void(Other::DeserializeFromStream(Mutate(packed, random)));
    } catch (const CipherError&) {
      ++refused;
    }
  }
  // More than half of the 2000 rounds must be refused, which proves that the mutations really
  // reach the checks.
  EXPECT_GT(refused, 1000);
}

TEST_F(Utilities, IniValuesKeepTheirNeighbours) {
  EXPECT_EQ(IniReader::IniReadValue("race", "laps"), "");
  IniReader::IniWriteValue("race", "laps", "2");
  IniReader::IniWriteValue("home", "motto", std::string(300, 'x'));
  // Section and key are matched without regard to case, so this replaces the 2 instead of adding a
  // second entry.
  IniReader::IniWriteValue("Race", "LAPS", "3");
  // A value with line breaks is refused, since it would write a section of its own and change laps
  // to 9.
  EXPECT_FALSE(IniReader::IniWriteValue("home", "a", "1\n[race]\nlaps=9"));
  EXPECT_EQ(IniReader::IniReadValue("race", "laps"), "3");
  // Of the 300 characters written, reading gives back 254.
  EXPECT_EQ(IniReader::IniReadValue("home", "motto"), std::string(254, 'x'));
}

TEST_F(Utilities, TheClockTellsTheTimeAndCountsDown) {
  EXPECT_EQ(TimeManager::IsRealTime(TimeManager::TIME_FULL), "01:05:09");
  EXPECT_EQ(TimeManager::IsRealTime(TimeManager::TIME_MIN_SEC), "05:09");
  // 13:05:09 is 13 * 3600 + 5 * 60 + 9 = 47109 seconds. The count uses the full day, while the
  // text above uses a twelve-hour clock.
  EXPECT_EQ(TimeManager::IsRealTimeSecond(TimeManager::TIME_FULL), 47109);
  EXPECT_EQ(TimeManager::IsRealDate(), "2027/04/05");

  TimeManager& clock = TimeManager::GetInstance();
  clock.StartTimmer(47);
  run.StepSeconds(45.75f);
  // The last field holds hundredths padded to three digits, so 45.75 s ends in 075 and the
  // remaining 47 - 45.75 = 1.25 s in 025.
  EXPECT_EQ(clock.IsStartTime(), "00 : 45 : 075");
  EXPECT_EQ(clock.IsTimmer(), "00 : 01 : 025");
  run.StepSeconds(1.3f);
  EXPECT_FALSE(clock.b_IsTimmer);
  // At 47.05 s the countdown has run out; the rest is held at 0 instead of going to -0.05.
  EXPECT_EQ(clock.f_Timmer, 0);
}

TEST_F(Utilities, ACloudSaveNeedsASignInAndOnlyKeepsTheText) {
  PlayCloudDataManager& cloud = PlayCloudDataManager::Instance();
  cloud.SaveToCloud("before");
  EXPECT_EQ(cloud.loadedData, "");
  EXPECT_FALSE(cloud.isProcessing);
  GameService::Current().SignIn();
  // The sign-in takes effect with the step.
  run.Step();
  cloud.SaveToCloud("after");
  EXPECT_EQ(cloud.loadedData, "after");
  // The save leaves the flag set, and nothing in this test clears it.
  EXPECT_TRUE(cloud.isProcessing);
}

TEST_F(Utilities, ACloudLoadNeedsASignInAndWaitsForItsFlag) {
  PlayCloudDataManager& cloud = PlayCloudDataManager::Instance();
  std::vector<std::string> answers;
  const auto load = [&] { cloud.LoadFromCloud([&answers](const std::string& text) { answers.push_back(text); }); };
  load();
  EXPECT_FALSE(cloud.isProcessing);
  GameService::Current().SignIn();
  run.Step();
  load();
  // A second request while the first is waiting must not bring a second answer.
  load();
  cloud.ProcessCloudData("text");
  run.Step(3);
  EXPECT_TRUE(answers.empty());
  // The text is there already, but the waiting load answers only once this flag is cleared. The
  // single answer also shows that the load before the sign-in was dropped, not postponed.
  cloud.isProcessing = false;
  run.Step(3);
  EXPECT_THAT(answers, testing::ElementsAre("text"));
}

}  // namespace
}  // namespace game
