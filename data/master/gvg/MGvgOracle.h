// @file Master row MGvgOracle of the guild-battle master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MGvgOracle {
  int rate {};
  int oracleType {};
  char insertDatetime[256] {};
  int addBp {};
  char updateDatetime[256] {};
  int gvgOracleId {};
};

namespace Data {

template <>
struct MasterRowLayout<MGvgOracle> {
  static const TableLayout& get() {
    static const TableLayout layout("MGvgOracle", {
        field("rate", &MGvgOracle::rate),
        field("oracleType", &MGvgOracle::oracleType),
        field("insertDatetime", &MGvgOracle::insertDatetime),
        field("addBp", &MGvgOracle::addBp),
        field("updateDatetime", &MGvgOracle::updateDatetime),
        field("gvgOracleId", &MGvgOracle::gvgOracleId),
    }, {});
    return layout;
  }
};

}  // namespace Data
