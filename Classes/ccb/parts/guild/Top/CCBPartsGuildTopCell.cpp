// @file One line of the guild top's member activity.
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopCell.h"

#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills one activity row with a text and its formatted time, for the pane that stacks such rows by
// their height. The layout must have been read before data is set, since values go straight into
// the bound labels and are not kept; an absent label is skipped.
constexpr const char* kSource = "CCBPartsGuildTopCell.cpp";
}

CCBPartsGuildTopCell* CCBPartsGuildTopCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildTopCell>(parent, reader);
}

CCBPartsGuildTopCell* CCBPartsGuildTopCell::createFromCCB() {
  return dynamic_cast<CCBPartsGuildTopCell*>(Util::loadCustomParts(kLayout, CCBPartsGuildTopCellBuilderLoader::loader()));
}

bool CCBPartsGuildTopCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBg_")) return bindMember(m_bg, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelComment_")) return bindMember(m_labelComment, node, kSource);
  if (isMemberName(name, "ccbLabelDate_")) return bindMember(m_labelDate, node, kSource);
  return false;
}

void CCBPartsGuildTopCell::setData(const char* history, const char* historyDatetime) {
  // The whole line goes into the comment label, so the name label is cleared of any text from the
  // layout.
  if (m_labelName) m_labelName->setString("");
  if (m_labelComment) m_labelComment->setString(history ? history : "");
  if (m_labelDate) {
    const long t = ZelvothTime::getTimeFromAPIFormatJST(historyDatetime ? historyDatetime : "");
    // The formatted string is a temporary that lives until the end of this statement; CCLabelTTF
    // keeps its own copy.
    m_labelDate->setString(ZelvothTime::getGiftTimeFormat(t).c_str());
  }
}

float CCBPartsGuildTopCell::getCellHeight() const {
  // The background defines the row's height; without one the cell's own content size is used.
  if (m_bg) return m_bg->getContentSize().height;
  return getContentSize().height;
}
