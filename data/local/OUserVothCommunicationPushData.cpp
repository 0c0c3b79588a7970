// @file The scheduled notifications of mini characters' communication ends on this device, one per mini character.
#include "data/local/OUserVothCommunicationPushData.h"

#include <algorithm>
#include <string>

#include "Classes/core/ZelvothTime.h"
#include "data/db/OtherDB.h"
#include "data/local/DeviceRowWriter.h"
#include "data/local/OtherTables.h"
#include "data/master/RowFiller.h"

namespace Data {

namespace {

const TableLayout& layout() { return MasterRowLayout<OUserVothCommunicationPush>::get(); }

bool isCharacter(const OUserVothCommunicationPush& row, int minivothCharacterId) {
  return row.minivoth_character_id == minivothCharacterId;
}

}  // namespace

void OUserVothCommunicationPushData::checkTable() { OtherDB::execQueryString(OtherTables::kUserVothCommunicationPush); }

void OUserVothCommunicationPushData::loadData() {
  clearData();
  checkTable();
  loadUserVothCommunicationPush();
  removeExpirationData();
  m_loaded = true;
}

void OUserVothCommunicationPushData::clearData() {
  m_rows.clear();
  m_loaded = false;
}

void OUserVothCommunicationPushData::loadUserVothCommunicationPush() {
  RowFiller filler(layout());
  OtherDB::forEachStepFromQueryString(layout().query(), [&](const SqlRow& values) {
    OUserVothCommunicationPush row;
    filler.fill(values, &row);
    m_rows.push_back(row);
  });
}

bool OUserVothCommunicationPushData::getVothCommunicationPush(int minivothCharacterId,
                                                              OUserVothCommunicationPush* out) const {
  const auto found = std::find_if(m_rows.begin(), m_rows.end(), [=](const OUserVothCommunicationPush& row) {
    return isCharacter(row, minivothCharacterId);
  });
  if (found == m_rows.end() || !out) return false;
  *out = *found;
  return true;
}

bool OUserVothCommunicationPushData::addVothCommunicationPush(const OUserVothCommunicationPush& row) {
  // One record per mini character, as in the table: a second add replaces the first, so the
  // notification found for cancelling is the one scheduled last.
  const auto stored = std::find_if(m_rows.begin(), m_rows.end(), [&](const OUserVothCommunicationPush& entry) {
    return isCharacter(entry, row.minivoth_character_id);
  });
  if (stored != m_rows.end()) {
    *stored = row;
  } else {
    m_rows.push_back(row);
  }
  return OtherDB::setMapFromSTRMAP(layout().table(), DeviceRowWriter::keyColumns(layout()),
                                   DeviceRowWriter::textsOf(layout(), &row, NumberText::Signed)) == 1;
}

bool OUserVothCommunicationPushData::removeVothCommunicationPush(int minivothCharacterId) {
  const bool deleted = deleteRows(minivothCharacterId);
  const auto stored = std::find_if(m_rows.begin(), m_rows.end(), [=](const OUserVothCommunicationPush& row) {
    return isCharacter(row, minivothCharacterId);
  });
  if (stored != m_rows.end()) m_rows.erase(stored);
  return deleted;
}

bool OUserVothCommunicationPushData::removeExpirationData() {
  // A single pass over memory: the rows left in the table are not read back, so a delete that
  // fails cannot start the pass again.
  ZelvothTime* clock = ZelvothTime::sharedTime();
  bool allDeleted = true;
  std::vector<OUserVothCommunicationPush> kept;
  for (const OUserVothCommunicationPush& row : m_rows) {
    if (!clock->beyondTime(row.end_datetime)) {
      kept.push_back(row);
      continue;
    }
    allDeleted = deleteRows(row.minivoth_character_id) && allDeleted;
  }
  m_rows = std::move(kept);
  return allDeleted;
}

bool OUserVothCommunicationPushData::deleteRows(int minivothCharacterId) {
  return OtherDB::deleteRecord(layout().table(),
                               { { "minivoth_character_id", std::to_string(minivothCharacterId) } }) == 1;
}

}  // namespace Data
