// @file The button that switches back to the normal chapters.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeNormal.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeOutbreakDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds a button node from its layout and passes its tap on to a delegate. While the layout is
// read, the node supplies the tap handler and takes the label, both looked up by name. Afterwards
// a tap reaches pressedChangeNormal, which forwards it and changes nothing in the node. Until
// setDelegate has been called, taps have no effect.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeNormal";

}  // namespace

CCBPartsQuestRizerAreaChangeNormal::~CCBPartsQuestRizerAreaChangeNormal() = default;

CCBPartsQuestRizerAreaChangeNormal* CCBPartsQuestRizerAreaChangeNormal::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerAreaChangeNormal>(parent, reader);
}

CCBPartsQuestRizerAreaChangeNormal* CCBPartsQuestRizerAreaChangeNormal::createFromCCB() {
  // The cast gives null when the loaded root is missing or of another type, so callers have to
  // check the result.
  return dynamic_cast<CCBPartsQuestRizerAreaChangeNormal*>(Util::loadCustomParts(
      "CCBPartsQuestRizerAreaChangeNormal", CCBPartsQuestRizerAreaChangeNormalBuilderLoader::loader()));
}

void CCBPartsQuestRizerAreaChangeNormal::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) {
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                           CCBPartsButtonSoundTapBuilderLoader::loader());
  }
}

SEL_CCControlHandler CCBPartsQuestRizerAreaChangeNormal::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Names meant for another target are refused, so this node answers only for its own.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedChangeNormal:")) {
    return cccontrol_selector(&CCBPartsQuestRizerAreaChangeNormal::pressedChangeNormal);
  }
  return nullptr;
}

bool CCBPartsQuestRizerAreaChangeNormal::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbRestTimeLabel_")) return bindMember(m_restTimeLabel, node, kSource);
  return false;
}

void CCBPartsQuestRizerAreaChangeNormal::pressedChangeNormal(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The pointer is not retained: whoever set it must reset it before the delegate is destroyed.
  if (m_delegate) m_delegate->pressedChangeNormal();
}
