// @file The appointment time choice of an invitation.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolAppointSelectBase.h"

#include <cstdio>
#include <string>

#include "Classes/Work/SchoolWork/SchoolPlaceRules.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolAppointSelectBaseDelegate.h"
#include "Classes/core/Util.h"
#include "data/work/SchoolDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;

namespace {

// Lets the player pick one meeting time from up to four rows. The layout fills the rows by
// numbered member names, setDataInfo writes the titles and rewards and hides rows without a time,
// and playAnimation brings the choice in or out. A press locks the choice, runs the row's timeline
// and reports the time id to the delegate. Rows, choices and times share one index, and a button's
// tag is that index plus one.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolAppointSelectBase";
const char* const kAnimeIn = "AppointSelectAll_IN";
const char* const kAnimeOut = "AppointSelectAll_OUT";

// The row (0 to 3) a member of that pattern names, or -1.
int rowOf(const char* name, const char* pattern) {
  // Layout names count from 1 while rows count from 0: "ccbAppointTitle3_" matches the pattern at
  // n = 3 and gives row 2. A fifth row would match nothing and give -1.
  for (int n = 1; n <= CCBPartsSchoolAppointSelectBase::kRows; ++n) {
    char expected[64];
    std::snprintf(expected, sizeof expected, pattern, n);
    if (Zorvik::CCB::Parts::isMemberName(name, expected)) return n - 1;
  }
  return -1;
}

}  // namespace

CCBPartsSchoolAppointSelectBase* CCBPartsSchoolAppointSelectBase::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolAppointSelectBase>(parent, reader);
}

CCBPartsSchoolAppointSelectBase* CCBPartsSchoolAppointSelectBase::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolAppointSelectBase*>(
      Util::loadCustomParts(kLayout, CCBPartsSchoolAppointSelectBaseBuilderLoader::loader()));
}

CCBPartsSchoolAppointSelectBase::~CCBPartsSchoolAppointSelectBase() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsSchoolAppointSelectBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  // The layout may contain nodes of this class; the reader needs a loader under that name to
  // create them.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsSchoolAppointSelectBase::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolAppointSelectBase::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (Zorvik::CCB::Parts::isMemberName(name, "pressedSelect:")) {
    return cccontrol_selector(&CCBPartsSchoolAppointSelectBase::pressedSelect);
  }
  return nullptr;
}

bool CCBPartsSchoolAppointSelectBase::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  return bindRowMember(name, node);
}

bool CCBPartsSchoolAppointSelectBase::bindRowMember(const char* name, CCNode* node) {
  // Each pattern is tried in turn. A result of -1 only means that this kind of member was not
  // named, so the search goes on to the next kind.
  int row = rowOf(name, "ccbApoointNode%d_");
  if (row >= 0) return bindMember(m_rows[row].node, node, kSource);
  row = rowOf(name, "ccbAppointTitle%d_");
  if (row >= 0) return bindMember(m_rows[row].title, node, kSource);
  row = rowOf(name, "ccbAppointReward%d_");
  if (row >= 0) return bindMember(m_rows[row].reward, node, kSource);
  row = rowOf(name, "ccbAppointButton%d_");
  if (row >= 0) return bindMember(m_rows[row].button, node, kSource);
  return false;
}

void CCBPartsSchoolAppointSelectBase::completedAnimationSequenceNamed(const char* name) {
  // Every named end is passed on, whether of the IN, OUT or a row's own timeline; the delegate
  // tells them apart by name.
  if (m_delegate && name) m_delegate->appointSelectAnimationEnded(name);
}

void CCBPartsSchoolAppointSelectBase::setDataInfo(const Data::SchoolMapCharacterData& student) {
  // Done before the early return below, so the buttons get their priority even when no choice rows
  // can be built.
  for (Row& row : m_rows) {
    if (row.button) row.button->setTouchPriority(Util::getPopupToucnPriority() + 1);
  }
  // Kept as a member because pressedSelect later looks up the chosen id in the same list and
  // order.
  m_times = Data::SchoolDataWork().getMAppointmentTimeListAll();
  std::vector<Work::SchoolPlaceRules::ChoiceRow> choices;
  if (!Work::SchoolPlaceRules::appointmentChoiceRowsNow(student, m_times, &choices)) return;
  // Bounded by both lists: with three choices the fourth row is left untouched.
  for (size_t j = 0; j < m_rows.size() && j < choices.size(); ++j) {
    Row& row = m_rows[j];
    const Work::SchoolPlaceRules::ChoiceRow& choice = choices[j];
    if (j < m_times.size()) {
      if (row.title) row.title->setString(choice.title.c_str());
      if (row.reward) row.reward->setString(choice.rewardText.c_str());
    }
    // A row needs both a time and a choice marked as shown. With three times and four choices, row
    // index 3 is hidden whatever its choice says.
    if (row.node) row.node->setVisible(j < m_times.size() && choice.shown);
  }
}

void CCBPartsSchoolAppointSelectBase::playAnimation(int type) {
  // Types other than 0 and 1 start nothing.
  if (!m_animationManager) return;
  if (type == 0) m_animationManager->runAnimationsForSequenceNamed(kAnimeIn);
  if (type == 1) m_animationManager->runAnimationsForSequenceNamed(kAnimeOut);
}

void CCBPartsSchoolAppointSelectBase::pressedSelect(CCObject* sender, CCControlEvent /*event*/) {
  // The flag goes up before anything else, so a second press, even on another row, cannot report a
  // second id.
  if (m_pressed) return;
  m_pressed = true;
  for (Row& row : m_rows) {
    if (row.button) row.button->setEnabled(false);
  }
  CCNode* button = dynamic_cast<CCNode*>(sender);
  // A sender that is not a node gives tag 0, which fails both range checks below: no timeline runs
  // and nothing is reported.
  const int tag = button ? button->getTag() : 0;
  if (m_animationManager && tag >= 1 && tag <= kRows) {
    m_animationManager->runAnimationsForSequenceNamed(("AppointSelect" + std::to_string(tag)).c_str());
  }
  // The tag is checked against the times actually loaded, not against kRows. Tag 2 runs
  // "AppointSelect2" and reports the id of m_times[1].
  if (tag < 1 || tag > static_cast<int>(m_times.size())) return;
  if (m_delegate) m_delegate->pressedSelectedAppointmentTimeId(m_times[tag - 1].appointmentTimeId);
}
