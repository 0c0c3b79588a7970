// @file Master row MGvgEvent of the guild-battle master tables, and its table layout.
#pragma once

#include <string>

#include "data/master/TableLayout.h"

struct MGvgEvent {
  int eventId {};  // the event this battle belongs to
  int gvgBattleId {};
  int guildMatchingPartitionNum {};
  std::string titleName;
  std::string gvgStartDatetime;  // start of the battle period, API date-time text
  std::string gvgEndDatetime;  // end of the battle period, API date-time text
  std::string updateDatetime;
  std::string insertDatetime;
};

namespace Data {

template <>
struct MasterRowLayout<MGvgEvent> {
  static const TableLayout& get() {
    static const TableLayout layout("MGvgEvent", {
        field("eventId", &MGvgEvent::eventId),
        field("gvgBattleId", &MGvgEvent::gvgBattleId),
        field("guildMatchingPartitionNum", &MGvgEvent::guildMatchingPartitionNum),
        field("titleName", &MGvgEvent::titleName),
        field("gvgStartDatetime", &MGvgEvent::gvgStartDatetime),
        field("gvgEndDatetime", &MGvgEvent::gvgEndDatetime),
        field("updateDatetime", &MGvgEvent::updateDatetime),
        field("insertDatetime", &MGvgEvent::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
