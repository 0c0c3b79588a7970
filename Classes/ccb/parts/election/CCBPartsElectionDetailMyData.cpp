// @file The player's own row under a student's top voters.
#include "Classes/ccb/parts/election/CCBPartsElectionDetailMyData.h"

#include "Classes/ccb/parts/election/cell/CCBPartsCellVotedUser.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/CCLabelTTF.h"

// Builds one voter cell for the player and adapts it after filling it; a further setMyData call
// replaces the cell instead of adding a second one.
CCBPartsElectionDetailMyData* CCBPartsElectionDetailMyData::create() {
  return engine::createAutoreleased<CCBPartsElectionDetailMyData>(
      [](CCBPartsElectionDetailMyData* part) { return part->init(); });
}

CCBPartsElectionDetailMyData::~CCBPartsElectionDetailMyData() = default;

void CCBPartsElectionDetailMyData::setMyData(const Work::VotedUser& me, bool showVotes) {
  if (m_row) m_row->removeFromParent();
  m_row.reset(CCBPartsCellVotedUser::createFromCCB());
  // When the layout cannot be read the old row is already gone, so getRow gives null and nothing
  // is shown.
  if (!m_row) return;
  m_row->setCellData(me, showVotes);
  if (CCLabelTTF* rank = m_row->getRankLabel()) rank->setVisible(false);
  if (CCLabelTTF* votes = m_row->getVoteLabel()) votes->setPositionX(kVoteLabelX);
  addChild(m_row.get());
}
