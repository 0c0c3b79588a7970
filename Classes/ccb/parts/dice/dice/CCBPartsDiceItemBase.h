// @file What the three dice items share: the gesture layer's lock and release, the upward swipe
// that readies a throw, and the click that throws or asks for more dice.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsGestureDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsDiceItemBaseDelegate;
class CCBPartsGesture;
class CCLabelTTF;
class CCSprite;

class CCBPartsDiceItemBase : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBPartsGestureDelegate {
 public:
  enum eDiceType {
    kDiceTypeNone = 0,
    kDiceTypeNormal = 1,
    kDiceTypeSpecialEffect = 2,
    kDiceTypeFixedValue = 3,
    kDiceTypeFree = 4,
    kDiceTypeNormalFree = 5,
  };
  // The master row's `diceType`.
  enum eSpecialDiceType { kSpecialDiceFixedValue = 1, kSpecialDiceEffect = 2 };

  CCBPartsDiceItemBase();
  ~CCBPartsDiceItemBase() override;
  bool init() override { return CCNode::init(); }
  // Registers the gesture layer's loader.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;
  void onExit() override;

  // Hides the navigation, clears a ready throw and points the gesture layer at this item (or
  // away from it for a null delegate).
  void setDelegate(CCBPartsDiceItemBaseDelegate* delegate);
  void setExtraDice(bool extra) { m_extraDice = extra; }

  void onScrollViewLock(bool lock, CCPoint point) override;
  // The normal and free items' upward swipe.
  void onGestureTouchMoved(CCPoint point) override;
  // Throws (or asks for dice) when a delegate listens.
  void diceClicked();

  eDiceType getDiceType() const { return m_diceType; }
  int getBelongCount() const { return m_belongCount; }
  bool isEnable() const { return m_enable; }
  bool isTouching() const { return m_touching; }
  bool isThrowReady() const { return m_throwReady; }
  bool isExtraDice() const { return m_extraDice; }
  float getThresholdMoveX() const { return m_thresholdMoveX; }
  float getThresholdMoveY() const { return m_thresholdMoveY; }
  float getThresholdThrow() const { return m_thresholdThrow; }
  CCBPartsGesture* getGesture() const { return m_gesture.get(); }
  CCSprite* getSpriteDiceBG() const { return m_diceBG.get(); }
  CCSprite* getSpriteDiceEnable() const { return m_diceEnable.get(); }
  CCLabelTTF* getLabelBelongDice() const { return m_belongLabel.get(); }
  CCSprite* getSpriteDiceInduction() const { return m_induction.get(); }
  CCNode* getNodeDiceNavi() const { return m_diceNavi.get(); }
  CCNode* getNodeDice() const { return m_nodeDice.get(); }

 protected:
  // Where a layout member of a subclass is taken; the base's own names come first.
  virtual bool assignMember(const char* /*name*/, CCNode* /*node*/) { return false; }
  // After the base's handling of a release.
  virtual void onRelease() {}
  // The swipe's preparation: true when the drag went above the vertical threshold; `height`
  // is where the die goes.
  bool prepareThrow(float dy, float* height);
  // The upward swipe of the normal and free items: readies the throw and lifts the cube.
  void liftCube(const CCPoint& point, CCSprite* cube);
  // Puts the cube sprite back where the layout had it.
  static void restoreCube(CCSprite* cube, const CCPoint& rest);
  // The image from the resource database textures onto the sprite.
  static void showImage(CCSprite* sprite, const char* name);
  void setBelongText(const char* text, bool waiting);

  void setDiceType(eDiceType kind) { m_diceType = kind; }
  void setBelongCount(int count) { m_belongCount = count; }
  void setEnable(bool enable) { m_enable = enable; }
  CCBPartsDiceItemBaseDelegate* getDelegate() const { return m_delegate; }
  const CCPoint& getTouchStart() const { return m_touchStart; }
  bool isListening() const { return m_delegate && isVisible() && m_touching; }
  virtual const char* source() const = 0;

 private:
  void diceClickedByButton(CCObject* sender, CCControlEvent event);

  engine::RetainPtr<CCNode> m_nodeBG;
  engine::RetainPtr<CCSprite> m_diceBG;
  engine::RetainPtr<CCNode> m_nodeDice;
  engine::RetainPtr<CCBPartsGesture> m_gesture;
  engine::RetainPtr<CCSprite> m_diceEnable;
  engine::RetainPtr<CCLabelTTF> m_belongLabel;
  engine::RetainPtr<CCNode> m_nodeOver;
  engine::RetainPtr<CCSprite> m_induction;
  engine::RetainPtr<CCNode> m_diceNavi;
  float m_thresholdMoveX { 0 };
  float m_thresholdMoveY { 0 };
  float m_thresholdThrow { 0 };
  CCBPartsDiceItemBaseDelegate* m_delegate { nullptr };
  CCPoint m_touchStart;
  bool m_touching { false };
  bool m_throwReady { false };
  bool m_extraDice { false };
  eDiceType m_diceType { kDiceTypeNone };
  int m_belongCount { 0 };
  bool m_enable { true };
};
