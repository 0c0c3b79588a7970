// @file One row of the chronology popup.
#include "Classes/ccb/parts/storyChronological/CCBPartsStoryChronologicalPopupCell.h"

#include "Classes/ccb/parts/storyChronological/CCBPartsStoryChronologicalPopupCellDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds a popup row from its layout, fills it from a ChronologicalDataInfo and reports button
// presses to a delegate. The layout's nodes are bound by name first; setDataInfo then picks
// between a plain row and a row with two buttons and swaps in the closed images. A layout node
// that was not bound is skipped, so a partial layout still gives a usable row. The row decides
// nothing about a pressed story: it passes on the button's tag and leaves the rest to the
// delegate.
const char* const kSource = "Classes/ccb/parts/storyChronological/CCBPartsStoryChronologicalPopupCell";

// Wraps the whole texture in a frame: the rectangle starts at 0,0 and spans the full content size.
// Returns null if there is no texture, which callers must check.
CCSpriteFrame* frameOf(const char* image) {
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
  if (!texture) return nullptr;
  const CCSize size = texture->getContentSize();
  return CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsStoryChronologicalPopupCell::~CCBPartsStoryChronologicalPopupCell() = default;

CCBPartsStoryChronologicalPopupCell* CCBPartsStoryChronologicalPopupCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsStoryChronologicalPopupCell>(parent, reader);
}

CCBPartsStoryChronologicalPopupCell* CCBPartsStoryChronologicalPopupCell::createFromCCB() {
  // The cast gives null if the loaded root is of another type, so callers must check the result.
  return dynamic_cast<CCBPartsStoryChronologicalPopupCell*>(Util::loadCustomParts(
      "CCBPartsStoryChronologicalPopupCell", CCBPartsStoryChronologicalPopupCellBuilderLoader::loader()));
}

bool CCBPartsStoryChronologicalPopupCell::init() { return CCNode::init(); }

SEL_CCControlHandler CCBPartsStoryChronologicalPopupCell::onResolveCCBCCControlSelector(CCObject* target,
                                                                                       const char* name) {
  // Names are resolved for this part alone; a target that is another object gets no handler.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedStoryButton:")) {
    return cccontrol_selector(&CCBPartsStoryChronologicalPopupCell::pressedStoryButton);
  }
  return nullptr;
}

// Returning false tells the layout reader that the name was not taken here. The names must match
// those in the layout file exactly as written.
bool CCBPartsStoryChronologicalPopupCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBackground_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(m_labelTitle, node, kSource);
  if (isMemberName(name, "ccbAfterNode_")) return bindMember(m_afterNode, node, kSource);
  if (isMemberName(name, "ccbAfterButton_")) return bindMember(m_afterButton, node, kSource);
  if (isMemberName(name, "ccbAfterLabel_")) return bindMember(m_afterLabel, node, kSource);
  if (isMemberName(name, "ccbBeforeNode_")) return bindMember(m_beforeNode, node, kSource);
  if (isMemberName(name, "ccbBeforeButton_")) return bindMember(m_beforeButton, node, kSource);
  if (isMemberName(name, "ccbBeforeLabel_")) return bindMember(m_beforeLabel, node, kSource);
  return false;
}

void CCBPartsStoryChronologicalPopupCell::closeBackground() {
  // Set before the early returns, so the flag follows the row's data even when there is no
  // background node or image.
  m_backgroundClosed = true;
  if (!m_background) return;
  CCSpriteFrame* frame = frameOf(kClosedBackground);
  if (!frame) return;
  // Setting a new frame resets a scale-9 sprite to the size of that image, so the laid-out size is
  // saved first and put back afterwards.
  const CCSize size = m_background->getContentSize();
  m_background->setSpriteFrame(frame);
  m_background->setPreferredSize(size);
}

void CCBPartsStoryChronologicalPopupCell::closeButton(CCControlButton* button) {
  if (!button) return;
  // All three states get the closed image, so the button does not turn back to its open look while
  // it is held down. It is not disabled: a press on a closed story must still reach the delegate.
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled }) {
    if (CCSpriteFrame* frame = frameOf(kClosedButton)) button->setBackgroundSpriteFrameForState(frame, state);
  }
}

// Call once per instance, after the layout is bound: the two-story branch moves the title relative
// to its present position, and closed images are not changed back.
void CCBPartsStoryChronologicalPopupCell::setDataInfo(const Work::ChronologicalDataInfo& row) {
  if (m_labelTitle) m_labelTitle->setString(row.title.c_str());
  const size_t stories = row.novelSets.size();
  // With fewer than two stories the row itself is the tap target, so both button nodes are hidden.
  // One closed story greys the background; an empty row keeps the normal one.
  if (stories < 2) {
    show(m_beforeNode.get(), false);
    show(m_afterNode.get(), false);
    if (stories == 1 && !row.novelSets[0].isOpen) closeBackground();
    return;
  }
  show(m_beforeNode.get(), true);
  show(m_afterNode.get(), true);
  // The buttons need the priority meant for controls inside a popup container, the same one the
  // container gives its table.
  const int priority = Util::getPopupContainerButtonToucnPriority();
  if (m_beforeButton) m_beforeButton->setTouchPriority(priority);
  if (m_afterButton) m_afterButton->setTouchPriority(priority);
  // Makes room for the buttons below: a title at y 40 moves to y 50.
  if (m_labelTitle) m_labelTitle->setPositionY(m_labelTitle->getPositionY() + kTitleRaise);
  // Index 0 is the before story and index 1 the after story; further entries are not shown.
  m_beforeClosed = !row.novelSets[0].isOpen;
  m_afterClosed = !row.novelSets[1].isOpen;
  if (m_beforeClosed) closeButton(m_beforeButton.get());
  if (m_afterClosed) closeButton(m_afterButton.get());
  // The background greys only if both stories are closed. With before open and after closed, just
  // the after button changes.
  if (m_beforeClosed && m_afterClosed) closeBackground();
}

void CCBPartsStoryChronologicalPopupCell::pressedStoryButton(CCObject* sender, CCControlEvent /*event*/) {
  CCNode* node = dynamic_cast<CCNode*>(sender);
  // The tag serves as the story index, so the layout must give the before button tag 0 and the
  // after button tag 1.
  if (m_delegate && node) m_delegate->chronologicalPopupCellDelegatePressedStoryButton(this, node->getTag());
}
