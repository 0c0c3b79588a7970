// @file Popup content: the badge earned as a cumulative PvP event-point reward.
#include "Classes/ccb/parts/container/CCBPartsContainerRewardBadgeGet.h"

#include <cstdio>

#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills a popup panel with one earned badge. A reward record is first turned into a TBadgeInfo
// through the reward lookup, and the second setBadgeInfo writes that into the labels and the
// sprite which loading the layout has bound by name. Nodes that were not bound stay null and are
// skipped.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerRewardBadgeGet";
}  // namespace

CCBPartsContainerRewardBadgeGet* CCBPartsContainerRewardBadgeGet::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerRewardBadgeGet>(parent, reader);
}

CCBPartsContainerRewardBadgeGet* CCBPartsContainerRewardBadgeGet::createFromCCB() {
  return dynamic_cast<CCBPartsContainerRewardBadgeGet*>(
      Util::loadCustomParts(kLayout, CCBPartsContainerRewardBadgeGetBuilderLoader::loader()));
}

bool CCBPartsContainerRewardBadgeGet::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(m_title, node, kSource);
  if (isMemberName(name, "ccbSpriteBadge_")) return bindMember(m_badge, node, kSource);
  if (isMemberName(name, "ccbLabelPoint_")) return bindMember(m_point, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  return false;
}

// Picture and name come from the looked-up item, while the points come from the record itself.
void CCBPartsContainerRewardBadgeGet::setBadgeInfo(const Work::PvpEventReward& reward) {
  const RewardUtil::Reward item = RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0);
  TBadgeInfo info;
  info.title = kTitle;
  info.imageFileName = item.thumbnailPath;
  info.point = reward.achievedPoint;
  info.name = item.name;
  setBadgeInfo(info);
}

void CCBPartsContainerRewardBadgeGet::setBadgeInfo(const TBadgeInfo& info) {
  if (m_title) m_title->setString(info.title.c_str());
  // An empty file name, or a texture that comes back null, leaves the sprite with the picture it
  // already has.
  if (m_badge && !info.imageFileName.empty()) {
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(info.imageFileName, true);
    if (texture) m_badge->setTexture(texture);
  }
  if (m_point) {
    // Holds any 32-bit value: at most 11 characters for the number, 23 bytes of UTF-8 text and the
    // terminator make 35.
    char text[64];
    std::snprintf(text, sizeof text, "%dpt達成しました！", info.point);
    m_point->setString(text);
  }
  if (m_name) m_name->setString(info.name.c_str());
}

CCBPartsContainerRewardBadgeGet::~CCBPartsContainerRewardBadgeGet() = default;
