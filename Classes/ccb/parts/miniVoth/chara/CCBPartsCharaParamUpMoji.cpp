// @file The numbers above a mini character after a completed communication or a level-up.
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsCharaParamUpMoji.h"

#include <algorithm>

#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows gained numbers as digit sprites above a character, plays one named timeline and then
// removes itself. The layout reader binds the nodes and hands over the animation manager; after
// that one of the two play methods builds the digits, chooses the visible lines and starts the
// timeline. The manager reports the end back to this object, which tells its delegate and leaves
// its parent. Digits are added and never cleared, so an instance is meant for a single showing.
const char* const kSource = "CCBPartsCharaParamUpMoji";

// Accepts null so that a node the layout did not bind is simply passed over.
void showIf(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

CCBPartsCharaParamUpMoji* CCBPartsCharaParamUpMoji::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCharaParamUpMoji>(parent, reader);
}

// The cast gives null when the loaded root is absent or of another type, so callers must check the
// result.
CCBPartsCharaParamUpMoji* CCBPartsCharaParamUpMoji::createFromCCB() {
  return dynamic_cast<CCBPartsCharaParamUpMoji*>(
      Util::loadCustomParts(kLayout, CCBPartsCharaParamUpMojiBuilderLoader::loader()));
}

CCBPartsCharaParamUpMoji::~CCBPartsCharaParamUpMoji() {
  m_delegate = nullptr;
  // The manager is released from this object only while it still points here; a delegate set by
  // someone else in the meantime is kept.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

// Registering as the delegate is what brings the end of a timeline back here. Without a reader no
// timeline runs, so that end, and the removal tied to it, does not come by itself.
void CCBPartsCharaParamUpMoji::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsCharaParamUpMoji::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCharaParamUpMoji::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                            const char* /*name*/) {
  return nullptr;
}

bool CCBPartsCharaParamUpMoji::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are matched only for this object as the target; answering false leaves the variable
  // unassigned here.
  if (target != this) return false;
  if (isMemberName(name, "ccbBoardNode_")) return bindMember(m_boardNode, node, kSource);
  if (isMemberName(name, "ccbBoardNumNode_")) return bindMember(m_boardNumNode, node, kSource);
  if (isMemberName(name, "ccbExpNode_")) return bindMember(m_expNode, node, kSource);
  if (isMemberName(name, "ccbExpNumNode_")) return bindMember(m_expNumNode, node, kSource);
  if (isMemberName(name, "ccbParamNode_")) return bindMember(m_paramNode, node, kSource);
  if (isMemberName(name, "ccbParamNumNode_")) return bindMember(m_paramNumNode, node, kSource);
  return false;
}

void CCBPartsCharaParamUpMoji::createNumSprite(int n, CCNode* node) {
  if (!node) return;
  // Limiting the number first keeps a minus sign out, which has no digit picture: -5 becomes 0,
  // and the cap allows eight digits at most.
  const std::string text = std::to_string(std::min(std::max(n, 0), kMaxNumber));
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  // The sheet must be loaded before the sprites below are created from its frame names.
  cache->addSpriteFramesWithFile(kSheet);
  for (char digit : text) {
    const std::string name = engine::formatLine("commu_numberS_%02d.png", digit - '0');
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(name.c_str());
    if (!sprite) continue;
    // The position is taken from the child count before the sprite is added, so 105 puts its
    // digits at 0, 12 and 24. A digit whose sprite could not be made takes no space, and a second
    // call on the same node continues to the right.
    sprite->setPositionX(kDigitStep * static_cast<float>(node->getChildrenCount()));
    node->addChild(sprite);
  }
}

void CCBPartsCharaParamUpMoji::playCommunicationCompAnime(int board, int exp) {
  createNumSprite(board, m_boardNumNode.get());
  createNumSprite(exp, m_expNumNode.get());
  // A value of 0 still gets its digit; it is the whole line that is hidden. The parameter line is
  // hidden explicitly because the same layout serves both timelines.
  showIf(m_boardNode.get(), board != 0);
  showIf(m_expNode.get(), exp != 0);
  showIf(m_paramNode.get(), false);
  play(kCommunicationComp);
}

void CCBPartsCharaParamUpMoji::playLevelUpAnime(int param) {
  createNumSprite(param, m_paramNumNode.get());
  showIf(m_paramNode.get(), param != 0);
  showIf(m_boardNode.get(), false);
  showIf(m_expNode.get(), false);
  play(kLevelUp);
}

void CCBPartsCharaParamUpMoji::play(const char* name) {
  // The name is stored before the timeline starts and also when there is no manager to run it.
  m_running = name;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(name);
}

void CCBPartsCharaParamUpMoji::completedAnimationSequenceNamed(const char* name) {
  // A null name becomes an empty text, since building a std::string from null is undefined. It
  // matches neither timeline, so no delegate is told, but the part is still removed.
  const std::string ended = name ? name : "";
  m_running.clear();
  // The part may go with its parent while the delegate answers: keep it until the end.
  engine::RetainPtr<CCBPartsCharaParamUpMoji> keep(this);
  if (m_delegate && ended == kCommunicationComp) m_delegate->endCharaMojiAnimeCommunicationComp();
  if (m_delegate && ended == kLevelUp) m_delegate->endCharaMojiAnimeLevelUp();
  // Removal comes last so that the delegate is answered while the part is still in place; the
  // local reference keeps the object alive until this method returns.
  removeFromParentAndCleanup(true);
}
