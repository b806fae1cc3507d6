/*
 * Pins the form in which an account is saved and how much its reader puts up with. The first tests
 * take the cipher and the dates alone. The later ones save an account, in one case rewrite its
 * files, and compare either the exact text or what a new run, which knows the account from those
 * files alone, makes of it.
 */
#include <cstdlib>

#include "game/player/save/save_dates.h"
#include "save_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SaveFormat = SaveTest;

constexpr char kRudoz[] = "21010001";

TEST_F(SaveFormat, TheCipherGivesTheKnownAnswer) {
  // A round trip would still pass after a change of algorithm or padding. This fixed answer would
  // not, and such a change would leave existing saves unreadable.
  EXPECT_EQ(cipher.Encrypt("{}"), "QrE8C99xjMXwnfwrhy4noQ==");
  for (const char* text : {"", "é🚵", "sixteen letters."}) EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(text)), text);
  for (const std::size_t length : {12287, 12288, 24577}) {  // around the pieces in which it works
    // The second text puts a four-byte character at the seam. With 12288 it fills bytes 12287 to
    // 12290, across the end of the first piece.
    for (const std::string& text : {std::string(length, 'x'), std::string(length - 1, 'x') + "🚵"}) {
      EXPECT_TRUE(cipher.Decrypt(cipher.Encrypt(text)) == text) << length;
    }
  }
  EXPECT_THROW(SaveCipher("another").Decrypt(cipher.Encrypt("{}")), CipherError);
}

TEST_F(SaveFormat, ATextThatBeginsLikeAnEarlierOneIsEncryptedAsIfAnew) {
  const std::string earlier = std::string(30000, 'a') + std::string(20000, 'b');
  const struct {
    // How many bytes of the earlier text stay; 24576 and 36864 are two and three whole pieces of
    // 12288.
    std::size_t keep;
    std::string after;
  } changes[] = {
      {0, "x"},       {12287, "x"}, {12288, "x"},    {24576, ""}, {24577, "é"},
      {29999, "ccc"}, {40000, ""},  {50000, "tail"}, {50000, ""}, {36864, std::string(9000, 'd')},
  };
  const std::string earlierText = cipher.Encrypt(earlier), unlike = "x" + earlier, unlikeText = cipher.Encrypt(unlike);
  for (const auto& [keep, after] : changes) {
    const std::string plain = earlier.substr(0, keep) + after;
    // The earlier texts come with their encrypted forms, but the result must equal an encryption
    // that was given neither.
    EXPECT_TRUE(cipher.Encrypt(plain, {{unlike, unlikeText}, {earlier, earlierText}}) == cipher.Encrypt(plain)) << keep;
  }
  // The two-byte letter shifts everything after it, so the texts are alike without sharing a
  // beginning.
  const std::string accented = "é" + earlier;
  EXPECT_TRUE(cipher.Encrypt(earlier, {{accented, cipher.Encrypt(accented)}}) == earlierText);
  // An earlier text that lacks its encrypted form must not be relied on, though it matches in
  // full.
  EXPECT_TRUE(cipher.Encrypt(earlier, {{earlier, ""}}) == earlierText);
}

TEST(SaveDates, AreWrittenInTwoFormsAndReadInAny) {
  const DateTime date = *DateTime::From({2024, 1, 5, 7, 3, 9});
  // In TZ a positive offset lies west of Greenwich, so this is UTC-03:30.
  setenv("TZ", "NST3:30", 1);
  EXPECT_EQ(DateToIso(date + TimeSpan{120}), "2024-01-05T07:03:09.12-03:30");
  unsetenv("TZ");
  EXPECT_EQ(DateToIso(date), "2024-01-05T07:03:09");
  EXPECT_EQ(ParseDateFraction("2024-01-05T07:03:09.12-03:30"), TimeSpan{120});
  EXPECT_EQ(DateToStr(date), "2024-1-5 07:03:09");
  EXPECT_EQ(DateToStr(kMaxDate + TimeSpan::FromDays(1)), "9999-12-31 23:59:59");
  // An offset is passed over, not applied: each of these gives 07:03:09 as written.
  for (const char* text : {"2024-1-5 07:03:09", "2024-01-05T07:03:09.1234567+09:00", "2024-01-05T07:03:09+09:00",
                           "2024-01-05T07:03:09-03:30", "2024-01-05T07:03:09Z"}) {
    EXPECT_EQ(ParseDateTimeJson(text), date) << text;
  }
  // 4294969320 is 2^32 + 2024 and would pass for 2024 if cut to 32 bits.
  for (const char* text : {"", "2024-1-5", "2024-2-30 00:00:00", "2024-1-5 07:03", "4294969320-1-5 07:03:09"}) {
    EXPECT_EQ(ParseDateTimeJson(text), std::nullopt) << text;
  }
}

