// @file Master row MMinivothInterior of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothInterior {
  char description[512] {};
  char updateDatetime[256] {};
  int reverseBadFlg {};
  char insertDatetime[256] {};
  int interiorPositionType {};
  int massCountX {};
  int massCountY {};
  int interiorType1 {};
  int interiorType2 {};
  int interiorType3 {};
  int minivothInteriorId {};
  char name[256] {};
  int canNotSellFlg {};
  int soldPrice {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothInterior> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothInterior", {
        field("description", &MMinivothInterior::description),
        field("updateDatetime", &MMinivothInterior::updateDatetime),
        field("reverseBadFlg", &MMinivothInterior::reverseBadFlg),
        field("insertDatetime", &MMinivothInterior::insertDatetime),
        field("interiorPositionType", &MMinivothInterior::interiorPositionType),
        field("massCountX", &MMinivothInterior::massCountX),
        field("massCountY", &MMinivothInterior::massCountY),
        field("interiorType1", &MMinivothInterior::interiorType1),
        field("interiorType2", &MMinivothInterior::interiorType2),
        field("interiorType3", &MMinivothInterior::interiorType3),
        field("minivothInteriorId", &MMinivothInterior::minivothInteriorId),
        field("name", &MMinivothInterior::name),
        field("canNotSellFlg", &MMinivothInterior::canNotSellFlg),
        field("soldPrice", &MMinivothInterior::soldPrice),
    }, {"minivothInteriorId"});
    return layout;
  }
};

}  // namespace Data
