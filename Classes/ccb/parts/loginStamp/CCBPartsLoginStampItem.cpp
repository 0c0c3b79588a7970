// @file One cell of a stamp sheet or calendar.
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStampItem.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills one cell with a reward picture or a card thumbnail, an optional frame and an optional
// stamp layout, and shows the state of the stamp by running a timeline. Reading the layout comes
// first, as it binds the nodes and supplies the animation manager; the setters skip work whose
// node is not bound. Timelines are chosen by type through playAnimation or by name through
// setTimeLine, and the end of one starts nothing further here.
constexpr const char* kSource = "jni/../../Classes/ccb/parts/loginStamp/CCBPartsLoginStampItem";
}

CCBPartsLoginStampItem* CCBPartsLoginStampItem::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsLoginStampItem>(parent, reader);
}

CCBPartsLoginStampItem* CCBPartsLoginStampItem::createFromCCB() {
  return dynamic_cast<CCBPartsLoginStampItem*>(Util::loadCustomParts(kLayout, CCBPartsLoginStampItemBuilderLoader::loader()));
}

const char* CCBPartsLoginStampItem::getAnimationName(int type) {
  switch (type) {
    case kStampingIdle: return "item_is_stamping_idle";
    case kStamped: return "item_is_stamped";
    case kStamping: return "item_is_stamping";
    default: return "item_is_unstamped";
  }
}

void CCBPartsLoginStampItem::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The thumbnail's loader has to be in the library before the reader reaches a node of that
  // class.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsCardThumbnail",
                                                         CCBPartsCardThumbnailBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsLoginStampItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbGetItem")) return bindMember(m_getItem, node, kSource);
  if (isMemberName(name, "ccbCardThumb")) return bindMember(m_cardThumb, node, kSource);
  if (isMemberName(name, "ccbStampAnimationNode_")) return bindMember(m_stampAnimationNode, node, kSource);
  if (isMemberName(name, "ccbStampAnimation_")) return bindMember(m_stampAnimation, node, kSource);
  if (isMemberName(name, "ccbNodeFrame_")) return bindMember(m_nodeFrame, node, kSource);
  return false;
}

// The picture fills the square of the sprite's width before the change; a picture that does not
// load leaves the sprite as it was.
void CCBPartsLoginStampItem::setItemImage(const Work::StampReward& reward) {
  const float width = m_getItem ? m_getItem->getContentSize().width : 0.0f;
  if (reward.kind == Work::StampReward::kKindCard) {
    if (!m_cardThumb) return;
    m_cardThumb->createCardWithCardIdToDetailCardData(reward.cardId, 0, 0, 0);
    m_cardThumb->setVisible(true);
    const float thumbWidth = m_cardThumb->getContentSize().width;
    // A thumbnail 120 wide in place of a sprite 60 wide is scaled to 0.5. If either width is zero
    // the scale stays as it was, which also avoids dividing by zero.
    if (thumbWidth > 0 && width > 0) m_cardThumb->setScale(width / thumbWidth);
    return;
  }
  // Runs before the checks below, so a cell that showed a card drops it even when the new picture
  // cannot be loaded.
  if (m_cardThumb) m_cardThumb->setVisible(false);
  if (!m_getItem || reward.imagePath.empty()) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(reward.imagePath, true);
  if (!texture) return;
  setWholeTexture(m_getItem.get(), texture);
  const CCSize size = texture->getContentSize();
  // Each axis gets its own factor, so a picture that is not square is stretched: width 100 and a
  // 200 by 50 texture give 0.5 and 2.
  if (size.width > 0) m_getItem->setScaleX(width / size.width);
  if (size.height > 0) m_getItem->setScaleY(width / size.height);
}

void CCBPartsLoginStampItem::setFrameSprite(const char* image) {
  if (!m_nodeFrame) return;
  // Clearing the holder first keeps repeated calls from stacking frames; an image that does not
  // load therefore leaves it empty.
  m_nodeFrame->removeAllChildrenWithCleanup(true);
  CCSprite* frame = spriteFromFile(image);
  if (!frame) return;
  const CCSize holder = m_nodeFrame->getContentSize();
  frame->setAnchorPoint(CCPoint(0.5f, 0.5f));
  frame->setPosition(CCPoint(holder.width / 2, holder.height / 2));
  const float height = frame->getContentSize().height;
  // Only the height decides the factor, which keeps the proportions: a holder 80 high and a frame
  // 160 high give 0.5 for both axes, whatever the widths are.
  if (height > 0) frame->setScale(holder.height / height);
  m_nodeFrame->addChild(frame);
}

void CCBPartsLoginStampItem::setStampImage(const char* layoutName) {
  if (!layoutName || !*layoutName) return;
  CCNode* stamp = Util::loadParts(layoutName);
  // The default stamp is hidden only after the new layout has loaded, so a name that cannot be
  // loaded leaves the default visible.
  if (!stamp) return;
  if (m_stampAnimation) m_stampAnimation->setVisible(false);
  if (m_stampAnimationNode) m_stampAnimationNode->addChild(stamp);
}

void CCBPartsLoginStampItem::playAnimation(int type) { setTimeLine(getAnimationName(type)); }

void CCBPartsLoginStampItem::setTimeLine(const char* name) {
  if (m_animationManager && name) m_animationManager->runAnimationsForSequenceNamed(name);
}
