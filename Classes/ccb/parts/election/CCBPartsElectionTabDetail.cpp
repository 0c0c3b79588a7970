// @file The vote history tab.
#include "Classes/ccb/parts/election/CCBPartsElectionTabDetail.h"

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellVotedCharacter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"

// Builds the list of the player's past votes from the shared election record and writes new votes
// back to it. createList() discards the old children, then makes either one row per vote or a
// warning node, and registers this node as the delegate of the rows. A row reports a vote through
// voteSucceed(), which updates the record and, when asked, calls onReload so that the owner can
// rebuild the list.
CCBPartsElectionTabDetail* CCBPartsElectionTabDetail::create() {
  auto* part = new CCBPartsElectionTabDetail();
  if (!part->init()) {
    delete part;
    return nullptr;
  }
  part->autorelease();
  return part;
}

CCBPartsElectionTabDetail::~CCBPartsElectionTabDetail() {
  for (CCBPartsCellVotedCharacter* row : m_rows) row->setDelegate(nullptr);
}

void CCBPartsElectionTabDetail::createList(bool voteButtons) {
  // m_rows holds plain pointers, so the rows are detached and forgotten before removeAllChildren()
  // can free them.
  for (CCBPartsCellVotedCharacter* row : m_rows) row->setDelegate(nullptr);
  m_rows.clear();
  m_warning = nullptr;
  removeAllChildren();
  Data::ElectionGameData election;
  Data::GameDataManager::sharedManager()->getElectionGameData(&election);
  const auto& voted = election.top.votedCharacterList;
  if (voted.empty()) {
    setContentSize(CCSize(kWidth, kEmptyHeight));
    m_warning = Util::loadCustomParts("CCBPartsBasicAnim", "CCBPartsElectionTabDetailWarning", CCBPartsBasicAnimBuilderLoader::loader());
    if (!m_warning) m_warning = CCNode::create();
    m_warning->setPosition(CCPoint(0, 0));
    addChild(m_warning);
    return;
  }
  const float height = kRowHeight * static_cast<float>(voted.size());
  setContentSize(CCSize(kWidth, height));
  // Rows are placed from the top down: three votes give a height of 90 and rows at 60, 30 and 0.
  float y = height;
  for (const Work::VotedCharacter& each : voted) {
    CCBPartsCellVotedCharacter* row = CCBPartsCellVotedCharacter::createFromCCB();
    if (!row) continue;
    y -= kRowHeight;
    row->setPositionY(y);
    row->setCellData(each.characterId, each.point);
    row->setVoteVisible(voteButtons);
    row->setDelegate(this);
    addChild(row);
    m_rows.push_back(row);
  }
}

void CCBPartsElectionTabDetail::voteSucceed(int characterId, int count, bool reload) {
  Data::ElectionGameData election;
  Data::GameDataManager::sharedManager()->getElectionGameData(&election);
  // The points grow in a local record, which takes effect through setElectionGameData() below; an
  // id that is not listed changes nothing.
  for (Work::VotedCharacter& each : election.top.votedCharacterList) {
    if (each.characterId == characterId) each.point += count;
  }
  Data::GameDataManager::sharedManager()->setElectionGameData(&election);
  if (reload && onReload) onReload();
}
