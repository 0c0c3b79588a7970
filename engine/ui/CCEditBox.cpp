// @file A one-field text entry.
#include "engine/ui/CCEditBox.h"

#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/NativeEntry.h"
#include "engine/ui/CCScale9Sprite.h"

namespace {

// The first `count` characters (code points) of UTF-8 text.
std::string firstCharacters(const std::string& text, int count) {
  if (count <= 0) return text;
  size_t position = 0;
  // Each pass takes one lead byte and then its continuation bytes (10xxxxxx), so the cut never
  // splits a character: with a limit of 1, "éa" (bytes C3 A9 61) stops at position 2 and gives
  // "é".
  for (int characters = 0; position < text.size() && characters < count; ++characters) {
    ++position;
    while (position < text.size() && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80) ++position;
  }
  return text.substr(0, position);
}

// The box that waits for the dialog's text; the platform shows one dialog at a time.
CCEditBox* g_editingBox = nullptr;

size_t characterCount(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

CCEditBox::CCEditBox() = default;

CCEditBox::~CCEditBox() {
  // The dialog handler finds its box through this pointer alone, so clearing it keeps a late
  // answer from reaching a destroyed box.
  if (g_editingBox == this) g_editingBox = nullptr;
}

CCEditBox* CCEditBox::create(const CCSize& size, CCScale9Sprite* normalBackground, CCScale9Sprite* pressedBackground,
                             CCScale9Sprite* disabledBackground) {
  auto* box = new CCEditBox();
  if (!box->initWithSizeAndBackgroundSprite(size, normalBackground)) {
    delete box;
    return nullptr;
  }
  box->autorelease();
  if (pressedBackground) box->setBackgroundSpriteForState(pressedBackground, CCControlStateHighlighted);
  if (disabledBackground) box->setBackgroundSpriteForState(disabledBackground, CCControlStateDisabled);
  return box;
}

bool CCEditBox::initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* normalBackground) {
  if (!normalBackground || !CCControlButton::initWithBackgroundSprite(normalBackground)) return false;
  setZoomOnTouchDown(false);
  setPreferredSize(size);
  // Text takes two thirds of the height: a 30-point box gets 20-point letters. Both labels are
  // anchored at the middle of their left edge, so placeLabels needs just a left inset and half the
  // height.
  m_pLabel = CCLabelTTF::create("", "", static_cast<float>(size.height) * 2 / 3);
  m_pLabel->setAnchorPoint(CCPoint(0, 0.5f));
  m_pLabel->setColor(ccWHITE);
  addChild(m_pLabel, 2);
  m_pLabelPlaceHolder = CCLabelTTF::create("", "", static_cast<float>(size.height) * 2 / 3);
  m_pLabelPlaceHolder->setAnchorPoint(CCPoint(0, 0.5f));
  m_pLabelPlaceHolder->setColor(ccGRAY);
  addChild(m_pLabelPlaceHolder, 2);
  // Runs after both labels exist, since the override places them; an earlier call finds null
  // labels and skips them.
  setContentSize(size);
  // touchDownAction is bound to the up-inside event, so a finger that slides off the box before
  // lifting opens nothing.
  addTargetWithActionForControlEvents(this, cccontrol_selector(&CCEditBox::touchDownAction),
                                      CCControlEventTouchUpInside);
  // Shows a text or placeholder that was set before init, when refreshLabels had no labels to
  // fill.
  refreshLabels();
  return true;
}

void CCEditBox::setContentSize(const CCSize& size) {
  CCControlButton::setContentSize(size);
  placeLabels();
}

void CCEditBox::placeLabels() {
  CCSize size = getContentSize();
  if (m_pLabel) m_pLabel->setPosition(CCPoint(5, size.height / 2));
  if (m_pLabelPlaceHolder) m_pLabelPlaceHolder->setPosition(CCPoint(5, size.height / 2));
}

void CCEditBox::setText(const char* text) {
  m_text = text ? text : "";
  refreshLabels();
}

// One of the two labels is visible, picked by whether m_text is empty. A password gets one dot per
// character, not per byte, so "é" shows one dot; m_text keeps the real text for getText.
void CCEditBox::refreshLabels() {
  if (!m_pLabel) return;
  std::string shown = m_text;
  if (m_eInputFlag == kEditBoxInputFlagPassword) {
    shown.clear();
    for (size_t i = characterCount(m_text); i > 0; --i) shown += "\u25CF";
  }
  m_pLabel->setString(shown.c_str());
  m_pLabel->setVisible(!m_text.empty());
  m_pLabelPlaceHolder->setString(m_placeHolder.c_str());
  m_pLabelPlaceHolder->setVisible(m_text.empty());
}

void CCEditBox::setFont(const char* fontName, int fontSize) {
  setFontName(fontName);
  setFontSize(fontSize);
}

void CCEditBox::setFontName(const char* fontName) {
  if (m_pLabel) m_pLabel->setFontName(fontName);
  if (m_pLabelPlaceHolder) m_pLabelPlaceHolder->setFontName(fontName);
}

void CCEditBox::setFontSize(int fontSize) {
  if (m_pLabel) m_pLabel->setFontSize(static_cast<float>(fontSize));
  if (m_pLabelPlaceHolder) m_pLabelPlaceHolder->setFontSize(static_cast<float>(fontSize));
}

void CCEditBox::setFontColor(const ccColor3B& color) {
  if (m_pLabel) m_pLabel->setColor(color);
}

void CCEditBox::setPlaceHolder(const char* text) {
  m_placeHolder = text ? text : "";
  refreshLabels();
}

void CCEditBox::setPlaceholderFont(const char* fontName, int fontSize) {
  if (!m_pLabelPlaceHolder) return;
  m_pLabelPlaceHolder->setFontName(fontName);
  m_pLabelPlaceHolder->setFontSize(static_cast<float>(fontSize));
}

void CCEditBox::setPlaceholderFontColor(const ccColor3B& color) {
  if (m_pLabelPlaceHolder) m_pLabelPlaceHolder->setColor(color);
}

void CCEditBox::setInputFlag(EditBoxInputFlag flag) {
  m_eInputFlag = flag;
  refreshLabels();
}

void CCEditBox::touchDownAction(CCObject* /*sender*/, CCControlEvent /*controlEvent*/) { openKeyboard(); }

void CCEditBox::openKeyboard() {
  if (m_bEditing) return;
  // A box still waiting stops: the new dialog replaces its one.
  if (g_editingBox) g_editingBox->m_bEditing = false;
  g_editingBox = this;
  m_bEditing = true;
  // The handler captures no box and looks up g_editingBox when the text arrives, so it serves
  // whichever box opened last and does nothing once that box has closed, left the scene or been
  // destroyed.
  engine::TextInputHooks::setEditDialogResultHandler([](const std::string& text) {
    if (g_editingBox) g_editingBox->dialogClosed(text);
  });
  if (m_pDelegate) m_pDelegate->editBoxEditingDidBegin(this);
}

void CCEditBox::dialogClosed(const std::string& text) {
  if (!m_bEditing) return;
  // Holds a reference until the method returns, since a delegate may remove the box and drop its
  // last other reference.
  engine::RetainPtr<CCEditBox> keep(this);
  m_bEditing = false;
  g_editingBox = nullptr;
  std::string value = text;
  if (m_eInputMode == kEditBoxInputModeSingleLine) {
    std::string oneLine;
    for (char c : value) {
      if (c != '\n' && c != '\r') oneLine += c;
    }
    value = oneLine;
  }
  // Line breaks go before the cut, so they use up none of the length: in single-line mode "ab\ncd"
  // with a limit of 4 gives "abcd".
  value = firstCharacters(value, m_nMaxLength);
  setText(value.c_str());
  if (m_pDelegate) m_pDelegate->editBoxTextChanged(this, m_text);
  if (m_pDelegate) m_pDelegate->editBoxEditingDidEnd(this);
  if (m_pDelegate) m_pDelegate->editBoxReturn(this);
}

// Ends the wait without telling the delegate: closeKeyboard reports the end itself, and onExit
// stays silent. The pointer is cleared only if it still names this box.
void CCEditBox::stopWaiting() {
  m_bEditing = false;
  if (g_editingBox == this) g_editingBox = nullptr;
}

void CCEditBox::closeKeyboard() {
  if (!m_bEditing) return;
  engine::RetainPtr<CCEditBox> keep(this);
  stopWaiting();
  if (m_pDelegate) m_pDelegate->editBoxEditingDidEnd(this);
}

void CCEditBox::onExit() {
  // A box that leaves the scene stops waiting for the dialog.
  if (m_bEditing) stopWaiting();
  CCControlButton::onExit();
}
