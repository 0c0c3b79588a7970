// @file One row of the season reward catalogue.
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardCell.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardCrown.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonWinRewardConditionContainer.h"
#include "Classes/ccb/parts/pvpSeason/reward/PvpSeasonRewardRows.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/scene/CCDirector.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills one catalogue row, which is either a season rank row or a crown row depending on the crown
// flag. The calls build on each other: the flag must be set before setRankId, which stores the id
// and places the emblem or badge. setRewardList then reads both the flag and the id, and
// setPvpMaxRatingCount looks up the badge that setRankId added. Nodes bound from the layout are
// checked before use, so a layout lacking one leaves that piece out.
const char* const kSource = "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardCell";
}  // namespace

CCBPartsPvpSeasonRewardCell* CCBPartsPvpSeasonRewardCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonRewardCell>(parent, reader);
}

CCBPartsPvpSeasonRewardCell* CCBPartsPvpSeasonRewardCell::createFromCCB() {
  // The cast gives null when the loaded node is of another type, so callers test the result before
  // using it.
  return dynamic_cast<CCBPartsPvpSeasonRewardCell*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonRewardCellBuilderLoader::loader()));
}

void CCBPartsPvpSeasonRewardCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    // The name string is the key under which the layout's nested button finds its loader, so it
    // has to match the class name written in the layout.
    library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  }
}

bool CCBPartsPvpSeasonRewardCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are bound only for this row's own layout; false tells the reader that the variable was
  // not taken here.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeBg_")) return bindMember(m_bg, node, kSource);
  if (isMemberName(name, "ccbScaleSpriteBgCenter_")) return bindMember(m_bgCenter, node, kSource);
  if (isMemberName(name, "ccbSpriteBgTop_")) return bindMember(m_bgTop, node, kSource);
  if (isMemberName(name, "ccbScaleSpriteContentBg_")) return bindMember(m_contentBg, node, kSource);
  if (isMemberName(name, "ccbLabelContent_")) return bindMember(m_content, node, kSource);
  if (isMemberName(name, "ccbNodeItemList_")) return bindMember(m_itemList, node, kSource);
  if (isMemberName(name, "ccbNodeRank_")) return bindMember(m_rank, node, kSource);
  if (isMemberName(name, "ccbNodeBtn_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbLabelCondition_")) return bindMember(m_condition, node, kSource);
  return false;
}

SEL_CCControlHandler CCBPartsPvpSeasonRewardCell::onResolveCCBCCControlSelector(CCObject* target,
                                                                               const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "conditionBtnClicked:")) {
    return cccontrol_selector(&CCBPartsPvpSeasonRewardCell::conditionBtnClicked);
  }
  return nullptr;
}

void CCBPartsPvpSeasonRewardCell::setRankId(int rankId) {
  m_rankId = rankId;
  // Done ahead of the rank node check, so the button is right even when the layout has no rank
  // node.
  if (m_button) m_button->setVisible(!m_crown);
  if (!m_rank) return;
  // Drops the emblem or badge of an earlier call; without this a second call would stack a new one
  // over it and leave two children with the same tag.
  m_rank->removeAllChildren();
  if (m_crown) {
    CCBPartsPvpSeasonRewardCrown* crown = CCBPartsPvpSeasonRewardCrown::createFromCCB();
    if (!crown) return engine::errorLine("the crown badge could not be read");
    crown->setTag(kCrownTag);
    crown->setCrownCount(rankId);
    // The badge starts uncleared, because the player's best count arrives only later through
    // setPvpMaxRatingCount.
    crown->setIsClear(false);
    m_rank->addChild(crown);
    return;
  }
  Zorvik::CCBPartsPvpTitleName* emblem = Zorvik::CCBPartsPvpTitleName::createFromCCB();
  if (!emblem) return engine::errorLine("the rank emblem could not be read");
  emblem->setTag(kTitleNameTag);
  emblem->setTitleId(rankId, true);
  m_rank->addChild(emblem);
}

// Remembers the layout's own sizes and label placing once, before setRewardList changes them. A
// later call must not measure again, since it would take an already grown background or a centred
// label for the original.
void CCBPartsPvpSeasonRewardCell::keepLayoutSizes() {
  if (m_sizesKept) return;
  m_sizesKept = true;
  if (m_bgCenter) m_bgCenterSize = m_bgCenter->getPreferredSize();
  if (m_contentBg) m_contentBgSize = m_contentBg->getPreferredSize();
  if (!m_content) return;
  m_contentAnchor = m_content->getAnchorPoint();
  m_contentPosition = m_content->getPosition();
  m_contentAlignment = m_content->getHorizontalAlignment();
}

// Measures by putting a single character into the content label, reading the height and restoring
// the text that was there. Without the label it answers 0, so the backgrounds do not grow.
float CCBPartsPvpSeasonRewardCell::lineHeight() {
  if (!m_content) return 0;
  const std::string kept = m_content->getString();
  m_content->setString("・");
  const float height = m_content->getContentSize().height;
  m_content->setString(kept.c_str());
  return height;
}

