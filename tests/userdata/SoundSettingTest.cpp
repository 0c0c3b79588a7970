// @file Tests of the sound settings: levels and volumes, the stored row across restarts, and the user-settings dictionaries.
#include <string>

#include "data/db/OtherDB.h"
#include "data/local/OtherDataManager.h"
#include "data/local/UserSettingData.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::OUserSettingData;

// Covers the sound settings held by OUserSettingData and the dictionaries of UserSettingData, both
// backed by the user_setting table. Levels are converted to volumes for storage and back to levels
// on reading. Whether stored volumes are used at load depends on a flag in CCUserDefault, so the
// tests set it before restart(). The object is fetched anew through settings() after each restart,
// since the values are read when it is created.
class SoundSettingTest : public UserDataTest {
 protected:
  static OUserSettingData* settings() { return Data::OtherDataManager::sharedManager()->getOUserSettingData(); }
  // Sets the key that decides at the next load whether the stored volumes or the defaults apply.
  // Calling it does not change an object that is already loaded.
  static void volumeChanged(bool changed) {
    CCUserDefault::sharedUserDefault()->setBoolForKey("bgmValueChange", changed);
  }
  // A fixture member, so it lasts for the whole test, including the restarts inside it.
  testsupport::ScopedFileSandbox m_sandbox;
};

TEST_F(SoundSettingTest, LevelsAndVolumesConvertThroughTheTable) {
  const float volumes[] = { 0.0f, 0.05f, 0.2f, 0.45f, 0.6f, 0.85f };
  for (int level = 0; level <= 5; ++level) {
    EXPECT_FLOAT_EQ(volumes[level], OUserSettingData::convertLevelToVolume(level));
    EXPECT_EQ(level, OUserSettingData::convertVolumeToLevel(volumes[level]));
  }
  // Levels outside 0 to 5 get the loudest volume, even the negative one.
  EXPECT_FLOAT_EQ(0.85f, OUserSettingData::convertLevelToVolume(7));
  EXPECT_FLOAT_EQ(0.85f, OUserSettingData::convertLevelToVolume(-1));
  struct Case {
    float volume;
    int level;
  };
  // There is no rounding to the nearest level: 0.3 and 0.44 lie between table entries and give 0.
  // Only from 0.85 upwards does a value without an exact entry count as level 5, so 0.8499 falls
  // to 0.
  const Case cases[] = { { 0.3f, 0 }, { 0.44f, 0 }, { 0.9f, 5 }, { 1.0f, 5 }, { 0.85f, 5 }, { 0.8499f, 0 }, { -0.2f, 0 } };
  for (const Case& c : cases) EXPECT_EQ(c.level, OUserSettingData::convertVolumeToLevel(c.volume)) << c.volume;
}

TEST_F(SoundSettingTest, AFirstStartInsertsTheDefaultRow) {
  // Fetching the object inserts the row, so it has to come before the query.
  OUserSettingData* sound = settings();
  const auto rows = otherRows("SELECT * FROM user_setting");
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ("1", rows[0].at("id"));
  EXPECT_EQ("0.45", rows[0].at("voice_volume"));
  EXPECT_EQ("1", rows[0].at("push_flag"));
  EXPECT_FLOAT_EQ(0.2f, sound->getBgmVolume());
  EXPECT_FLOAT_EQ(0.45f, sound->getVoiceVolume());
  EXPECT_TRUE(sound->isNaviVoiceEnable());
  EXPECT_EQ(3, sound->getVoiceVolumeLevel());
}

