// @file What the three dice items share.
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemBase.h"

#include "Classes/ccb/parts/common/CCBPartsGesture.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemBaseDelegate.h"
#include "Classes/ccb/parts/dice/dice/DiceItemRules.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

// Turns touches on one die into throws. The layout fills in the nodes and thresholds, and
// setDelegate then connects the gesture layer, which reports the start, movement and end of a
// touch. Movement may mark a throw as ready, and the release carries it out through diceClicked,
// the same path the button takes. Subclasses supply the kind, the held count and the cube; without
// a delegate no throw or popup is requested.
CCBPartsDiceItemBase::CCBPartsDiceItemBase() = default;
CCBPartsDiceItemBase::~CCBPartsDiceItemBase() = default;

void CCBPartsDiceItemBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (library) library->registerCCNodeLoader("CCBPartsGesture", CCBPartsGestureBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsDiceItemBase::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// Answers only for selectors aimed at this item; any other target or name gets null.
SEL_CCControlHandler CCBPartsDiceItemBase::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "diceClicked:")) return cccontrol_selector(&CCBPartsDiceItemBase::diceClickedByButton);
  return nullptr;
}

bool CCBPartsDiceItemBase::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  const char* from = source();
  if (isMemberName(name, "ccbNodeBG_")) return bindMember(m_nodeBG, node, from);
  if (isMemberName(name, "ccbSpriteDiceBG_")) return bindMember(m_diceBG, node, from);
  if (isMemberName(name, "ccbNodeDice_")) return bindMember(m_nodeDice, node, from);
  if (isMemberName(name, "ccbPartsGesture_")) return bindMember(m_gesture, node, from);
  if (isMemberName(name, "ccbSpriteDiceEnable_")) return bindMember(m_diceEnable, node, from);
  if (isMemberName(name, "ccbLabelBelongDice_")) return bindMember(m_belongLabel, node, from);
  if (isMemberName(name, "ccbNodeOver_")) return bindMember(m_nodeOver, node, from);
  if (isMemberName(name, "ccbSpriteDiceInduction_")) return bindMember(m_induction, node, from);
  if (isMemberName(name, "ccbNodeDiceNavi_")) return bindMember(m_diceNavi, node, from);
  return assignMember(name, node);
}

// A name that matches no threshold returns false, and a threshold the layout leaves out stays 0.
bool CCBPartsDiceItemBase::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !value) return false;
  float* slot = nullptr;
  if (isMemberName(name, "ccbPropThresholdMoveX_")) slot = &m_thresholdMoveX;
  if (isMemberName(name, "ccbPropThresholdMoveY_")) slot = &m_thresholdMoveY;
  if (isMemberName(name, "ccbPropThresholdThrow_")) slot = &m_thresholdThrow;
  if (!slot) return false;
  *slot = value->getFloatValue();
  return true;
}

void CCBPartsDiceItemBase::onExit() {
  // Disconnects only if the gesture layer still reports here, so a listener that has since taken
  // over keeps its touches. The base does not reconnect on entering; setDelegate does.
  if (m_gesture && m_gesture->getDelegate() == this) m_gesture->setDelegate(nullptr);
  CCNode::onExit();
}

void CCBPartsDiceItemBase::setDelegate(CCBPartsDiceItemBaseDelegate* delegate) {
  m_delegate = delegate;
  if (m_diceNavi) m_diceNavi->setVisible(false);
  if (m_induction) m_induction->setOpacity(0);
  m_throwReady = false;
  if (m_gesture) m_gesture->setDelegate(delegate ? this : nullptr);
}

void CCBPartsDiceItemBase::onScrollViewLock(bool lock, CCPoint point) {
  // Recorded before the early return, so a release that arrives while the item is hidden still
  // ends the touch for isListening.
  m_touching = lock;
  if (!m_delegate || !isVisible()) return;
  m_delegate->onDiceItemScrollScrollLock(lock, m_diceType);
  if (m_diceNavi) m_diceNavi->setVisible(lock);
  if (lock) {
    m_touchStart = point;
    return;
  }
  if (m_throwReady) {
    diceClicked();
    // Cleared once used, or the next plain tap would throw again on its release.
    m_throwReady = false;
  }
  if (m_induction) m_induction->setOpacity(0);
  onRelease();
}

bool CCBPartsDiceItemBase::prepareThrow(float dy, float* height) {
  const DiceItemRules::ThrowPreparation preparation = DiceItemRules::prepareThrow(dy, m_thresholdMoveY, m_thresholdThrow);
  if (!preparation.moved) return false;
  m_throwReady = preparation.ready;
  // A GLubyte holds 0 to 255, so the rules must keep guideOpacity within that range.
  if (m_induction) m_induction->setOpacity(static_cast<GLubyte>(preparation.guideOpacity));
  if (height) *height = preparation.height;
  return true;
}

void CCBPartsDiceItemBase::onGestureTouchMoved(CCPoint /*point*/) {}

void CCBPartsDiceItemBase::liftCube(const CCPoint& point, CCSprite* cube) {
  if (!isListening()) return;
  float height = 0;
  // The drag is measured from where the touch began: a start at y 100 and a move to 160 give 60.
  // prepareThrow runs first in the condition, so the throw becomes ready even without a cube to
  // lift.
  if (prepareThrow(point.y - m_touchStart.y, &height) && cube) cube->setPositionY(height);
}

// Checks the stock before choosing between a normal and an extra throw, so an extra throw needs a
// held die too. A fixed-value die with tag 12 and none held opens the shop; with one held it
// throws with value 12. The free kinds fall to the default and throw with value 1 whatever the
// count. The count is not lowered here.
void CCBPartsDiceItemBase::diceClicked() {
  if (!m_delegate) return;
  int value = 1;
  switch (m_diceType) {
    case kDiceTypeNormal:
      if (m_belongCount < 1) {
        m_delegate->showItemUsePopup(false);
        return;
      }
      break;
    case kDiceTypeSpecialEffect:
    case kDiceTypeFixedValue:
      if (m_belongCount < 1) {
        m_delegate->showShopPopup();
        return;
      }
      value = getTag();
      break;
    default:
      break;
  }
  if (m_extraDice) {
    m_delegate->throwExtraDice(m_diceType, value);
  } else {
    m_delegate->startDiceAnimation(m_diceType, value);
  }
}

void CCBPartsDiceItemBase::diceClickedByButton(CCObject* /*sender*/, CCControlEvent /*event*/) { diceClicked(); }

void CCBPartsDiceItemBase::restoreCube(CCSprite* cube, const CCPoint& rest) {
  if (cube) cube->setPosition(rest);
}

void CCBPartsDiceItemBase::showImage(CCSprite* sprite, const char* name) {
  if (sprite) Zorvik::CCB::Parts::showLookedUpImage(sprite, name);
}

void CCBPartsDiceItemBase::setBelongText(const char* text, bool waiting) {
  if (!m_belongLabel) return;
  m_belongLabel->setString(text);
  // Set on every call, so the label turns white again once the wait is over.
  m_belongLabel->setColor(waiting ? DiceItemRules::kWaitColor : ccWHITE);
}
