// @file The listener a caller of the defeat-history popup may hand it; the popup calls nothing on it yet.
#pragma once

class CCBPartsPopupRaidSubjugationHistoryListDelegate {
 public:
  virtual ~CCBPartsPopupRaidSubjugationHistoryListDelegate() = default;
};
