// @file What a slideshow character part tells the download scene.
#pragma once

namespace Zorvik {
namespace CCB {
namespace Parts {

class CCBPartsDLResourceDelegate {
 public:
  virtual ~CCBPartsDLResourceDelegate() = default;
  // The part with this tag is leaving: the next character may come in.
  virtual void requestNext(int tag) = 0;
  // A word of the character has appeared (its voice may play).
  virtual void requestCharaWord1() = 0;
  virtual void requestCharaWord2() = 0;
  // The part with this tag has left.
  virtual void endResourceAnimation(int tag) = 0;
};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
