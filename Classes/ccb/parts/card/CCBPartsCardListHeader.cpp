// @file The card list header.
#include "Classes/ccb/parts/card/CCBPartsCardListHeader.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/card/CCBPartsCardListHeaderDelegate.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the filter, sort and count texts above a card list and passes button taps on to a
// delegate. The layout reader binds each node by name, and the setters then write to whatever was
// bound, skipping members the layout lacks. The header keeps no filter, sort or count values of
// its own; the labels are the only place they are held. Every tap handled here ends in one
// delegate call that carries the button's tag.
const char* const kSource = "Classes/ccb/parts/card/CCBPartsCardListHeader";

// Accepts a missing label and turns null text into an empty string, so passing null to the name
// setters clears the label.
void setText(CCLabelTTF* label, const char* text) {
  if (label) label->setString(text ? text : "");
}

}  // namespace

// The bound members release themselves.
CCBPartsCardListHeader::~CCBPartsCardListHeader() = default;

// Used while a surrounding layout is being read; createFromCCB loads the header by itself.
CCBPartsCardListHeader* CCBPartsCardListHeader::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCardListHeader>(parent, reader);
}

CCBPartsCardListHeader* CCBPartsCardListHeader::createFromCCB() {
  return dynamic_cast<CCBPartsCardListHeader*>(Util::loadCustomParts(kLayout, CCBPartsCardListHeaderBuilderLoader::loader()));
}

bool CCBPartsCardListHeader::init() { return CCNode::init(); }

// The sound-tap button class has to be known to the reader's library before the header's child
// nodes are built.
void CCBPartsCardListHeader::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsCardListHeader::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// One selector serves all buttons of the header, so the tag, not the handler, tells them apart.
// Other targets and names resolve to null.
SEL_CCControlHandler CCBPartsCardListHeader::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsCardListHeader::pressedButton);
  return nullptr;
}

// Names are compared one after another until one matches. False means the name is not a member of
// this header.
bool CCBPartsCardListHeader::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeButton_")) return bindMember(m_nodeButton, node, kSource);
  if (isMemberName(name, "ccbNodeCount_")) return bindMember(m_nodeCount, node, kSource);
  if (isMemberName(name, "ccbButtonTouchGuard_")) return bindMember(m_buttonTouchGuard, node, kSource);
  if (isMemberName(name, "ccbButtonFilter_")) return bindMember(m_buttonFilter, node, kSource);
  if (isMemberName(name, "ccbButtonSort_")) return bindMember(m_buttonSort, node, kSource);
  if (isMemberName(name, "ccbButtonDisp_")) return bindMember(m_buttonDisp, node, kSource);
  if (isMemberName(name, "ccbLabelFilter_")) return bindMember(m_labelFilter, node, kSource);
  if (isMemberName(name, "ccbLabelSort_")) return bindMember(m_labelSort, node, kSource);
  if (isMemberName(name, "ccbLabelCountName_")) return bindMember(m_labelCountName, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_labelCount, node, kSource);
  return false;
}

// These three need the layout to be loaded; before that the labels are null and the text is
// dropped.
void CCBPartsCardListHeader::setFilterName(const char* name) { setText(m_labelFilter.get(), name); }
void CCBPartsCardListHeader::setSortName(const char* name) { setText(m_labelSort.get(), name); }
void CCBPartsCardListHeader::setCountName(const char* name) { setText(m_labelCountName.get(), name); }

// Writes used over capacity: 57 cards with room for 100 gives "57/100". The numbers are not
// clamped, so a count above the capacity is shown as it is.
void CCBPartsCardListHeader::setCount(int count, int capacity) {
  setText(m_labelCount.get(), engine::formatLine("%d/%d", count, capacity).c_str());
}

// Hiding the container node also hides everything under it, so the buttons need no separate call.
void CCBPartsCardListHeader::setVisibleButton(bool visible) {
  if (m_nodeButton) m_nodeButton->setVisible(visible);
}

void CCBPartsCardListHeader::setVisibleCount(bool visible) {
  if (m_nodeCount) m_nodeCount->setVisible(visible);
}

// The touch guard and the three buttons receive the same priority, which keeps them on one level
// when the header is used over other touch layers. Unbound buttons are skipped.
void CCBPartsCardListHeader::setTouchPriority(int priority) {
  for (CCControlButton* button : { m_buttonTouchGuard.get(), m_buttonFilter.get(), m_buttonSort.get(), m_buttonDisp.get() }) {
    if (button) button->setTouchPriority(priority);
  }
}

// The sender arrives as a plain object, and the tag exists only on nodes, hence the cast; a null
// or non-node sender is ignored. Without a delegate the tap has no effect. The tag values are set
// on the buttons outside this code, so a button tagged 2 arrives at the delegate as 2.
void CCBPartsCardListHeader::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!m_delegate || !node) return;
  m_delegate->pressedCardListHeaderButton(node->getTag());
}
