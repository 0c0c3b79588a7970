// @file What the album work tells its owner when a voice list has been downloaded.
#pragma once

namespace Work {

// The class name is the one the album's callers use.
class albumWorkDelegate {
 public:
  virtual ~albumWorkDelegate() = default;
  // Every voice archive of the list is handled: true when the requests were answered and every
  // newer archive was saved (its version then written).
  virtual void voiceResourceListDownloaded(bool ok) = 0;
};

}  // namespace Work
