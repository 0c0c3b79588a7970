// @file One chest of the treasure chance.
#include "Classes/ccb/parts/wish/CCBPartsWishTreasure.h"

#include <string>

#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/parts/wish/WishTreasureTexts.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Runs a chest through its timelines, reports their ends and the player's tap to the delegate, and
// shows the reward in place of a thumbnail. The chest does not choose its next step: the delegate
// hears which animation ended or which chest was pressed and calls back in. m_playing links a
// started timeline to its end, and the open button is shut on a tap and again when a reward is
// set.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishTreasure";
// Indexed by the animation kind, so the order must follow the enum in the header.
constexpr const char* kTimelines[] = { "Default Timeline", "in", "out", "open", "loop" };
// Upper bound for that index; it must grow with the table.
constexpr int kTimelineCount = 5;
}  // namespace

CCBPartsWishTreasure* CCBPartsWishTreasure::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishTreasure>(parent, reader);
}

CCBPartsWishTreasure::~CCBPartsWishTreasure() {
  // Clears the delegate only while it is still this chest, so one set later by another object
  // stays.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsWishTreasure::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_CCControlHandler CCBPartsWishTreasure::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedTreasure:")) return nullptr;
  return cccontrol_selector(&CCBPartsWishTreasure::pressedTreasure);
}

bool CCBPartsWishTreasure::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeThumb_")) return bindMember(m_thumbNode, node, kSource);
  if (isMemberName(name, "ccbBtnOpen_")) return bindMember(m_openButton, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_countLabel, node, kSource);
  return false;
}

void CCBPartsWishTreasure::playAnimation(eWishTreasurerAnimType kind) {
  // Keeps the table index in range; a kind outside it changes no state.
  if (kind < kDefault || kind >= kTimelineCount) return;
  // Set before the timeline starts, so an end reported at once already finds the right kind.
  m_playing = kind;
  if (kind == kOpen || kind == kLoop) m_opened = true;
  WishPartsSupport::runTimeline(m_animationManager, kTimelines[kind]);
}

void CCBPartsWishTreasure::completedAnimationSequenceNamed(const char* /*name*/) {
  // Copied and cleared before the call, because the delegate may start the next animation inside
  // it. If the end of kOpen starts kLoop, clearing afterwards would wipe kLoop and its end would
  // go unreported.
  const eWishTreasurerAnimType ended = m_playing;
  m_playing = kNone;
  if (m_delegate && ended != kNone) m_delegate->wishTreasureAnimationEnded(ended);
}

void CCBPartsWishTreasure::setBtnEnabled(bool enabled) {
  if (m_openButton) m_openButton->setEnabled(enabled);
}

// A chest without a bound button counts as disabled.
bool CCBPartsWishTreasure::isEnabled() const { return m_openButton && m_openButton->isEnabled(); }

void CCBPartsWishTreasure::setReward(const Work::Reward& reward) {
  setBtnEnabled(false);
  m_reward = reward;
  // Removes the earlier picture, so setting a reward twice does not stack two.
  if (m_thumbNode) m_thumbNode->removeAllChildren();
  if (m_countLabel) m_countLabel->setString(WishTreasureTexts::countLabel(reward).c_str());
  if (!m_thumbNode) return;
  // For a card the reward id serves as the card id; other rewards get a plain sprite with the
  // picture path looked up by type and id.
  if (WishTreasureTexts::showsCardThumb(reward)) {
    auto* thumb =
        dynamic_cast<CCBPartsThumb*>(Util::loadCustomParts("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader()));
    if (!thumb) return;
    thumb->setCardId(static_cast<unsigned>(reward.rewardId), 0, 0, 0);
    m_thumbNode->addChild(thumb);
    return;
  }
  CCSprite* picture = CCSprite::create();
  if (!picture) return;
  WishPartsSupport::setTexture(picture, RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0).thumbnailPath);
  m_thumbNode->addChild(picture);
}

// Copies the three fields into a Reward, so both forms share one display path.
void CCBPartsWishTreasure::setReward(const OUserWishTreasureOpen& opening) {
  Work::Reward reward;
  reward.count = opening.count;
  reward.rewardType = opening.reward_type;
  reward.rewardId = opening.reward_id;
  setReward(reward);
}

void CCBPartsWishTreasure::pressedTreasure(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Shut before the delegate is told, so a second tap cannot report the same chest until the
  // button is enabled again.
  setBtnEnabled(false);
  WishPartsSupport::playSe(kPressSound);
  if (m_delegate) m_delegate->pressedTreasure(m_index);
}
