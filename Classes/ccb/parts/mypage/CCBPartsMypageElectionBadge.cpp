// @file The home menu's election badge.
#include "Classes/ccb/parts/mypage/CCBPartsMypageElectionBadge.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the election's phase as a badge image and opens the election scene on a tap. The layout
// reader binds the sprite and the press handler, and setBadgeStatus then swaps the sprite's image
// by phase. Unlike a part with a delegate, the badge asks the scene manager for the change itself,
// so its owner needs no callback.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsMypageElectionBadge";

}  // namespace

// Indexed directly by the phase number, so the order matters, and a new phase needs both an entry
// here and a larger kPhaseCount.
const char* const CCBPartsMypageElectionBadge::kBadgeIcon[kPhaseCount] = {
  "ui_sousenkyo_badge_mypage_001.png",
  "ui_sousenkyo_badge_mypage_002.png",
  "ui_sousenkyo_badge_mypage_003.png",
};

CCBPartsMypageElectionBadge::~CCBPartsMypageElectionBadge() = default;

CCBPartsMypageElectionBadge* CCBPartsMypageElectionBadge::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMypageElectionBadge>(parent, reader);
}

CCBPartsMypageElectionBadge* CCBPartsMypageElectionBadge::createFromCCB() {
  // The cast gives null when the layout's root is not this class, so callers have to check the
  // result.
  return dynamic_cast<CCBPartsMypageElectionBadge*>(
      Util::loadCustomParts("CCBPartsMypageElectionBadge", CCBPartsMypageElectionBadgeBuilderLoader::loader()));
}

bool CCBPartsMypageElectionBadge::init() { return CCNode::init(); }
void CCBPartsMypageElectionBadge::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsMypageElectionBadge::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMypageElectionBadge::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Only names aimed at the badge itself are resolved.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedBadge:")) return cccontrol_selector(&CCBPartsMypageElectionBadge::pressedBadge);
  return nullptr;
}

bool CCBPartsMypageElectionBadge::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBadge_")) return bindMember(m_spriteBadge, node, kSource);
  return false;
}

void CCBPartsMypageElectionBadge::setBadgeStatus(int phase) {
  // The range test guards the table index: phase 2 picks the last image, while -1 and 3 return
  // here. The sprite is null if the layout did not bind it.
  if (phase < 0 || phase >= kPhaseCount || !m_spriteBadge) return;
  Zorvik::CCB::Parts::showLookedUpImage(m_spriteBadge.get(), kBadgeIcon[phase]);
}

void CCBPartsMypageElectionBadge::pressedBadge(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The phase plays no part here: a tap leads to the same scene in each phase, and even before
  // setBadgeStatus has been called.
  SceneManager::getInstance()->changeScene(kSceneElection, false);
}
