// @file The enemy figure of the quest walk.
#include "Classes/ccb/parts/quest/CCBPartsQuestEnemyZv.h"

#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarAction.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Makes an enemy figure take on its parent's colour and opacity and lets its owner play the effect
// bound from the layout. Entering the scene starts the per-frame update, which reads both values
// from the parent and writes them down the figure's whole tree. playAnimation is independent of
// that and only forwards to the bound effect node.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestEnemyZv";

}  // namespace

CCBPartsQuestEnemyZv* CCBPartsQuestEnemyZv::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsQuestEnemyZv>(parent, reader);
}

bool CCBPartsQuestEnemyZv::init() { return CCNode::init(); }

void CCBPartsQuestEnemyZv::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The library needs this entry to build the effect node when a layout names that class.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsQuestAvatarAction",
                                                         CCBPartsQuestAvatarActionBuilderLoader::loader());
}

void CCBPartsQuestEnemyZv::onEnter() {
  CCNode::onEnter();
  // A missing effect node is only logged: the colour copying still runs, and playAnimation then
  // does nothing.
  if (!m_enemyNode) CCLog("Assert failed: CCBメンバ変数がバインドされていないよ");
  scheduleUpdate();
}

SEL_MenuHandler CCBPartsQuestEnemyZv::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsQuestEnemyZv::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

bool CCBPartsQuestEnemyZv::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbEnemyNode")) return bindMember(m_enemyNode, node, kSource);
  return false;
}

void CCBPartsQuestEnemyZv::update(float /*dt*/) {
  CCNode* parent = getParent();
  if (!parent) return;
  copyColorAndOpacity(this, parent->getColor(), parent->getOpacity());
}

void CCBPartsQuestEnemyZv::copyColorAndOpacity(CCNode* node, const ccColor3B& color, GLubyte opacity) {
  node->setColor(color);
  // The value replaces the node's own instead of being multiplied with it: under a parent at
  // opacity 128, a child set to 64 becomes 128 at the next update.
  node->setOpacity(opacity);
  CCArray* children = node->getChildren();
  if (!children) return;
  for (unsigned i = 0; i < children->count(); ++i) {
    if (auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i))) copyColorAndOpacity(child, color, opacity);
  }
}

void CCBPartsQuestEnemyZv::playAnimation(float tween) {
  if (m_enemyNode) m_enemyNode->playAnimation(tween);
}
