// @file The interface through which the download work reports the progress of a multi-step download.
#pragma once

namespace Work {

// Callers derive from it and register one of their own members, cast with the helper below.
class DownLoadCallBack {
 public:
  virtual ~DownLoadCallBack() = default;
};

// Told (done, total) after each saved file; done == total at the end.
using SEL_DownLoadProgress = void (DownLoadCallBack::*)(int done, int total);

template <class T>
SEL_DownLoadProgress downloadprogress_selector(void (T::*member)(int, int)) {
  return static_cast<SEL_DownLoadProgress>(member);
}

}  // namespace Work
