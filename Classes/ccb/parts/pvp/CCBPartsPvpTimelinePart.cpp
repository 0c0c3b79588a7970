// @file The shape the replay's cut-ins share.
#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

// Takes the animation manager from the reader and becomes its delegate; this must happen before
// runTimeline, which plays on that stored manager. A null reader leaves the part unchanged.
void CCBPartsPvpTimelinePart::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsPvpTimelinePart::runTimeline(const char* name) { PvpParts::runTimeline(m_animationManager, name); }
