// @file Master row MProduceEvent of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceEvent {
  char storyHeaderImgPath[256] {};
  int loadingAnimationImgCount {};
  int endingNovelId {};
  char loadingAnimationFileSuffix[256] {};
  char insertDatetime[256] {};
  int highTensionModeContinuationTime {};
  int eventId {};
  char updateDatetime[256] {};
  int openingNovelId {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceEvent> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceEvent", {
        field("storyHeaderImgPath", &MProduceEvent::storyHeaderImgPath),
        field("loadingAnimationImgCount", &MProduceEvent::loadingAnimationImgCount),
        field("endingNovelId", &MProduceEvent::endingNovelId),
        field("loadingAnimationFileSuffix", &MProduceEvent::loadingAnimationFileSuffix),
        field("insertDatetime", &MProduceEvent::insertDatetime),
        field("highTensionModeContinuationTime", &MProduceEvent::highTensionModeContinuationTime),
        field("eventId", &MProduceEvent::eventId),
        field("updateDatetime", &MProduceEvent::updateDatetime),
        field("openingNovelId", &MProduceEvent::openingNovelId),
    }, {"eventId"});
    return layout;
  }
};

}  // namespace Data