void CCBPartsPvpSeasonRewardCell::setRewardList(const std::vector<Work::Reward>& rewards) {
  // Has to come first, as the branches below overwrite the very values it keeps.
  keepLayoutSizes();
  if (m_itemList) m_itemList->removeAllChildren();
  if (m_condition) m_condition->setVisible(!m_crown);
  if (m_condition && !m_crown) {
    // The text is looked up by the stored rank id, so setRankId must have run with this row's id.
    m_condition->setString(CCBPartsPvpSeasonWinRewardConditionContainer::conditionText(m_rankId).c_str());
  }
  if (rewards.empty()) {
    if (m_content) {
      m_content->setString(PvpSeasonRewardRows::kNoRewardText);
      m_content->setHorizontalAlignment(kCCTextAlignmentCenter);
      m_content->setAnchorPoint(ccp(0.5f, 0.5f));
      if (m_contentBg) {
        const CCPoint bgAt = m_contentBg->getPosition();
        m_content->setPosition(bgAt);
      }
    }
    // A row that showed several rewards before is still tall, so both backgrounds go back to the
    // kept sizes.
    if (m_bgCenter) m_bgCenter->setPreferredSize(m_bgCenterSize);
    if (m_contentBg) m_contentBg->setPreferredSize(m_contentBgSize);
    return;
  }
  if (m_content) {
    // A reused row that read "no reward" gets the layout's own placing back.
    m_content->setHorizontalAlignment(m_contentAlignment);
    m_content->setAnchorPoint(m_contentAnchor);
    m_content->setPosition(m_contentPosition);
  }
  std::vector<PvpSeasonRewardRows::Line> lines;
  for (size_t i = 0; i < rewards.size(); ++i) {
    const Work::Reward& reward = rewards[i];
    // The text line and the picture come from the same reward in the same pass, so lines and
    // pictures keep the same order.
    lines.push_back({ RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0).name, reward.count });
    addRewardPicture(reward, static_cast<int>(i));
  }
  // The layout already holds one line, so only the extra ones count: 3 rewards at a line height of
  // 20 add 40. The subtraction is unsigned and cannot wrap, because an empty list has returned
  // above.
  const float grow = static_cast<float>(rewards.size() - 1) * lineHeight();
  if (m_content) m_content->setString(PvpSeasonRewardRows::contentText(lines).c_str());
  // Grown from the kept size, not the current one, so that repeated calls do not add up.
  if (m_bgCenter) m_bgCenter->setPreferredSize(CCSize(m_bgCenterSize.width, m_bgCenterSize.height + grow));
  if (m_contentBg) m_contentBg->setPreferredSize(CCSize(m_contentBgSize.width, m_contentBgSize.height + grow));
}

// Adds one picture to the item list at a place worked out from its index. Cards get a thumbnail
// tile, other reward types a plain sprite. setRewardList empties the list beforehand, so indexes
// start again from 0.
void CCBPartsPvpSeasonRewardCell::addRewardPicture(const Work::Reward& reward, int index) {
  if (!m_itemList) return;
  if (reward.rewardType == RewardUtil::REWARD_TYPE_CARD) {
    auto* thumb = dynamic_cast<CCBPartsThumb*>(Util::loadCustomParts("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader()));
    if (!thumb) return engine::errorLine("the reward card tile could not be read");
    thumb->setCardId(static_cast<unsigned int>(reward.rewardId), 0, 0, 0);
    thumb->setScale(kThumbScale);
    // Tiles stand a fixed 65 apart whatever their scale: index 2 lies at x 130.
    thumb->setPositionX(kThumbStep * static_cast<float>(index));
    m_itemList->addChild(thumb);
    return;
  }
  CCSprite* picture = CCSprite::create();
  if (!picture) return;
  const RewardUtil::Reward shown = RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0);
  Zorvik::CCB::Parts::showLookedUpImage(picture, shown.thumbnailPath.c_str());
  // Read after the image is applied, since the step is the sprite's own width: a sprite 60 wide at
  // index 2 lies at x 120.
  picture->setPositionX(static_cast<float>(index) * picture->getContentSize().width);
  m_itemList->addChild(picture);
}

void CCBPartsPvpSeasonRewardCell::setPvpMaxRatingCount(int best) {
  if (!m_crown || !m_rank) return;
  // Found by tag, so this does nothing until setRankId has placed a badge.
  if (auto* crown = dynamic_cast<CCBPartsPvpSeasonRewardCrown*>(m_rank->getChildByTag(kCrownTag))) {
    crown->setIsClear(PvpSeasonRewardRows::isCrownCleared(best, m_rankId));
  }
}

void CCBPartsPvpSeasonRewardCell::conditionBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, nullptr);
  if (!popup) return;
  if (auto* body = CCBPartsPvpSeasonWinRewardConditionContainer::createFromCCB()) {
    body->setRankId(m_rankId);
    popup->setContainer(body);
  }
  // The popup hangs on the running scene and not on this row, so it neither scrolls with the table
  // nor goes away when the row is rebuilt.
  if (CCScene* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(popup);
}
