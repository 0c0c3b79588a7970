// @file The player's sound volumes and navigation-voice switch, kept in the device table user_setting.
#pragma once

namespace Data {

// One row (id 1) of `user_setting`; only the three volumes and the navigation-voice switch are
// read and written here. The settings screen works in five-step levels, the sound managers in
// volumes; the two convert through a fixed table.
class OUserSettingData {
 public:
  static constexpr int kMaxLevel = 5;

  OUserSettingData() = default;
  virtual ~OUserSettingData() = default;

  // Creates the table when missing, and its default row when it has none.
  void checkTable();
  // checkTable, then the values of the row (memory unchanged when there is none). While the
  // user-defaults key "bgmValueChange" is not set, the volumes are the defaults whatever the
  // row holds.
  void loadData();
  // Back to the defaults in memory; the file is not touched.
  void clearData();
  bool isLoaded() const { return m_loaded; }

  float getBgmVolume() const { return m_bgmVolume; }
  float getSeVolume() const { return m_seVolume; }
  float getVoiceVolume() const { return m_voiceVolume; }
  bool isNaviVoiceEnable() const { return m_naviVoiceEnable; }
  int getBgmVolumeLevel() const { return convertVolumeToLevel(m_bgmVolume); }
  int getSeVolumeLevel() const { return convertVolumeToLevel(m_seVolume); }
  int getVoiceVolumeLevel() const { return convertVolumeToLevel(m_voiceVolume); }

  // 0 to 5 give 0.0, 0.05, 0.2, 0.45, 0.6, 0.85; any other level (as unsigned) 0.85.
  static float convertLevelToVolume(int level);
  // Above 0.8499999: 5; within 0.0000002 of 0.6, 0.45, 0.2, 0.05: 4 to 1; anything else 0.
  static int convertVolumeToLevel(float volume);

  // Converts the levels, keeps the volumes and the switch in memory and updates the row.
  bool setSoundParams(int bgmLevel, int seLevel, int voiceLevel, bool naviVoice);

  static constexpr float kDefaultBgmVolume = 0.2f;
  static constexpr float kDefaultSeVolume = 0.2f;
  static constexpr float kDefaultVoiceVolume = 0.45f;

 private:
  void useDefaultVolumes();

  float m_bgmVolume { kDefaultBgmVolume };
  float m_seVolume { kDefaultSeVolume };
  float m_voiceVolume { kDefaultVoiceVolume };
  bool m_naviVoiceEnable { true };
  bool m_loaded { false };
};

}  // namespace Data
