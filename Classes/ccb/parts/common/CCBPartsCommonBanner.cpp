// @file A banner of the master banner table.
#include "Classes/ccb/parts/common/CCBPartsCommonBanner.h"

#include "Classes/Work/BannerWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows one banner row as a picture and runs its action on request. setBanner copies the row, so
// the caller's may go away before bannerPressedAction uses it. setSize scales by the picture's
// current size, so it belongs after setBanner and has to be repeated when the picture changes.
const char* const kSource = "Classes/ccb/parts/common/CCBPartsCommonBanner";

}  // namespace

CCBPartsCommonBanner::~CCBPartsCommonBanner() = default;

CCBPartsCommonBanner* CCBPartsCommonBanner::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCommonBanner>(parent, reader);
}

CCBPartsCommonBanner* CCBPartsCommonBanner::createFromCCB() {
  return dynamic_cast<CCBPartsCommonBanner*>(
      Util::loadCustomParts("CCBPartsCommonBanner", CCBPartsCommonBannerBuilderLoader::loader()));
}

bool CCBPartsCommonBanner::init() { return CCNode::init(); }
void CCBPartsCommonBanner::onLoadCCB(CCNode*, CCBReader*) {}
SEL_MenuHandler CCBPartsCommonBanner::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsCommonBanner::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

bool CCBPartsCommonBanner::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBanner_")) return bindMember(m_sprite, node, kSource);
  if (isMemberName(name, "ccbLabelBanner_")) return bindMember(m_label, node, kSource);
  // An unknown name on this part is reported as handled.
  return true;
}

void CCBPartsCommonBanner::setBanner(const MBanner* banner) {
  // Kept apart from the row, because an empty MBanner alone would not tell that there is no
  // banner.
  m_hasBanner = banner != nullptr;
  m_banner = banner ? *banner : MBanner {};
  // Flag and row are already stored, so the action works even when the layout bound no sprite.
  if (!m_sprite) return;
  // Without a banner the && skips the image lookup and hides the sprite.
  m_sprite->setVisible(m_hasBanner && showLookedUpImage(m_sprite.get(), m_banner.bannerImagePath));
  if (m_label) m_label->setVisible(!m_hasBanner);
}

void CCBPartsCommonBanner::setSize(const CCSize& size) {
  setContentSize(size);
  if (!m_sprite) return;
  const CCSize& picture = m_sprite->getContentSize();
  // The check avoids a division by zero. Each axis is scaled on its own, so proportions may
  // change: a 600x100 picture set to 300x100 gets 0.5 across and 1 down.
  if (picture.width > 0) m_sprite->setScaleX(size.width / picture.width);
  if (picture.height > 0) m_sprite->setScaleY(size.height / picture.height);
}

void CCBPartsCommonBanner::bannerPressedAction() {
  if (m_hasBanner) Work::BannerWork::bannerPressedAction(m_banner, true);
}
