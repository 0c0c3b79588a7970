// @file A card icon on a layer.
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnail.h"

#include <cmath>

#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbTouch.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDelegate.h"
#include "Classes/core/Util.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScrollView.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows one card picture as a tagged child of the plate sprite and reports taps and long presses
// on it to a delegate. setDetailCardData and setCardIcon replace that child, and setDark finds it
// again through getIcon. A touch that begins on the plate schedules updateTapHold, which counts
// towards the long press until the touch ends. The ids from getUserCardId and getCardId come from
// the dictionary given to setCardDictionary, not from the picture, so owners must set both.
const char* const kSource = "CCBPartsThumbnail";
const ccColor3B kNormal { 255, 255, 255 };
// Tinting multiplies the colour channels, so 128 of 255 shows the icon at about half brightness.
const ccColor3B kDark { 128, 128, 128 };
constexpr float kFullCardScale = 0.21f;
// Applied per axis after the full card has been created with kFullCardScale, which stretches it a
// little more in height than in width.
constexpr float kFullCardScaleX = 0.20482f;
constexpr float kFullCardScaleY = 0.23193f;
constexpr float kLargeIconScale = 1.3f;

}  // namespace

CCBPartsThumbnail* CCBPartsThumbnail::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsThumbnail>(parent, reader);
}

CCBPartsThumbnail::~CCBPartsThumbnail() { m_delegate = nullptr; }

CCBPartsThumbnail* CCBPartsThumbnail::createUtil(const Data::DetailCardData* card, const CCPoint& position,
                                                 int sizeMode, CCBPartsThumbnailDelegate* delegate) {
  return createUtilWithCcbiName(card, position, sizeMode, delegate, "CCBPartsThumbnail");
}

// layoutName picks the layout while the expected class stays the same; a part of another class
// makes the cast, and so the result, null. A null card gives an icon that can be filled later.
CCBPartsThumbnail* CCBPartsThumbnail::createUtilWithCcbiName(const Data::DetailCardData* card, const CCPoint& position,
                                                             int sizeMode, CCBPartsThumbnailDelegate* delegate,
                                                             const char* layoutName) {
  auto* icon = dynamic_cast<CCBPartsThumbnail*>(
      Util::loadCustomParts("CCBPartsThumbnail", layoutName, CCBPartsThumbnailBuilderLoader::loader()));
  if (!icon) return nullptr;
  icon->setPosition(position);
  icon->setDelegate(delegate);
  icon->setTouchEnable(true);
  icon->setDark(false);
  if (card) icon->setDetailCardData(card, sizeMode);
  return icon;
}

bool CCBPartsThumbnail::init() { return CCLayer::init(); }

void CCBPartsThumbnail::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsCardThumbnail",
                                                          CCBPartsCardThumbnailBuilderLoader::loader());
}

void CCBPartsThumbnail::onEnter() {
  CCLayer::onEnter();
  setTouchDispatcher(true, 0);
}

void CCBPartsThumbnail::onExit() {
  unscheduleAllSelectors();
  setTouchDispatcher(false, 0);
  CCLayer::onExit();
}

SEL_MenuHandler CCBPartsThumbnail::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsThumbnail::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

bool CCBPartsThumbnail::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbThumbnailSprite")) return bindMember(m_thumbnailSprite, node, kSource);
  if (isMemberName(name, "ccbPartsCardThumbnail_")) return bindMember(m_cardThumbnail, node, kSource);
  return false;
}

CCNode* CCBPartsThumbnail::getIcon() const {
  return m_thumbnailSprite ? m_thumbnailSprite->getChildByTag(kIconTag) : nullptr;
}

void CCBPartsThumbnail::placeIcon(CCNode* icon) {
  m_thumbnailSprite->addChild(icon, 0, kIconTag);
  m_hasIcon = true;
}

void CCBPartsThumbnail::setDetailCardData(const Data::DetailCardData* card, int sizeMode) {
  if (!m_thumbnailSprite) return;
  // The old icon goes first, since two children under kIconTag would make getIcon ambiguous.
  m_thumbnailSprite->removeChildByTag(kIconTag, true);
  m_hasIcon = false;
  // A null card therefore just empties the plate; m_card keeps the last card.
  if (!card) return;
  m_card = *card;
  if (fullCard) {
    CCBPartsCardFull* full = CCBPartsCardFull::createUtil(card, CCPointZero, kFullCardScale, true);
    if (!full) return;
    full->setAnchorPoint(CCPointZero);
    full->setScaleX(kFullCardScaleX);
    full->setScaleY(kFullCardScaleY);
    full->setPosition(CCPointZero);
    placeIcon(full);
    return;
  }
  auto* art = dynamic_cast<CCBPartsCardThumbnail*>(
      Util::loadCustomParts("CCBPartsCardThumbnail", CCBPartsCardThumbnailBuilderLoader::loader()));
  // Falls back to a bare part when the layout does not yield one of this class.
  if (!art) art = CCBPartsCardThumbnail::create();
  art->createCardWithCardIdToDetailCardData(card->mCardEvolution.cardId, card->mCardEvolution.limitBreakCount, 0, 0);
  const float width = art->getImageSize().width;
  // One factor for both axes keeps the proportions: an image 200 wide with a target width of 50
  // would get 0.25. The width test avoids dividing by zero. A sizeMode other than 0 is large here,
  // while setCardIcon enlarges only for 1.
  if (width > 0) art->setScale((sizeMode == 0 ? kSmallWidth : kLargeWidth) / width);
  const CCSize& plate = m_thumbnailSprite->getContentSize();
  art->setPosition(CCPoint(plate.width / 2, plate.height / 2));
  placeIcon(art);
}

