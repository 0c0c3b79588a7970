// @file A tappable card picture with the three evolution lights.
#include "Classes/ccb/parts/cell/kizuna/CCBPartsCellCard.h"

#include "Classes/ccb/parts/cell/kizuna/CCBPartsCellCardDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Cell {

namespace {

// Shows one card picture with at most one of three lights lit, and reports a tap to its delegate
// before removing itself from the screen. The layout reader binds the nodes and the button's
// handler by name, and the setters skip nodes that were not bound. setCardDetail feeds the
// picture, the lights and the scale from one call. Tapping is switched on through
// useCardPressButton, whose touch registration is tracked by a flag and ended by a tap or by
// leaving the stage.
const char* const kSource = "Classes/ccb/parts/cell/kizuna/CCBPartsCellCard";
// Indexed directly by runAnimation's argument, so the order is part of its contract.
const char* const kTimelines[] = { "idle", "stay", "updown" };
// Indexed by attribute - 1, for attributes 1 to 3.
const char kAttributeLetters[] = { 'b', 'r', 'g' };

// A name from outside stays below the download folder.
bool climbsOut(const std::string& path) {
  // A plain search for two dots, so a harmless name such as "a..b.png" is refused as well. A
  // leading slash is refused as an absolute path.
  return path.find("..") != std::string::npos || (!path.empty() && path[0] == '/');
}

}  // namespace

// The bound members release themselves; the touch registration ends on exit.
CCBPartsCellCard::~CCBPartsCellCard() = default;

CCBPartsCellCard* CCBPartsCellCard::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellCard>(parent, reader);
}

bool CCBPartsCellCard::init() { return CCLayer::init(); }

void CCBPartsCellCard::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader the manager stays null and runAnimation does nothing.
  if (reader) m_animationManager = reader->getAnimationManager();
}

SEL_MenuHandler CCBPartsCellCard::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCellCard::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedCardImage:")) return cccontrol_selector(&CCBPartsCellCard::pressedCardImage);
  return nullptr;
}

bool CCBPartsCellCard::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCardNode")) return bindMember(m_cardNode, node, kSource);
  if (isMemberName(name, "ccbCardSprite")) return bindMember(m_cardSprite, node, kSource);
  // The three lights are bound in count order: index 0 belongs to count 1, index 2 to count 3.
  if (isMemberName(name, "ccbEvolLight01Sprite")) return bindMember(m_lights[0], node, kSource);
  if (isMemberName(name, "ccbEvolLight02Sprite")) return bindMember(m_lights[1], node, kSource);
  if (isMemberName(name, "ccbEvolLight03Sprite")) return bindMember(m_lights[2], node, kSource);
  if (isMemberName(name, "imageButton")) return bindMember(m_imageButton, node, kSource);
  return false;
}

void CCBPartsCellCard::onEnter() {
  CCLayer::onEnter();
  // A lower number is served first, so the button gets a touch ahead of the cell's own
  // registration, which would otherwise swallow it.
  if (m_imageButton) m_imageButton->setTouchPriority(Util::getPopupForegroundToucnPriority() - 1);
}

void CCBPartsCellCard::onExit() {
  // Entering the stage again does not restore the registration; useCardPressButton(true) has to be
  // called again.
  unregisterTouch();
  CCLayer::onExit();
}

// A refused or over-long path skips only the picture: the lights and the scale are applied in
// every case. The length limit counts the folder and the name together, and an over-long path is
// dropped without a log line.
void CCBPartsCellCard::setCardDetail(const char* path, int limitBreakCount, int attribute, float scale) {
  const std::string name = path ? path : "";
  const std::string joined = Data::ResourceManager::sharedResourceManager()->getDefaultPath() + name;
  if (climbsOut(name)) {
    CCLogError("%s: card picture outside the download folder refused: %s", kSource, name.c_str());
  } else if (joined.size() <= kMaxPathLength) {
    setCardIcon(joined.c_str());
  }
  setLimitBreak(limitBreakCount, attribute);
  if (m_cardNode) m_cardNode->setScale(scale);
}

