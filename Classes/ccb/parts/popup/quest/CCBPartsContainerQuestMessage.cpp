// @file A one- or two-line quest message.
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestMessage.h"

#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Switches a single layout between one message and two messages with a line sprite. The reader
// binds the labels and the sprite first; either setter can then be called, and repeatedly, because
// each sets the visibility of all three nodes as well as the text. Nodes that were not bound are
// skipped.
const char* const kSource = "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestMessage";
constexpr float kOneLineY = 50;
constexpr float kTwoLineY = 67;

}  // namespace

CCBPartsContainerQuestMessage::~CCBPartsContainerQuestMessage() = default;

CCBPartsContainerQuestMessage* CCBPartsContainerQuestMessage::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerQuestMessage>(parent, reader);
}

bool CCBPartsContainerQuestMessage::init() { return CCNode::init(); }
void CCBPartsContainerQuestMessage::onLoadCCB(CCNode*, CCBReader*) {}
SEL_MenuHandler CCBPartsContainerQuestMessage::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsContainerQuestMessage::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}

bool CCBPartsContainerQuestMessage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelMessage1")) return bindMember(m_labelMessage1, node, kSource);
  if (isMemberName(name, "ccbLabelMessage2")) return bindMember(m_labelMessage2, node, kSource);
  if (isMemberName(name, "ccbSpriteLine")) return bindMember(m_spriteLine, node, kSource);
  return false;
}

// Hides the second label and the line, undoing an earlier set2LineData; the second label keeps its
// old text while hidden.
void CCBPartsContainerQuestMessage::setNormalData(const char* text) {
  m_twoLines = false;
  if (m_labelMessage1) {
    m_labelMessage1->setVisible(true);
    // A null text is shown as an empty string.
    m_labelMessage1->setString(text ? text : "");
    m_labelMessage1->setPositionY(kOneLineY);
  }
  if (m_labelMessage2) m_labelMessage2->setVisible(false);
  if (m_spriteLine) m_spriteLine->setVisible(false);
}

void CCBPartsContainerQuestMessage::set2LineData(const char* first, const char* second) {
  m_twoLines = true;
  if (m_labelMessage1) {
    m_labelMessage1->setVisible(true);
    m_labelMessage1->setString(first ? first : "");
    // The first label moves up from 50 to 67 to make room below. The second label is never moved,
    // so its place comes from the layout.
    m_labelMessage1->setPositionY(kTwoLineY);
  }
  if (m_labelMessage2) {
    m_labelMessage2->setVisible(true);
    m_labelMessage2->setString(second ? second : "");
  }
  if (m_spriteLine) m_spriteLine->setVisible(true);
}
