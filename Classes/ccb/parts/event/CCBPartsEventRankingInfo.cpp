// @file The PvP event's ranking panel.
#include "Classes/ccb/parts/event/CCBPartsEventRankingInfo.h"

#include <cstdio>

#include "Classes/ccb/parts/event/CCBPartsEventDelegate.h"
#include "Classes/ccb/parts/scroll/CCBScrollViewInterface.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace CCBPartsEventRankingInfo_cpp {
// Fills eight labels with ranks and points, and passes taps on two buttons to the page's delegate.
// One index ties everything together: a label's name, its bound node and its value share the same
// position in their arrays, and whether that position is even or odd decides the unit.
// setPvpRankingInfo puts a server record into that order and setRankingInfo writes it out, so the
// layout has to be loaded first.
const char* const kRankFormat = "%d位";
const char* const kPointFormat = "%dpt";
}  // namespace CCBPartsEventRankingInfo_cpp

namespace {
const char* const kSource = "jni/../../Classes/ccb/parts/event/CCBPartsEventRankingInfo";

// The order is a contract with setPvpRankingInfo and with the even and odd rule in setRankingInfo.
// Moving a name here without moving its value there would show a number on the wrong label or with
// the wrong unit.
const char* const kMemberNames[CCBPartsEventRankingInfo::kValueCount] = {
  "ccbLabelPersonalRank_", "ccbLabelPersonalPoint_", "ccbLabelPersonalRankNextBorder_",
  "ccbLabelPersonalPointNextBorder_", "ccbLabelGuildRank_", "ccbLabelGuildPoint_",
  "ccbLabelGuildRankNextBorder_", "ccbLabelGuildPointNextBorder_",
};

// The format has to hold exactly one "%d", since one int is all that is passed. The longest int
// takes 11 characters, so 64 bytes are ample for the two formats used here.
std::string formatted(const char* format, int value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}
}  // namespace

CCBPartsEventRankingInfo* CCBPartsEventRankingInfo::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventRankingInfo>(parent, reader);
}

CCBPartsEventRankingInfo* CCBPartsEventRankingInfo::createFromCCB() {
  // Gives null when loading yields nothing or a root of another class.
  return dynamic_cast<CCBPartsEventRankingInfo*>(
      Util::loadCustomParts(kLayout, CCBPartsEventRankingInfoBuilderLoader::loader()));
}

std::string CCBPartsEventRankingInfo::rankText(int rank) {
  return formatted(CCBPartsEventRankingInfo_cpp::kRankFormat, rank);
}

std::string CCBPartsEventRankingInfo::pointText(int points) {
  return formatted(CCBPartsEventRankingInfo_cpp::kPointFormat, points);
}

// Static, so that the link buttons and medal rows can ask the same question without holding a
// ranking panel; all of them drop taps while it answers true.
bool CCBPartsEventRankingInfo::isScrolled() { return CCBScrollViewInterface::isRunningPageDragged(); }

SEL_MenuHandler CCBPartsEventRankingInfo::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsEventRankingInfo::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedRanking:")) return cccontrol_selector(&CCBPartsEventRankingInfo::pressedRanking);
  if (isMemberName(name, "pressedReward:")) return cccontrol_selector(&CCBPartsEventRankingInfo::pressedReward);
  return nullptr;
}

bool CCBPartsEventRankingInfo::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int i = 0; i < kValueCount; ++i) {
    // The position of the matching name is also the label's slot, so no separate mapping is
    // needed.
    if (isMemberName(name, kMemberNames[i])) return bindMember(m_labels[i], node, kSource);
  }
  return false;
}

void CCBPartsEventRankingInfo::setPvpRankingInfo(const Work::PvpRankingInfo& info) {
  RankingInfo values;
  // Listed in the order of kMemberNames: guildRank, for example, is at index 4, matching
  // "ccbLabelGuildRank_", and as an even place it is written as a rank.
  const int ordered[kValueCount] = { info.rank,      info.totalPoint, info.nextRanking,   info.nextRankingPoint,
                                     info.guildRank, info.guildPoint, info.nextGuildRank, info.nextGuildPoint };
  for (int i = 0; i < kValueCount; ++i) values.values[i] = ordered[i];
  setRankingInfo(values);
}

void CCBPartsEventRankingInfo::setRankingInfo(const RankingInfo& info) {
  for (int i = 0; i < kValueCount; ++i) {
    const int value = info.values[i];
    // Zero or a negative value means there is nothing to show, and the label keeps its present
    // text instead of being cleared. Values 12, 3400 and 0 write "12位" and "3400pt" and leave the
    // third label alone. After an earlier call, that kept text is the earlier value.
    if (value <= 0 || !m_labels[i]) continue;
    // Even places are ranks, odd ones points.
    m_labels[i]->setString((i % 2 == 0 ? rankText(value) : pointText(value)).c_str());
  }
}

void CCBPartsEventRankingInfo::pressedRanking(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Taps are dropped without a delegate, and also during a drag, so that scrolling across the
  // button does not open the ranking.
  if (!m_delegate || isScrolled()) return;
  m_delegate->pressedEventRanking();
}

void CCBPartsEventRankingInfo::pressedReward(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_delegate || isScrolled()) return;
  m_delegate->pressedEventReward();
}

CCBPartsEventRankingInfo::~CCBPartsEventRankingInfo() = default;
