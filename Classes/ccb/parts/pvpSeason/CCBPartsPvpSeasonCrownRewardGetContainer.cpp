// @file Popup content: the season crown rewards just reached.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonCrownRewardGetContainer.h"

#include <cstdio>

#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Loads the popup content from its layout and lists the reached rewards in a single label. The
// assigner binds that label during loading; setCrownReward then has rewardText build all the lines
// and writes them in one go.
const char* const kSource = "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonCrownRewardGetContainer";
}  // namespace

CCBPartsPvpSeasonCrownRewardGetContainer* CCBPartsPvpSeasonCrownRewardGetContainer::create(CCNode* parent,
                                                                                           CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonCrownRewardGetContainer>(parent, reader);
}

CCBPartsPvpSeasonCrownRewardGetContainer* CCBPartsPvpSeasonCrownRewardGetContainer::createFromCCB() {
  // A root of another class makes the cast give null, which the caller has to expect.
  return dynamic_cast<CCBPartsPvpSeasonCrownRewardGetContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonCrownRewardGetContainerBuilderLoader::loader()));
}

std::string CCBPartsPvpSeasonCrownRewardGetContainer::rewardText(const std::vector<Work::RatingPointReward>& rewards) {
  std::string text;
  for (const Work::RatingPointReward& reward : rewards) {
    // The record holds only a type and an id, so the name to show is looked up for each reward.
    const RewardUtil::Reward item = RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0);
    char line[512];
    // A target of 10, an item named "X" and a count of 3 give "クラウン10達成：X×3". The size limit keeps
    // a long name from running past the buffer.
    std::snprintf(line, sizeof line, "クラウン%d達成：%s×%d", reward.rewardTargetPoint, item.name.c_str(), reward.count);
    // The break comes before each line but the first, so the text never ends in an empty line.
    if (!text.empty()) text += "\n";
    text += line;
  }
  return text;
}

bool CCBPartsPvpSeasonCrownRewardGetContainer::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                         CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelReward_")) return bindMember(m_rewards, node, kSource);
  return false;
}

void CCBPartsPvpSeasonCrownRewardGetContainer::setCrownReward(const std::vector<Work::RatingPointReward>& rewards) {
  // Must run after the layout has loaded, since without a bound label the rewards are not
  // remembered.
  if (m_rewards) m_rewards->setString(rewardText(rewards).c_str());
}

// Placed here because the header knows CCLabelTTF by name only, while this file includes its
// definition.
CCBPartsPvpSeasonCrownRewardGetContainer::~CCBPartsPvpSeasonCrownRewardGetContainer() = default;
