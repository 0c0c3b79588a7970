// @file Cached user row IUserStatus: the player's game status, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Pairs a plain row of ints and fixed-size text buffers, zero or empty until filled, with the
// layout that ties each column name to the member receiving it. MyUserData holds one such row as a
// single record.
struct IUserStatus {
  // PlayerDataFeature reads this as a C string, so the terminating zero must stay within the 64
  // bytes.
  char maxVitalRecoveryTime[64] {};  // when vitality is full again, API date-time text
  int maxVital {};
  int kizunaPoint {};
  int level {};
  int deckPoint {};
  int exp {};
  char insertDatetime[64] {};
  int maxCardNum {};
  int maxWarehouseCardNum {};
  char profileMessage[512] {};
  int tutorialStatus {};
  char updateDatetime[64] {};
  int deckFrontMaxLines {};
  int badgeId {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserStatus> {
  static const TableLayout& get() {
    // Built on the first call and shared by later ones. The closing empty list names no key
    // columns, unlike the stamp-card layout, which names userId and stampcardType.
    static const TableLayout layout("IUserStatus", {
        field("maxVitalRecoveryTime", &IUserStatus::maxVitalRecoveryTime),
        field("maxVital", &IUserStatus::maxVital),
        field("kizunaPoint", &IUserStatus::kizunaPoint),
        field("level", &IUserStatus::level),
        field("deckPoint", &IUserStatus::deckPoint),
        field("exp", &IUserStatus::exp),
        field("insertDatetime", &IUserStatus::insertDatetime),
        field("maxCardNum", &IUserStatus::maxCardNum),
        field("maxWarehouseCardNum", &IUserStatus::maxWarehouseCardNum),
        field("profileMessage", &IUserStatus::profileMessage),
        field("tutorialStatus", &IUserStatus::tutorialStatus),
        field("updateDatetime", &IUserStatus::updateDatetime),
        field("deckFrontMaxLines", &IUserStatus::deckFrontMaxLines),
        field("badgeId", &IUserStatus::badgeId),
    }, {});
    return layout;
  }
};

}  // namespace Data
