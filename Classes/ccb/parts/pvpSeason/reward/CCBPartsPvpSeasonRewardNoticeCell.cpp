// @file The notice row of the season reward tab.
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardNoticeCell.h"

#include "Classes/ccb/parts/pvpSeason/reward/PvpSeasonRewardRows.h"
#include "Classes/core/Util.h"
#include "data/work/CommonDataWork.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills the notice row's two labels by separate routes: a caller hands the date to setNoticeText,
// while entering the scene puts the configured battle count into the second label. Both depend on
// the layout having bound the labels first, and a label that is not bound is passed over.
const char* const kSource = "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardNoticeCell";
}  // namespace

CCBPartsPvpSeasonRewardNoticeCell* CCBPartsPvpSeasonRewardNoticeCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonRewardNoticeCell>(parent, reader);
}

CCBPartsPvpSeasonRewardNoticeCell* CCBPartsPvpSeasonRewardNoticeCell::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonRewardNoticeCell*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonRewardNoticeCellBuilderLoader::loader()));
}

bool CCBPartsPvpSeasonRewardNoticeCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelNotice_")) return bindMember(m_notice, node, kSource);
  if (isMemberName(name, "ccbLabelNotice2_")) return bindMember(m_notice2, node, kSource);
  return false;
}

void CCBPartsPvpSeasonRewardNoticeCell::onEnter() {
  CCNode::onEnter();
  if (!m_notice2) return;
  // The layout text is taken once, before setString below overwrites it. Taken again on a second
  // entry it would already hold a number instead of "%d", and a changed count could not be put in.
  if (!m_notice2LayoutKept) {
    m_notice2Layout = m_notice2->getString();
    m_notice2LayoutKept = true;
  }
  const int count = Data::CommonDataWork::getMConfigValueInt(kBattleCountKey);
  m_notice2->setString(PvpSeasonRewardRows::battleCountText(m_notice2Layout, count).c_str());
}

// A null date counts as empty, which leaves the suffix alone on the label.
void CCBPartsPvpSeasonRewardNoticeCell::setNoticeText(const char* date) {
  if (m_notice) m_notice->setString(PvpSeasonRewardRows::noticeText(date ? date : "").c_str());
}
