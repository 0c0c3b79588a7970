// @file Master row MRaidQuest of the raid master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one raid quest with its texts, rates, amounts and character settings, and pairs all
// nineteen columns with members. Each layout entry names its member outright, so the link does not
// rest on struct order.
struct MRaidQuest {
  int dropRewardGroupId {};
  // Starts at 0 like the other ints, so a row where this was not filled looks the same as one that
  // stores 0.
  int premiseRaidQuestId {};
  int raidQuestId {};
  int exp {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
  int clearBossSubjugationCount {};
  int vital {};
  // Spelled this way in the column string too; the compiler does not check that string against the
  // member name, so a change to one must be weighed against the other.
  float bossEncountRate {};
  float feverModeRate {};
  int dispSeq {};
  int eventId {};
  int costumeType {};
  // Kept as a zero-terminated string, this has room for 255 bytes, which is 85 characters at three
  // bytes each.
  char raidQuestName[256] {};
  char raidQuestTitle[256] {};
  float rewardDropRate {};
  int characterId {};
  int poseType {};
  int coin {};
};

namespace Data {

template <>
struct MasterRowLayout<MRaidQuest> {
  static const TableLayout& get() {
    static const TableLayout layout("MRaidQuest", {
        field("dropRewardGroupId", &MRaidQuest::dropRewardGroupId),
        field("premiseRaidQuestId", &MRaidQuest::premiseRaidQuestId),
        field("raidQuestId", &MRaidQuest::raidQuestId),
        field("exp", &MRaidQuest::exp),
        field("updateDatetime", &MRaidQuest::updateDatetime),
        field("insertDatetime", &MRaidQuest::insertDatetime),
        field("clearBossSubjugationCount", &MRaidQuest::clearBossSubjugationCount),
        field("vital", &MRaidQuest::vital),
        field("bossEncountRate", &MRaidQuest::bossEncountRate),
        field("feverModeRate", &MRaidQuest::feverModeRate),
        field("dispSeq", &MRaidQuest::dispSeq),
        field("eventId", &MRaidQuest::eventId),
        field("costumeType", &MRaidQuest::costumeType),
        field("raidQuestName", &MRaidQuest::raidQuestName),
        field("raidQuestTitle", &MRaidQuest::raidQuestTitle),
        field("rewardDropRate", &MRaidQuest::rewardDropRate),
        field("characterId", &MRaidQuest::characterId),
        field("poseType", &MRaidQuest::poseType),
        field("coin", &MRaidQuest::coin),
    }, {"eventId", "raidQuestId"});
    return layout;
  }
};

}  // namespace Data
