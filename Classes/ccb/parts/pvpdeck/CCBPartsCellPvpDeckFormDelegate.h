// @file What a PvP deck page tells its list: the auto-form button, a new name, taps on its groups.
#pragma once

#include <string>

class CCControlButton;

class CCBPartsCellPvpDeckFormDelegate {
 public:
  virtual ~CCBPartsCellPvpDeckFormDelegate() = default;
  virtual void onDeckAutoFormPicker(CCControlButton* /*button*/) {}
  virtual void updateDeckName(int /*deckNo*/, const std::string& /*name*/) {}
  // Formation 1 with the group for a front group, 2 with group 0 for the back group.
  virtual void pressedListFrameThumbnailTap(int /*formation*/, int /*deckNo*/, int /*group*/) {}
  virtual void pressedListFrameThumbnailLongTap(int /*formation*/, const std::string& /*userCardId*/) {}
};
