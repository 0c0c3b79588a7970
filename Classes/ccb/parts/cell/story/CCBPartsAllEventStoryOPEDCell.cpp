// @file The opening and ending buttons of an event's story list.
#include "Classes/ccb/parts/cell/story/CCBPartsAllEventStoryOPEDCell.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/story/CCBPartsAllEventStoryOPEDCellDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs a list cell with two buttons, one for the opening and one for the ending. Both buttons
// share the handler pressedButton, which compares the sender with the bound buttons and calls the
// matching method of the delegate. The buttons must be bound by the layout reader before
// setTouchEnabled has an effect, and a delegate must be set before taps are passed on.
const char* const kSource = "Classes/ccb/parts/cell/story/CCBPartsAllEventStoryOPEDCell";

}  // namespace

CCBPartsAllEventStoryOPEDCell::~CCBPartsAllEventStoryOPEDCell() = default;

CCBPartsAllEventStoryOPEDCell* CCBPartsAllEventStoryOPEDCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsAllEventStoryOPEDCell>(parent, reader);
}

CCBPartsAllEventStoryOPEDCell* CCBPartsAllEventStoryOPEDCell::createFromCCB() {
  // Null comes back when the loaded root is not this cell type, so test the result before setting
  // a delegate on it.
  return dynamic_cast<CCBPartsAllEventStoryOPEDCell*>(
      Util::loadCustomParts("CCBPartsAllEventStoryOPEDCell", CCBPartsAllEventStoryOPEDCellBuilderLoader::loader()));
}

bool CCBPartsAllEventStoryOPEDCell::init() { return CCNode::init(); }

void CCBPartsAllEventStoryOPEDCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The buttons' loader has to be known before the reader builds them, as it looks loaders up by
  // class name.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsAllEventStoryOPEDCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The layout names one selector for both buttons; the handler tells them apart by the sender.
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsAllEventStoryOPEDCell::pressedButton);
  return nullptr;
}

bool CCBPartsAllEventStoryOPEDCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbOpeningButton_")) return bindMember(m_openingButton, node, kSource);
  if (isMemberName(name, "ccbEndingButton_")) return bindMember(m_endingButton, node, kSource);
  return false;
}

void CCBPartsAllEventStoryOPEDCell::setTouchEnabled(bool opening, bool ending) {
  // Each button is switched on its own, and one that is not bound is skipped. With opening true
  // and ending false, just the opening button stays enabled.
  if (m_openingButton) m_openingButton->setEnabled(opening);
  if (m_endingButton) m_endingButton->setEnabled(ending);
}

void CCBPartsAllEventStoryOPEDCell::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  // Without a delegate the tap is dropped.
  if (!m_delegate) return;
  if (sender == m_openingButton.get()) m_delegate->pressedOpening();
  if (sender == m_endingButton.get()) m_delegate->pressedEnding();
}
