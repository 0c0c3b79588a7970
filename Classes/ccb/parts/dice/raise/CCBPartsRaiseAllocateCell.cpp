// @file One raise type's row of the raise screen.
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseAllocateCell.h"

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseAllocateCellDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows one raise type's row and turns presses on it into changes of the pending allocation.
// setState copies the cell's state and keeps a pointer to the screen's totals; until then plus,
// minus, autoAllocate and updateView do nothing. An action first lets the state work on the
// totals, then show() redraws from the state's view, and the delegate is told last, so it reads
// finished values. setViewType does not redraw, so it belongs before setState.
const char* const kSource = "Classes/ccb/parts/dice/raise/CCBPartsRaiseAllocateCell";

// Support skill 2 shows the pictures of support skill 1.
int imageTypeOf(int raiseType) { return raiseType == 9 || raiseType == 10 ? raiseType - 2 : raiseType; }

// Labels come from the layout and may be unbound; a null one is skipped, so the rest of the row is
// still drawn.
void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsRaiseAllocateCell* CCBPartsRaiseAllocateCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaiseAllocateCell>(parent, reader);
}

CCBPartsRaiseAllocateCell* CCBPartsRaiseAllocateCell::createFromCCB() {
  // Null when the layout cannot be loaded or its root is not this class.
  return dynamic_cast<CCBPartsRaiseAllocateCell*>(
      Util::loadCustomParts(kLayoutName, CCBPartsRaiseAllocateCellBuilderLoader::loader()));
}

void CCBPartsRaiseAllocateCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // The reader looks up custom classes by name in its library, so the plus and minus buttons need
  // their loader registered there to be created as CCBPartsButtonSoundTap.
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsRaiseAllocateCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The colon is part of the selector name as the layout gives it.
  if (isMemberName(name, "pressedPlus:")) return cccontrol_selector(&CCBPartsRaiseAllocateCell::pressedPlus);
  if (isMemberName(name, "pressedMinus:")) return cccontrol_selector(&CCBPartsRaiseAllocateCell::pressedMinus);
  return nullptr;
}

bool CCBPartsRaiseAllocateCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // This is the one name in the list without a trailing underscore.
  if (isMemberName(name, "ccbSpriteRaiseType")) return bindMember(m_typeSprite, node, kSource);
  if (isMemberName(name, "ccbNodeNumberView_")) return bindMember(m_numberView, node, kSource);
  if (isMemberName(name, "ccbLabelNumberBefore_")) return bindMember(m_numberBefore, node, kSource);
  if (isMemberName(name, "ccbNodeValueChanged_")) return bindMember(m_valueChanged, node, kSource);
  if (isMemberName(name, "ccbLabelNumberAfter_")) return bindMember(m_numberAfter, node, kSource);
  if (isMemberName(name, "ccbNodeStringView_")) return bindMember(m_stringView, node, kSource);
  if (isMemberName(name, "ccbLabelSkill_")) return bindMember(m_skill, node, kSource);
  if (isMemberName(name, "ccbLabelSkillChanged_")) return bindMember(m_skillChanged, node, kSource);
  if (isMemberName(name, "ccbCtlBtnMinus_")) return bindMember(m_minus, node, kSource);
  if (isMemberName(name, "ccbCtlBtnPlus_")) return bindMember(m_plus, node, kSource);
  if (isMemberName(name, "ccbLabelRaisePoint_")) return bindMember(m_raisePoint, node, kSource);
  if (isMemberName(name, "ccbSpriteShortageBadge_")) return bindMember(m_shortageBadge, node, kSource);
  return false;
}

void CCBPartsRaiseAllocateCell::setState(const Work::RaiseAllocateCellState& state, Work::RaiseAllocationTotals* totals) {
  // The cell works on its own copy from here on; the caller's state no longer follows, and results
  // are read back through state().
  m_state = state;
  m_totals = totals;
  char image[64];
  // Types are padded to three digits: type 3 asks for "..._003.png", while type 9 is first mapped
  // to 7 and asks for "..._007.png".
  std::snprintf(image, sizeof image, kTypeImageFormat, imageTypeOf(state.getRaiseType()));
  if (m_typeSprite) {
    // When the picture cannot be loaded the sprite keeps the one it had.
    if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(image)) m_typeSprite->setTexture(texture);
  }
  show();
}

