// @file The download popup that the pre-call gate shows while it updates data, as the gate sees it.
#pragma once

#include <functional>
#include <memory>

namespace Network {

// The gate stands below the screens: the downloading parts' registration fills open() with the
// real popup. Until then open() gives a popup that shows nothing and reports its hide at once,
// so the gate goes on as soon as it would hide it.
class ApiDownloadPopup {
 public:
  // Opens the popup over the running scene; `hidden` is called once, when a hide has ended.
  using Opener = std::function<std::unique_ptr<ApiDownloadPopup>(std::function<void()> hidden)>;

  virtual ~ApiDownloadPopup() = default;
  // Starts hiding the popup.
  virtual void hide() = 0;
  // The gauge at `percent` of 100 (the neutral popup shows nothing).
  virtual void setGauge(float percent) { (void)percent; }

  static std::unique_ptr<ApiDownloadPopup> open(std::function<void()> hidden);
  static void setOpener(Opener opener);
  // Back to the popup that shows nothing.
  static void resetOpener();
};

}  // namespace Network
