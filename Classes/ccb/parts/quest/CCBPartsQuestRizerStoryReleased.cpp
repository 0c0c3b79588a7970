// @file The story part of a main mission whose condition is met.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleased.h"

#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleasedDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the text of a condition and forwards two buttons to a delegate. The layout loader binds
// the label and resolves the handlers by name, after which setMissionConditionText can fill the
// label. Both handlers do no work of their own: they pass this part to the delegate, or do nothing
// when none is set.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleased";

}  // namespace

CCBPartsQuestRizerStoryReleased::~CCBPartsQuestRizerStoryReleased() = default;

CCBPartsQuestRizerStoryReleased* CCBPartsQuestRizerStoryReleased::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerStoryReleased>(parent, reader);
}

CCBPartsQuestRizerStoryReleased* CCBPartsQuestRizerStoryReleased::createFromCCB() {
  // Null when loading fails or the root is of another class.
  return dynamic_cast<CCBPartsQuestRizerStoryReleased*>(
      Util::loadCustomParts("CCBPartsQuestRizerStoryReleased", CCBPartsQuestRizerStoryReleasedBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsQuestRizerStoryReleased::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The trailing colon belongs to the selector name in the layout; without it the comparison fails
  // and the button gets no handler.
  if (isMemberName(name, "showAfterNovelBtnClicked:")) {
    return cccontrol_selector(&CCBPartsQuestRizerStoryReleased::showAfterNovelBtnClicked);
  }
  if (isMemberName(name, "confirmRewardBtnClicked:")) {
    return cccontrol_selector(&CCBPartsQuestRizerStoryReleased::confirmRewardBtnClicked);
  }
  return nullptr;
}

bool CCBPartsQuestRizerStoryReleased::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The node is kept only if it has the label's class; kSource names this part in the log
  // otherwise.
  if (isMemberName(name, "ccbLabelMissionCondition_")) return bindMember(m_labelMissionCondition, node, kSource);
  return false;
}

void CCBPartsQuestRizerStoryReleased::setMissionConditionText(const char* text) {
  // Text set before the label is bound is lost, since it is not stored anywhere else.
  setLabel(m_labelMissionCondition.get(), text);
}

void CCBPartsQuestRizerStoryReleased::showAfterNovelBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->showAfterNovelBtnDelegate(this);
}

void CCBPartsQuestRizerStoryReleased::confirmRewardBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->confirmRewardBtnDelegate(this);
}
