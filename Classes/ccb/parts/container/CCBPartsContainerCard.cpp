// @file The card menu opened from the footer.
#include "Classes/ccb/parts/container/CCBPartsContainerCard.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/sound/SceneMusicManager.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/common/MCalculationApply.h"
#include "data/work/CommonDataWork.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Turns a tap on one of six buttons into a scene change and places a campaign balloon above one of
// them. Buttons, nodes and scene ids sit in parallel arrays, so one index links a button, its
// anchor node and its scene. The layout binds the members and the click handler by name, and the
// balloon is rebuilt each time the menu enters the stage.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerCard";
const char* const kButtonNames[] = { "ccbBtn1_", "ccbBtn2_", "ccbBtn3_", "ccbBtn4_", "ccbBtn5_", "ccbBtn6_" };
// The order must match kButtonNames and kScenes; moving an entry in one array alone would put the
// balloon over the wrong button.
const char* const kNodeNames[] = { "ccbNode1_", "ccbNode2_", "ccbNode3_", "ccbNode4_", "ccbNode5_", "ccbNode6_" };
// PvP deck form, enhance, evolution, bond, album, card sale.
constexpr int kScenes[] = { 2200, 2000, 2100, 2400, 3000, 2302 };
constexpr float kVoiceDelay = 1.0f;

}  // namespace

// The bound members release themselves.
CCBPartsContainerCard::~CCBPartsContainerCard() = default;

CCBPartsContainerCard* CCBPartsContainerCard::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerCard>(parent, reader);
}

bool CCBPartsContainerCard::init() { return CCNode::init(); }

SEL_MenuHandler CCBPartsContainerCard::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsContainerCard::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "cardBtnClicked:")) return cccontrol_selector(&CCBPartsContainerCard::cardBtnClicked);
  return nullptr;
}

bool CCBPartsContainerCard::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int i = 0; i < kButtonCount; ++i) {
    if (isMemberName(name, kButtonNames[i])) return bindMember(m_buttons[i], node, kSource);
    if (isMemberName(name, kNodeNames[i])) return bindMember(m_nodes[i], node, kSource);
  }
  if (isMemberName(name, "ccbNodeCampaign_")) return bindMember(m_nodeCampaign, node, kSource);
  return false;
}

void CCBPartsContainerCard::onEnter() {
  CCNode::onEnter();
  setBadge();
}

int CCBPartsContainerCard::sceneOfTag(int tag) {
  // Tag 1003 gives index 3 and scene 2400; tags 999 and 1006 fall outside the range and give 0,
  // which cardBtnClicked takes as no scene.
  const int index = tag - kFirstButtonTag;
  return index >= 0 && index < kButtonCount ? kScenes[index] : 0;
}

int CCBPartsContainerCard::nodeIndexOfTarget(int changeTargetType) {
  // Integer division groups the types by hundreds: 1 to 99 give 1, 250 gives 3 and 499 gives 5.
  // Zero, negative types and those from 500 up give 0, so the result can index m_nodes unchecked.
  if (changeTargetType >= 1 && changeTargetType < 500) return changeTargetType / 100 + 1;
  return 0;
}

void CCBPartsContainerCard::cardBtnClicked(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  // A sender that is not a node counts as an unknown tag, and the tap does nothing.
  const int scene = node ? sceneOfTag(node->getTag()) : 0;
  if (scene == 0) return;
  SceneManager::getInstance()->changeScene(scene, true);
  SceneMusicManager::sharedSceneMusicManager()->playSceneVoiceFromSceneId(scene, kVoiceDelay);
}

void CCBPartsContainerCard::setBadge() {
  if (!m_nodeCampaign) return;
  // Clearing comes before the check for a path, so an ended campaign's balloon disappears and
  // re-entering does not stack balloons.
  m_nodeCampaign->removeAllChildrenWithCleanup(true);
  const MCalculationApply campaign = Data::CommonDataWork::getMCalculationApply();
  if (campaign.balloonImagePath[0] == '\0') return;
  CCNode* target = m_nodes[nodeIndexOfTarget(campaign.changeTargetType)].get();
  // Only the height follows the target, a node at y 100 putting the balloon at 122; x stays as the
  // layout set it. Both nodes need the same parent space for this to line up.
  if (target) m_nodeCampaign->setPositionY(target->getPositionY() + kBalloonRise);
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(campaign.balloonImagePath, true);
  if (CCSprite* balloon = texture ? CCSprite::createWithTexture(texture) : nullptr) m_nodeCampaign->addChild(balloon);
}

void CCBPartsContainerCard::setTouchPriority(int priority) {
  for (auto& button : m_buttons) {
    if (button) button->setTouchPriority(priority);
  }
}