void CCBPartsCellCard::setCardDetail(CCDictionary* card, float scale) {
  if (!card) {
    CCLogError("setCardDetail:not cardDetail");
    return;
  }
  // An empty dictionary returns before the lights are touched, so they keep their last state. A
  // filled one that lacks "limitBreakCount" counts as 0 and hides them.
  if (card->count() == 0) {
    if (m_cardNode) m_cardNode->setScale(scale);
    return;
  }
  const CCString* path = card->valueForKey("imagePathCard");
  const CCString* limitBreak = card->valueForKey("limitBreakCount");
  const CCString* attribute = card->valueForKey("attribute");
  setCardDetail(path ? path->getCString() : "", limitBreak ? limitBreak->intValue() : 0,
                attribute ? attribute->intValue() : 0, scale);
}

void CCBPartsCellCard::setCardIcon(const char* path) {
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path ? path : "");
  if (!texture) {
    CCLogError("not card image = %s", path ? path : "");
    return;
  }
  // Recorded only after the load succeeded, so a failed load keeps the path of the last picture
  // that did load.
  m_cardImagePath = path;
  if (m_cardSprite) setWholeTexture(m_cardSprite.get(), texture);
}

// Count 2 with attribute 3 gives "ui_enhace_light_g_2.png". An attribute outside 1 to 3 falls back
// to the letter 'b'.
std::string CCBPartsCellCard::lightImage(int limitBreakCount, int attribute) {
  if (limitBreakCount < 1 || limitBreakCount > 3) return "";
  const char letter = attribute >= 1 && attribute <= 3 ? kAttributeLetters[attribute - 1] : kAttributeLetters[0];
  return std::string("ui_enhace_light_") + letter + "_" + std::to_string(limitBreakCount) + ".png";
}

void CCBPartsCellCard::setLimitBreak(int limitBreakCount, int attribute) {
  for (int i = 0; i < 3; ++i) {
    CCSprite* light = m_lights[i].get();
    if (!light) continue;
    // The lights do not add up: a count of 2 lights index 1 alone. A lit index implies a count of
    // 1 to 3, so lightImage never returns an empty name here.
    const bool lit = limitBreakCount == i + 1;
    light->setVisible(lit);
    if (lit) {
      setWholeTexture(light, Data::ResourceManager::sharedResourceManager()->getDBTexture(
                                 lightImage(limitBreakCount, attribute), false));
    }
  }
}

void CCBPartsCellCard::runAnimation(int index) {
  // The bounds match the length of kTimelines; a new timeline needs both changed.
  if (index < 0 || index > 2 || !m_animationManager) return;
  m_animationManager->runAnimationsForSequenceNamed(kTimelines[index]);
}

// Repeated calls with true register once, thanks to the flag. A call with false disables and hides
// the button but leaves the touch registration in place.
void CCBPartsCellCard::useCardPressButton(bool use) {
  if (use && m_imageButton) m_imageButton->setTouchPriority(Util::getPopupForegroundToucnPriority() - 1);
  if (use && !m_touchRegistered) {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(
        this, Util::getPopupForegroundToucnPriority(), true);
    m_touchRegistered = true;
  }
  if (m_imageButton) {
    m_imageButton->setEnabled(use);
    m_imageButton->setVisible(use);
  }
}

// Claims every touch offered; as the registration swallows, those touches go no further to targets
// behind the cell.
bool CCBPartsCellCard::ccTouchBegan(CCTouch* /*touch*/, CCEvent* /*event*/) { return true; }

void CCBPartsCellCard::pressedCardImage(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Without a delegate the tap is ignored and the cell stays on screen.
  if (!m_delegate) return;
  m_delegate->pressedCardImage();
  // The removal below leads to onExit, which calls this again; the cleared flag makes that second
  // call do nothing.
  unregisterTouch();
  // The button calling this is a child: both live on until the frame's pool drains.
  retain();
  autorelease();
  removeFromParentAndCleanup(true);
}

void CCBPartsCellCard::unregisterTouch() {
  if (!m_touchRegistered) return;
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  m_touchRegistered = false;
}

}  // namespace Cell
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
