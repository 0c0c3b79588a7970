// @file The area change button with a count-down.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeBase.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeOutbreakDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Joins an area change button with a count-down label and passes both of their events to one
// delegate. Loading registers the loaders for the label and the button, and the layout then binds
// the label and resolves the button's selector. On entering the scene this node makes itself the
// label's delegate, so a press and the end of the time both arrive here and are handed on.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeBase";
const ccColor3B kLabelColor { 255, 192, 0 };

}  // namespace

CCBPartsQuestRizerAreaChangeBase::~CCBPartsQuestRizerAreaChangeBase() {
  // The label keeps a plain pointer to this node, so it is cleared in case someone else still
  // holds the label afterwards.
  if (m_boostTime) m_boostTime->setDelegate(nullptr);
}

CCBPartsQuestRizerAreaChangeBase* CCBPartsQuestRizerAreaChangeBase::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerAreaChangeBase>(parent, reader);
}

CCBPartsQuestRizerAreaChangeBase* CCBPartsQuestRizerAreaChangeBase::createFromCCB() {
  return dynamic_cast<CCBPartsQuestRizerAreaChangeBase*>(
      Util::loadCustomParts("CCBPartsQuestRizerAreaChangeBase", CCBPartsQuestRizerAreaChangeBaseBuilderLoader::loader()));
}

void CCBPartsQuestRizerAreaChangeBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsQuestItemBoostTime", CCBPartsQuestItemBoostTimeBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsQuestRizerAreaChangeBase::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The name must match the layout's selector string, including the colon at its end.
  if (isMemberName(name, "pressedChangeOutbreak:")) {
    return cccontrol_selector(&CCBPartsQuestRizerAreaChangeBase::pressedChangeOutbreak);
  }
  return nullptr;
}

bool CCBPartsQuestRizerAreaChangeBase::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsBoostTime_")) return bindMember(m_boostTime, node, kSource);
  return false;
}

void CCBPartsQuestRizerAreaChangeBase::onEnter() {
  CCNode::onEnter();
  if (!m_boostTime) return;
  // Connected on entering, before the label's first draw on the scene can report that the time is
  // over. The font size and colour set below replace the layout's.
  m_boostTime->setDelegate(this);
  m_boostTime->setFontSize(kFontSize);
  m_boostTime->setFontColor(kLabelColor);
}

void CCBPartsQuestRizerAreaChangeBase::setLimitTime(long endTime) {
  // Without a bound label the end time is dropped, not kept for later. In clock mode 3909 s left
  // reads "1:05:09".
  if (m_boostTime) m_boostTime->setLimitTime(endTime, CCBPartsQuestItemBoostTime::eTEXT_MODE_CLOCK);
}

void CCBPartsQuestRizerAreaChangeBase::pressedChangeOutbreak(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedChangeOutbreak();
}

void CCBPartsQuestRizerAreaChangeBase::endQuestItemTime() {
  // Runs inside the label's draw, so the delegate's handler is called in the middle of drawing.
  // The label's own flag keeps it to one call.
  if (m_delegate) m_delegate->questRizerAreaChangeOutbreakTimeOut();
}
