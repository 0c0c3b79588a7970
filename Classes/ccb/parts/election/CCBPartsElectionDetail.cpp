// @file A student's top voters on the detail screen.
#include "Classes/ccb/parts/election/CCBPartsElectionDetail.h"

#include <cstdio>

#include "Classes/Work/ElectionWork/ElectionCommon.h"
#include "Classes/ccb/parts/election/CCBPartsElectionDetailMyData.h"
#include "Classes/ccb/parts/election/ElectionScreenRules.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellVotedUser.h"
#include "Classes/core/Util.h"
#include "data/master/character/MCharacter.h"
#include "data/work/CharacterDataWork.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills a student's voter screen from one voting-top answer. The layout binds the title and the
// three holder nodes first, then createVotedUserList rebuilds everything below them: title, voter
// rows, empty-list node and, if needed, the player's own row. Rows and the own-data part belong to
// their holders as children, and this class keeps plain pointers to them that are renewed on each
// rebuild.
const char* const kSource = "Classes/ccb/parts/election/CCBPartsElectionDetail";

}  // namespace

CCBPartsElectionDetail::~CCBPartsElectionDetail() = default;

CCBPartsElectionDetail* CCBPartsElectionDetail::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsElectionDetail>(parent, reader);
}

CCBPartsElectionDetail* CCBPartsElectionDetail::createFromCCB() {
  return dynamic_cast<CCBPartsElectionDetail*>(
      Util::loadCustomParts(kLayoutName, CCBPartsElectionDetailBuilderLoader::loader()));
}

bool CCBPartsElectionDetail::init() { return CCNode::init(); }
void CCBPartsElectionDetail::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsElectionDetail::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsElectionDetail::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                          const char* /*name*/) {
  return nullptr;
}

// Another target or an unknown name gives false. A node that the layout does not bind stays null,
// which is why createVotedUserList tests the label and the holders before it uses them.
bool CCBPartsElectionDetail::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(m_labelTitle, node, kSource);
  if (isMemberName(name, "ccbNodeList_")) return bindMember(m_nodeList, node, kSource);
  if (isMemberName(name, "ccbNodeNone_")) return bindMember(m_nodeNone, node, kSource);
  if (isMemberName(name, "ccbNodeMyData_")) return bindMember(m_nodeMyData, node, kSource);
  return false;
}

void CCBPartsElectionDetail::createVotedUserList(const Work::ApiElectionVotingTop& votingTop, bool showVotes) {
  if (m_labelTitle) {
    MCharacter character;
    const bool found = Data::CharacterDataWork().getMCharacter(&character, votingTop.characterRanking.characterId);
    char text[192];
    std::snprintf(text, sizeof text, kTitleFormat, found ? character.name : "");
    m_labelTitle->setString(text);
  }
  // m_rows does not own its rows, so it is emptied together with the holder; pointers kept past
  // removeAllChildren could refer to destroyed cells.
  m_rows.clear();
  if (m_nodeList) m_nodeList->removeAllChildren();
  const int viewType = ElectionCommon::getElectionStatus(votingTop.electionStatus.c_str());
  float y = 0.0f;
  for (const Work::VotedUser& voter : votingTop.votedUserList) {
    CCBPartsCellVotedUser* row = CCBPartsCellVotedUser::createFromCCB();
    if (!row || !m_nodeList) continue;
    row->setCellData(voter, showVotes);
    row->setViewType(viewType);
    // The step comes before the placement, so the first row sits at -75, the second at -150 and
    // the third at -225. A row whose layout fails to load is skipped above and leaves no gap.
    y -= kRowHeight;
    row->setPositionY(y);
    m_nodeList->addChild(row);
    m_rows.push_back(row);
  }
  // Judged by the voter data and not by m_rows, so rows that failed to load do not make the list
  // look empty.
  if (m_nodeNone) m_nodeNone->setVisible(votingTop.votedUserList.empty());
  if (m_nodeMyData) m_nodeMyData->removeAllChildren();
  // Reset before the early returns below, since getMyRow follows this pointer and the old part has
  // just left its holder.
  m_myData = nullptr;
  if (!m_nodeMyData || !ElectionScreenRules::needsOwnVoterRow(votingTop.myVotedUser, votingTop.votedUserList)) return;
  m_myData = CCBPartsElectionDetailMyData::create();
  if (!m_myData) return;
  m_myData->setMyData(votingTop.myVotedUser, showVotes);
  m_nodeMyData->addChild(m_myData);
}

CCBPartsCellVotedUser* CCBPartsElectionDetail::getMyRow() const { return m_myData ? m_myData->getRow() : nullptr; }
