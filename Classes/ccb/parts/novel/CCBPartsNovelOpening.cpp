// @file The story's opening: a layout played once over the stage, hidden when it has played.
#include "Classes/ccb/parts/novel/CCBPartsNovelOpening.h"

#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Runs one named timeline of the part's own layout and keeps the part visible for as long as it
// lasts. onLoadCCB must have taken the animation manager before play can start anything; m_playing
// then links play to the completion callback, which hides the part.
const char* const kSource = "Classes/ccb/parts/novel/CCBPartsNovelOpening";

}  // namespace

CCBPartsNovelOpening* CCBPartsNovelOpening::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsNovelOpening>(parent, reader);
}

bool CCBPartsNovelOpening::init() { return CCNode::init(); }

void CCBPartsNovelOpening::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCBAnimationManager* manager = reader ? reader->getAnimationManager() : nullptr;
  // When the reader's root is another node, the manager drives the owner's timelines, and taking
  // its delegate slot would cut the owner off from them. A manager with no root yet is accepted.
  if (!manager || (manager->getRootNode() && manager->getRootNode() != this)) return;
  m_animationManager = manager;
  manager->setDelegate(this);
}

SEL_MenuHandler CCBPartsNovelOpening::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsNovelOpening::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                        const char* /*name*/) {
  return nullptr;
}

bool CCBPartsNovelOpening::onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) {
  return false;
}

void CCBPartsNovelOpening::completedAnimationSequenceNamed(const char* name) {
  // After play("B") replaces a running "A", a late end of "A" must not hide the part.
  if (!name || m_playing != name) return;
  m_playing.clear();
  setVisible(false);
}

bool CCBPartsNovelOpening::play(const char* timeline) {
  if (!m_animationManager || !timeline || !m_animationManager->hasSequenceNamed(timeline)) {
    CCLog("%s: no opening timeline %s", kSource, timeline ? timeline : "(none)");
    setVisible(false);
    return false;
  }
  m_playing = timeline;
  setVisible(true);
  m_animationManager->runAnimationsForSequenceNamed(timeline);
  return true;
}
