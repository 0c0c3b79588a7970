// @file What a produce panel button tells its owner.
#pragma once

class CCBPartsProducePanelBtn;

class CCBPartsProducePanelBtnDelegate {
 public:
  virtual ~CCBPartsProducePanelBtnDelegate() = default;
  // One of its buttons was pressed; `tag` is that button's tag.
  virtual void pressedPanelBtn(CCBPartsProducePanelBtn* part, int tag) = 0;
};
