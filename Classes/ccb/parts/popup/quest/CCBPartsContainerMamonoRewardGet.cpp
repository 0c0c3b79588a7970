// @file The ranking reward reached with the points.
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerMamonoRewardGet.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/quest/QuestText.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills a panel for a reached reward: one line for the points, one for the first reward with its
// icon, and one for how many more there are. createFromCCB loads one of the layouts and binds the
// labels by name; after that setRankingPoint and setRewardList can be called in either order, as
// they write to different members.
const char* const kSource = "Classes/ccb/parts/popup/quest/CCBPartsContainerMamonoRewardGet";
constexpr float kValueGap = 2;

}  // namespace

CCBPartsContainerMamonoRewardGet::~CCBPartsContainerMamonoRewardGet() = default;

CCBPartsContainerMamonoRewardGet* CCBPartsContainerMamonoRewardGet::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerMamonoRewardGet>(parent, reader);
}

CCBPartsContainerMamonoRewardGet* CCBPartsContainerMamonoRewardGet::createFromCCB(const char* layout) {
  // The class name stays the same whichever layout is read, so each layout's root must be of this
  // class for the cast to succeed.
  return dynamic_cast<CCBPartsContainerMamonoRewardGet*>(Util::loadCustomParts(
      "CCBPartsContainerMamonoRewardGet", layout, CCBPartsContainerMamonoRewardGetBuilderLoader::loader()));
}

bool CCBPartsContainerMamonoRewardGet::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelGetType_")) return bindMember(m_labelGetType, node, kSource);
  if (isMemberName(name, "ccbLabelGetValue_")) return bindMember(m_labelGetValue, node, kSource);
  if (isMemberName(name, "ccbLabelItem1_")) return bindMember(m_labelItem1, node, kSource);
  if (isMemberName(name, "ccbLabelItem2_")) return bindMember(m_labelItem2, node, kSource);
  if (isMemberName(name, "ccbSpriteIcon_")) return bindMember(m_spriteIcon, node, kSource);
  return false;
}

void CCBPartsContainerMamonoRewardGet::setRankingPoint(int points) {
  QuestText::setText(m_labelGetValue.get(), QuestText::format("%d個達成しました!", points));
  // Placed after the new text is set, because the type label follows the value label.
  QuestText::placeAfter(m_labelGetValue.get(), m_labelGetType.get(), kValueGap);
}

void CCBPartsContainerMamonoRewardGet::setRewardList(const std::vector<Work::Reward>& rewards) {
  // Both lines are cleared first, so that a shorter list does not leave text from an earlier call:
  // with one reward the second line stays empty.
  QuestText::setText(m_labelItem1.get(), "");
  QuestText::setText(m_labelItem2.get(), "");
  if (rewards.empty()) return;
  const Work::Reward& first = rewards.front();
  // The name and the picture path come from this lookup, while the count printed below is the
  // reward's own. A count of 3 ends the line in "x3".
  const RewardUtil::Reward shown = RewardUtil::getRewardItem(first.rewardType, first.rewardId, 0);
  QuestText::setText(m_labelItem1.get(), QuestText::format("・%sx%d", shown.name.c_str(), first.count));
  showLookedUpImage(m_spriteIcon.get(), shown.thumbnailPath.c_str());
  if (rewards.size() > 1) {
    // Counts the remaining list entries, not their quantities: four rewards give "・他3つ" even if
    // one of them holds 10 items.
    QuestText::setText(m_labelItem2.get(), QuestText::format("・他%dつ", static_cast<int>(rewards.size() - 1)));
  }
}
