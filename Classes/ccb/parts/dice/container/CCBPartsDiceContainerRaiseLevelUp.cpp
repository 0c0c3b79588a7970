// @file Popup content after a raise level rise.
#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerRaiseLevelUp.h"

#include <string>

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Writes old and new values into a loaded layout and adapts it when no further card copy is due.
// The layout names are bound first, after which the three setters can be called in whatever order,
// as each touches its own labels and nodes.
const char* const kSource = "Classes/ccb/parts/dice/container/CCBPartsDiceContainerRaiseLevelUp";

// An unbound label is skipped, so a layout lacking one still shows the other numbers.
void setNumber(CCLabelTTF* label, int value) {
  if (label) label->setString(std::to_string(value).c_str());
}

}  // namespace

// Defined here, where CCLabelTTF is a complete type; the header only declares it.
CCBPartsDiceContainerRaiseLevelUp::~CCBPartsDiceContainerRaiseLevelUp() = default;

CCBPartsDiceContainerRaiseLevelUp* CCBPartsDiceContainerRaiseLevelUp::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceContainerRaiseLevelUp>(parent, reader);
}

CCBPartsDiceContainerRaiseLevelUp* CCBPartsDiceContainerRaiseLevelUp::createFromCCB() {
  return dynamic_cast<CCBPartsDiceContainerRaiseLevelUp*>(
      Util::loadCustomParts(kLayoutName, CCBPartsDiceContainerRaiseLevelUpBuilderLoader::loader()));
}

bool CCBPartsDiceContainerRaiseLevelUp::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Another target is turned away before its names are compared, so an equal name owned by a
  // different node cannot replace a member.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelOldValueRaiseLevel_")) return bindMember(m_oldLevel, node, kSource);
  if (isMemberName(name, "ccbLabelNowValueRaiseLevel_")) return bindMember(m_nowLevel, node, kSource);
  if (isMemberName(name, "ccbLabelOldValueRaisePt_")) return bindMember(m_oldPoints, node, kSource);
  if (isMemberName(name, "ccbLabelNowValueRaisePt_")) return bindMember(m_nowPoints, node, kSource);
  if (isMemberName(name, "ccbNodeLevelUp_")) return bindMember(m_levelUp, node, kSource);
  if (isMemberName(name, "ccbNodeLevelForCard_")) return bindMember(m_levelForCard, node, kSource);
  if (isMemberName(name, "ccbLabelLevelForCard_")) return bindMember(m_labelLevelForCard, node, kSource);
  return false;
}

void CCBPartsDiceContainerRaiseLevelUp::setRaiseLevel(int oldLevel, int nowLevel) {
  setNumber(m_oldLevel.get(), oldLevel);
  setNumber(m_nowLevel.get(), nowLevel);
}

void CCBPartsDiceContainerRaiseLevelUp::setRaisePt(int oldPoints, int nowPoints) {
  setNumber(m_oldPoints.get(), oldPoints);
  setNumber(m_nowPoints.get(), nowPoints);
}

void CCBPartsDiceContainerRaiseLevelUp::setLevelForCardGet(int level) {
  // A positive level, say 3, only writes the number; visibility and position stay as they are.
  if (level > 0) {
    setNumber(m_labelLevelForCard.get(), level);
    return;
  }
  if (m_levelForCard) m_levelForCard->setVisible(false);
  // Setting a fixed height instead of adding an offset means repeated calls with 0 do not move the
  // level lines further.
  if (m_levelUp) m_levelUp->setPositionY(kLevelUpYWithoutCard);
}
