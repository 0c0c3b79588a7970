// @file What the school map's footer tells its screen.
#pragma once

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooter.h"

class CCBPartsSchoolMapFooterDelegate {
 public:
  virtual ~CCBPartsSchoolMapFooterDelegate() = default;
  // The pressed button's tag.
  virtual void footerBtnClicked(CCBPartsSchoolMapFooter::eFOOTER_ACTION /*action*/) {}
  // A timeline of the footer has ended.
  virtual void endAnimation(const char* /*name*/) {}
};
