// @file The hint line at the head of the opponent choice.
#include "Classes/ccb/parts/pvp/CCBPartsPvpRewardHintMessage.h"

#include "Classes/core/Util.h"
#include "data/work/CommonDataWork.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows one master message in a label: the layout binds the label first, then setMessageKey looks
// the text up and writes it.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpRewardHintMessage";
}  // namespace

CCBPartsPvpRewardHintMessage* CCBPartsPvpRewardHintMessage::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpRewardHintMessage>(parent, reader);
}

CCBPartsPvpRewardHintMessage* CCBPartsPvpRewardHintMessage::createFromCCB() {
  return dynamic_cast<CCBPartsPvpRewardHintMessage*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpRewardHintMessageBuilderLoader::loader()));
}

bool CCBPartsPvpRewardHintMessage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelHint_")) return bindMember(m_label, node, kSource);
  return false;
}

// Keeps the pointer and not a copy, so `key` must stay valid as long as this node may use it; a
// string literal does. Null is treated as an empty key.
void CCBPartsPvpRewardHintMessage::setMessageKey(const char* key) {
  m_key = key ? key : "";
  const char* text = Data::CommonDataWork::getMMessageValue(m_key);
  // The key is stored even when no text is found or the label is not bound.
  if (text && m_label) m_label->setString(text);
}

CCBPartsPvpRewardHintMessage::~CCBPartsPvpRewardHintMessage() = default;
