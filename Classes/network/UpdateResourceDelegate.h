// @file What the updater of the in-game resource sets tells its owner.
#pragma once

namespace Data {

class UpdateResourceDelegate {
 public:
  virtual ~UpdateResourceDelegate() = default;
  // Every set is done.
  virtual void updateResouceComplete() {}
  // The share of the sets done so far (0 to 1).
  virtual void updateProgressResource(float fraction) { (void)fraction; }
};

}  // namespace Data
