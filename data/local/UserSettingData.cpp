// @file The device's user settings as three dictionaries: the sound switches of user_setting and the card screens' custom enhance and sell selections.
#include "data/local/UserSettingData.h"

#include "data/db/DBUtil.h"
#include "data/db/OtherDB.h"
#include "data/local/OUserSettingData.h"
#include "data/local/OtherTables.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"

// Keeps three settings tables in memory as dictionaries of texts and writes each change to the
// database before the dictionary takes it. Getters and setters pass through loadCheck first, which
// fills all three dictionaries together, so none is null after it. The sound settings are the
// columns of one row, while the two custom tables hold a key and a value per row and share their
// reading and writing code.
UserSettingData* UserSettingData::spInstance_ = nullptr;

namespace {

constexpr const char* kUserSetting = "user_setting";
constexpr const char* kCustomEnhanceSetting = "custom_enhance_setting";
constexpr const char* kCustomSellSetting = "custom_sell_setting";
constexpr const char* kKeyColumn = "setting_key";
constexpr const char* kValueColumn = "setting_value";

// Takes the pointer by reference so that the member itself becomes null, which makes a second
// clear harmless.
void release(CCDictionary*& dictionary) {
  if (dictionary) dictionary->release();
  dictionary = nullptr;
}

// Takes the reference that release gives up later, so the dictionary outlives the function that
// created it.
CCDictionary* retained(CCDictionary* dictionary) {
  dictionary->retain();
  return dictionary;
}

}  // namespace

UserSettingData* UserSettingData::getInstance() {
  if (!spInstance_) spInstance_ = new UserSettingData();
  return spInstance_;
}

void UserSettingData::destroyInstance() {
  delete spInstance_;
  spInstance_ = nullptr;
}

UserSettingData::~UserSettingData() { clearData(); }

void UserSettingData::clearData() {
  release(m_userSetting);
  release(m_customEnhanceSetting);
  release(m_customSellSetting);
  // The next getter or setter reads the tables again.
  m_loaded = false;
}

void UserSettingData::loadData() {
  // Gives up the old dictionaries first; the assignments below would otherwise overwrite pointers
  // that still hold a reference.
  clearData();
  // The sound row is created with its defaults by the sound settings' own check.
  Data::OUserSettingData().checkTable();
  // Both tables have to exist before the selects below read them.
  Data::OtherDB::execQueryString(Data::OtherTables::kCustomEnhanceSetting);
  Data::OtherDB::execQueryString(Data::OtherTables::kCustomSellSetting);

  m_userSetting = retained(CCDictionary::create());
  // Row 1 is the same row that setUserSettingDataForKey writes.
  for (const Data::STRMAP& row : Data::OtherDB::getListFromQueryString("SELECT * FROM user_setting WHERE id = 1")) {
    Data::DBUtil::addRowToDictionary(m_userSetting, row);
  }
  m_customEnhanceSetting = retained(readKeyValueTable(kCustomEnhanceSetting));
  m_customSellSetting = retained(readKeyValueTable(kCustomSellSetting));
  m_loaded = true;
}

void UserSettingData::loadCheck() {
  // Tests the flag and not the contents, so empty custom tables are not queried again on each
  // access.
  if (!m_loaded) loadData();
}

CCDictionary* UserSettingData::readKeyValueTable(const char* table) {
  CCDictionary* dictionary = CCDictionary::create();
  for (const Data::STRMAP& row : Data::OtherDB::getListFromQueryString(std::string("SELECT * FROM ") + table)) {
    auto key = row.find(kKeyColumn);
    auto value = row.find(kValueColumn);
    if (key == row.end() || value == row.end()) continue;
    dictionary->setObject(CCString::create(value->second), key->second);
  }
  return dictionary;
}

CCString* UserSettingData::valueIn(CCDictionary* dictionary, const std::string& key) {
  // Null also when the stored object is not a CCString.
  return dynamic_cast<CCString*>(dictionary->objectForKey(key));
}

CCString* UserSettingData::getUserSettingDataForKey(const std::string& key) {
  loadCheck();
  return valueIn(m_userSetting, key);
}

CCString* UserSettingData::getCustomEnhanceSettingForKey(const std::string& key) {
  loadCheck();
  return valueIn(m_customEnhanceSetting, key);
}

CCString* UserSettingData::getCustomSellSettingForKey(const std::string& key) {
  loadCheck();
  return valueIn(m_customSellSetting, key);
}

bool UserSettingData::setUserSettingDataForKey(const std::string& key, const std::string& value) {
  loadCheck();
  // Only the table's own columns are written; the row always exists after loadData.
  if (key == "id" || !valueIn(m_userSetting, key)) {
    engine::assertFailed(engine::formatLine("user_setting has no setting %s", key.c_str()));
    return false;
  }
  // The database goes first: when the write fails, the dictionary keeps the old value and both
  // still agree.
  if (Data::OtherDB::setMapFromSTRMAP(kUserSetting, { "id" }, { { "id", "1" }, { key, value } }) != 1) return false;
  m_userSetting->setObject(CCString::create(value), key);
  return true;
}

bool UserSettingData::setKeyValue(CCDictionary* dictionary, const char* table, const std::string& key,
                                  const std::string& value) {
  const Data::STRMAP row { { kKeyColumn, key }, { kValueColumn, value } };
  // There is no check for a known key here, unlike in the sound setter, so a new key can be added.
  // The dictionary changes only after the write answers 1.
  if (Data::OtherDB::setMapFromSTRMAP(table, { kKeyColumn }, row) != 1) return false;
  dictionary->setObject(CCString::create(value), key);
  return true;
}

bool UserSettingData::setCustomEnhanceSettingForKey(const std::string& key, const std::string& value) {
  loadCheck();
  return setKeyValue(m_customEnhanceSetting, kCustomEnhanceSetting, key, value);
}

bool UserSettingData::setCustomSellSettingForKey(const std::string& key, const std::string& value) {
  loadCheck();
  return setKeyValue(m_customSellSetting, kCustomSellSetting, key, value);
}
