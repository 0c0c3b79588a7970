// @file The battle log's history tab reports a page change.
#pragma once

class CCBPartsPvpResultListContainerTurnDelegate {
 public:
  virtual ~CCBPartsPvpResultListContainerTurnDelegate() = default;
  virtual void reloadTurnNodeList(int page) = 0;
};
