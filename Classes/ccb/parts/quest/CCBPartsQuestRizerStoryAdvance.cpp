// @file The story part of a main mission whose first half is still to read.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryAdvance.h"

#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryAdvanceDelegate.h"
#include "Classes/core/Util.h"

using Zorvik::CCB::Parts::isMemberName;

// Turns a tap on the part's single button into a call to its delegate, which decides what happens.
// Set the delegate after creation; without one a tap is ignored.
CCBPartsQuestRizerStoryAdvance* CCBPartsQuestRizerStoryAdvance::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerStoryAdvance>(parent, reader);
}

CCBPartsQuestRizerStoryAdvance* CCBPartsQuestRizerStoryAdvance::createFromCCB() {
  // A root of another class also ends up as null.
  return dynamic_cast<CCBPartsQuestRizerStoryAdvance*>(
      Util::loadCustomParts("CCBPartsQuestRizerStoryAdvance", CCBPartsQuestRizerStoryAdvanceBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsQuestRizerStoryAdvance::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The name must match the selector written in the layout, colon included; otherwise the button
  // gets no handler.
  if (isMemberName(name, "showBeforeNovelBtnClicked:")) {
    return cccontrol_selector(&CCBPartsQuestRizerStoryAdvance::showBeforeNovelBtnClicked);
  }
  return nullptr;
}

void CCBPartsQuestRizerStoryAdvance::showBeforeNovelBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Passes the part itself as sender, not the button that was tapped.
  if (m_delegate) m_delegate->showBeforeNovelBtnDelegate(this);
}
