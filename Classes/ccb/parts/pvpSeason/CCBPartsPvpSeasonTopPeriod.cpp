// @file The season top's period.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopPeriod.h"

#include "Classes/Work/PvpWork/PvpSeasonWork.h"
#include "Classes/core/Util.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/CCLabelProtocol.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows whether a PvP season is running, the date that goes with that state, and the player's
// pvpTicket count. Labels and panels are bound by name while the layout loads, and onEnter fills
// them once per entry. A single call to PvpSeasonWork gives both the state and the date; the state
// picks the visible panel, the label to write and the wording. A season that starts or ends while
// the part stays on screen is therefore not noticed until it enters again.
const char* const kSource = "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopPeriod";

// The date labels are bitmap-font labels in the layout; any label kind is written.
void write(CCNode* node, const std::string& text) {
  // A node and the label interface are separate bases, so only a dynamic cast can cross between
  // them. It gives null for an unbound node or one that is no label, and the text is then dropped.
  if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) label->setString(text.c_str());
}

std::string read(CCNode* node) {
  auto* label = dynamic_cast<CCLabelProtocol*>(node);
  // An unbound node reads as empty text, the same as a label with nothing in it.
  return label ? std::string(label->getString()) : std::string();
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}
}  // namespace

CCBPartsPvpSeasonTopPeriod* CCBPartsPvpSeasonTopPeriod::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonTopPeriod>(parent, reader);
}

CCBPartsPvpSeasonTopPeriod* CCBPartsPvpSeasonTopPeriod::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonTopPeriod*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonTopPeriodBuilderLoader::loader()));
}

std::string CCBPartsPvpSeasonTopPeriod::periodText(bool running, const std::string& date) {
  if (running) return date + "まで";
  // With no next date the text is empty, so the suffix does not stand alone: "5/10" becomes
  // "5/10開始", and an empty date stays empty. For a running season "5/10" becomes "5/10まで".
  return date.empty() ? std::string() : date + "開始";
}

bool CCBPartsPvpSeasonTopPeriod::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPeriodOpen_")) return bindMember(m_open, node, kSource);
  if (isMemberName(name, "ccbPeriodClose_")) return bindMember(m_close, node, kSource);
  if (isMemberName(name, "ccbEndDate_")) return bindMember(m_endDate, node, kSource);
  if (isMemberName(name, "ccbNextStartDate_")) return bindMember(m_nextStart, node, kSource);
  if (isMemberName(name, "ccbPvpMedal_")) return bindMember(m_medal, node, kSource);
  return false;
}

void CCBPartsPvpSeasonTopPeriod::onEnter() {
  CCNode::onEnter();
  std::string date;
  // Fills date as well as returning the state, so it must run before periodText uses the date.
  const bool running = Work::PvpSeasonWork::getOpenedPvpSeasonDate(date);
  // The two panels get opposite values, so just one of them is switched on.
  show(m_open.get(), running);
  show(m_close.get(), !running);
  // Only the label for the current state is written; the other keeps the text it had.
  write(running ? m_endDate.get() : m_nextStart.get(), periodText(running, date));
  const IUserMoney* money = Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserMoney();
  // A missing money record is shown as 0.
  if (m_medal) m_medal->setString(std::to_string(money ? money->pvpTicket : 0).c_str());
}

// These two read back what the labels hold, not the season data, so before onEnter they give the
// layout's own text.
std::string CCBPartsPvpSeasonTopPeriod::getEndDateText() const { return read(m_endDate.get()); }
std::string CCBPartsPvpSeasonTopPeriod::getNextStartText() const { return read(m_nextStart.get()); }
