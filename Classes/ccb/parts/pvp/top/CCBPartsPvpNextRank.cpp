// @file The PvP top's panel of the next rank.
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpNextRank.h"

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsCommonBanner.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvp/top/PvpRankBonusText.h"
#include "Classes/ccb/parts/scroll/CCBScrollViewInterface.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/master/pvp/MPvpRank.h"
#include "data/work/CommonDataWork.h"
#include "data/work/PvPDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows what the rank after the player's current one brings, with an optional banner below it. The
// reader binds the nodes during loading, once onLoadCCB has registered the emblem's loader. On
// entering, the rank comes from the shared game data and the banner from the enabled banner list.
// Both halves have a fallback: a text in place of the bonuses when there is no higher rank, and a
// smaller panel when there is no banner.
const char* const kSource = "Classes/ccb/parts/pvp/top/CCBPartsPvpNextRank";
}  // namespace

CCBPartsPvpNextRank* CCBPartsPvpNextRank::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpNextRank>(parent, reader);
}

CCBPartsPvpNextRank* CCBPartsPvpNextRank::createFromCCB() {
  return dynamic_cast<CCBPartsPvpNextRank*>(Util::loadCustomParts(kLayout, CCBPartsPvpNextRankBuilderLoader::loader()));
}

void CCBPartsPvpNextRank::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // Has to happen before the reader reaches the nested emblem, which it can create as its own
  // class only through this loader.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(Zorvik::CCBPartsPvpTitleName::kLayout,
                                                         Zorvik::CCBPartsPvpTitleNameBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsPvpNextRank::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsPvpNextRank::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedBanner:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpNextRank::pressedBanner);
}

bool CCBPartsPvpNextRank::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBgCenter_")) return bindMember(m_centre, node, kSource);
  if (isMemberName(name, "ccbSpriteBgBottom_")) return bindMember(m_bottom, node, kSource);
  if (isMemberName(name, "ccbSpriteLine_")) return bindMember(m_line, node, kSource);
  if (isMemberName(name, "ccbLabelRankBounusNext_")) return bindMember(m_bonusLabel, node, kSource);
  if (isMemberName(name, "ccbPartsPvpTitleNameNext_")) return bindMember(m_emblem, node, kSource);
  if (isMemberName(name, "ccbNodeBanner_")) return bindMember(m_bannerNode, node, kSource);
  if (isMemberName(name, "ccbLabelBannerText_")) return bindMember(m_bannerText, node, kSource);
  return false;
}

void CCBPartsPvpNextRank::onEnter() {
  CCNode::onEnter();
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  // A player at rank 5 is shown rank 6; whether that rank exists is left to showRank to find out.
  showRank(record.topData.pvpUser.pvpRank + 1);
  showBanner();
}

void CCBPartsPvpNextRank::showRank(int rank) {
  MPvpRank row;
  // The master table decides whether there is a next rank, so no highest rank number is fixed here
  // and added rows are picked up without a code change.
  if (Data::PvPDataWork().getMPvpRank(&row, rank)) {
    PvpRankBonusText::show(m_bonusLabel.get(), static_cast<unsigned>(rank));
    if (m_emblem) m_emblem->setTitleId(rank, false);
    return;
  }
  if (m_bonusLabel) {
    m_bonusLabel->setString(PvpRankBonusText::kNoNextRank);
    m_bonusLabel->setPositionY(m_bonusLabel->getPositionY() + kNoNextRankRise);
  }
  // With no next rank there is no title to show, so the emblem is hidden and only the text
  // remains.
  if (m_emblem) m_emblem->setVisible(false);
}

void CCBPartsPvpNextRank::showBanner() {
  if (!m_bannerNode) return;
  CCBPartsCommonBanner* banner = CCBPartsCommonBanner::createFromCCB();
  if (!banner) return;
  const std::vector<MBanner> banners = Data::CommonDataWork::getMBannerEnableList(kBannerInstallationType);
  // Only the first enabled banner is used, and null stands for none. The pointer refers into the
  // local list, so the list has to stay alive through this call.
  banner->setBanner(banners.empty() ? nullptr : &banners.front());
  // The earlier banner is removed first, so entering again leaves one child under the tag and
  // getBanner finds the current one.
  m_bannerNode->removeChildByTag(kBannerTag, true);
  m_bannerNode->addChild(banner, 0, kBannerTag);
  if (banner->hasBanner()) {
    CCLabelTTF* own = banner->getBannerLabel();
    // The text moves to the panel's own label and the banner's label is hidden, so it does not
    // appear twice.
    if (m_bannerText && own) m_bannerText->setString(own->getString());
    if (own) own->setVisible(false);
    return;
  }
  if (m_bannerText) m_bannerText->setVisible(false);
  if (m_centre) m_centre->setScaleY(kNoBannerCentreScale);
  // The bottom piece moves by the same amount that the content height loses below, so the two must
  // use the same constant to keep the artwork in line with the reported size.
  if (m_bottom) m_bottom->setPositionY(m_bottom->getPositionY() + kNoBannerShrink);
  if (m_line) m_line->setVisible(false);
  const CCSize size = getContentSize();
  setContentSize(CCSize(size.width, size.height - kNoBannerShrink));
}

// Looks the banner up by tag instead of keeping a pointer, so a replaced banner cannot leave a
// stale one behind. Null when the holder node is unbound or has no such child.
CCBPartsCommonBanner* CCBPartsPvpNextRank::getBanner() const {
  return m_bannerNode ? dynamic_cast<CCBPartsCommonBanner*>(m_bannerNode->getChildByTag(kBannerTag)) : nullptr;
}

void CCBPartsPvpNextRank::pressedBanner(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // A touch that is dragging the page may end on the banner; returning here keeps a scroll from
  // opening it.
  if (CCBScrollViewInterface::isRunningPageDragged()) return;
  if (CCBPartsCommonBanner* banner = getBanner()) banner->bannerPressedAction();
}

CCBPartsPvpNextRank::~CCBPartsPvpNextRank() = default;
