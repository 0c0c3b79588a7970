// @file What the guild search form part tells its screen.
#pragma once

#include <string>

class CCObject;

class CCBPartsGuildGuidanceSearchDelegate {
 public:
  // The form's buttons and boxes.
  enum eSelectedBtnType { kButtonPolicy = 1, kButtonAutoApprove = 2, kButtonSearch = 3 };
  enum eSelectedEditBoxType { kBoxName = 3200, kBoxPower = 3201 };

  virtual ~CCBPartsGuildGuidanceSearchDelegate() = default;
  virtual void guidanceSearchCallback(CCObject* /*sender*/, int /*eSelectedBtnType*/) {}
  // Editing of a box ended with this text.
  virtual void stringChangeCallback(const std::string& /*text*/, int /*eSelectedEditBoxType*/) {}
};
