// @file Popup content: an event reward reached (PvP event points, dice-game goal or ranking points).
#include "Classes/ccb/parts/container/CCBPartsContainerRewardGet.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/core/RewardUtil.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one reached event reward in a popup, with the number of further ones. Three public
// setters, one for each kind of event, choose the title, the point line and the picture, and pass
// them to the shared helpers showRewardImage, setTitleImage and setTexts. The helpers write to
// nodes that were bound by name while the layout was read, so a setter belongs after loading. The
// setters overwrite the same nodes, so the last call decides what is seen.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerRewardGet";

// The fixed wording of one kind of reward. The point format must hold exactly one %d, because
// formatted() passes it a single int.
struct RewardUse {
  const char* title;
  const char* pointFormat;
  const char* titleImage;  // null: no title image
};

const RewardUse kDiceRankPoint { "累計ランキングpt報酬", "%dpt達成しました！", "ui_sugoroku_event_popup_text_001.png" };
const RewardUse kDiceGoal { "ゴールマス報酬", "MAP %d ゴール到達", "ui_sugoroku_event_popup_text_003.png" };
// Replaces kDiceGoal's title when the list holds more than one reward.
const char* const kDiceGoalSeveralTitle = "ゴールマス＋ゴール数報酬";
// Has no title image: the PvP setter hides the title sprite and relies on the label.
const RewardUse kPvpEventPoint { "累計対抗戦pt報酬", "%dpt達成しました！", nullptr };

std::string formatted(const char* format, int value) {
  char text[128];
  std::snprintf(text, sizeof(text), format, value);
  return text;
}

// Returns void so that the setters can report and leave in one statement.
void reportEmptyList() { engine::assertFailed("報酬リストが空"); }

}  // namespace

// The bound members release themselves.
CCBPartsContainerRewardGet::~CCBPartsContainerRewardGet() = default;

CCBPartsContainerRewardGet* CCBPartsContainerRewardGet::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerRewardGet>(parent, reader);
}

bool CCBPartsContainerRewardGet::init() { return CCNode::init(); }

// Puts the thumb's loader into the reader's own library, so that the nested thumb is built as a
// CCBPartsThumb and can be bound to m_partsThumb.
void CCBPartsContainerRewardGet::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

// Names meant for another target and unknown names give false. A node the layout does not supply
// leaves its member null, which is why the setters test each one before use.
bool CCBPartsContainerRewardGet::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeRoot_")) return bindMember(m_nodeRoot, node, kSource);
  if (isMemberName(name, "ccbSpriteTitle_")) return bindMember(m_spriteTitle, node, kSource);
  if (isMemberName(name, "ccbSpriteThumb_")) return bindMember(m_spriteThumb, node, kSource);
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(m_labelTitle, node, kSource);
  if (isMemberName(name, "ccbLabelPoint_")) return bindMember(m_labelPoint, node, kSource);
  if (isMemberName(name, "ccbLabelReward_")) return bindMember(m_labelReward, node, kSource);
  if (isMemberName(name, "ccbNodeAllGet_")) return bindMember(m_nodeAllGet, node, kSource);
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_partsThumb, node, kSource);
  return false;
}

// With a further count of 2, a name "A" and a count of 3 give "・A×3 " and, on a second line,
// "・他2個"; with 0 the result is just "A×3". Text beyond 511 bytes is cut off by snprintf.
std::string CCBPartsContainerRewardGet::rewardLine(const std::string& name, int count, int further) {
  char text[512];
  if (further > 0) {
    std::snprintf(text, sizeof(text), "・%s×%d \n・他%d個", name.c_str(), count, further);
  } else {
    std::snprintf(text, sizeof(text), "%s×%d", name.c_str(), count);
  }
  return text;
}

