// @file Master row MBanner of the common master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MBanner {
  char updateDatetime[256] {};
  char endDatetime[256] {};  // end of the period, date-time text
  char startDatetime[256] {};  // start of the period, date-time text
  char insertDatetime[256] {};
  int installationType {};
  char manageComment[256] {};
  int priority {};  // display order, higher first
  char bannerImagePath[256] {};  // banner image file path
  int actionType {};
  int bannerId {};
  int transitSceneId {};  // scene id to change to on tap
  char popupUrl[256] {};  // web page shown in a popup on tap
  int popupSizeType {};
  char popupTitle[256] {};  // title of that popup
  int targetLoginDateCount {};
  int novelId {};  // story (novel) to play
  int newTargetFlg {};
};

namespace Data {

template <>
struct MasterRowLayout<MBanner> {
  static const TableLayout& get() {
    static const TableLayout layout("MBanner", {
        field("updateDatetime", &MBanner::updateDatetime),
        field("endDatetime", &MBanner::endDatetime),
        field("startDatetime", &MBanner::startDatetime),
        field("insertDatetime", &MBanner::insertDatetime),
        field("installationType", &MBanner::installationType),
        field("manageComment", &MBanner::manageComment),
        field("priority", &MBanner::priority),
        field("bannerImagePath", &MBanner::bannerImagePath),
        field("actionType", &MBanner::actionType),
        field("bannerId", &MBanner::bannerId),
        field("transitSceneId", &MBanner::transitSceneId),
        field("popupUrl", &MBanner::popupUrl),
        field("popupSizeType", &MBanner::popupSizeType),
        field("popupTitle", &MBanner::popupTitle),
        field("targetLoginDateCount", &MBanner::targetLoginDateCount),
        field("novelId", &MBanner::novelId),
        field("newTargetFlg", &MBanner::newTargetFlg),
    }, {"bannerId"});
    return layout;
  }
};

}  // namespace Data
