// @file The battle log reports a tab or page change with its new height.
#pragma once

class CCBPartsPvpResultListContainerDelegate {
 public:
  virtual ~CCBPartsPvpResultListContainerDelegate() = default;
  virtual void reloadNodeList(int tab, int page, float height) = 0;
};
