// @file The interfaces through which the card resource work reports: its end and its progress.
#pragma once

namespace Work {

// Callers derive from it and register one of their own members, cast with the helper below.
class DownloadCardWorkCallBack {
 public:
  virtual ~DownloadCardWorkCallBack() = default;
};

using SEL_DownloadCardWork = void (DownloadCardWorkCallBack::*)(bool ok);

template <class T>
SEL_DownloadCardWork downloadcardwork_selector(void (T::*member)(bool)) {
  return static_cast<SEL_DownloadCardWork>(member);
}

// Told after each saved file: files still to come, and the number of cards being fetched.
class DownloadCardWorkDelegate {
 public:
  virtual ~DownloadCardWorkDelegate() = default;
  virtual void completeDownloadProgress(int remaining, int total) = 0;
};

}  // namespace Work
