// @file The light popup whose close button works only while its box is ticked.
#include "Classes/ccb/parts/popup2/CCBPartsPopupCheck.h"

#include "Classes/ccb/parts/common/CCBPartsTextView.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Adds a tick to the base popup and lets it decide whether the close button is enabled. The flag
// m_ticked is the one source of truth: checkBoxClicked flips it, and showTick copies it to the
// mark and the button, on entry as well as after each tap. Name lookups ask the base first and
// then add the names of this class.
const char* const kSource = "Classes/ccb/parts/popup2/CCBPartsPopupCheck";

}  // namespace

CCBPartsPopupCheck::~CCBPartsPopupCheck() = default;

CCBPartsPopupCheck* CCBPartsPopupCheck::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupCheck>(parent, reader);
}

const char* CCBPartsPopupCheck::source() const { return kSource; }

void CCBPartsPopupCheck::onLoadCCB(CCNode* parent, CCBReader* reader) {
  // The base registers the sound button loader; this class adds only the text view.
  CCBPartsPopupBase::onLoadCCB(parent, reader);
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsTextView", CCBPartsTextViewBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsPopupCheck::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (SEL_CCControlHandler handler = CCBPartsPopupBase::onResolveCCBCCControlSelector(target, name)) return handler;
  if (target == this && isMemberName(name, "checkBoxClicked:")) {
    return cccontrol_selector(&CCBPartsPopupCheck::checkBoxClicked);
  }
  return nullptr;
}

bool CCBPartsPopupCheck::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // The base returns false both for a foreign target and for an unknown name, so the target is
  // tested again before the extra names.
  if (CCBPartsPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
  if (target != this) return false;
  if (isMemberName(name, "ccbBtnCheckBox_")) return bindMember(m_checkBoxButton, node, kSource);
  if (isMemberName(name, "ccbSpriteCheck_")) return bindMember(m_checkMark, node, kSource);
  if (isMemberName(name, "ccbPartsTextView_")) return bindMember(m_textView, node, kSource);
  return false;
}

void CCBPartsPopupCheck::onEnter() {
  CCBPartsPopupBase::onEnter();
  // The flag starts false, so on first entry the close button is disabled; a later entry shows the
  // tick as it was left.
  showTick();
  if (m_checkBoxButton) m_checkBoxButton->setTouchPriority(Util::getPopupButtonToucnPriority());
}

void CCBPartsPopupCheck::showTick() {
  if (m_checkMark) m_checkMark->setVisible(m_ticked);
  if (getCloseButton()) getCloseButton()->setEnabled(m_ticked);
}

// The flag must change before showTick, which reads it.
void CCBPartsPopupCheck::checkBoxClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  m_ticked = !m_ticked;
  showTick();
  SoundManager::sharedSoundManager()->playSe("se_1005.mp3", false);
}

// The tick is not tested here; the gate is the button's enabled state set by showTick.
void CCBPartsPopupCheck::closeBtnClicked(CCObject* sender) { CCBPartsPopupBase::closeBtnClicked(sender); }

void CCBPartsPopupCheck::setWarningText(const char* text) {
  if (!m_textView) return;
  // The scroll priority is read at the time of this call, not on entry. A null text shows as
  // empty.
  m_textView->setTouchPriority(Util::getPopupContainerScrollTouchPriority());
  m_textView->setText(text ? text : "", "Helvetica-Bold", kWarningFontSize);
}
