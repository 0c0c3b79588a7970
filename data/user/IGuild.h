// @file Cached user row IGuild: the player's own guild, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IGuild {
  char guildId[256] {};  // a text key
  char establishDatetime[256] {};
  int avgStrength {};
  int ownerUserId {};  // the guild master
  int totalFund {};
  int fame {};
  char name[256] {};
  int totalFame {};
  int memberCount {};
  int level {};
  int maxMemberCount {};
  int autoApproveFlg {};
  int policyType {};
  int deleteFlg {};
  char comment[256] {};
  int fund {};
};

namespace Data {

template <>
struct MasterRowLayout<IGuild> {
  static const TableLayout& get() {
    static const TableLayout layout("IGuild", {
        field("guildId", &IGuild::guildId),
        field("establishDatetime", &IGuild::establishDatetime),
        field("avgStrength", &IGuild::avgStrength),
        field("ownerUserId", &IGuild::ownerUserId),
        field("totalFund", &IGuild::totalFund),
        field("fame", &IGuild::fame),
        field("name", &IGuild::name),
        field("totalFame", &IGuild::totalFame),
        field("memberCount", &IGuild::memberCount),
        field("level", &IGuild::level),
        field("maxMemberCount", &IGuild::maxMemberCount),
        field("autoApproveFlg", &IGuild::autoApproveFlg),
        field("policyType", &IGuild::policyType),
        field("deleteFlg", &IGuild::deleteFlg),
        field("comment", &IGuild::comment),
        field("fund", &IGuild::fund),
    }, {});
    return layout;
  }
};

}  // namespace Data
