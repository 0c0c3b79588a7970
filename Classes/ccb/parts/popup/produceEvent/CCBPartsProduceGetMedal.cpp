// @file The medals an event's result brings.
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceGetMedal.h"

#include <cstring>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/popup/produceEvent/ProduceNumberSprites.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows up to two medals with icon and count, and plays their animation. The layout binds a node
// and an icon per medal, and onLoadCCB makes this part the animation manager's delegate. setData
// resets the display and turns the rewards into medals, whose counts showCount builds from digit
// sprites. playAnimation marks the part busy until the manager reports the end of that sequence.
const char* const kSource = "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceGetMedal";
const char* const kAnim = "anim";
// The array position is the medal's index throughout: 0 for A, 1 for B.
const char* const kNodeNames[2] = { "ccbNodeMedalA_", "ccbNodeMedalB_" };
const char* const kIconNames[2] = { "ccbSpriteMedalIconA_", "ccbSpriteMedalIconB_" };

}  // namespace

CCBPartsProduceGetMedal* CCBPartsProduceGetMedal::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceGetMedal>(parent, reader);
}

CCBPartsProduceGetMedal::~CCBPartsProduceGetMedal() {
  // The manager isn't owned and may outlive this part, so it must not keep a pointer to it.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsProduceGetMedal::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsProduceGetMedal::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int index = 0; index < 2; ++index) {
    if (isMemberName(name, kNodeNames[index])) return bindMember(m_medalNodes[index], node, kSource);
    if (isMemberName(name, kIconNames[index])) return bindMember(m_medalIcons[index], node, kSource);
  }
  return false;
}

CCNode* CCBPartsProduceGetMedal::getMedalNode(int index) const {
  return index == 0 || index == 1 ? m_medalNodes[index].get() : nullptr;
}

CCSprite* CCBPartsProduceGetMedal::getMedalIcon(int index) const {
  return index == 0 || index == 1 ? m_medalIcons[index].get() : nullptr;
}

const std::vector<CCSprite*>& CCBPartsProduceGetMedal::getDigits(int index) const {
  // Static, so that the reference returned for a bad index stays valid after the call.
  static const std::vector<CCSprite*> kNone;
  return index == 0 || index == 1 ? m_digits[index] : kNone;
}

void CCBPartsProduceGetMedal::setData(const std::vector<Work::Reward>& rewards) {
  // Digits and nodes are reset first, so a second call with fewer medals leaves nothing of the
  // previous one on display.
  clearDigits();
  for (const auto& node : m_medalNodes) {
    if (node) node->setVisible(false);
  }
  const std::vector<RewardUtil::RewardMedalData> medals = RewardUtil::createRewardMedalList(rewards);
  // Medals past the second are ignored, as the layout has just two places.
  for (size_t index = 0; index < medals.size() && index < 2; ++index) {
    if (m_medalNodes[index]) m_medalNodes[index]->setVisible(true);
    Zorvik::CCB::Parts::showLookedUpImage(m_medalIcons[index].get(), medals[index].item.imgPath);
    showCount(static_cast<int>(index), medals[index].count);
  }
}

void CCBPartsProduceGetMedal::clearDigits() {
  for (auto& digits : m_digits) {
    // The lists hold plain pointers to children of the medal nodes. Removing a digit can free it,
    // so each list is emptied right after and no stale pointer remains.
    for (CCSprite* digit : digits) digit->removeFromParent();
    digits.clear();
  }
}

// The count, capped at eight nines, as digit sprites 14 points apart from the medal node's origin.
void CCBPartsProduceGetMedal::showCount(int index, int count) {
  CCNode* parent = m_medalNodes[index].get();
  if (!parent) return;
  // With kMaxDigits at 8, a count of 123456789 shows as 99999999.
  const std::string number = std::to_string(ProduceNumberSprites::capped(count, kMaxDigits));
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  for (size_t k = 0; k < number.size(); ++k) {
    // Subtracting '0' turns the character into its value, so '7' gives 7 for the frame name.
    const std::string name = ProduceNumberSprites::frameName(kDigitFormat, number[k] - '0');
    CCSpriteFrame* frame = resources->getTextureFromTexturePacker(kSheet, name, "png");
    CCSprite* digit = frame ? CCSprite::createWithSpriteFrame(frame) : nullptr;
    // A digit without a frame is skipped but keeps its place, since the position follows k: in
    // "120" the digits stand at 0, 14 and 28 whether or not the middle one exists.
    if (!digit) continue;
    digit->setPosition(CCPoint(kDigitStep * static_cast<float>(k), 0));
    parent->addChild(digit);
    m_digits[index].push_back(digit);
  }
}

void CCBPartsProduceGetMedal::playAnimation() {
  // Without the sequence no end would be reported, and a busy flag set here would never clear.
  if (!m_animationManager || !m_animationManager->hasSequenceNamed(kAnim)) return;
  // Set before the start, so that an end reported during the call itself isn't overwritten.
  m_busy = true;
  m_animationManager->runAnimationsForSequenceNamed(kAnim);
}

void CCBPartsProduceGetMedal::completedAnimationSequenceNamed(const char* name) {
  // Other sequences of the same manager also report here; they must not end the busy state.
  if (name && std::strcmp(name, kAnim) == 0) m_busy = false;
}
