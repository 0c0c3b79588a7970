// @file What the owner of a sprite-sheet character hears: timeline ends and finished loads.
#pragma once

class CCBPartsSSCharaBaseDelegate {
 public:
  virtual ~CCBPartsSSCharaBaseDelegate() = default;

  // A timeline of the character's layout has ended.
  virtual void endCharaAnimation(const char* /*name*/) {}
  // The character id once it is shown, 0 when it could not be.
  virtual void downloadComplete(int /*result*/) {}
};
