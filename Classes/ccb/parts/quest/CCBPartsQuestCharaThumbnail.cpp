// @file The leader card's round thumbnail of the quest fights.
#include "Classes/ccb/parts/quest/CCBPartsQuestCharaThumbnail.h"

#include "Classes/ccb/parts/common/CCBPartsKizunaFrameanime.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "Classes/customView/CCMaskSprite.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/CardDataWork.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows a card's icon cut to a mask inside a frame picked by the card's attribute, with an
// animated frame added on demand. A card id is resolved to its details, whose icon path is stored;
// setMask then builds the masked sprite from that path. The stored path is what lets the sprite be
// rebuilt later without the card, when the foreground notification arrives. The nodes come from
// the layout through onAssignCCBMemberVariable, and the methods that use them skip the step whose
// node is not bound.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestCharaThumbnail";
const ccColor3B kGray { 125, 125, 125 };
const ccColor3B kWhite { 255, 255, 255 };

}  // namespace

// Defaulted here because the includes above give the full types that the header only
// forward-declares.
CCBPartsQuestCharaThumbnail::~CCBPartsQuestCharaThumbnail() = default;

CCBPartsQuestCharaThumbnail* CCBPartsQuestCharaThumbnail::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsQuestCharaThumbnail>(parent, reader);
}

CCBPartsQuestCharaThumbnail* CCBPartsQuestCharaThumbnail::createFromCCB() {
  return dynamic_cast<CCBPartsQuestCharaThumbnail*>(
      Util::loadCustomParts("CCBPartsQuestCharaThumbnail", CCBPartsQuestCharaThumbnailBuilderLoader::loader()));
}

bool CCBPartsQuestCharaThumbnail::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeMask")) return bindMember(m_nodeMask, node, kSource);
  if (isMemberName(name, "ccbNodeImage")) return bindMember(m_nodeImage, node, kSource);
  if (isMemberName(name, "ccbNodeKizuna")) return bindMember(m_nodeKizuna, node, kSource);
  if (isMemberName(name, "ccbFrameImage")) return bindMember(m_frameImage, node, kSource);
  return false;
}

void CCBPartsQuestCharaThumbnail::onEnter() {
  CCNode::onEnter();
  // Paired with onExit: the observer exists only while the node is on the scene, so a thumbnail
  // off the scene is not rebuilt.
  CCNotificationCenter::sharedNotificationCenter()->addObserver(
      this, callfuncO_selector(&CCBPartsQuestCharaThumbnail::resetMask), kForegroundNotification, nullptr);
}

void CCBPartsQuestCharaThumbnail::onExit() {
  CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
  CCNode::onExit();
}

const char* CCBPartsQuestCharaThumbnail::frameImage(int attribute) {
  switch (attribute) {
    case 1: return "ui_common_chara_flame_rose.png";
    case 2: return "ui_common_chara_flame_lily.png";
    case 3: return "ui_common_chara_flame_sun.png";
    default: return nullptr;
  }
}

void CCBPartsQuestCharaThumbnail::createCardWithUserCardIdToDetailCardData(const char* userCardId) {
  Data::DetailCardData detail;
  // With a null id or a failed lookup the thumbnail keeps its present picture and frame.
  if (!userCardId || !Data::CardDataWork().getCardDataOfDetailFromUserCardId(userCardId, &detail)) return;
  createCardWithDetailCardData(&detail);
}

void CCBPartsQuestCharaThumbnail::createCardWithDetailCardData(const Data::DetailCardData* detail) {
  if (!detail) return;
  m_imagePath = detail->mCardEvolution.iconImagePath;
  setMask();
  // Scales the mask to the frame: a frame 130 wide gives 130 / 65 = 2. The width is read before
  // the next line can exchange the frame's picture.
  if (m_nodeMask && m_frameImage) m_nodeMask->setScale(m_frameImage->getContentSize().width / kMaskWidth);
  if (const char* frame = frameImage(detail->mCard.attribute)) showLookedUpImage(m_frameImage.get(), frame);
}

void CCBPartsQuestCharaThumbnail::setMask() {
  if (!m_nodeMask) return;
  // The old sprite is taken off the node before the reference is dropped; otherwise each rebuild
  // would stack another picture on the mask node.
  if (m_maskSprite) m_nodeMask->removeChild(m_maskSprite.get(), true);
  m_maskSprite.reset();
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(m_imagePath, true);
  CCMaskSprite* sprite = CCMaskSprite::createWithImage(texture, kMaskImage, false, nullptr);
  // The old sprite is already gone here, so a failed creation leaves the node without a masked
  // picture and m_maskSprite null.
  if (!sprite) return;
  sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
  m_nodeMask->addChild(sprite);
  m_maskSprite.reset(sprite);
}

// Goes through the virtual setMask, so a subclass's override also serves the foreground rebuild.
void CCBPartsQuestCharaThumbnail::resetMask(CCObject* /*sender*/) { setMask(); }

void CCBPartsQuestCharaThumbnail::setGrayOut(bool gray) {
  // Only the frame image is tinted; at 125 of 255 each channel keeps about 49% of its brightness.
  if (m_frameImage) m_frameImage->setColor(gray ? kGray : kWhite);
}

void CCBPartsQuestCharaThumbnail::setKizunaBurst(bool on) {
  m_kizunaBurst = on;
  if (!on) {
    if (m_kizunaFrame) m_kizunaFrame->setVisible(false);
    return;
  }
  if (m_kizunaFrame) {
    m_kizunaFrame->setVisible(true);
    return;
  }
  // The animated frame is built on the first switch-on and afterwards only shown or hidden. If
  // building fails, m_kizunaFrame stays null and the next call with true tries again.
  if (!m_nodeKizuna) return;
  CCBPartsKizunaFrameanime* frame = CCBPartsKizunaFrameanime::createFromCCB();
  if (!frame) return;
  m_nodeKizuna->addChild(frame);
  m_nodeKizuna->setAnchorPoint(CCPoint(0.5f, 0.5f));
  // The size is taken once, at creation; showing the frame again does not measure it anew.
  if (m_frameImage) frame->setSize(m_frameImage->getContentSize());
  m_kizunaFrame.reset(frame);
}
