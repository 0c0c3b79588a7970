// @file Master row MMapBordMessage of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMapBordMessage {
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  char startDatetime[256] {};
  char endDatetime[256] {};
  int messageId {};
  int enableFlg {};
  char message[256] {};
  int messageType {};
  int actionType {};
  int transitSceneId {};
  char popupTitle[256] {};
  char popupUrl[256] {};
  int popupSizeType {};
};

namespace Data {

template <>
struct MasterRowLayout<MMapBordMessage> {
  static const TableLayout& get() {
    static const TableLayout layout("MMapBordMessage", {
        field("insertDatetime", &MMapBordMessage::insertDatetime),
        field("updateDatetime", &MMapBordMessage::updateDatetime),
        field("startDatetime", &MMapBordMessage::startDatetime),
        field("endDatetime", &MMapBordMessage::endDatetime),
        field("messageId", &MMapBordMessage::messageId),
        field("enableFlg", &MMapBordMessage::enableFlg),
        field("message", &MMapBordMessage::message),
        field("messageType", &MMapBordMessage::messageType),
        field("actionType", &MMapBordMessage::actionType),
        field("transitSceneId", &MMapBordMessage::transitSceneId),
        field("popupTitle", &MMapBordMessage::popupTitle),
        field("popupUrl", &MMapBordMessage::popupUrl),
        field("popupSizeType", &MMapBordMessage::popupSizeType),
    }, {"messageId"});
    return layout;
  }
};

}  // namespace Data
