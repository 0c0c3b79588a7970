// @file The content of the guild creation's success popup.
#include "Classes/ccb/parts/guild/CCBPartsContainerGuildCreateMsg.h"

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Loads a two-label popup content from its layout and forwards texts and colours to those labels.
// Nothing is cached here, so a value set before a label is bound is dropped; createFromCCB returns
// after loading, which is the point to start setting them.
constexpr const char* kSource = "CCBPartsContainerGuildCreateMsg.cpp";
}  // namespace

CCBPartsContainerGuildCreateMsg* CCBPartsContainerGuildCreateMsg::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerGuildCreateMsg>(parent, reader);
}

CCBPartsContainerGuildCreateMsg* CCBPartsContainerGuildCreateMsg::createFromCCB() {
  // The loader returns a general type; the cast gives null if the root is not this class, so
  // callers test the result.
  return dynamic_cast<CCBPartsContainerGuildCreateMsg*>(
      Util::loadCustomParts(kLayout, CCBPartsContainerGuildCreateMsgBuilderLoader::loader()));
}

bool CCBPartsContainerGuildCreateMsg::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Variables meant for another target are declined before any name is compared.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTextTop_")) return bindMember(m_top, node, kSource);
  if (isMemberName(name, "ccbLabelTextBottom_")) return bindMember(m_bottom, node, kSource);
  return false;
}

void CCBPartsContainerGuildCreateMsg::setTextTop(const char* text) {
  // A layout without this label makes the call do nothing.
  if (m_top) m_top->setString(text);
}

void CCBPartsContainerGuildCreateMsg::setTextBottom(const char* text) {
  if (m_bottom) m_bottom->setString(text);
}

void CCBPartsContainerGuildCreateMsg::setColorTop(const ccColor3B& color) {
  if (m_top) m_top->setColor(color);
}

void CCBPartsContainerGuildCreateMsg::setColorBottom(const ccColor3B& color) {
  if (m_bottom) m_bottom->setColor(color);
}
