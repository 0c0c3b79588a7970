// @file What the story character's motion part tells its character.
#pragma once

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Novel {

class CCBPartsCharaMotionDelegate {
 public:
  virtual ~CCBPartsCharaMotionDelegate() = default;
  // A timeline of the motion part has ended.
  virtual void endCharaAnimation(const char* name) = 0;
};

}  // namespace Novel
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
