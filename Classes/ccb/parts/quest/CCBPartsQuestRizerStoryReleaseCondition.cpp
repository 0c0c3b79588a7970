// @file The story part of a main mission whose first half is read.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleaseCondition.h"

#include <cstdio>

#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleaseConditionDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a condition text and a percentage, and forwards two buttons to a delegate. Loading the
// layout binds both labels and resolves both handlers by name; the setters write to those labels,
// so they have an effect only after binding. Each press hands this part itself to the delegate as
// sender, and without a delegate a press does nothing.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleaseCondition";

}  // namespace

CCBPartsQuestRizerStoryReleaseCondition::~CCBPartsQuestRizerStoryReleaseCondition() = default;

CCBPartsQuestRizerStoryReleaseCondition* CCBPartsQuestRizerStoryReleaseCondition::create(CCNode* parent,
                                                                                         CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerStoryReleaseCondition>(parent, reader);
}

CCBPartsQuestRizerStoryReleaseCondition* CCBPartsQuestRizerStoryReleaseCondition::createFromCCB() {
  return dynamic_cast<CCBPartsQuestRizerStoryReleaseCondition*>(Util::loadCustomParts(
      "CCBPartsQuestRizerStoryReleaseCondition", CCBPartsQuestRizerStoryReleaseConditionBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsQuestRizerStoryReleaseCondition::onResolveCCBCCControlSelector(CCObject* target,
                                                                                          const char* name) {
  // Names are answered only for this part as target; a null handler tells the loader that the name
  // is not resolved here.
  if (target != this) return nullptr;
  if (isMemberName(name, "confirmRewardBtnClicked:")) {
    return cccontrol_selector(&CCBPartsQuestRizerStoryReleaseCondition::confirmRewardBtnClicked);
  }
  if (isMemberName(name, "changeSceneBtnClicked:")) {
    return cccontrol_selector(&CCBPartsQuestRizerStoryReleaseCondition::changeSceneBtnClicked);
  }
  return nullptr;
}

bool CCBPartsQuestRizerStoryReleaseCondition::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                       CCNode* node) {
  if (target != this) return false;
  // The names must match those in the layout exactly. An unmatched one returns false and leaves
  // its label null, which the setters tolerate.
  if (isMemberName(name, "ccbLabelMissionCondition_")) return bindMember(m_labelMissionCondition, node, kSource);
  if (isMemberName(name, "ccbLabelProgress_")) return bindMember(m_labelProgress, node, kSource);
  return false;
}

void CCBPartsQuestRizerStoryReleaseCondition::setMissionConditionText(const char* text) {
  // A null text clears the label, because setLabel turns it into an empty string.
  setLabel(m_labelMissionCondition.get(), text);
}

void CCBPartsQuestRizerStoryReleaseCondition::setProgress(int percent) {
  char text[64];
  // The doubled percent sign prints one, so 45 becomes "45%達成". The number is not clamped: 120
  // shows as "120%達成". The longest int still fits the buffer with room to spare.
  std::snprintf(text, sizeof text, "%d%%達成", percent);
  setLabel(m_labelProgress.get(), text);
}

void CCBPartsQuestRizerStoryReleaseCondition::confirmRewardBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The sender passed on is this part, not the button that was pressed, so an owner can tell
  // several parts apart.
  if (m_delegate) m_delegate->confirmRewardDelegate(this);
}

void CCBPartsQuestRizerStoryReleaseCondition::changeSceneBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->changeSceneBtnDelegate(this);
}
