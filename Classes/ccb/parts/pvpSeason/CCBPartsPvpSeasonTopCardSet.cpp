// @file The season top's rotating leader card.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopCardSet.h"

#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/common/CCBPartsGesture.h"
#include "Classes/ccb/parts/pvp/CCBPartsPageControl.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Turns through the active deck's leader cards with two stacked card nodes, a front and a back
// one. Taps, swipes and a one-shot timer all end in cardClicked, which closes the front node;
// secondHalf then opens the back node, and turnEnded puts the front node back with the card at
// m_index and arms the timer again. Running actions on the two nodes serve as the lock against
// overlapping turns. Apart from that, the parent node floats up and down, and the layout's
// "rotate" timeline is restarted each time it completes, unless a card change is marked as
// running.
const char* const kSource = "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopCardSet";
const char* const kRotateTimeline = "rotate";

// A half turn about the upright axis, drawn as the card's width closing (front) or opening
// (back) over the half's time.
CCFiniteTimeAction* halfTurn(float toScaleX) {
  return CCEaseInOut::create(CCScaleTo::create(CCBPartsPvpSeasonTopCardSet::kHalfTurnDuration, toScaleX, 1),
                             CCBPartsPvpSeasonTopCardSet::kTurnRate);
}
}  // namespace

CCBPartsPvpSeasonTopCardSet::~CCBPartsPvpSeasonTopCardSet() = default;

int CCBPartsPvpSeasonTopCardSet::steppedIndex(int index, int step, int count) {
  // Keeps the modulo below from dividing by zero.
  if (count <= 0) return 0;
  // In C++ the remainder of a negative number is negative, so count is added before the second
  // modulo. With 3 cards, index 0 and step -1: -1 % 3 is -1, plus 3 is 2, so the last card
  // follows. Index 2 and step 1 give 3 % 3, which is 0.
  return ((index + step) % count + count) % count;
}

CCBPartsPvpSeasonTopCardSet* CCBPartsPvpSeasonTopCardSet::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonTopCardSet>(parent, reader);
}

CCBPartsPvpSeasonTopCardSet* CCBPartsPvpSeasonTopCardSet::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonTopCardSet*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonTopCardSetBuilderLoader::loader()));
}

void CCBPartsPvpSeasonTopCardSet::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // Makes the end of each timeline arrive at completedAnimationSequenceNamed, without which
  // "rotate" would not be restarted. It is set before the library check, so it holds even when no
  // loaders can be registered.
  if (m_animationManager) m_animationManager->setDelegate(this);
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (!library) return;
  library->registerCCNodeLoader(CCBPartsPageControl::kLayout, CCBPartsPageControlBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGesture", CCBPartsGestureBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsCardFull", CCBPartsCardFullBuilderLoader::loader());
}

bool CCBPartsPvpSeasonTopCardSet::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsPageControl_")) return bindMember(m_pageControl, node, kSource);
  if (isMemberName(name, "ccbPartsGesture_")) return bindMember(m_gesture, node, kSource);
  if (isMemberName(name, "ccbNodeCardParent_")) return bindMember(m_cardParent, node, kSource);
  if (isMemberName(name, "ccbPartsCardFull_")) return bindMember(m_frontCard, node, kSource);
  if (isMemberName(name, "ccbPartsCardFullDmy_")) return bindMember(m_backCard, node, kSource);
  if (isMemberName(name, "ccbPartsCardFullNode_")) return bindMember(m_frontNode, node, kSource);
  if (isMemberName(name, "ccbPartsCardFullNodeDmy_")) return bindMember(m_backNode, node, kSource);
  return false;
}

void CCBPartsPvpSeasonTopCardSet::onEnter() {
  CCNode::onEnter();
  // The list is read on every entry, so a deck changed in another scene shows up on return,
  // starting from its first leader.
  setLeaderCards(Work::PvpDeckWork::getLeaderCardList(Work::PvpDeckWork::getActiveDeckNumber()));
  if (m_gesture) {
    m_gesture->setDelegate(this);
    m_gesture->setSwipeThresholdPercent(m_gesture->getSwipeThresholdPercent() - kSwipeThresholdDrop);
  }
  startFloating();
}

void CCBPartsPvpSeasonTopCardSet::onExit() {
  // Stops a waiting step from turning cards once the part has left the scene; onEnter arms it
  // again through setLeaderCards.
  unschedule(schedule_selector(&CCBPartsPvpSeasonTopCardSet::autoStep));
  if (m_gesture) m_gesture->setDelegate(nullptr);
  CCNode::onExit();
}

void CCBPartsPvpSeasonTopCardSet::setLeaderCards(std::vector<std::string> userCardIds) {
  m_leaders = std::move(userCardIds);
  m_index = 0;
  showCard(m_frontCard.get(), 0);
  // At rest only the front node is visible; the back one appears just for the second half of a
  // turn.
  if (m_backNode) m_backNode->setVisible(false);
  if (m_pageControl) {
    // The page count is set before the current page, so the page is chosen within the new list.
    m_pageControl->setPageSize(static_cast<unsigned>(m_leaders.size()));
    m_pageControl->changeCurrentPage(0);
  }
  armAutoStep();
}

