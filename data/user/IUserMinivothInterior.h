// @file Cached user row IUserMinivothInterior: one owned interior piece, placed in the room or kept in the warehouse, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserMinivothInterior {
  int userId {};
  int protectionFlg {};  // 1: protected against selling
  int reverseFlg {};  // 1: shown mirrored
  char insertDatetime[256] {};
  int positionX {};  // grid column of the placed piece
  int positionY {};  // grid row of the placed piece
  int minivothInteriorId {};  // MMinivothInterior
  char updateDatetime[256] {};
  char userMinivothInteriorId[256] {};  // the server's id of this owned piece
  char interiorGetDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserMinivothInterior> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserMinivothInterior", {
        field("userId", &IUserMinivothInterior::userId),
        field("protectionFlg", &IUserMinivothInterior::protectionFlg),
        field("reverseFlg", &IUserMinivothInterior::reverseFlg),
        field("insertDatetime", &IUserMinivothInterior::insertDatetime),
        field("positionX", &IUserMinivothInterior::positionX),
        field("positionY", &IUserMinivothInterior::positionY),
        field("minivothInteriorId", &IUserMinivothInterior::minivothInteriorId),
        field("updateDatetime", &IUserMinivothInterior::updateDatetime),
        field("userMinivothInteriorId", &IUserMinivothInterior::userMinivothInteriorId),
        field("interiorGetDatetime", &IUserMinivothInterior::interiorGetDatetime),
    }, {"userMinivothInteriorId"});
    return layout;
  }
};

}  // namespace Data
