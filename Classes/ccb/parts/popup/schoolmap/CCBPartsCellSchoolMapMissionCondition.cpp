// @file One clear condition of a school-map mission with the player's progress.
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionCondition.h"

#include <string>

#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionConditionDelegate.h"
#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionData.h"
#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionText.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills one cell from a condition record and a percent, and passes taps on to a delegate. The
// reader binds the layout's nodes first; setConditionData then stores the record, writes the
// labels and decides whether the cell taps. pressedCondition reads that decision later, together
// with the slide flag kept by the tap base. Record and delegate are plain pointers, so both must
// stay alive as long as the cell may use them.
const char* const kSource = "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionCondition";
// An open condition's text steps aside for its arrow.
constexpr float kOpenTextX = -5;
// Compared with "less than": 99 is still open, 100 and above count as finished.
constexpr int kFinished = 100;

}  // namespace

CCBPartsCellSchoolMapMissionCondition::~CCBPartsCellSchoolMapMissionCondition() { m_delegate = nullptr; }

CCBPartsCellSchoolMapMissionCondition* CCBPartsCellSchoolMapMissionCondition::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellSchoolMapMissionCondition>(parent, reader);
}

SEL_CCControlHandler CCBPartsCellSchoolMapMissionCondition::onResolveCCBCCControlSelector(CCObject* target,
                                                                                        const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedCondition:")) {
    return cccontrol_selector(&CCBPartsCellSchoolMapMissionCondition::pressedCondition);
  }
  return nullptr;
}

bool CCBPartsCellSchoolMapMissionCondition::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelCondition")) return bindMember(m_labelCondition, node, kSource);
  if (isMemberName(name, "ccbLabelProgressMax")) return bindMember(m_labelProgressMax, node, kSource);
  if (isMemberName(name, "ccbControlButton")) return bindButton(node, kSource);
  if (isMemberName(name, "ccbSpriteArrow")) return bindMember(m_spriteArrow, node, kSource);
  if (isMemberName(name, "ccbNodeText")) return bindMember(m_nodeText, node, kSource);
  return false;
}

void CCBPartsCellSchoolMapMissionCondition::setConditionData(const SchoolMapMissionConditionData* condition, int percent,
                                                             bool disabled) {
  m_condition = condition;
  // Done before the null check, so a cell emptied with a null condition gets the priority too. It
  // only reaches a button that is already bound.
  takeContainerButtonPriority();
  if (!condition) {
    if (m_labelCondition) m_labelCondition->setString("");
    if (m_labelProgressMax) m_labelProgressMax->setString("");
    return;
  }
  std::string text;
  if (!SchoolMapMissionText::fillPlaceholders(condition->typeText, condition->description, &text)) {
    CCLogAssert("!!![missionType = %d, missionId = %d ] missionConditionData->Value Noting!!!", condition->missionType,
                condition->missionId);
  }
  if (m_labelCondition) m_labelCondition->setString(text.c_str());
  // Only ever switches the button off; passing false later does not switch it on again.
  if (disabled && getButton()) getButton()->setEnabled(false);
  if (m_labelProgressMax) m_labelProgressMax->setString((std::to_string(percent) + "％").c_str());
  // With 45 the label reads "45％", the arrow shows and taps go through; with 100 the arrow hides
  // and pressedCondition returns early.
  m_tappable = percent < kFinished;
  if (m_spriteArrow) m_spriteArrow->setVisible(m_tappable);
  if (m_tappable && m_nodeText) m_nodeText->setPositionX(kOpenTextX);
}

void CCBPartsCellSchoolMapMissionCondition::pressedCondition(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // ccTouchEnded of the base must have run before this handler for a slide to be noticed here.
  if (hasMoved() || !m_tappable || !m_delegate) return;
  m_delegate->pressedMissionCondition(m_condition, this);
}
