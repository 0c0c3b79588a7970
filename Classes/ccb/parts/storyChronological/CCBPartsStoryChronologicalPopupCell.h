// @file One row of the chronology popup: a title and up to two story buttons, closed stories greyed.
#pragma once

#include "Classes/Work/StoryWorkRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

// Declares the row that the popup's table shows for an entry without a banner. The owner creates
// it from the layout, sets a delegate and calls setDataInfo once; later presses come back through
// the delegate with the row itself as sender. The closed flags are a record of what setDataInfo
// found and do not follow later changes to the data, so a changed story needs a new row.
class CCBPartsStoryChronologicalPopupCellDelegate;
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
class CCScale9Sprite;

class CCBPartsStoryChronologicalPopupCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kClosedBackground = "ui_popup_list_011.png";
  static constexpr const char* kClosedButton = "ui_common_btn_s_002.png";
  // Added to the title's y position when the row shows two buttons.
  static constexpr float kTitleRaise = 10;

  ~CCBPartsStoryChronologicalPopupCell() override;
  static CCBPartsStoryChronologicalPopupCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsStoryChronologicalPopupCell* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setDataInfo(const Work::ChronologicalDataInfo& row);
  // Bound to the layout's "pressedStoryButton:" action and shared by both buttons, which differ by
  // tag.
  void pressedStoryButton(CCObject* sender, CCControlEvent event);

  // The pointer is not retained, so the delegate must outlive the row or be set back to null. With
  // no delegate, presses are dropped.
  void setDelegate(CCBPartsStoryChronologicalPopupCellDelegate* delegate) { m_delegate = delegate; }
  CCControlButton* getBeforeButton() const { return m_beforeButton.get(); }
  CCControlButton* getAfterButton() const { return m_afterButton.get(); }
  CCNode* getBeforeNode() const { return m_beforeNode.get(); }
  CCNode* getAfterNode() const { return m_afterNode.get(); }
  CCLabelTTF* getLabelTitle() const { return m_labelTitle.get(); }
  // Whether the background or a button shows the closed image.
  bool isBackgroundClosed() const { return m_backgroundClosed; }
  // False for a row with fewer than two stories, even if its single story is closed; that case
  // shows in isBackgroundClosed.
  bool isBeforeClosed() const { return m_beforeClosed; }
  bool isAfterClosed() const { return m_afterClosed; }

 private:
  void closeBackground();
  // Static because it touches nothing but the button passed in; a null button is ignored.
  static void closeButton(CCControlButton* button);

  // Each stays null if the layout has no node of that name, so test before use.
  engine::RetainPtr<CCScale9Sprite> m_background;
  engine::RetainPtr<CCLabelTTF> m_labelTitle;
  engine::RetainPtr<CCNode> m_afterNode;
  engine::RetainPtr<CCControlButton> m_afterButton;
  engine::RetainPtr<CCLabelBMFont> m_afterLabel;
  engine::RetainPtr<CCNode> m_beforeNode;
  engine::RetainPtr<CCControlButton> m_beforeButton;
  engine::RetainPtr<CCLabelBMFont> m_beforeLabel;
  CCBPartsStoryChronologicalPopupCellDelegate* m_delegate { nullptr };
  bool m_backgroundClosed { false };
  bool m_beforeClosed { false };
  bool m_afterClosed { false };
};

// Supplies the loader that createFromCCB hands to Util::loadCustomParts.
class CCBPartsStoryChronologicalPopupCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsStoryChronologicalPopupCellBuilderLoader,
                                                   CCBPartsStoryChronologicalPopupCell, CCNodeLoader> {};
