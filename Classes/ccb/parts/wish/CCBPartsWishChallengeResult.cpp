// @file The create-challenge result panel.
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeResult.h"

#include <algorithm>
#include <string>

#include "Classes/ccb/parts/wish/CCBPartsWishChallengeResultDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the outcome of a challenge creation: the total, gained and special points, and the medals
// found among the rewards. Nodes are bound during loading, with the medal nodes matched by
// numbered names; setData then writes the labels and leaves the medals to showMedals. Layout
// depends on content here: one text is placed by the width of another, and each medal picture by
// the width of its count, so text is set before positions are worked out. Button presses leave
// through pressedButton as tags for the delegate.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishChallengeResult";
// Presses with other tags are ignored, so a button added to the layout needs its tag here too.
constexpr int kButtonTags[] = { 100, 101, 102 };

// Accepts null, so nodes the layout left out need no check by the callers.
void setShown(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

CCBPartsWishChallengeResult* CCBPartsWishChallengeResult::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishChallengeResult>(parent, reader);
}

CCBPartsWishChallengeResult* CCBPartsWishChallengeResult::createFromCCB() {
  return dynamic_cast<CCBPartsWishChallengeResult*>(
      Util::loadCustomParts(kLayout, CCBPartsWishChallengeResultBuilderLoader::loader()));
}

CCBPartsWishChallengeResult::~CCBPartsWishChallengeResult() = default;

void CCBPartsWishChallengeResult::onEnter() {
  // The base call is needed for the node and its children to enter the scene properly.
  CCNode::onEnter();
  // The rise is added to the current position: a root at y 100 goes to 132 on a tall screen.
  if (m_root && ScreenConst::isTallScreen()) m_root->setPositionY(m_root->getPositionY() + kTallRootRise);
}

SEL_MenuHandler CCBPartsWishChallengeResult::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsWishChallengeResult::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedButton:")) return nullptr;
  return cccontrol_selector(&CCBPartsWishChallengeResult::pressedButton);
}

bool CCBPartsWishChallengeResult::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelAllPoint_")) return bindMember(m_allPoint, node, kSource);
  if (isMemberName(name, "ccbLabelSpecial_")) return bindMember(m_special, node, kSource);
  if (isMemberName(name, "ccbLabelGetPoint_")) return bindMember(m_getPoint, node, kSource);
  if (isMemberName(name, "ccbLabelPointText_")) return bindMember(m_pointText, node, kSource);
  if (isMemberName(name, "ccbLabelSpecialTitle_")) return bindMember(m_specialTitle, node, kSource);
  if (isMemberName(name, "ccbLabelMedalGetText_")) return bindMember(m_medalGetText, node, kSource);
  if (isMemberName(name, "ccbNodeRoot_")) return bindMember(m_root, node, kSource);
  for (int slot = 0; slot < kMedalSlots; ++slot) {
    // The layout counts from 1 and the arrays from 0: slot 0 takes "ccbNodeMedal1_",
    // "ccbLabelMedalCount1_" and "ccbSpriteMedal1_".
    const int number = slot + 1;
    if (isMemberName(name, engine::formatLine("ccbNodeMedal%d_", number).c_str())) {
      return bindMember(m_medalNodes[slot], node, kSource);
    }
    if (isMemberName(name, engine::formatLine("ccbLabelMedalCount%d_", number).c_str())) {
      return bindMember(m_medalCounts[slot], node, kSource);
    }
    if (isMemberName(name, engine::formatLine("ccbSpriteMedal%d_", number).c_str())) {
      return bindMember(m_medalSprites[slot], node, kSource);
    }
  }
  return false;
}

void CCBPartsWishChallengeResult::setData(int totalPoint, int gainedPoint, int specialPoint,
                                          const std::vector<Work::Reward>* rewards) {
  // A total of 1200 reads "1200", a gain of 80 reads "80pt" and special points of 15 read "+15pt".
  if (m_allPoint) m_allPoint->setString(std::to_string(totalPoint).c_str());
  if (m_getPoint) m_getPoint->setString(engine::formatLine("%dpt", gainedPoint).c_str());
  if (m_special) m_special->setString(engine::formatLine("+%dpt", specialPoint).c_str());
  // This has to follow the gained label's setString, as it uses the width of the new text: a label
  // 60 wide puts the text at x 264.
  if (m_pointText && m_getPoint) m_pointText->setPositionX(m_getPoint->getContentSize().width + kPointTextX);
  // With no special points the value and its title disappear together.
  if (specialPoint == 0) {
    setShown(m_special.get(), false);
    setShown(m_specialTitle.get(), false);
  }
  showMedals(rewards);
}

void CCBPartsWishChallengeResult::showMedals(const std::vector<Work::Reward>* rewards) {
  // Everything is hidden first, so a shorter list leaves no medal from an earlier call on view.
  for (int slot = 0; slot < kMedalSlots; ++slot) {
    setShown(m_medalNodes[slot].get(), false);
    setShown(m_medalCounts[slot].get(), false);
    setShown(m_medalSprites[slot].get(), false);
  }
  // A null reward list gives an empty medal list: the slots stay hidden, and so does the heading
  // set below.
  const std::vector<RewardUtil::RewardMedalData> medals =
      rewards ? RewardUtil::createRewardMedalList(*rewards) : std::vector<RewardUtil::RewardMedalData>();
  setShown(m_medalGetText.get(), !medals.empty());
  // Three medals give 2 and one gives 1, which keeps the loop inside the arrays. The cast also
  // makes a temporary for std::min to refer to, instead of the class constant itself.
  const int shown = std::min(static_cast<int>(medals.size()), static_cast<int>(kMedalSlots));
  for (int slot = 0; slot < shown; ++slot) {
    CCNode* node = m_medalNodes[slot].get();
    CCLabelTTF* count = m_medalCounts[slot].get();
    CCSprite* sprite = m_medalSprites[slot].get();
    setShown(node, true);
    setShown(count, true);
    setShown(sprite, true);
    // Two medals are set apart at x -30 and 30; a single medal's node is not moved.
    if (node && shown == kMedalSlots) node->setPositionX(slot == 0 ? -kMedalX : kMedalX);
    // Texture and count text are set before the offset below is computed, because it reads the
    // widths of both.
    WishPartsSupport::setTexture(sprite, medals[slot].item.imgPath);
    if (count) count->setString(engine::formatLine("x%d", medals[slot].count).c_str());
    if (sprite && count) {
      // Puts the picture to the left of the count. A picture 40 wide and a count 20 wide give 4 -
      // (20 + 10) = -26. If both are centred on their positions and the count is at 0, the picture
      // ends at -6 and the count starts at -10, an overlap of 4.
      sprite->setPositionX(4 - (sprite->getContentSize().width / 2 + count->getContentSize().width / 2));
    }
  }
}

void CCBPartsWishChallengeResult::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  // Without a delegate, or with a sender that is not a node, the press is dropped.
  if (!button || !m_delegate) return;
  for (int tag : kButtonTags) {
    // The tags differ, so a press is reported at most once: 101 reaches the delegate as 101, while
    // 103 matches nothing.
    if (button->getTag() == tag) m_delegate->pressedResult(tag);
  }
}
