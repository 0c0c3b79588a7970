// @file What a popup tells the screen or part that opened it: its buttons, its end, its lists.
#pragma once

#include <string>

#include "Classes/ccb/parts/popup/CCBPartsPopupMasterTypes.h"

class CCBPartsPopupMaster;
class CCTableView;
class CCTableViewCell;

// Every answer has an empty default, so an owner implements only what it listens to.
class CCBPartsPopupMasterDelegate {
 public:
  virtual ~CCBPartsPopupMasterDelegate() = default;

  virtual void pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {}
  virtual void pressedPopupNeutralButton(CCBPartsPopupMaster* /*popup*/) {}
  virtual void pressedPopupNegativeButton(CCBPartsPopupMaster* /*popup*/) {}
  // The opening zoom has ended.
  virtual void endPopupAnimation(CCBPartsPopupMaster* /*popup*/) {}
  // The popup has left its parent after its closing zoom; `type` is the button that closed it.
  virtual void endRemovePopupAnimation(CCBPartsPopupMaster* /*popup*/, PopupMasterTypes::PopupButtonType /*type*/) {}
  // The back button went back to the previous content node, whose tag is `tag`.
  virtual void pressedBackButton(CCBPartsPopupMaster* /*popup*/, int /*tag*/) {}
  // The header button was pressed while the content node tagged `tag` was shown.
  virtual void pressedHeaderButton(CCBPartsPopupMaster* /*popup*/, int /*tag*/) {}
  virtual void pressedPopupCellButton(int /*index*/) {}
  virtual void pressedPopupCellButtonIdx(CCBPartsPopupMaster* /*popup*/, int /*index*/) {}
  virtual void pressedPopupCellButtonUserGiftId(CCBPartsPopupMaster* /*popup*/, const std::string& /*userGiftId*/) {}
  // A row of the popup's list was touched; the answer goes back to the list.
  virtual bool getCellTouched(CCBPartsPopupMaster* /*popup*/, CCTableView* /*table*/, CCTableViewCell* /*cell*/) {
    return false;
  }
  virtual void pressedPopupMoreTableCellTouched(CCBPartsPopupMaster* /*popup*/, CCTableView* /*table*/,
                                                CCTableViewCell* /*cell*/) {}
  virtual void pressedPopupPos0Button(CCBPartsPopupMaster* /*popup*/) {}
  virtual void pressedPopupPos1Button(CCBPartsPopupMaster* /*popup*/) {}
  virtual void pressedPopupPos2Button(CCBPartsPopupMaster* /*popup*/) {}
  virtual void pressedPopupPos3Button(CCBPartsPopupMaster* /*popup*/) {}
};