// The order of the list matters: the picture and the name come from the front, the points from the
// back. Rewards at 100, 200 and 300 points show the first item, "300pt" in the point line and 2
// further ones.
void CCBPartsContainerRewardGet::setRankingReward(std::vector<Work::PvpEventReward> rewards, bool allObtained) {
  if (m_spriteTitle) m_spriteTitle->setVisible(false);
  if (m_labelTitle) m_labelTitle->setString(kPvpEventPoint.title);
  // The title is already set here, while the picture, the other texts and the all-obtained node
  // stay as they were.
  if (rewards.empty()) return reportEmptyList();
  const Work::PvpEventReward& first = rewards.front();
  const RewardUtil::Reward item = RewardUtil::getRewardItem(first.rewardType, first.rewardId, 0);
  showRewardImage(first.rewardType, first.rewardId, item.thumbnailPath);
  setTexts(kPvpEventPoint.title, formatted(kPvpEventPoint.pointFormat, rewards.back().achievedPoint),
           rewardLine(item.name, first.count, static_cast<int>(rewards.size()) - 1));
  // Sets an absolute height rather than adding to the present one, so a second call does not push
  // the root further up.
  if (m_nodeRoot && m_nodeAllGet) m_nodeRoot->setPositionY(m_nodeAllGet->getContentSize().height);
  if (m_nodeAllGet) m_nodeAllGet->setVisible(allObtained);
}

// Unlike the ranking setters, this one takes name and picture from the record itself, without a
// reward lookup.
void CCBPartsContainerRewardGet::setGoalReward(std::vector<Work::DicegameReward> rewards, int mapNumber) {
  setTitleImage(kDiceGoal.titleImage);
  if (rewards.empty()) return reportEmptyList();
  const Work::DicegameReward& first = rewards.front();
  showRewardImage(first.rewardType, first.rewardId, first.imgPath);
  setTexts(rewards.size() > 1 ? kDiceGoalSeveralTitle : kDiceGoal.title, formatted(kDiceGoal.pointFormat, mapNumber),
           rewardLine(first.name, first.count, static_cast<int>(rewards.size()) - 1));
}

// A single reward, so the count of further ones is 0 and the reward line keeps its one-line form.
void CCBPartsContainerRewardGet::setRankingReward(Work::DicegameRankPointCompReward reward) {
  setTitleImage(kDiceRankPoint.titleImage);
  const RewardUtil::Reward item = RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0);
  showRewardImage(reward.rewardType, reward.rewardId, item.thumbnailPath);
  setTexts(kDiceRankPoint.title, formatted(kDiceRankPoint.pointFormat, reward.rewardTargetPoint),
           rewardLine(item.name, reward.count, 0));
}

void CCBPartsContainerRewardGet::showRewardImage(int rewardType, int rewardId, const std::string& imagePath) {
  // Both visibilities are set on each call, so a panel that showed a card before can go on to show
  // an item, and the other way round. For a card the picture follows from the id and imagePath is
  // not used.
  const bool card = rewardType == RewardUtil::REWARD_TYPE_CARD;
  if (m_partsThumb) m_partsThumb->setVisible(card);
  if (m_spriteThumb) m_spriteThumb->setVisible(!card);
  if (card) {
    if (m_partsThumb) m_partsThumb->setCardId(static_cast<unsigned int>(rewardId), 0, 0, 0);
    return;
  }
  Zorvik::CCB::Parts::showLookedUpImage(m_spriteThumb.get(), imagePath.c_str());
}

void CCBPartsContainerRewardGet::setTitleImage(const char* name) {
  if (!m_spriteTitle) return;
  m_spriteTitle->setVisible(true);
  CCTexture2D* texture =
      name && *name ? Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true) : nullptr;
  // Without a texture the sprite is still made visible and keeps the picture it had.
  if (texture) {
    m_spriteTitle->setTexture(texture);
    const CCSize size = texture->getContentSize();
    // The rectangle is set to the whole new texture, whose size can differ from that of the
    // picture before it.
    m_spriteTitle->setTextureRect(CCRect(0, 0, size.width, size.height));
  }
}

// The parameter rewardLine hides the static function of that name in here, so callers build the
// line beforehand.
void CCBPartsContainerRewardGet::setTexts(const std::string& title, const std::string& pointLine,
                                          const std::string& rewardLine) {
  if (m_labelTitle) m_labelTitle->setString(title.c_str());
  if (m_labelPoint) m_labelPoint->setString(pointLine.c_str());
  if (m_labelReward) m_labelReward->setString(rewardLine.c_str());
}
