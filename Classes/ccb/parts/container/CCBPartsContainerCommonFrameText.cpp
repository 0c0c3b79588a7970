// @file Popup content: two lines of text in a frame.
#include "Classes/ccb/parts/container/CCBPartsContainerCommonFrameText.h"

#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows two separate lines of text, each with its own string and colour. The layout reader hands
// over the labels by name through onAssignCCBMemberVariable, and the setters work on them from
// then on. A setter called before its label is bound does nothing and does not keep the value, so
// texts and colours must be set after loading.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerCommonFrameText";

}  // namespace

// The bound members release themselves.
CCBPartsContainerCommonFrameText::~CCBPartsContainerCommonFrameText() = default;

CCBPartsContainerCommonFrameText* CCBPartsContainerCommonFrameText::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerCommonFrameText>(parent, reader);
}

bool CCBPartsContainerCommonFrameText::init() { return CCNode::init(); }

void CCBPartsContainerCommonFrameText::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsContainerCommonFrameText::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Only names addressed to this panel are taken; false tells the caller that the name was not
  // used here.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTextTop_")) return bindMember(m_labelTextTop, node, kSource);
  if (isMemberName(name, "ccbLabelTextBottom_")) return bindMember(m_labelTextBottom, node, kSource);
  return false;
}

void CCBPartsContainerCommonFrameText::setTextTop(const char* text) {
  // A null text empties the line, so the label is not handed a null string.
  if (m_labelTextTop) m_labelTextTop->setString(text ? text : "");
}

void CCBPartsContainerCommonFrameText::setTextBottom(const char* text) {
  if (m_labelTextBottom) m_labelTextBottom->setString(text ? text : "");
}

void CCBPartsContainerCommonFrameText::setColorTop(const ccColor3B& color) {
  if (m_labelTextTop) m_labelTextTop->setColor(color);
}

void CCBPartsContainerCommonFrameText::setColorBottom(const ccColor3B& color) {
  if (m_labelTextBottom) m_labelTextBottom->setColor(color);
}
