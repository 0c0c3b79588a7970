// @file What the item setting tells the room scene: a changed or saved selection, and the closed save popup.
#pragma once

class CCBPartsVothItemSettingDelegate {
 public:
  virtual ~CCBPartsVothItemSettingDelegate() = default;
  // An item was chosen (`saved` false, no costume) or the deck was saved (`saved` true, with the
  // drawn newly worn costume's minivothItemId or 0).
  virtual void itemSelected(int /*deckNo*/, bool /*saved*/, int /*dressItemId*/) {}
  // The "保存しました" popup was closed.
  virtual void itemEditDonePopupClosed() {}
};
