// @file What the school map's header tells its screen.
#pragma once

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapHeader.h"

class CCBPartsSchoolMapHeaderDelegate {
 public:
  virtual ~CCBPartsSchoolMapHeaderDelegate() = default;
  virtual void pressedHeaderButton(CCBPartsSchoolMapHeader::eHeaderActionTag /*tag*/) {}
  // A new game day or another time zone began while the screen was open.
  virtual void headerChangeTimeZone() {}
};
