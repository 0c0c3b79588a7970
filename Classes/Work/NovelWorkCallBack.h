// @file What the story data service reports: its result record, its listener tag and member types, and its progress delegate.
#pragma once

#include <string>

#include "Classes/Work/StoryRecords.h"

namespace Work {

// The outcome of a story or character download. `message` is empty exactly when `result` holds.
struct NovelWorkCBInfo {
  bool result { false };
  std::string scriptPath;
  std::string charaListPath;
  std::string voiceListPath;
  std::string message;
};

// Listeners derive from it and register one of their own members, cast with the helpers below.
class NovelWorkCallBack {
 public:
  virtual ~NovelWorkCallBack() = default;
};

using SEL_NovelWorkInfo = void (NovelWorkCallBack::*)(NovelWorkCBInfo info);
using SEL_NovelWorkEventStory = void (NovelWorkCallBack::*)(APIEventStoryGetParam param);

template <class T>
SEL_NovelWorkInfo novelwork_selector(void (T::*member)(NovelWorkCBInfo)) {
  return static_cast<SEL_NovelWorkInfo>(member);
}

template <class T>
SEL_NovelWorkEventStory novelwork_eventstory_selector(void (T::*member)(APIEventStoryGetParam)) {
  return static_cast<SEL_NovelWorkEventStory>(member);
}

// Told after each saved file: files saved so far in the run, and the pending version records.
class NovelWorkDelegate {
 public:
  virtual ~NovelWorkDelegate() = default;
  virtual void completeDownloadProgress(int saved, int pending) = 0;
};

}  // namespace Work
