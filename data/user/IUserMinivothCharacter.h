// @file Cached user row IUserMinivothCharacter: the player's state of one mini character, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserMinivothCharacter {
  int communicationStatusType {};  // state of the running communication task, as sent by the server
  char updateDatetime[256] {};
  int exp {};
  int count {};  // counter sent by the server with the character
  char insertDatetime[256] {};
  char communicationEndDatetime[256] {};  // end of the running communication
  int minivothCommunicationId {};  // the running communication; 0 when none
  int bonusTrustPoint {};
  int level {};
  int minivothCharacterId {};  // MMinivothCharacter
  int friendshipPoint {};
  int userId {};
  int lovePoint {};
  int bonusLovePoint {};
  int trustPoint {};
  int bonusFriendshipPoint {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserMinivothCharacter> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserMinivothCharacter", {
        field("communicationStatusType", &IUserMinivothCharacter::communicationStatusType),
        field("updateDatetime", &IUserMinivothCharacter::updateDatetime),
        field("exp", &IUserMinivothCharacter::exp),
        field("count", &IUserMinivothCharacter::count),
        field("insertDatetime", &IUserMinivothCharacter::insertDatetime),
        field("communicationEndDatetime", &IUserMinivothCharacter::communicationEndDatetime),
        field("minivothCommunicationId", &IUserMinivothCharacter::minivothCommunicationId),
        field("bonusTrustPoint", &IUserMinivothCharacter::bonusTrustPoint),
        field("level", &IUserMinivothCharacter::level),
        field("minivothCharacterId", &IUserMinivothCharacter::minivothCharacterId),
        field("friendshipPoint", &IUserMinivothCharacter::friendshipPoint),
        field("userId", &IUserMinivothCharacter::userId),
        field("lovePoint", &IUserMinivothCharacter::lovePoint),
        field("bonusLovePoint", &IUserMinivothCharacter::bonusLovePoint),
        field("trustPoint", &IUserMinivothCharacter::trustPoint),
        field("bonusFriendshipPoint", &IUserMinivothCharacter::bonusFriendshipPoint),
    }, {"userId", "minivothCharacterId"});
    return layout;
  }
};

}  // namespace Data
