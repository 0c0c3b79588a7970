// @file The centred text panel of a popup, as the list's no-data panel and as a plain message.
#include "Classes/ccb/parts/popup/CCBPartsPopupContainer.h"

#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a text in the middle of a panel. setString prepares the text, hands it to the bound label
// and then has labelLineSetting measure the wrapped result, which either centres the label or
// makes the panel taller.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsPopupContainer";

}  // namespace

// The bound members release themselves.
CCBPartsPopupContainer::~CCBPartsPopupContainer() = default;

CCBPartsPopupContainer* CCBPartsPopupContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupContainer>(parent, reader);
}

bool CCBPartsPopupContainer::init() { return CCNode::init(); }

void CCBPartsPopupContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsPopupContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCenterText")) return bindMember(m_centerText, node, kSource);
  return false;
}

// Puts a space on each empty line. The search resumes at the same index because the second break
// of a pair may begin another: "a\n\n\nb" first becomes "a\n \n\nb", then "a\n \n \nb".
std::string CCBPartsPopupContainer::keepEmptyLines(std::string text) {
  for (size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at)) {
    text.replace(at, 2, "\n \n");
  }
  return text;
}

void CCBPartsPopupContainer::setString(const char* text) {
  if (!m_centerText) return;
  m_centerText->setString(keepEmptyLines(text ? text : "").c_str());
  labelLineSetting();
}

void CCBPartsPopupContainer::setFontColor(const ccColor3B& color) {
  if (m_centerText) m_centerText->setColor(color);
}

void CCBPartsPopupContainer::setLabelAlignment(CCTextAlignment horizontal, CCVerticalTextAlignment vertical) {
  if (!m_centerText) return;
  m_centerText->setHorizontalAlignment(horizontal);
  m_centerText->setVerticalAlignment(vertical);
}

void CCBPartsPopupContainer::labelLineSetting() {
  if (!m_centerText) return;
  // Height 0 lets the label grow to fit its text wrapped at the present width, so the size must be
  // read after this call.
  m_centerText->setDimensions(CCSize(m_centerText->getContentSize().width, 0));
  const CCSize label = m_centerText->getContentSize();
  const CCSize panel = getContentSize();
  // A label 120 high in a panel 80 high makes the panel 120 high at unchanged width. Nothing here
  // shrinks it again, so a later short text is centred in the grown height.
  if (label.height > panel.height) {
    m_centerText->setDimensions(label);
    setContentSize(CCSize(panel.width, label.height));
    return;
  }
  m_centerText->setPosition(CCPoint((panel.width - label.width) / 2, (panel.height - label.height) / 2));
}
