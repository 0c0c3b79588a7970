// @file The general card tile.
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbTouch.h"
#include "Classes/core/GameDataManager.h"
#include "data/user/IUserCard.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

// Connects the card tile to its data and its owner: card values go to the bound thumbnail part and
// the stored texts of the base, and touches come out as tap or long-press callbacks. ccTouchBegan
// starts the per-frame longClickListener through acceptTouch, and the 0.7-second mark or the end
// of the touch stops it again. m_longPressFired carries the outcome over to ccTouchEnded, so a
// release after a long press is not reported as a tap too.
CCBPartsThumb* CCBPartsThumb::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsThumb>(parent, reader);
}

CCBPartsThumb::~CCBPartsThumb() { m_delegate = nullptr; }

void CCBPartsThumb::setCardId(unsigned int cardId, int limitBreakCount, int spare, int maxBelovedPoint) {
  m_cardId = cardId;
  if (m_cardThumbnail) {
    m_cardThumbnail->createCardWithCardIdToDetailCardData(static_cast<int>(cardId), limitBreakCount, spare,
                                                          maxBelovedPoint);
  }
}

void CCBPartsThumb::createCharacterImageTexture(const char* path) {
  // Id 0 also turns off the status line and the long press, since both test m_cardId.
  m_cardId = 0;
  if (m_cardThumbnail) m_cardThumbnail->setCharacterImageTexture(path);
}

void CCBPartsThumb::removeCard() {
  if (m_cardThumbnail) m_cardThumbnail->removeCard();
}

// The texts are only stored here; the label changes at the next setStatusType. m_cardId comes from
// the lookup inside setUserCardId, not from card.cardId.
void CCBPartsThumb::setIUserCard(const IUserCard& card, int cost) {
  setUserCardId(card.userCardId);
  setLevel(static_cast<unsigned int>(card.level));
  setSkillLevel(static_cast<unsigned int>(card.skillLevel));
  storeCardTexts(card);
  setCostValue(cost);
  setCardBeloved(static_cast<unsigned int>(card.cardBelovedPoint));
}

void CCBPartsThumb::setBelovedPoint(int breakCount) {
  if (m_cardThumbnail) m_cardThumbnail->setBelovedPoint(breakCount);
}

void CCBPartsThumb::setNumberLabelVisible(bool visible) {
  if (m_labelSelectedNumber) m_labelSelectedNumber->setVisible(visible);
}

void CCBPartsThumb::setDisplayType(int displayType) {
  m_displayType = displayType;
  CCBPartsThumbBase::setDisplayType(displayType);
}

void CCBPartsThumb::setTouchPriority(int priority) {
  CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
  // Removing first avoids a second registration beside the one made by onEnter, which uses
  // priority 0 again whenever the tile enters.
  dispatcher->removeDelegate(this);
  dispatcher->addTargetedDelegate(this, priority, false);
}

CCSize CCBPartsThumb::getThumbnailSize() const {
  if (!m_cardThumbnail) return CCSizeZero;
  const CCSize size = m_cardThumbnail->getImageSize();
  return CCSize(size.width * m_cardThumbnail->getScaleX(), size.height * m_cardThumbnail->getScaleY());
}

bool CCBPartsThumb::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  if (!acceptTouch(touch)) return false;
  m_longPressFired = false;
  return true;
}

void CCBPartsThumb::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) { trackMove(touch); }

void CCBPartsThumb::ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/) {
  stopLongPress();
  if (m_delegate && !m_moved && !m_longPressFired) m_delegate->singleTapFromThumb(this);
  m_longPressFired = false;
}

void CCBPartsThumb::ccTouchCancelled(CCTouch* /*touch*/, CCEvent* /*event*/) { stopLongPress(); }

void CCBPartsThumb::longClickListener(float dt) {
  // Returning before m_holdTime grows means that frames spent hidden or disabled do not count
  // towards the long press.
  if (m_cardId == 0 || !isVisible() || !m_touchEnabled) return;
  m_holdTime += dt;
  if (m_holdTime < ThumbTouch::kLongPressSeconds) return;
  if (m_delegate) m_delegate->longTapFromThumb(this);
  m_longPressFired = true;
  stopLongPress();
  SceneManager* scenes = SceneManager::getInstance();
  // openDetail is read after the callback, so a delegate can still clear it there. A scene change
  // already pending or a finger that has moved also keeps the detail screen closed.
  if (!scenes || scenes->getNextSceneId() != SceneConst::kSceneIdNone || m_moved || !openDetail) return;
  Data::GameDataManager::sharedManager()->setCardDetailData(m_userCardId, m_cardId);
  scenes->changeScene(kCardDetailSceneId, true);
}
