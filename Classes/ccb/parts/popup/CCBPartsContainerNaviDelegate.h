// @file The owner of a navigator panel.
#pragma once

class CCBPartsContainerNavi;

class CCBPartsContainerNaviDelegate {
 public:
  virtual ~CCBPartsContainerNaviDelegate() = default;
  // The navigator's character was tapped.
  virtual void pressedNaviCharacter(CCBPartsContainerNavi* /*navi*/) {}
};
