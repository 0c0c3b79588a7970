// @file The raid party's back line.
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckBackGroup.h"

#include <algorithm>
#include <string>

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckBackGroupDelegate.h"
#include "Classes/ccb/parts/raid/deck/RaidDeckRules.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows up to five back members and the count of those beyond them, from a saved party or from
// cards passed in. showCards works out the rest count, has the base class store and draw the
// records, then updates the label. onEnter repeats the drawing from that stored state, so cards
// given before the layout nodes are bound still appear.
constexpr const char* kSource = "CCBPartsRaidDeckBackGroup.cpp";

// A name's position picks the thumbnail, since bindThumb uses one index for both, so the order
// here is the order of the members.
const std::vector<std::string>& memberNames() {
  static const std::vector<std::string> names { "ccbPartsThumb1_", "ccbPartsThumb2_", "ccbPartsThumb3_",
                                                "ccbPartsThumb4_", "ccbPartsThumb5_" };
  return names;
}

}  // namespace

CCBPartsRaidDeckBackGroup* CCBPartsRaidDeckBackGroup::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaidDeckBackGroup>(parent, reader);
}

CCBPartsRaidDeckBackGroup::~CCBPartsRaidDeckBackGroup() = default;

bool CCBPartsRaidDeckBackGroup::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  if (isMemberName(name, "ccbLabelRestMemberCount_")) return bindMember(m_restLabel, node, kSource);
  return bindThumb(name, node, kSource, memberNames());
}

void CCBPartsRaidDeckBackGroup::onEnter() {
  CCNode::onEnter();
  draw();
  setRestMemberCount();
}

void CCBPartsRaidDeckBackGroup::setDeckData(int attribute) {
  Work::RaidWork work;
  showCards(work.getRaidDeckData(attribute).back);
}

void CCBPartsRaidDeckBackGroup::showCards(const std::vector<IUserCard>& back) {
  // The size becomes an int before the subtraction, so a short line goes negative and is raised to
  // 0 instead of wrapping: 8 members give 3, 4 members give 0.
  m_restCount = std::max(0, static_cast<int>(back.size()) - kShown);
  showInfos(back);
  setRestMemberCount();
}

void CCBPartsRaidDeckBackGroup::setRestMemberCount() {
  if (!m_restLabel) return;
  m_restLabel->setVisible(m_restCount >= 1);
  if (m_restCount >= 1) m_restLabel->setString(RaidDeckRules::restMemberText(m_restCount).c_str());
}

void CCBPartsRaidDeckBackGroup::singleTapFromThumb(CCObject* /*sender*/) {
  if (m_delegate) m_delegate->onSingleTapFromBackGroup();
}
