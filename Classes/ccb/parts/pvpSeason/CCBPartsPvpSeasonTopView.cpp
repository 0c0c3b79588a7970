// @file The season top's page.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopView.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopBattleStatus.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopButtons.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopPeriod.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopRanking.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopViewDelegate.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Connects the season page's parts with the scene and slides the page's moving node in and out. On
// entering, the page makes itself the delegate of its buttons and its rank panel, whose events it
// passes on to its own delegate. A battle start and a scroll lock go through at once, while the
// reward and ranking taps first slide the page out and report after a short delay. The slide runs
// on the moving node and the delay on the page itself, so the two are independent actions.
const char* const kSource = "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopView";
}  // namespace

// Needs the complete button and ranking types, which the header only forward-declares.
CCBPartsPvpSeasonTopView::~CCBPartsPvpSeasonTopView() = default;

CCBPartsPvpSeasonTopView* CCBPartsPvpSeasonTopView::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonTopView>(parent, reader);
}

CCBPartsPvpSeasonTopView* CCBPartsPvpSeasonTopView::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonTopView*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonTopViewBuilderLoader::loader()));
}

// Without a reader or a loader library nothing is registered, and the nested parts of the layout
// would not be found by name.
void CCBPartsPvpSeasonTopView::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsPvpSeasonTopPeriod::kLayout, CCBPartsPvpSeasonTopPeriodBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsPvpSeasonTopButtons::kLayout,
                                CCBPartsPvpSeasonTopButtonsBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsPvpSeasonTopBattleStatus::kLayout,
                                CCBPartsPvpSeasonTopBattleStatusBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsPvpSeasonTopRanking::kLayout,
                                CCBPartsPvpSeasonTopRankingBuilderLoader::loader());
}

bool CCBPartsPvpSeasonTopView::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPvpSeasonTopButtons_")) return bindMember(m_buttons, node, kSource);
  if (isMemberName(name, "ccbNodeMove_")) return bindMember(m_moveNode, node, kSource);
  if (isMemberName(name, "ccbPartsTopRanking_")) return bindMember(m_ranking, node, kSource);
  return false;
}

void CCBPartsPvpSeasonTopView::onEnter() {
  // Enters the children first, so a part below this page does not yet have the page as delegate
  // during its own first onEnter.
  CCNode::onEnter();
  if (m_buttons) m_buttons->setDelegate(this);
  if (m_ranking) m_ranking->setDlegete(this);
}

void CCBPartsPvpSeasonTopView::updatePvpPoint(int points) {
  if (m_buttons) m_buttons->updateBtnPoint(points);
}

// The move is relative, so shows and hides have to alternate: from x 320 a show ends at 0 and the
// next hide returns to 320. Hiding leaves the node visible at its shifted place. Without a moving
// node nothing happens and the sliding flag stays as it was.
void CCBPartsPvpSeasonTopView::partsAnim(bool show) {
  if (!m_moveNode) return;
  if (show) m_moveNode->setVisible(true);
  // Set before the action starts, so isSliding() is already true when this call returns.
  m_sliding = true;
  CCActionInterval* move = CCMoveBy::create(kSlideDuration, CCPoint(show ? -kSlideDistance : kSlideDistance, 0));
  m_moveNode->runAction(CCSequence::create(CCEaseInOut::create(move, kSlideRate),
                                           CCCallFunc::create(this, callfunc_selector(&CCBPartsPvpSeasonTopView::slideEnded)),
                                           nullptr));
}

// Runs as the last step of the slide's sequence; stopping the moving node's actions halfway would
// skip it and leave isSliding() true.
void CCBPartsPvpSeasonTopView::slideEnded() { m_sliding = false; }

void CCBPartsPvpSeasonTopView::onBattleStartCallback() {
  if (m_delegate) m_delegate->onBattleStartCallback();
}

void CCBPartsPvpSeasonTopView::rewardBtnClickCallback() {
  partsAnim(false);
  // Runs on the page, so the delay advances only while the page is on the running stage. The
  // delegate is looked up when the delay ends, not at the tap.
  runAction(CCSequence::create(CCDelayTime::create(kCallDelay),
                               CCCallFunc::create(this, callfunc_selector(&CCBPartsPvpSeasonTopView::callReward)),
                               nullptr));
}

void CCBPartsPvpSeasonTopView::rankingBtnClickCallback() {
  partsAnim(false);
  runAction(CCSequence::create(CCDelayTime::create(kCallDelay),
                               CCCallFunc::create(this, callfunc_selector(&CCBPartsPvpSeasonTopView::callRanking)),
                               nullptr));
}

void CCBPartsPvpSeasonTopView::callReward() {
  if (m_delegate) m_delegate->rewardClickCallback();
}

void CCBPartsPvpSeasonTopView::callRanking() {
  if (m_delegate) m_delegate->rankingClickCallback();
}

// Last link from the reward text to the scene: the flag passes unchanged, true meaning that the
// page may scroll again.
void CCBPartsPvpSeasonTopView::scrollLock(bool unlocked) {
  if (m_delegate) m_delegate->scrollViewLocked(unlocked);
}
