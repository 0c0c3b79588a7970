// @file A player cell of the member search result and the guild's invitation lists: the partner
// card, name, level, power, wishes and the buttons of its type.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

// Declares a reusable list cell that a layout file fills and a delegate listens to. Its nodes are
// bound by name while the layout is read, and the setters then write player data straight into
// them, so apart from the user id the cell keeps no copy of what it shows. The cell is also the
// delegate of its own thumbnail, which lets thumbnail taps and button presses leave by the same
// route.
class CCBPartsGuildMemberStatusCellDelegate;
class CCBReader;
class CCControlButton;
class CCLabelTTF;
class CCScale9Sprite;

// Read from "CCBPartsGuildMemberStatusCell.ccbi".
class CCBPartsGuildMemberStatusCell : public CCNode,
                                      public CCBMemberVariableAssigner,
                                      public CCBSelectorResolver,
                                      public CCBPartsThumbDelegate {
 public:
  // Selects a row of the geometry rules, which decide size, button places, images and whether
  // reject is shown.
  enum eCellType { kCellTypeInvite = 1, kCellTypeCancel = 2, kCellTypeApprove = 3 };
  // Sent to the delegate as a plain int, so its meaning there depends on these values staying as
  // they are.
  enum eAction { kActionThumb = 0, kActionConfirm = 1, kActionReject = 2 };
  static constexpr const char* kLayout = "CCBPartsGuildMemberStatusCell";
  // Tags carried by the layout's buttons. They must match the layout file, and are not the action
  // numbers above.
  static constexpr int kTagConfirm = 2;
  static constexpr int kTagReject = 222;

  static CCBPartsGuildMemberStatusCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildMemberStatusCell* createFromCCB();
  static CCSize calcContentSize(eCellType type);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void onEnter() override;
  void onExit() override;

  void setCellType(eCellType type);
  void setUserName(const char* name);
  void setUserLevel(int level);
  void setTotalAtkPoint(int power);
  void setLikeDirectionString(const char* policy);
  void setExpString(const char* experience);
  void setCardIdAndLimitbreakcount(int cardId, int limitBreakCount, int arg2, int arg3);
  void setRookie(bool rookie);
  void setButtonVisible(bool visible);
  // Goes out with each action; until it is set, the delegate receives 0.
  void setUserId(int userId) { m_userId = userId; }
  int getUserId() const { return m_userId; }
  void setDelegate(CCBPartsGuildMemberStatusCellDelegate* delegate) { m_delegate = delegate; }

  void pressedButton(CCObject* sender, CCControlEvent event);
  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* sender) override;

  CCLabelTTF* getLabel(const char* member) const;
  CCNode* getNode(const char* member) const;

 private:
  void setConfirmImages(eCellType type);

  // Not owned, and not cleared when the cell leaves the scene; null simply silences the cell.
  CCBPartsGuildMemberStatusCellDelegate* m_delegate { nullptr };
  int m_userId { 0 };
  // Retained from binding until the cell is destroyed. A member missing from the layout stays
  // null, so uses must check.
  engine::RetainPtr<CCNode> m_thumb, m_rookie, m_status, m_comment, m_buttonNode;
  // The cell writes no text into the comment label; callers reach it through getLabel.
  engine::RetainPtr<CCLabelTTF> m_name, m_level, m_power, m_like, m_experience, m_userComment, m_confirmLabel,
      m_rejectLabel;
  engine::RetainPtr<CCControlButton> m_confirm, m_reject;
  engine::RetainPtr<CCScale9Sprite> m_background;
};

class CCBPartsGuildMemberStatusCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildMemberStatusCellBuilderLoader,
                                                   CCBPartsGuildMemberStatusCell, CCNodeLoader> {};
