// @file What the student list popup tells its screen.
#pragma once

class CCBPartsSchoolMapPopupCharacter;

class CCBPartsSchoolMapPopupCharacterDelegate {
 public:
  virtual ~CCBPartsSchoolMapPopupCharacterDelegate() = default;
  // The popup has finished closing; the screen removes it.
  virtual void schoolMapPopupCharacterClosePopupDelegate(CCBPartsSchoolMapPopupCharacter* /*popup*/) {}
};
