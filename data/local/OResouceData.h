// @file The versions of the downloaded things on this device: master data and resource archives by kind, and single downloads.
#pragma once

#include <vector>

#include "data/local/DeviceTable.h"
#include "data/local/ODLCardVer.h"
#include "data/local/ODLCharacterVer.h"
#include "data/local/ODLQuestVer.h"
#include "data/local/ODLResourceVer.h"
#include "data/local/ODLVoiceVer.h"
#include "data/local/ODLVothCharacterVer.h"
#include "data/local/ODLVothGimmickVer.h"
#include "data/local/ODLVothInteriorVer.h"
#include "data/local/OtherTables.h"

namespace Data {

// Versions are written as unsigned decimal texts and read back as 32-bit values, so a version
// of -1 survives a restart. `loadData` reads the resource, voice, character and quest tables;
// the card and mini-room tables are read on their first access.
class OResouceData {
 public:
  // Resource kinds of ODLResourceVer.
  static constexpr int kMasterData = 1;
  static constexpr int kImageResource = 2;
  static constexpr int kSoundResource = 3;
  static constexpr int kCcbiResource = 4;
  static constexpr int kSchoolResource = 8;
  static constexpr int kMinivothResource = 11;

  OResouceData() = default;
  virtual ~OResouceData() = default;
  OResouceData(const OResouceData&) = delete;
  OResouceData& operator=(const OResouceData&) = delete;

  void checkTable();
  void loadData();
  void clearData();
  bool isLoaded() const { return m_loaded; }

  void loadODLResourceVer() { m_odlResourceVer.load(); }
  void loadODLVoiceVer() { m_odlVoiceVer.load(); }
  void loadODLCharacterVer() { m_odlCharacterVer.load(); }
  void loadODLQuestVer() { m_odlQuestVer.load(); }
  void loadODLCardVer() { m_odlCardVer.load(); }
  void loadODLVothCharacterVer() { m_odlVothCharacterVer.load(); }
  void loadODLVothGimmickVer() { m_odlVothGimmickVer.load(); }
  void loadODLVothInteriorVer() { m_odlVothInteriorVer.load(); }

  std::vector<ODLResourceVer*> getODLResourceVerListAll() { return m_odlResourceVer.listAll(); }
  std::vector<ODLVoiceVer*> getODLVoiceVerListAll() { return m_odlVoiceVer.listAll(); }
  std::vector<ODLCharacterVer*> getODLCharacterVerListAll() { return m_odlCharacterVer.listAll(); }
  std::vector<ODLQuestVer*> getODLQuestVerListAll() { return m_odlQuestVer.listAll(); }
  std::vector<ODLCardVer*> getODLCardVerListAll() { return m_odlCardVer.listAll(); }
  std::vector<ODLVothCharacterVer*> getODLVothCharacterVerListAll() { return m_odlVothCharacterVer.listAll(); }
  std::vector<ODLVothGimmickVer*> getODLVothGimmickVerListAll() { return m_odlVothGimmickVer.listAll(); }
  std::vector<ODLVothInteriorVer*> getODLVothInteriorVerListAll() { return m_odlVothInteriorVer.listAll(); }

  // The first record of the kind; null when the kind has no version.
  ODLResourceVer* getODLResourceVer(int resouceType);
  // The last record with both values (the character first); null when none.
  ODLVoiceVer* getODLVoiceVer(int characterId, int voiceGroupType);
  // The last record of the id; null when none.
  ODLVothCharacterVer* getODLVothCharacterVer(int minivothCharacterId);
  ODLVothGimmickVer* getODLVothGimmickVer(int minivothGimmickId);
  ODLVothInteriorVer* getODLVothInteriorVer(int minivothInteriorId);

  // Memory upsert by key, then UPDATE or INSERT of the row; false when the write failed.
  bool setODLResourceVer(ODLResourceVer record) { return m_odlResourceVer.set(record); }
  bool setODLVoiceVer(ODLVoiceVer record) { return m_odlVoiceVer.set(record); }
  bool setODLCharacterVer(ODLCharacterVer record) { return m_odlCharacterVer.set(record); }
  bool setODLQuestVer(ODLQuestVer record) { return m_odlQuestVer.set(record); }
  bool setODLCardVer(ODLCardVer record) { return m_odlCardVer.set(record); }
  bool setODLVothCharacterVer(ODLVothCharacterVer record) { return m_odlVothCharacterVer.set(record); }
  bool setODLVothGimmickVer(ODLVothGimmickVer record) { return m_odlVothGimmickVer.set(record); }
  bool setODLVothInteriorVer(ODLVothInteriorVer record) { return m_odlVothInteriorVer.set(record); }
  // The record of a kind with the present game time.
  bool saveResourceVersion(int resouceType, int version);

  // Version 0 on every row of the table, keys and times unchanged: every quest chapter, picture
  // set or card counts as not yet downloaded.
  bool resetODLQuestVerVersions();
  bool resetODLCharacterVerVersions();
  bool resetODLCardVerVersions();
  // Empties the three mini-room tables, then clearData.
  void resetMinivothResourceVer();

 private:
  template <class Row>
  static bool resetVersions(DeviceTable<Row>& table);

  bool m_loaded { false };
  DeviceTable<ODLResourceVer> m_odlResourceVer { OtherTables::kODLResourceVer, NumberText::Unsigned };
  DeviceTable<ODLVoiceVer> m_odlVoiceVer { OtherTables::kODLVoiceVer, NumberText::Unsigned };
  DeviceTable<ODLCharacterVer> m_odlCharacterVer { OtherTables::kODLCharacterVer, NumberText::Unsigned };
  DeviceTable<ODLQuestVer> m_odlQuestVer { OtherTables::kODLQuestVer, NumberText::Unsigned };
  DeviceTable<ODLCardVer> m_odlCardVer { OtherTables::kODLCardVer, NumberText::Unsigned };
  DeviceTable<ODLVothCharacterVer> m_odlVothCharacterVer { OtherTables::kODLVothCharacterVer, NumberText::Unsigned };
  DeviceTable<ODLVothGimmickVer> m_odlVothGimmickVer { OtherTables::kODLVothGimmickVer, NumberText::Unsigned };
  DeviceTable<ODLVothInteriorVer> m_odlVothInteriorVer { OtherTables::kODLVothInteriorVer, NumberText::Unsigned };
};

}  // namespace Data
