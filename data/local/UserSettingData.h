// @file The device's user settings as three dictionaries: the sound switches of user_setting and the card screens' custom enhance and sell selections.
#pragma once

#include <string>

class CCDictionary;
class CCString;

// Values are texts (callers read the switches as integers, non-zero on). `user_setting` is the
// row of the sound settings (column name -> value); `custom_enhance_setting` and
// `custom_sell_setting` hold one setting per row (key -> value) and are created when missing.
// Every change is written through at once. GL thread only.
class UserSettingData {
 public:
  static UserSettingData* getInstance();
  // Drops the instance; for tests.
  static void destroyInstance();
  virtual ~UserSettingData();
  UserSettingData(const UserSettingData&) = delete;
  UserSettingData& operator=(const UserSettingData&) = delete;

  // Creates the three tables when missing and reads them.
  void loadData();
  void clearData();

  // The value stored under the key, owned by the dictionary; null when the key is absent.
  CCString* getUserSettingDataForKey(const std::string& key);
  CCString* getCustomEnhanceSettingForKey(const std::string& key);
  CCString* getCustomSellSettingForKey(const std::string& key);
  // `key` must be a column of user_setting; false (nothing changed) otherwise or when the write failed.
  bool setUserSettingDataForKey(const std::string& key, const std::string& value);
  bool setCustomEnhanceSettingForKey(const std::string& key, const std::string& value);
  bool setCustomSellSettingForKey(const std::string& key, const std::string& value);

 protected:
  UserSettingData() = default;

 private:
  void loadCheck();
  static CCDictionary* readKeyValueTable(const char* table);
  static CCString* valueIn(CCDictionary* dictionary, const std::string& key);
  bool setKeyValue(CCDictionary* dictionary, const char* table, const std::string& key, const std::string& value);

  static UserSettingData* spInstance_;

  bool m_loaded { false };
  CCDictionary* m_userSetting { nullptr };
  CCDictionary* m_customEnhanceSetting { nullptr };
  CCDictionary* m_customSellSetting { nullptr };
};
