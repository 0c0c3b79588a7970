// @file The versions of the downloaded things on this device: master data and resource archives by kind, and single downloads.
#include "data/local/OResouceData.h"

#include "Classes/core/ZelvothTime.h"
#include "data/db/OtherDB.h"

namespace Data {

void OResouceData::checkTable() {
  m_odlResourceVer.create();
  m_odlVoiceVer.create();
  m_odlCharacterVer.create();
  m_odlQuestVer.create();
  m_odlCardVer.create();
  m_odlVothCharacterVer.create();
  m_odlVothGimmickVer.create();
  m_odlVothInteriorVer.create();
}

// The tables are created before they are read, and the loaded flag is raised last. Calling this
// again discards the lists in memory and reads the file anew.
void OResouceData::loadData() {
  clearData();
  checkTable();
  loadODLVoiceVer();
  loadODLResourceVer();
  loadODLCharacterVer();
  loadODLQuestVer();
  m_loaded = true;
}

void OResouceData::clearData() {
  m_odlResourceVer.clear();
  m_odlVoiceVer.clear();
  m_odlCharacterVer.clear();
  m_odlQuestVer.clear();
  m_odlCardVer.clear();
  m_odlVothCharacterVer.clear();
  m_odlVothGimmickVer.clear();
  m_odlVothInteriorVer.clear();
  m_loaded = false;
}

ODLResourceVer* OResouceData::getODLResourceVer(int resouceType) {
  return m_odlResourceVer.first([=](const ODLResourceVer& row) { return row.resouceType == resouceType; });
}

ODLVoiceVer* OResouceData::getODLVoiceVer(int characterId, int voiceGroupType) {
  // The last match wins here, while getODLResourceVer takes the first. If one character and voice
  // group had rows with versions 3 and then 5, this would return the row with 5.
  return m_odlVoiceVer.last([=](const ODLVoiceVer& row) {
    return row.characterId == characterId && row.voiceGroupType == voiceGroupType;
  });
}

ODLVothCharacterVer* OResouceData::getODLVothCharacterVer(int minivothCharacterId) {
  return m_odlVothCharacterVer.last(
      [=](const ODLVothCharacterVer& row) { return row.minivothCharacterId == minivothCharacterId; });
}

ODLVothGimmickVer* OResouceData::getODLVothGimmickVer(int minivothGimmickId) {
  return m_odlVothGimmickVer.last([=](const ODLVothGimmickVer& row) { return row.minivothGimmickId == minivothGimmickId; });
}

ODLVothInteriorVer* OResouceData::getODLVothInteriorVer(int minivothInteriorId) {
  return m_odlVothInteriorVer.last(
      [=](const ODLVothInteriorVer& row) { return row.minivothInteriorId == minivothInteriorId; });
}

bool OResouceData::saveResourceVersion(int resouceType, int version) {
  ODLResourceVer record;
  record.resouceType = resouceType;
  record.version = version;
  record.updateDatetime = static_cast<int>(ZelvothTime::sharedTime()->getNowTimeJST());
  return setODLResourceVer(record);
}

// Changes each row in place through its list pointer and then saves it, so memory and file both
// get version 0. An empty table answers true.
template <class Row>
bool OResouceData::resetVersions(DeviceTable<Row>& table) {
  bool written = true;
  for (Row* row : table.listAll()) {
    row->version = 0;
    // The save stands before `&& written` so that an earlier failure cannot short-circuit it. If
    // the first of three rows fails, the other two are still written and the result is false.
    written = table.save(*row) && written;
  }
  return written;
}

bool OResouceData::resetODLQuestVerVersions() { return resetVersions(m_odlQuestVer); }

bool OResouceData::resetODLCharacterVerVersions() { return resetVersions(m_odlCharacterVer); }

bool OResouceData::resetODLCardVerVersions() { return resetVersions(m_odlCardVer); }

// These statements go straight to the database and bypass the row lists, so the lists must be
// dropped afterwards or they would still show the deleted rows. clearData drops the other five
// lists too and makes isLoaded false until the next loadData.
void OResouceData::resetMinivothResourceVer() {
  OtherDB::execQueryString("DELETE FROM ODLVothCharacterVer;");
  OtherDB::execQueryString("DELETE FROM ODLVothInteriorVer;");
  OtherDB::execQueryString("DELETE FROM ODLVothGimmickVer;");
  clearData();
}

}  // namespace Data
