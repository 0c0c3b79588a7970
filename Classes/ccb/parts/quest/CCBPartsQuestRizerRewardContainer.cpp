// @file The popup content of a main mission's rewards.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerRewardContainer.h"

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Binds the two labels of the reward popup's content and writes their texts. The layout has to be
// loaded before the setters are used, since the labels are bound during loading.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestRizerRewardContainer";

}  // namespace

// Defaulted here, where CCLabelTTF is a complete type, for the retained labels.
CCBPartsQuestRizerRewardContainer::~CCBPartsQuestRizerRewardContainer() = default;

CCBPartsQuestRizerRewardContainer* CCBPartsQuestRizerRewardContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerRewardContainer>(parent, reader);
}

CCBPartsQuestRizerRewardContainer* CCBPartsQuestRizerRewardContainer::createFromCCB() {
  // Null when the layout gives no root of this class.
  return dynamic_cast<CCBPartsQuestRizerRewardContainer*>(Util::loadCustomParts(
      "CCBPartsQuestRizerRewardContainer", CCBPartsQuestRizerRewardContainerBuilderLoader::loader()));
}

bool CCBPartsQuestRizerRewardContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Only members aimed at this part are bound; other targets and unknown names are answered with
  // false.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelNotice_")) return bindMember(m_labelNotice, node, kSource);
  if (isMemberName(name, "ccbLabelRewardDetail_")) return bindMember(m_labelRewardDetail, node, kSource);
  return false;
}

void CCBPartsQuestRizerRewardContainer::setNoticeString(const char* text) { setLabel(m_labelNotice.get(), text); }

void CCBPartsQuestRizerRewardContainer::setRewardDetailString(const char* text) {
  setLabel(m_labelRewardDetail.get(), text);
}
