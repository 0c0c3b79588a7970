// @file One owned interior piece in the sell list: its picture, selection number, placed and cannot-sell marks and grey cover.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/VothLongPress.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSellThumbDelegate.h"
#include "data/master/minivoth/MMinivothInterior.h"
#include "data/user/IUserMinivothInterior.h"
#include "engine/input/CCTouchDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"

// Read from "CCBPartsVothInteriorSellThumb"; its button calls "pressed:". While on screen it
// watches touches at priority 0 without swallowing them: a press held inside its 50 × 50 area
// becomes a long press (VothLongPress).
class CCBPartsVothInteriorSellThumb : public CCNode,
                                      public CCBSelectorResolver,
                                      public CCBMemberVariableAssigner,
                                      public CCTouchDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothInteriorSellThumb";
  static constexpr float kSize = 50.0f;
  static constexpr int kTouchPriority = 0;

  static CCBPartsVothInteriorSellThumb* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothInteriorSellThumb* createFromCCB();
  ~CCBPartsVothInteriorSellThumb() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  void onEnter() override;
  void onExit() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

  // Not owned.
  void setDelegate(CCBPartsVothInteriorSellThumbDelegate* delegate) { m_delegate = delegate; }
  // Shows the piece: its picture, the placed mark (a position in the room), the cannot-sell mark
  // (which hides the placed one) and the grey cover for either. A missing master row is logged.
  void setInteriorData(const IUserMinivothInterior& owned, int rowIndex);
  void setNumber(bool show, int number);
  void setSetting(bool placed);
  void setCannotSell(bool cannotSell);
  void setGlayColor(bool grey);
  void setTouchEnable(bool enable) { m_touchEnabled = enable; }
  void pressed(CCObject* sender, CCControlEvent event);

  int getRowIndex() const { return m_rowIndex; }
  int getSelectNumber() const { return m_selectNumber; }
  bool isPlaced() const { return m_owned.positionX != 0; }
  bool isCannotSell() const { return m_cannotSell; }
  const IUserMinivothInterior& getOwned() const { return m_owned; }
  const MMinivothInterior& getMaster() const { return m_master; }
  CCNode* getGrayNode() const { return m_grayNode.get(); }
  CCSprite* getSettingSprite() const { return m_settingSprite.get(); }
  CCSprite* getCannotSellSprite() const { return m_cannotSellSprite.get(); }
  CCSprite* getNumberSprite() const { return m_numberSprite.get(); }
  CCLabelTTF* getNumberLabel() const { return m_numberLabel.get(); }
  CCSprite* getThumbSprite() const { return m_thumbSprite.get(); }

 private:
  bool isInside(const CCPoint& worldPoint);
  void checkLongPress(float dt);

  int m_rowIndex { -1 };
  int m_selectNumber { 0 };
  IUserMinivothInterior m_owned {};
  MMinivothInterior m_master {};
  bool m_cannotSell { false };
  bool m_touchEnabled { true };
  VothLongPress m_press;
  CCBPartsVothInteriorSellThumbDelegate* m_delegate { nullptr };

  engine::RetainPtr<CCNode> m_grayNode;
  engine::RetainPtr<CCSprite> m_bgSprite;
  engine::RetainPtr<CCSprite> m_thumbSprite;
  engine::RetainPtr<CCSprite> m_numberSprite;
  engine::RetainPtr<CCSprite> m_settingSprite;
  engine::RetainPtr<CCSprite> m_cannotSellSprite;
  engine::RetainPtr<CCLabelTTF> m_numberLabel;
  engine::RetainPtr<CCControlButton> m_button;
};

class CCBPartsVothInteriorSellThumbBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorSellThumbBuilderLoader,
                                                   CCBPartsVothInteriorSellThumb, CCNodeLoader> {};