void CCBPartsRaiseAllocateCell::updateView() {
  // A locked row is neither recalculated nor redrawn, so it keeps what lock() last showed even
  // when the totals change.
  if (!m_totals || m_state.isLocked()) return;
  m_state.updateView(*m_totals);
  show();
}

void CCBPartsRaiseAllocateCell::autoAllocate() {
  // A false result from the state ends the call before the redraw, and the delegate hears nothing.
  if (!m_totals || !m_state.autoAllocate(*m_totals)) return;
  show();
  // An automatic allocation is reported like a press of plus: true stands for plus, false for
  // minus.
  if (m_delegate) m_delegate->pressedButton(true, m_state.getRaiseType());
}

void CCBPartsRaiseAllocateCell::lock() {
  // Locking needs no totals, so it also works before setState; the redraw brings the labels and
  // buttons in line with the locked state.
  m_state.lock();
  show();
}

void CCBPartsRaiseAllocateCell::pressedPlus(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The state decides whether the step can be taken; on a refusal the row stays as it is and the
  // delegate is not told.
  if (!m_totals || !m_state.pressedPlus(*m_totals)) return;
  show();
  if (m_delegate) m_delegate->pressedButton(true, m_state.getRaiseType());
}

void CCBPartsRaiseAllocateCell::pressedMinus(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_totals) return;
  // Unlike plus, no result is tested here: once totals are set, a press redraws the row and
  // reaches the delegate whether or not the state changed.
  m_state.pressedMinus(*m_totals);
  show();
  if (m_delegate) m_delegate->pressedButton(false, m_state.getRaiseType());
}

// The labels and buttons as the state leaves them; the before texts only with a current step.
void CCBPartsRaiseAllocateCell::show() {
  const Work::RaiseAllocateCellView& view = m_state.view();
  // Just one of the two groups is visible, but the texts of both are written below, so the view
  // type affects visibility alone.
  const bool numbers = m_viewType == kViewTypeNumber;
  showNode(m_numberView.get(), numbers);
  showNode(m_stringView.get(), !numbers);
  // Without a current step the before labels are not cleared; they keep the text they already had.
  if (view.hasCurrentStep) {
    setText(m_numberBefore.get(), std::to_string(view.beforeValue));
    setText(m_skill.get(), view.beforeName);
  }
  // The after parts are hidden together when no step is pending, and their old text is left in
  // place until the next one is shown.
  showNode(m_valueChanged.get(), view.showsAfter);
  showNode(m_numberAfter.get(), view.showsAfter);
  showNode(m_skillChanged.get(), view.showsAfter);
  if (view.showsAfter) {
    setText(m_numberAfter.get(), std::to_string(view.afterValue));
    setText(m_skillChanged.get(), view.afterName);
  }
  showNode(m_shortageBadge.get(), view.shortageBadge);
  // setText accepts a null label but setColor is called on it directly, so the label is tested
  // here.
  if (m_raisePoint) {
    setText(m_raisePoint.get(), view.pointsText);
    // Each colour channel is narrowed to a byte and has to lie within 0 to 255; 256 would wrap to
    // 0.
    m_raisePoint->setColor(ccc3(static_cast<GLubyte>(view.pointsColour.r), static_cast<GLubyte>(view.pointsColour.g),
                                static_cast<GLubyte>(view.pointsColour.b)));
  }
  // The view alone decides whether the buttons can be pressed, so a change to the state shows on
  // them only after show() has run.
  if (m_plus) m_plus->setEnabled(view.plusEnabled);
  if (m_minus) m_minus->setEnabled(view.minusEnabled);
}
