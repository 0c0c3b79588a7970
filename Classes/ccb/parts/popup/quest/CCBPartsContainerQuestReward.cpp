// @file The chapter rewards of an area clear.
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestReward.h"

#include "Classes/ccb/parts/quest/QuestText.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Turns a list of rewards into one block of text and puts it in a single label. createFromCCB
// builds the node from its layout, the reader binds the label, and setRewardLabel then passes the
// result of rewardText to it. rewardText is static and touches no node, so it can be used without
// a panel.
const char* const kSource = "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestReward";
// With more rewards than fit, this many are listed before the line of the others.
constexpr size_t kLinesBeforeOthers = 3;

}  // namespace

CCBPartsContainerQuestReward::~CCBPartsContainerQuestReward() = default;

CCBPartsContainerQuestReward* CCBPartsContainerQuestReward::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerQuestReward>(parent, reader);
}

CCBPartsContainerQuestReward* CCBPartsContainerQuestReward::createFromCCB() {
  return dynamic_cast<CCBPartsContainerQuestReward*>(
      Util::loadCustomParts("CCBPartsContainerQuestReward", CCBPartsContainerQuestRewardBuilderLoader::loader()));
}

void CCBPartsContainerQuestReward::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Makes this node the receiver of the layout's animation callbacks; the handler in the header
  // does nothing with them.
  if (reader && reader->getAnimationManager()) reader->getAnimationManager()->setDelegate(this);
}

bool CCBPartsContainerQuestReward::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbRewardLabel_")) return bindMember(m_rewardLabel, node, kSource);
  return false;
}

std::string CCBPartsContainerQuestReward::rewardText(const std::vector<Work::Reward>& rewards) {
  // Four rewards are all listed. Six list three, and the last line counts the remaining three, so
  // the text never exceeds kMaxLines entries. An empty list gives an empty string.
  const size_t listed = rewards.size() > kMaxLines ? kLinesBeforeOthers : rewards.size();
  std::string text;
  for (size_t i = 0; i < listed; ++i) {
    const Work::Reward& reward = rewards[i];
    const std::string name = RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0).name;
    text += QuestText::format("・%s x %d\n", name.c_str(), reward.count);
  }
  // Counts the reward entries left out, not the sum of their item counts.
  if (listed < rewards.size()) text += QuestText::format("・その他 %d個", static_cast<int>(rewards.size() - listed));
  return text;
}

void CCBPartsContainerQuestReward::setRewardLabel(const std::vector<Work::Reward>& rewards) {
  QuestText::setText(m_rewardLabel.get(), rewardText(rewards));
}
