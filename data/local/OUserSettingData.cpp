// @file The player's sound volumes and navigation-voice switch, kept in the device table user_setting.
#include "data/local/OUserSettingData.h"

#include <cmath>
#include <cstdlib>

#include "data/db/DBUtil.h"
#include "data/db/OtherDB.h"
#include "data/local/OtherTables.h"
#include "data/master/RowFiller.h"
#include "engine/platform/CCUserDefault.h"

namespace Data {

namespace {

constexpr const char* kTable = "user_setting";
constexpr const char* kDefaultRow =
    "INSERT INTO user_setting( id, bgm_flag, se_flag, voice_flag, push_flag, bgm_volume, se_volume, voice_volume, "
    "navi_voice_flag) VALUES ( 1, 1, 1, 1, 1, 0.2, 0.2, 0.45, 1);";
constexpr const char* kVolumeChangedKey = "bgmValueChange";

constexpr float kLevelVolumes[OUserSettingData::kMaxLevel + 1] = { 0.0f, 0.05f, 0.2f, 0.45f, 0.6f, 0.85f };
constexpr float kTopLevelFrom = 0.8499999f;
constexpr float kTolerance = 0.0000002f;

std::string textOf(const STRMAP& row, const char* column) {
  auto found = row.find(column);
  return found == row.end() ? std::string() : found->second;
}

}  // namespace

void OUserSettingData::checkTable() {
  OtherDB::execQueryString(OtherTables::kUserSetting);
  if (OtherDB::getListFromQueryString("SELECT * FROM user_setting").empty()) OtherDB::execQueryString(kDefaultRow);
}

void OUserSettingData::loadData() {
  clearData();
  checkTable();
  const STRMAPList rows = OtherDB::getListFromQueryString("SELECT * FROM user_setting");
  if (!rows.empty()) {
    const STRMAP& row = rows.front();
    m_bgmVolume = static_cast<float>(std::strtod(textOf(row, "bgm_volume").c_str(), nullptr));
    m_seVolume = static_cast<float>(std::strtod(textOf(row, "se_volume").c_str(), nullptr));
    m_voiceVolume = static_cast<float>(std::strtod(textOf(row, "voice_volume").c_str(), nullptr));
    const std::string navi = textOf(row, "navi_voice_flag");
    m_naviVoiceEnable = RowFiller::parseInt(navi) == 1 || navi == "true";
  }
  if (!CCUserDefault::sharedUserDefault()->getBoolForKey(kVolumeChangedKey, false)) useDefaultVolumes();
  m_loaded = true;
}

void OUserSettingData::clearData() {
  useDefaultVolumes();
  m_naviVoiceEnable = true;
  m_loaded = false;
}

void OUserSettingData::useDefaultVolumes() {
  m_bgmVolume = kDefaultBgmVolume;
  m_seVolume = kDefaultSeVolume;
  m_voiceVolume = kDefaultVoiceVolume;
}

float OUserSettingData::convertLevelToVolume(int level) {
  const unsigned int index = static_cast<unsigned int>(level);
  return index <= static_cast<unsigned int>(kMaxLevel) ? kLevelVolumes[index] : kLevelVolumes[kMaxLevel];
}

int OUserSettingData::convertVolumeToLevel(float volume) {
  if (volume > kTopLevelFrom) return kMaxLevel;
  for (int level = kMaxLevel - 1; level >= 1; --level) {
    if (std::fabs(volume - kLevelVolumes[level]) < kTolerance) return level;
  }
  return 0;
}

bool OUserSettingData::setSoundParams(int bgmLevel, int seLevel, int voiceLevel, bool naviVoice) {
  m_bgmVolume = convertLevelToVolume(bgmLevel);
  m_seVolume = convertLevelToVolume(seLevel);
  m_voiceVolume = convertLevelToVolume(voiceLevel);
  m_naviVoiceEnable = naviVoice;
  const STRMAP values {
      { "id", "1" },
      { "bgm_volume", DBUtil::stringFromFloat(m_bgmVolume) },
      { "se_volume", DBUtil::stringFromFloat(m_seVolume) },
      { "voice_volume", DBUtil::stringFromFloat(m_voiceVolume) },
      { "navi_voice_flag", naviVoice ? "1" : "0" },
  };
  return OtherDB::setMapFromSTRMAP(kTable, { "id" }, values) == 1;
}

}  // namespace Data
