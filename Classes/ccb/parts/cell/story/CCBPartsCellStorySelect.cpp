// @file One row of the story select list.
#include "Classes/ccb/parts/cell/story/CCBPartsCellStorySelect.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/story/CCBPartsCellStorySelectDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Drives a list row that can take four shapes from one layout: chapter, quest, mission and daily.
// Each setType method first calls applyType, which sets size, first label and visible nodes, and
// then writes its own texts. This lets one row change shape later, since applyType sets the
// visibility of the labels and the mission node anew. Taps come in through pressedButton, which
// notes the before or after choice in the row and then tells the delegate, passing the row itself.
const char* const kSource = "Classes/ccb/parts/cell/story/CCBPartsCellStorySelect";

void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void setText(CCLabelTTF* label, const char* text) {
  if (label) label->setString(text ? text : "");
}

}  // namespace

CCBPartsCellStorySelect::~CCBPartsCellStorySelect() = default;

CCBPartsCellStorySelect* CCBPartsCellStorySelect::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellStorySelect>(parent, reader);
}

// Null comes back when the layout's root is of another type.
CCBPartsCellStorySelect* CCBPartsCellStorySelect::createFromCCB() {
  return dynamic_cast<CCBPartsCellStorySelect*>(
      Util::loadCustomParts("CCBPartsCellStorySelect", CCBPartsCellStorySelectBuilderLoader::loader()));
}

bool CCBPartsCellStorySelect::init() { return CCNode::init(); }

void CCBPartsCellStorySelect::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsCellStorySelect::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCellStorySelect::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The buttons of the row can share this selector, because the handler reads the sender's tag.
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsCellStorySelect::pressedButton);
  return nullptr;
}

bool CCBPartsCellStorySelect::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbControlButtonBg")) return bindMember(m_buttonBg, node, kSource);
  if (isMemberName(name, "ccbControlButtonBefore")) return bindMember(m_buttonBefore, node, kSource);
  if (isMemberName(name, "ccbControlButtonAfter")) return bindMember(m_buttonAfter, node, kSource);
  if (isMemberName(name, "ccbNodeMission")) return bindMember(m_nodeMission, node, kSource);
  if (isMemberName(name, "ccbLabel1")) return bindMember(m_label1, node, kSource);
  if (isMemberName(name, "ccbLabel2")) return bindMember(m_label2, node, kSource);
  if (isMemberName(name, "ccbLabel3")) return bindMember(m_label3, node, kSource);
  if (isMemberName(name, "ccbBMFontAfter")) return bindMember(m_bmFontAfter, node, kSource);
  return false;
}

// The shared base of the four shapes. The first label is used by all of them and so is always
// shown; the second belongs to the chapter, the third to the daily row and the mission node to the
// mission row.
void CCBPartsCellStorySelect::applyType(int cellType, float width, float height, float labelX, float labelY,
                                        float fontSize, int alignment) {
  m_cellType = cellType;
  const CCSize size(width, height);
  setContentSize(size);
  if (m_buttonBg) {
    m_buttonBg->setPreferredSize(size);
    // The mission row takes taps on its before and after buttons only.
    m_buttonBg->setTouchEnabled(cellType != kCellMission);
  }
  if (m_label1) {
    m_label1->setPosition(CCPoint(labelX, labelY));
    m_label1->setFontSize(fontSize);
    m_label1->setHorizontalAlignment(static_cast<CCTextAlignment>(alignment));
  }
  // The layout's own y of the second label is recorded once, before setTypeChapter first moves it.
  // Later calls start from that value, so the raise does not add up: from a base of 20, two
  // chapters without a head both give 27, not 34.
  if (m_label2 && !m_label2BaseKnown) {
    m_label2BaseY = m_label2->getPositionY();
    m_label2BaseKnown = true;
  }
  showNode(m_label1.get(), true);
  showNode(m_label2.get(), cellType == kCellChapter);
  showNode(m_label3.get(), cellType == kCellDaily);
  showNode(m_nodeMission.get(), cellType == kCellMission);
}

void CCBPartsCellStorySelect::setTypeChapter(const char* head, const char* name) {
  applyType(kCellChapter, 270, 57, 21, 52, 13, kCCTextAlignmentLeft);
  setText(m_label1.get(), head);
  setText(m_label2.get(), name);
  // A null head and an empty string count the same.
  const bool noHead = !head || !*head;
  // Written for both cases, so a row that had no head before drops its name back to the base when
  // it gets one.
  if (m_label2) m_label2->setPositionY(m_label2BaseY + (noHead ? kChapterNameRaise : 0));
}

void CCBPartsCellStorySelect::setTypeQuest(const char* label) {
  // The alignment is centre here, while the other three shapes align the first label to the left.
  applyType(kCellQuest, 270, 44, 25, 42, 14, kCCTextAlignmentCenter);
  setText(m_label1.get(), label);
}

void CCBPartsCellStorySelect::setTypeMission(const char* name, bool afterOpen) {
  applyType(kCellMission, 270, 65, 21, 56, 13, kCCTextAlignmentLeft);
  setText(m_label1.get(), name);
  if (m_buttonAfter) {
    // Both switches are written for true as well as false, so a row refilled with an open story
    // gets its button back.
    m_buttonAfter->setEnabled(afterOpen);
    m_buttonAfter->setTouchEnabled(afterOpen);
  }
  if (!afterOpen && m_bmFontAfter) m_bmFontAfter->setString(kNotCleared);
}

void CCBPartsCellStorySelect::setTypeDaily(const char* date, const char* title) {
  applyType(kCellDaily, 270, 53, 21, 52, 11, kCCTextAlignmentLeft);
  setText(m_label1.get(), date);
  // The title goes to the third label, not the second, because applyType hides the second one for
  // this shape.
  setText(m_label3.get(), title);
}

void CCBPartsCellStorySelect::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  CCNode* node = dynamic_cast<CCNode*>(sender);
  // This is the tag of the pressed button, not the row's list index. A sender that is not a node
  // gives -1, which matches neither tag and leaves m_isAfter as it was.
  const int tag = node ? node->getTag() : -1;
  if (tag == kBeforeTag) m_isAfter = false;
  if (tag == kAfterTag) m_isAfter = true;
  // The choice is stored before this call, so the delegate can already ask isAfter() on the row it
  // receives.
  if (m_delegate) m_delegate->pressedCellButton(this);
}