TEST_F(SaveFormat, AFirstLaunchWritesANewAccount) {
  Load();
  EXPECT_EQ(cipher.Decrypt(File(kAccountFile)),
            R"({"UID":"","userName":"","mailAddress":"","graphicQuality":1,"soundVolume":1,"language":0,)"
            R"("tutorialVersionKey":-1,"taskCount":0,"recentlyPlayCharacterID":0,)"
            R"("nextCharacterTime":"2027-4-5 10:00:00","firstWorldGrandPrix":true,"firstFreeMode":true,)"
            R"("LastRandomboxTime":"1-1-1 00:00:00","PlusZemCount":0,"isZemPlus":false,)"
            R"("CRAGFALL_LAST_BACKUPTIME":"1-1-1 00:00:00","is4StQuestObtain":false,"Randombox_Cnt":0})");
  EXPECT_EQ(File(kOpenRidersFile), "QrE8C99xjMXwnfwrhy4noQ==");
  const std::string riders = cipher.Decrypt(File(kAllRidersFile));
  EXPECT_EQ(Json::parse(riders)[kRudoz].size(), 78u);
  // The largest signed 64-bit number stands for no record yet, so a first real time is lower.
  EXPECT_THAT(riders, HasSubstr(R"("loginedDay":"0001-01-01T00:00:00","freeModeRecord":9223372036854775807,)"));
  EXPECT_THAT(riders, testing::Not(testing::AnyOf(HasSubstr("bestTime"), HasSubstr("obtainedReward"))));
  EXPECT_TRUE(notices.empty());
}

TEST_F(SaveFormat, NestedRecordsKeepTheirForms) {
  StartNewGame();
  PlayForAWhile();
  const std::string riders = Printed(kAllRidersFile);
  // Searched as raw text, since parsing would hide the order of the names and whether a number is
  // written 0 or 0.0.
  for (const char* piece : {
           R"({"21010001":{"UIDINDEX":)",
           R"(,"maxCount":3,"currentCount":2,"coolTime":0.0,"progressTime":"0001-01-01T00:00:00",)",
           R"(,"goldAmount":70,"goldLog":1,"playTime":)",
           R"("expAmount":900,"playTime":)",
           R"("healthPointAmount":1,"healthPointLogType":1,"playTime":)",
           R"("clearReward":{"iRewardIdx":10111111,"iRewardVal":500},"repeatReward":{)",
           R"("inputList":[],"skillInputTime":-1.0},"chapterDataContainer":{"chapters":{"0":{"unlockData":{"clear":)",
           R"(}}],"bestTime":61230},"1":{)",
           R"({"openBox":null,"randomBoxes":[{"boxID":10800001,"boxDismantling":true,"boxOpeningTime":)",
           R"("openStartTimer":"1-1-1 00:00:00","openEndTime":"9999-12-31 23:59:59"}]})",
           R"("difficult":0,"obtainedReward":true})",
           R"("KEY_GOLD_OBTAIN":{"value":15000000.0})",
           R"("KEY_GOLD_OBTAIN":[{"key":500000031,"difficult":0)",
           R"("attendanceCheck":{"week":0,"obtainDay":1,"checkTime":"2027-4-5 00:00:00"})",
           R"("monthEventCheck":{"purched":true,"purchedTime":"2027-04-01T00:00:00",)",
       }) {
    EXPECT_TRUE(riders.find(piece) != std::string::npos) << piece;
  }
}

