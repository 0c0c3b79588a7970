// @file What the chat's reward item banner tells its owner.
#pragma once

class CCBPartsSchoolMapPlaceChatItemWipeDelegate {
 public:
  virtual ~CCBPartsSchoolMapPlaceChatItemWipeDelegate() = default;
  // A timeline of the banner has ended.
  virtual void itemWipeAnimationEnded(const char* /*name*/) {}
};
