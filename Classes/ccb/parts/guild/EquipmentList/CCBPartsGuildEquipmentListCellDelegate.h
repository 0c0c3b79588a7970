// @file What the facility cell of another guild's page tells the page that holds it.
#pragma once

class CCObject;

class CCBPartsGuildEquipmentListCellDelegate {
 public:
  virtual ~CCBPartsGuildEquipmentListCellDelegate() = default;

  // The player moved to `page`; the cell has not been laid out again yet.
  virtual void equipmentPageChanged(int /*page*/) {}
  // The cell was laid out again for a new page; its height may have changed.
  virtual void equipmentLaidOut() {}
  // The info button: the page opens the facility help.
  virtual void pressedEquipmentInfoButton(CCObject* /*sender*/) {}
};
