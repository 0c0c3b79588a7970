// @file The three-card board as the front-group card picker sees it.
#pragma once

#include <string>

#include "engine/scene/CCNode.h"

class CCBPartsDeckContainerDelegate;

class CCBPartsDeckContainerInterface : public CCNode {
 public:
  ~CCBPartsDeckContainerInterface() override = default;
  virtual void setDespNumber(int number) = 0;
  virtual void setDelegate(CCBPartsDeckContainerDelegate* delegate) = 0;
  // "" for an empty slot or one outside 1 to 3.
  virtual std::string getTargetUserCardId(int slot) = 0;
  virtual bool isDownloading(int slot) = 0;
  virtual void setUserCardThumb(int slot, const std::string& userCardId, int cardId) = 0;
  virtual bool isHaveCard() = 0;
};
