// @file One communication to choose for a mini character: its icon, time badge, the friendship and red-point gains and the limited-time background.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectComCellDelegate.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlTypes.h"

// Read from "CCBPartsVothSelectComCell". Whether a tap counts (dragging, the list's timeline) is the
// list's decision; the cell reports every tap.
class CCBPartsVothSelectComCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothSelectComCell";

  static CCBPartsVothSelectComCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothSelectComCell* createFromCCB();
  ~CCBPartsVothSelectComCell() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not owned.
  void setDelegate(CCBPartsVothSelectComCellDelegate* delegate) { m_delegate = delegate; }
  // The row's interval in minutes numbers its time badge; exp is the friendship gain, the board
  // point the red-point gain; a special row is a limited-time one.
  void setCommunication(const Data::TVothCommunication& row);
  void pressedButton(CCObject* sender, CCControlEvent event);

  int getCommunicationId() const { return m_communicationId; }
  CCSprite* getIconSprite() const { return m_iconSprite.get(); }
  CCSprite* getWaitTimeSprite() const { return m_waitTimeSprite.get(); }
  CCLabelTTF* getFriendPointLabel() const { return m_friendPointLabel.get(); }
  CCLabelTTF* getRedPointLabel() const { return m_redPointLabel.get(); }
  CCSprite* getBackground() const { return m_background.get(); }

 private:
  int m_communicationId { 0 };
  CCBPartsVothSelectComCellDelegate* m_delegate { nullptr };

  engine::RetainPtr<CCSprite> m_iconSprite;
  engine::RetainPtr<CCSprite> m_waitTimeSprite;
  engine::RetainPtr<CCLabelTTF> m_friendPointLabel;
  engine::RetainPtr<CCLabelTTF> m_redPointLabel;
  engine::RetainPtr<CCSprite> m_background;
};

class CCBPartsVothSelectComCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothSelectComCellBuilderLoader, CCBPartsVothSelectComCell,
                                                   CCNodeLoader> {};
