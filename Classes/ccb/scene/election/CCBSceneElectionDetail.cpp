// @file A student's voting page (25001).
#include "Classes/ccb/scene/election/CCBSceneElectionDetail.h"

#include "Classes/ccb/parts/election/CCBPartsElectionDetail.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPodium.h"
#include "Classes/ccb/parts/election/ElectionScreenRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds the voting page once, on its first entry: it moves the header and scroll view on tall
// screens, then reads the hand-over record and fills the two layout holders with a podium and a
// voter list. A holder the layout did not bind leaves its part out. The podium reports back
// through the delegate: a heart press is returned to it as an action, and a successful vote
// scrolls the page to its top.
const char* const kSource = "Classes/ccb/scene/election/CCBSceneElectionDetail";

void shift(CCNode* node, float by) {
  if (node) node->setPositionY(node->getPositionY() + by);
}

}  // namespace

CCBSceneElectionDetail::CCBSceneElectionDetail() = default;

CCBSceneElectionDetail::~CCBSceneElectionDetail() {
  // The podium is reference counted and can outlive this page, so its pointer back is cleared
  // before the page goes.
  if (m_podium) m_podium->setDelegate(nullptr);
}

bool CCBSceneElectionDetail::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node)) return true;
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbNodePodium_")) return bindMember(m_nodePodium, node, kSource);
  if (isMemberName(name, "ccbNodeDetail_")) return bindMember(m_nodeDetail, node, kSource);
  return false;
}

void CCBSceneElectionDetail::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  // A node can enter the stage more than once; a second pass would shift the header again and add
  // the parts twice.
  if (m_built) return;
  m_built = true;
  if (CCBPartsInnerHeader* header = getInnerHeader()) {
    header->setHeaderTitle(kTitle);
    if (ScreenConst::isTallScreen()) shift(header, -ScreenConst::kTallScreenShift);
  }
  if (ScreenConst::isTallScreen()) {
    shift(m_scrollView.get(), ScreenConst::kTallScreenShift);
    if (m_scrollView) {
      const CCSize view = m_scrollView->getViewSize();
      m_scrollView->setViewSize(CCSize(view.width, view.height + 2 * ScreenConst::kTallScreenShift));
    }
  }
  Data::ElectionGameData election;
  Data::GameDataManager::sharedManager()->getElectionGameData(&election);
  if (m_nodePodium) {
    m_podium.reset(CCBPartsElectionPodium::createFromCCB());
    if (m_podium) {
      m_nodePodium->addChild(m_podium.get());
      m_podium->setDelegate(this);
      m_podium->setViewType(CCBPartsElectionPodium::kViewOne);
      m_podium->setCharacterData(election.votingTop.characterRanking);
      // The election top stores 0 here when a list row was pressed, so the curtain plays only for
      // the other way in.
      if (election.podiumViewType != 0) m_podium->playCurtainEffect(CCBPartsElectionPodium::kCurtainOut);
    }
  }
  if (!m_nodeDetail) return;
  m_detail.reset(CCBPartsElectionDetail::createFromCCB());
  if (!m_detail) return;
  m_nodeDetail->addChild(m_detail.get());
  const auto& top = election.top;
  m_detail->createVotedUserList(election.votingTop,
                                ElectionScreenRules::showsVoterCounts(top.calcFlg, top.rankingHideFlg, top.hideVotesFlg));
}

void CCBSceneElectionDetail::pressedPodiumHeart(int /*viewType*/, int /*characterId*/) {
  if (m_podium) m_podium->actionElectionDetailHeart();
}

void CCBSceneElectionDetail::voteSucceed() {
  if (!m_scrollView) return;
  // In a cocos2d scroll view the lowest offset is the one that shows the top of the content.
  const CCPoint top = m_scrollView->minContainerOffset();
  m_scrollView->setContentOffsetInDuration(top, kScrollTopSeconds);
}
