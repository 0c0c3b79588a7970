// @file A mini item's thumbnail: its picture, a parameter caption, a selection number, the in-deck mark, the grey cover and the add mark.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemThumbDelegate.h"
#include "Classes/ccb/parts/miniVoth/VothLongPress.h"
#include "data/master/minivoth/MMinivothItem.h"
#include "engine/input/CCTouchDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"

// Read from "CCBPartsVothItemThumb". While on screen it watches touches at priority 0 without
// swallowing them, so that a press held on the picture becomes a long tap (VothLongPress).
class CCBPartsVothItemThumb : public CCNode,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCTouchDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothItemThumb";
  static constexpr int kTouchPriority = 0;
  static constexpr int kViewTypeCount = 5;

  static CCBPartsVothItemThumb* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothItemThumb* createFromCCB();
  ~CCBPartsVothItemThumb() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

  // Not owned.
  void setDelegate(CCBPartsVothItemThumbDelegate* delegate) { m_delegate = delegate; }
  // A non-zero id shows "minivoth_thumb_item_<id>.jpg" and reads its master row; 0 changes
  // nothing but the id.
  void setVothItemId(int minivothItemId);
  // An owned item; an empty text is the integer form with 0, an unknown one changes nothing.
  void setVothItemId(const std::string& userMinivothItemId);
  void setVisibleItem(bool item, bool add);
  // 0 hides the number.
  void setSelectedNumber(int number);
  void setActive(bool active);
  void setLongTapEnable(bool enable) { m_longTapEnabled = enable; }
  void setDeckStatus(int status);
  // 0 hides the caption; 1 to 4 show total, love, trust or friendship.
  void setViewType(int viewType);
  void toggleViewType() { setViewType((m_viewType + 1) % kViewTypeCount); }
  void setThumbTouchPriority(int priority);
  void pressedVothItemThumb(CCObject* sender, CCControlEvent event);

  int getMinivothItemId() const { return m_minivothItemId; }
  const std::string& getUserMinivothItemId() const { return m_userMinivothItemId; }
  const MMinivothItem& getMMinivothItem() const { return m_item; }
  int getSelectedNumber() const { return m_selectedNumber; }
  bool isActive() const { return m_active; }
  int getDeckStatus() const { return m_deckStatus; }
  int getViewType() const { return m_viewType; }
  bool isLongPressScheduled() const { return m_scheduled; }
  CCSprite* getItemSprite() const { return m_itemSprite.get(); }
  CCSprite* getAddSprite() const { return m_addSprite.get(); }
  CCSprite* getNumberSprite() const { return m_numberSprite.get(); }
  CCLabelTTF* getNumberLabel() const { return m_numberLabel.get(); }
  CCNode* getGrayNode() const { return m_grayNode.get(); }
  CCNode* getParamNode() const { return m_paramNode.get(); }
  CCLabelTTF* getParamLabel() const { return m_paramLabel.get(); }
  CCSprite* getInDeckSprite() const { return m_inDeckSprite.get(); }
  CCControlButton* getButton() const { return m_button.get(); }

 private:
  bool isOnPicture(const CCPoint& worldPoint);
  void checkLongPress(float dt);

  MMinivothItem m_item {};
  int m_minivothItemId { 0 };
  std::string m_userMinivothItemId;
  int m_selectedNumber { 0 };
  bool m_active { true };
  bool m_longTapEnabled { true };
  int m_deckStatus { 0 };
  int m_viewType { 0 };
  bool m_scheduled { false };
  VothLongPress m_press;
  CCBPartsVothItemThumbDelegate* m_delegate { nullptr };

  engine::RetainPtr<CCSprite> m_itemSprite;
  engine::RetainPtr<CCSprite> m_addSprite;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCSprite> m_numberSprite;
  engine::RetainPtr<CCLabelTTF> m_numberLabel;
  engine::RetainPtr<CCNode> m_grayNode;
  engine::RetainPtr<CCNode> m_paramNode;
  engine::RetainPtr<CCLabelTTF> m_paramLabel;
  engine::RetainPtr<CCSprite> m_inDeckSprite;
};

class CCBPartsVothItemThumbBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothItemThumbBuilderLoader, CCBPartsVothItemThumb,
                                                   CCNodeLoader> {};