void CCBPartsThumbnail::setCardIcon(const char* path, int sizeMode) {
  // A failed replacement leaves m_hasIcon at its previous value.
  if (replacePlatePicture(m_thumbnailSprite.get(), kIconTag, path, sizeMode == 1 ? kLargeIconScale : 1.0f)) {
    m_hasIcon = true;
  }
}

// Colours the child present at the time, so darkening has to be repeated after setDetailCardData
// builds a new one. Without an icon both casts give null and nothing happens.
void CCBPartsThumbnail::setDark(bool dark) {
  const ccColor3B& color = dark ? kDark : kNormal;
  CCNode* icon = getIcon();
  if (auto* art = dynamic_cast<CCBPartsCardThumbnail*>(icon)) return art->setColor(color);
  if (auto* sprite = dynamic_cast<CCSprite*>(icon)) sprite->setColor(color);
}

// Hides the plate rather than removing the child, so getIcon can still return it although
// m_hasIcon is false.
void CCBPartsThumbnail::clearCardImage() {
  if (m_thumbnailSprite) m_thumbnailSprite->setVisible(false);
  setDark(false);
  m_hasIcon = false;
}

// Fills the art part bound from the layout, which is separate from the icon placed on the plate,
// and does not change what getUserCardId returns.
void CCBPartsThumbnail::setUserCardId(const char* userCardId) {
  if (m_cardThumbnail) m_cardThumbnail->createCardWithUserCardIdToDetailCardData(userCardId);
}

void CCBPartsThumbnail::setCardDictionary(CCDictionary* card) { m_cardDictionary.reset(card); }

const char* CCBPartsThumbnail::getUserCardId() const {
  if (!m_cardDictionary) {
    CCLog("getUserCardId:not cardDetail");
    return nullptr;
  }
  const CCString* id = m_cardDictionary->valueForKey("userCardId");
  // The pointer belongs to the string in the dictionary, so copy the id before the dictionary is
  // replaced.
  return id ? id->getCString() : nullptr;
}

int CCBPartsThumbnail::getCardId() const {
  if (!m_cardDictionary) {
    CCLog("getCardId:not cardDetail");
    return 0;
  }
  const CCString* id = m_cardDictionary->valueForKey("cardId");
  return id ? id->intValue() : 0;
}

void CCBPartsThumbnail::setTouchDispatcher(bool on, int priority) {
  CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
  // Removing first leaves one registration however often this is called, at the latest priority.
  dispatcher->removeDelegate(this);
  if (on) dispatcher->addTargetedDelegate(this, priority, false);
}

bool CCBPartsThumbnail::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  if (!m_touchEnabled) return false;
  CCRect rect = ThumbTouch::plateRect(m_thumbnailSprite.get(), ThumbTouch::kCardTileMargin);
  if (m_scrollView) {
    const CCPoint offset = m_scrollView->getContentOffset();
    rect.origin.x += std::fabs(offset.x);
    rect.origin.y += std::fabs(offset.y);
  }
  const CCPoint point = ThumbTouch::designPoint(touch);
  if (!rect.containsPoint(point)) return false;
  m_touchStart = point;
  m_moved = false;
  schedule(schedule_selector(&CCBPartsThumbnail::updateTapHold));
  return true;
}

void CCBPartsThumbnail::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) {
  if (ThumbTouch::movedBeyond(m_touchStart, ThumbTouch::designPoint(touch))) m_moved = true;
}

void CCBPartsThumbnail::stopHold() {
  unschedule(schedule_selector(&CCBPartsThumbnail::updateTapHold));
  m_holdTime = 0;
}

void CCBPartsThumbnail::updateTapHold(float dt) {
  m_holdTime += dt;
  if (m_holdTime < ThumbTouch::kLongPressSeconds) return;
  // Stopped before the callback, so a press yields at most one long tap. If the finger has moved,
  // the hold ends without a callback.
  stopHold();
  if (m_delegate && !m_moved) m_delegate->longTapFromThumbnail(this);
}

void CCBPartsThumbnail::ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/) {
  // Ends the hold first, so no long tap can follow the release.
  stopHold();
  if (m_delegate && !m_moved) m_delegate->singleTapFromThumbnail(this);
}

// A cancelled touch ends the hold without telling the delegate.
void CCBPartsThumbnail::ccTouchCancelled(CCTouch* /*touch*/, CCEvent* /*event*/) { stopHold(); }