void CCBPartsPvpSeasonTopCardSet::showCard(CCBPartsCardFull* card, int index) {
  // An index outside the list leaves the card as it was. With an empty list m_index stays 0, and
  // this check is what prevents reading past the end.
  if (!card || index < 0 || index >= static_cast<int>(m_leaders.size())) return;
  card->createCardWithUserCardIdToDetailCardData(m_leaders[static_cast<size_t>(index)].c_str());
}

void CCBPartsPvpSeasonTopCardSet::armAutoStep() {
  // Dropping a waiting step first restarts the full delay, so at most one step is pending and it
  // counts from the latest call.
  unschedule(schedule_selector(&CCBPartsPvpSeasonTopCardSet::autoStep));
  scheduleOnce(schedule_selector(&CCBPartsPvpSeasonTopCardSet::autoStep), kAutoStepDelay);
}

void CCBPartsPvpSeasonTopCardSet::autoStep(float /*dt*/) { cardChange(); }

void CCBPartsPvpSeasonTopCardSet::cardChange() { cardClicked(m_direction); }

bool CCBPartsPvpSeasonTopCardSet::isTurning() const {
  // The front's sequence still counts as running while its last action starts the back's, so there
  // is no gap between the halves in which a new turn could slip in.
  return (m_frontNode && m_frontNode->numberOfRunningActions() > 0) ||
         (m_backNode && m_backNode->numberOfRunningActions() > 0);
}

void CCBPartsPvpSeasonTopCardSet::cardClicked(int direction) {
  if ((m_frontCard && m_frontCard->isDownloading()) || isTurning() || !m_frontNode || !m_backNode) return;
  // Stored only for an accepted step. Later taps and timer steps reuse it, so after a swipe to the
  // right they keep stepping back.
  m_direction = direction;
  // The timer rests during the turn and turnEnded arms it again: two halves of 0.15 s and then 4 s
  // make about 4.3 s between automatic steps.
  unschedule(schedule_selector(&CCBPartsPvpSeasonTopCardSet::autoStep));
  showCard(m_backCard.get(), m_index);
  // The index moves at the start of the turn, so getIndex already gives the new position while the
  // cards are still moving.
  m_index = steppedIndex(m_index, stepOf(direction), static_cast<int>(m_leaders.size()));
  m_frontNode->runAction(CCSequence::create(
      halfTurn(0), CCHide::create(),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsPvpSeasonTopCardSet::secondHalf)), nullptr));
}

void CCBPartsPvpSeasonTopCardSet::secondHalf() {
  if (!m_backNode) return;
  // The last turn left the back node at full width, so it must be closed first for the scaling to
  // 1 to be seen.
  m_backNode->setScaleX(0);
  m_backNode->setVisible(true);
  m_backNode->runAction(CCSequence::create(
      halfTurn(1), CCCallFunc::create(this, callfunc_selector(&CCBPartsPvpSeasonTopCardSet::turnEnded)), nullptr));
}

void CCBPartsPvpSeasonTopCardSet::turnEnded() {
  if (m_backNode) m_backNode->setVisible(false);
  if (m_frontNode) {
    // The first half left the front node at width 0 and hidden; both have to be undone or the card
    // would stay out of sight.
    m_frontNode->setScaleX(1);
    m_frontNode->setVisible(true);
  }
  showCard(m_frontCard.get(), m_index);
  armAutoStep();
  if (m_pageControl) m_pageControl->changeCurrentPage(static_cast<unsigned>(m_index));
}

void CCBPartsPvpSeasonTopCardSet::onGestureCallback(XTLayer::XTTouchDirection direction) {
  // Direction 1 means a step of -1: with 3 cards, a right swipe on index 0 leads to index 2.
  // Directions other than right and left are ignored.
  if (direction == XTLayer::XTTouchDirectionRight) cardClicked(1);
  if (direction == XTLayer::XTTouchDirectionLeft) cardClicked(0);
}

void CCBPartsPvpSeasonTopCardSet::startFloating() {
  if (!m_cardParent) return;
  // Called again after each "rotate", so the old loop is removed first; otherwise several moves
  // would add up on the same node.
  m_cardParent->stopAllActions();
  // The two moves cancel out, 5 up and 5 down over 2 s each, so a full 4 s cycle ends where it
  // began. They run on the parent, which isTurning does not look at, so floating never blocks a
  // turn.
  CCActionInterval* up = CCEaseInOut::create(CCMoveBy::create(kFloatDuration, CCPoint(0, kFloatDistance)), kFloatRate);
  CCActionInterval* down =
      CCEaseInOut::create(CCMoveBy::create(kFloatDuration, CCPoint(0, -kFloatDistance)), kFloatRate);
  m_cardParent->runAction(CCRepeatForever::create(CCSequence::create(up, down, nullptr)));
}

void CCBPartsPvpSeasonTopCardSet::animChangeDone() {
  m_changing = false;
  // A "rotate" that ended during the change was not restarted, so it has to be started here.
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kRotateTimeline);
}

void CCBPartsPvpSeasonTopCardSet::completedAnimationSequenceNamed(const char* name) {
  // The null check must come first, as a std::string cannot be built from a null pointer.
  if (!name || std::string(name) != kRotateTimeline) return;
  startFloating();
  if (!m_changing && m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kRotateTimeline);
}
