// @file A mini character inside a round mask: the live figure or its thumbnail, or the vacancy image.
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaCircleIcon.h"

#include "Classes/Work/VothCharacterWork.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCLog.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCClippingNode.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills the holder node of a layout with a clipped picture of one mini character, either its
// thumbnail or the live figure, or with the vacancy image for an id below 1. Each createIcon call
// empties the holder and builds a new mask, clipping node and content under it. m_chara points to
// the live figure and is null in the other cases.
const char* const kSource = "CCBPartsVothCharaCircleIcon";
// The clipping node uses the mask's alpha, and pixels above this small value count as inside. At
// the engine's default of 1 the alpha test is off and the mask's full rectangle would show.
constexpr float kAlphaThreshold = 0.01f;

CCSprite* imageSprite(const std::string& name) {
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  // A missing texture gives an empty sprite, so the callers can scale and add the result without a
  // null check.
  return texture ? CCSprite::createWithTexture(texture) : CCSprite::create();
}

}  // namespace

CCBPartsVothCharaCircleIcon* CCBPartsVothCharaCircleIcon::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothCharaCircleIcon>(parent, reader);
}

CCBPartsVothCharaCircleIcon* CCBPartsVothCharaCircleIcon::createFromCCB() {
  return dynamic_cast<CCBPartsVothCharaCircleIcon*>(
      Util::loadCustomParts(kLayout, CCBPartsVothCharaCircleIconBuilderLoader::loader()));
}

bool CCBPartsVothCharaCircleIcon::init() { return CCNode::init(); }

void CCBPartsVothCharaCircleIcon::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsVothCharaCircleIcon::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                           const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothCharaCircleIcon::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                               const char* /*name*/) {
  return nullptr;
}

bool CCBPartsVothCharaCircleIcon::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Without ccbNodeMaskChara_ in the layout m_holder stays null, and both icon methods return
  // without drawing.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeMaskChara_")) return bindMember(m_holder, node, kSource);
  return false;
}

void CCBPartsVothCharaCircleIcon::setNonDataIcon() {
  if (!m_holder) return;
  m_holder->removeAllChildren();
  // The figure hangs under the holder, so the pointer is cleared together with the children and
  // can't outlive them.
  m_chara = nullptr;
  m_holder->addChild(imageSprite(kVacancyImage));
}

CCNode* CCBPartsVothCharaCircleIcon::makeMask(float scale) const {
  CCSprite* mask = imageSprite(kMaskImage);
  mask->setScale(scale);
  return mask;
}

void CCBPartsVothCharaCircleIcon::createIcon(eType type, int minivothCharacterId, bool faceRight) {
  if (!m_holder) return;
  if (minivothCharacterId < 1) {
    setNonDataIcon();
    return;
  }
  m_holder->removeAllChildren();
  m_chara = nullptr;
  const float maskScale = type == kTypeThumbnail ? kThumbnailMaskScale : kCharaMaskScale;
  CCNode* mask = makeMask(maskScale);
  CCClippingNode* clip = CCClippingNode::create(mask);
  clip->setAlphaThreshold(kAlphaThreshold);
  clip->setInverted(false);
  // The thumbnail is a still image, so faceRight has no effect here and m_chara stays null.
  if (type == kTypeThumbnail) {
    CCSprite* thumbnail = imageSprite(MiniVothUtil::getMinivothCharacterThumbNoBg(minivothCharacterId));
    thumbnail->setScale(kThumbnailScale);
    clip->addChild(thumbnail);
    m_holder->addChild(clip);
    return;
  }
  CCBPartsVothChara* chara = CCBPartsVothChara::createFromCCB();
  if (!chara) {
    CCLog("%s: cannot read the layout %s", kSource, CCBPartsVothChara::kLayout);
    // The clipping node is added even without a figure, which leaves the icon empty and m_chara
    // null.
    m_holder->addChild(clip);
    return;
  }
  chara->setCharacter(minivothCharacterId, CCBPartsVothChara::kIdleGimmickId, false);
  chara->setGimmickIdForAnimVector(CCBPartsVothChara::kIdleGimmickId, faceRight
                                                                          ? Work::VothCharacterWork::kVectorFR
                                                                          : Work::VothCharacterWork::kVectorFL);
  chara->setScale(kCharaScale);
  const float maskHeight = mask->getContentSize().height;
  // Moves the figure so that its face sits at half the mask's height. The face point is unscaled
  // and must be multiplied by the figure's scale. With a height of 100, a face at y 60 and a scale
  // of 0.5, y becomes 50 - 30 = 20, and the face lands at 20 + 30 = 50.
  chara->setPosition(CCPoint(kCharaX, maskHeight * 0.5f - chara->getFacePosition().y * kCharaScale));
  clip->addChild(chara);
  m_holder->addChild(clip);
  m_chara = chara;
}