TEST_F(SaveFormat, AWellUsedAccountComesBackUnchanged) {
  StartNewGame();
  run->Step(59);  // to a whole second: the reader drops fractions
  PlayForAWhile();
  Save();
  const auto state = [] {
    Json all;
    for (const SaveFile file : kSaveFiles) all.push_back(Json::parse(Printed(file)));
    // Receivers are not restored; they register again when they are next needed.
    for (const SaveFile file : {kOpenRidersFile, kAllRidersFile}) {
      for (Json& rider : all[file]) rider["statistics"].erase("statisticsObserver");
    }
    return all;
  };
  const Json before = state();
  const int gold = Rider().Get_FinalGold(), level = Rider().Get_Level();
  Load();
  EXPECT_EQ(Json::diff(before, state()).dump(), "[]");
  EXPECT_EQ(Rider().Get_FinalGold(), gold);
  EXPECT_EQ(Rider().Get_Level(), level);
  EXPECT_EQ(Rider().Get_LeftFreeModeCount(), 4);
  EXPECT_FALSE(Rider().Check_FreeBoxTimer());

  const OwnedItem helmet = Rider().wearEquipmentDic[kHelmet].at(0);
  // The helmet is reached through three containers. After a load they must lead to one shared
  // object again, or a change made through one would be missed by the others.
  EXPECT_EQ(Rider().Get_OwnedItem(helmet->uID), helmet);
  EXPECT_EQ(Rider().wearEquipItems[helmet->attributeList.at(0).statKey][helmet->uID], helmet);
  EXPECT_TRUE(notices.empty());
}

TEST_F(SaveFormat, AFileRewrittenByAnotherProgramIsAsGoodAsOurOwn) {
  StartNewGame();
  PlayForAWhile();
  Save();
  const int gold = Rider().Get_FinalGold(), helmet = Rider().equipedHelmtUID;
  // Null for a text, a word for a flag and quoted digits for a number must all be accepted.
  Rewrite(kAccountFile, [](Json& account) {
    account["UID"] = nullptr;
    account["firstFreeMode"] = "False";
    account["PlusZemCount"] = "12";
  });
  Rewrite(kAllRidersFile, [](Json& riders) {
    Json rider = riders[kRudoz];
    // The balance is worked out from the log, so an added entry of 30 spent lowers it by 30.
    rider["goldLogDic"]["900"] = {{"goldLogUID", 900}, {"goldAmount", 30}, {"goldLog", "Used"}, {"playTime", 900}};
    rider["wearEquipmentDic"][std::to_string(kHelmet)][0].update(
        {{"curEnchantVal", 3}, {"itemType", "EQUIP_WEAR_HELMET"}, {"itemGrade", "SS"}, {"ItemChangeTarget", 7}});
    const Json chapter = rider["chapterDataContainer"]["chapters"]["0"];
    rider["chapterDataContainer"]["chapters"] = {{"", chapter}, {"0", chapter}, {"1", chapter}};
    // These copies say 5 where wearEquipmentDic says 3 for the helmet, and the load must side with
    // the latter.
    for (Json& stale : rider["wearEquipItems"]) stale.front()["curEnchantVal"] = 5;
    // A list that cannot be read costs that list, not the whole file.
    rider["wearEquipItems"]["POWERCHARGE"] = "broken";
    for (const char* name : {"dicCoolTime", "gymManager", "mailBoxContainer"}) rider[name] = nullptr;
    rider.erase("statistics");
    // A rider is known by its record, not by the name it is filed under: moved to another name it
    // still loads, and the account still has three riders.
    riders.erase(kRudoz);
    riders["any name"] = rider;
  });
  Load();
  // The spares, which the game wrote, are kept aside, and the player is told.
  EXPECT_THAT(notices, ElementsAre(SaveNotice::ChangedOutside));
  EXPECT_FALSE(ItemDB::userData().firstFreeMode);
  EXPECT_EQ(ItemDB::userData().PlusZemCount, 12);
  EXPECT_EQ(Rider().Get_FinalGold(), gold - 30);
  EXPECT_EQ(Rider().Get_OwnedItem(helmet)->curEnchantVal, 3);
  EXPECT_EQ(Rider().Get_OwnedItem(helmet)->itemGrade, ITEM_GRADE::SS);
  EXPECT_EQ(Rider().Get_OwnedItem(helmet)->ItemChangeTarget, 0);
  EXPECT_EQ(Rider().chapterDataContainer.chapters.size(), 3u);
  EXPECT_FALSE(Rider().wearEquipItems.contains(CHAR_STAT::POWERCHARGE));
  EXPECT_FALSE(Rider().bikeEquipItems.empty());
  EXPECT_EQ(ItemDB::userData().allCharacter.size(), 3u);
}

}  // namespace
}  // namespace game
