// @file What the card picking grid tells its screen.
#pragma once

#include <string>

class CCBPartsContainerCardListSelectDelegate {
 public:
  virtual ~CCBPartsContainerCardListSelectDelegate() = default;
  virtual void selectUserCard(const std::string& userCardId) = 0;
  virtual void longTapUserCard(const std::string& userCardId) = 0;
};