TEST_F(SoundSettingTest, StoredVolumesCountOnlyOnceTheyWereChanged) {
  // The arguments are the music, effect and voice levels and the voice switch. Level 7 is beyond
  // the table, is kept as 0.85 and therefore reads back as level 5.
  EXPECT_TRUE(settings()->setSoundParams(5, 1, 7, false));
  EXPECT_EQ(5, settings()->getBgmVolumeLevel());
  EXPECT_EQ(1, settings()->getSeVolumeLevel());
  EXPECT_FLOAT_EQ(0.85f, settings()->getVoiceVolume());
  const auto rows = otherRows("SELECT * FROM user_setting");
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ("0.85", rows[0].at("bgm_volume"));
  EXPECT_EQ("0.05", rows[0].at("se_volume"));
  EXPECT_EQ("0", rows[0].at("navi_voice_flag"));

  restart();
  EXPECT_EQ(2, settings()->getBgmVolumeLevel());  // the key is not set: defaults
  // The switch does not depend on the key: it comes back as stored while the volumes fall back to
  // their defaults.
  EXPECT_FALSE(settings()->isNaviVoiceEnable());
  volumeChanged(true);
  restart();
  // The load that used the defaults did not write them to the row, so the stored levels 5 and 1
  // are still there.
  EXPECT_EQ(5, settings()->getBgmVolumeLevel());
  EXPECT_EQ(1, settings()->getSeVolumeLevel());
  EXPECT_EQ(5, settings()->getVoiceVolumeLevel());
}

TEST_F(SoundSettingTest, OddStoredValuesReadAsTheirLevelsAndSwitch) {
  volumeChanged(true);
  // Called for its effect: it creates the row that the UPDATE below changes.
  settings();
  Data::OtherDB::execQueryString("UPDATE user_setting SET bgm_volume = 0.3, se_volume = 0.9, navi_voice_flag = 'true'");
  restart();
  EXPECT_EQ(0, settings()->getBgmVolumeLevel());
  EXPECT_EQ(5, settings()->getSeVolumeLevel());
  EXPECT_TRUE(settings()->isNaviVoiceEnable());
  Data::OtherDB::execQueryString("UPDATE user_setting SET navi_voice_flag = 2");
  restart();
  // The text true counts as on, but the number 2 does not, so the switch is not a plain test for
  // non-zero.
  EXPECT_FALSE(settings()->isNaviVoiceEnable());
}

TEST_F(SoundSettingTest, UserSettingsDictionariesRoundTripAcrossARestart) {
  UserSettingData* data = UserSettingData::getInstance();
  ASSERT_NE(nullptr, data->getUserSettingDataForKey("bgm_flag"));
  EXPECT_EQ(1, data->getUserSettingDataForKey("bgm_flag")->intValue());
  EXPECT_EQ(nullptr, data->getUserSettingDataForKey("nothing"));
  // The custom dictionaries start without entries, unlike user_setting with its default row.
  EXPECT_EQ(nullptr, data->getCustomEnhanceSettingForKey("rarity"));

  EXPECT_TRUE(data->setUserSettingDataForKey("se_flag", "0"));
  // Only existing settings can be changed: an unknown key is refused, and so is id, the row's own
  // key.
  EXPECT_FALSE(data->setUserSettingDataForKey("nothing", "1"));
  EXPECT_FALSE(data->setUserSettingDataForKey("id", "2"));
  EXPECT_TRUE(data->setCustomEnhanceSettingForKey("rarity", "3"));
  // Writing the key again replaces the value, so the table holds one row with 4 after the restart.
  EXPECT_TRUE(data->setCustomEnhanceSettingForKey("rarity", "4"));
  EXPECT_TRUE(data->setCustomSellSettingForKey("rarity", "1"));

  restart();
  data = UserSettingData::getInstance();
  EXPECT_EQ(0, data->getUserSettingDataForKey("se_flag")->intValue());
  EXPECT_STREQ("4", data->getCustomEnhanceSettingForKey("rarity")->getCString());
  EXPECT_STREQ("1", data->getCustomSellSettingForKey("rarity")->getCString());
  EXPECT_EQ(1u, otherRows("SELECT * FROM custom_enhance_setting").size());
  EXPECT_EQ(1u, otherRows("SELECT * FROM user_setting").size());
}

}  // namespace
}  // namespace userdatatest
