// @file One row of a student's top voters.
#include "Classes/ccb/parts/election/cell/CCBPartsCellVotedUser.h"

#include "Classes/Work/ElectionWork/ElectionCommon.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/election/ElectionScreenRules.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one voter: the record gives the card, the texts and the cover, and the election's phase
// decides on the rank mark. Layout loading binds the nodes and onLoadCCB hides the mark and the
// cover. setCellData then stores the voter and fills the row, and setViewType reads the rank from
// that stored voter, so it has to run after setCellData. Nodes are tested for null before use, so
// a layout without one of them just leaves that piece out.
const char* const kSource = "Classes/ccb/parts/election/cell/CCBPartsCellVotedUser";

}  // namespace

const char* CCBPartsCellVotedUser::rankMark(int rank) {
  switch (rank) {
    case 1: return "ui_sousenkyo_mark_001.png";
    case 2: return "ui_sousenkyo_mark_002.png";
    case 3: return "ui_sousenkyo_mark_003.png";
    default: return nullptr;
  }
}

CCBPartsCellVotedUser::~CCBPartsCellVotedUser() = default;

CCBPartsCellVotedUser* CCBPartsCellVotedUser::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellVotedUser>(parent, reader);
}

CCBPartsCellVotedUser* CCBPartsCellVotedUser::createFromCCB() {
  // The cast gives null when the loaded root is of another class, so the result needs a test
  // before use.
  return dynamic_cast<CCBPartsCellVotedUser*>(
      Util::loadCustomParts(kLayoutName, CCBPartsCellVotedUserBuilderLoader::loader()));
}

bool CCBPartsCellVotedUser::init() { return CCNode::init(); }

void CCBPartsCellVotedUser::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {
  // Both stay hidden until they are asked for: the mark by setViewType, the cover by setWhiteView.
  // setCellData does not touch the mark, so a refilled row needs setViewType again.
  if (m_spriteMark) m_spriteMark->setVisible(false);
  if (m_nodeWhite) m_nodeWhite->setVisible(false);
}

SEL_MenuHandler CCBPartsCellVotedUser::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCellVotedUser::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                         const char* /*name*/) {
  return nullptr;
}

bool CCBPartsCellVotedUser::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCard_")) return bindMember(m_nodeCard, node, kSource);
  if (isMemberName(name, "ccbLabelRank_")) return bindMember(m_labelRank, node, kSource);
  if (isMemberName(name, "ccbLabelVote_")) return bindMember(m_labelVote, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbSpriteMark_")) return bindMember(m_spriteMark, node, kSource);
  if (isMemberName(name, "ccbNodeWhite_")) return bindMember(m_nodeWhite, node, kSource);
  return false;
}

void CCBPartsCellVotedUser::setCellData(const Work::VotedUser& voter, bool showVotes) {
  m_voter = voter;
  if (m_nodeCard) {
    // The old thumbnail goes first, or a refilled row would stack cards. A partnerCardId of 0 or
    // less leaves the holder empty.
    m_nodeCard->removeAllChildren();
    CCBPartsCardThumbnail* card = voter.partnerCardId > 0 ? CCBPartsCardThumbnail::create() : nullptr;
    if (card) {
      card->createCardWithCardIdToDetailCardData(voter.partnerCardId, voter.limitBreakCount, 0, 0);
      m_nodeCard->addChild(card);
    }
  }
  if (m_labelRank) m_labelRank->setString(ElectionScreenRules::voterRankText(voter).c_str());
  if (m_labelVote) {
    m_labelVote->setString(ElectionScreenRules::voterPointText(voter).c_str());
    m_labelVote->setVisible(showVotes);
  }
  if (m_labelName) m_labelName->setString(voter.name.c_str());
  setWhiteView(ElectionScreenRules::isVoterGreyed(voter));
}

void CCBPartsCellVotedUser::setViewType(int viewType) {
  if (!m_spriteMark) return;
  // In the result phase rank 2 gives "ui_sousenkyo_mark_002.png"; rank 4, or another phase, gives
  // null and hides the sprite. The image is changed only when there is a mark to show.
  const char* mark = viewType == ElectionCommon::kElectionStatusResult ? rankMark(m_voter.rank) : nullptr;
  m_spriteMark->setVisible(mark != nullptr);
  if (mark) Zorvik::CCB::Parts::showLookedUpImage(m_spriteMark.get(), mark);
}

void CCBPartsCellVotedUser::setWhiteView(bool white) {
  // The flag is kept even without a cover node, so isWhiteView answers with the last request.
  m_white = white;
  if (m_nodeWhite) m_nodeWhite->setVisible(white);
}
