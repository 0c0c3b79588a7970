// @file The smoke decoration of a boss figure.
#include "Classes/ccb/parts/quest/CCBPartsQuestBossSmoke.h"

#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

// Creates the smoke node and keeps the reader's animation manager so that others can run the
// layout's timelines through getAnimationManager(). It binds no members, resolves no selectors and
// ignores finished timelines.
CCBPartsQuestBossSmoke* CCBPartsQuestBossSmoke::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestBossSmoke>(parent, reader);
}

bool CCBPartsQuestBossSmoke::init() { return CCNode::init(); }

void CCBPartsQuestBossSmoke::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Loading without a reader clears the pointer, so the getter then returns null.
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
}

SEL_MenuHandler CCBPartsQuestBossSmoke::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsQuestBossSmoke::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }
bool CCBPartsQuestBossSmoke::onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) { return false; }
void CCBPartsQuestBossSmoke::completedAnimationSequenceNamed(const char*) {}
