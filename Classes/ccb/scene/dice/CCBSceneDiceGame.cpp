// @file The dice event's board screen (scene 26003).
#include "Classes/ccb/scene/dice/CCBSceneDiceGame.h"

#include <algorithm>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCommonGet.h"
#include "Classes/ccb/parts/container/CCBPartsContainerPopupShop.h"
#include "Classes/ccb/parts/container/CCBPartsContainerRewardGet.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceComa.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceHeader.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMessage.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMoji.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallenge.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallengeResult.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiKakutoku.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovel.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceFeverTime.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceMotion.h"
#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerCardGetNotice.h"
#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerMenu.h"
#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerRaiseLevelUp.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemAllScroll.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemFree.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemNormal.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceBackground.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/container/ItemUseStock.h"
#include "Classes/ccb/parts/popup/dicegame/CCBPartsContainerDicegameSelectItem.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestGetCard.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/DicegameDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCSet.h"
#include "engine/base/LogGuard.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "platform/OSPluginManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using namespace DiceGameRules;

namespace {

// Names this screen in its error logs and in the bindMember calls that bind the layout's nodes.
const char* const kSource = "Classes/ccb/scene/dice/CCBSceneDiceGame";
// Two item ids that showItemUsePopup counts as one stock: their owned counts are added, and so are
// their expiring counts.
constexpr int kRestoreItemNormal = 8;
constexpr int kRestoreItemExpiring = 9;
// Goes out with each cancel request, whether the player gives up on the panel, declines the retry,
// or the retry is dropped without asking.
constexpr int kCancelType = 4;
constexpr float kTallShift = ScreenConst::kTallScreenShift;

void playSe(const char* file) { SoundManager::sharedSoundManager()->playSe(file, false); }

// Accepts null, so a node the layout did not bind is skipped and callers need no test of their
// own.
void setShown(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

// The shift is relative to the present position, so running it twice moves the node twice;
// setUpViews therefore applies the tall-screen shift once per instance.
void moveY(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

CCScene* runningScene() { return CCDirector::sharedDirector()->getRunningScene(); }

// A reward's popup: "受け取る" opens the present box, "閉じる" goes on.
CCBPartsPopupMaster* receivePopup(CCBPartsPopupMasterDelegate* delegate) {
  return PopupUtil::doubleButtonPopup("受け取る", "閉じる", "", PopupUtil::kSmallPopup, delegate);
}

CCBPartsContainerRewardGet* loadRewardGet() {
  return dynamic_cast<CCBPartsContainerRewardGet*>(
      Util::loadCustomParts("CCBPartsContainerRewardGet", CCBPartsContainerRewardGetBuilderLoader::loader()));
}

}  // namespace

CCBSceneDiceGame::CCBSceneDiceGame()
    : m_work(std::make_unique<Work::DicegameWork>()), m_itemWork(std::make_unique<Work::ItemWork>()) {}

// Takes this screen out of the objects that call it back. The scroll view's delegate is cleared
// only while it is still this object, so one set later by someone else stays. The last call clears
// the delegates of the three dice parts.
CCBSceneDiceGame::~CCBSceneDiceGame() {
  m_work->setDelegate(nullptr);
  if (m_scrollView && m_scrollView->getDelegate() == this) m_scrollView->setDelegate(nullptr);
  if (CCBPartsDiceBackground* board = getBoard()) board->setDelegate(nullptr);
  if (m_header) m_header->setDelegate(nullptr);
  setTouchFlg(false, true, 0);
}

// The reader can build a custom class only if a loader is registered under the name the layout
// uses, so these names must match the layout's. Without a reader or library nothing is registered
// and the method just returns.
void CCBSceneDiceGame::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsDiceBackground", CCBPartsDiceBackgroundBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsDiceHeader", CCBPartsDiceHeaderBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsDiceItemNormal", CCBPartsDiceItemNormalBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsDiceItemAllScroll", CCBPartsDiceItemAllScrollBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsDiceItemFree", CCBPartsDiceItemFreeBuilderLoader::loader());
}

// Answers for this object alone and for the one handler the layout names; any other name gives
// null.
SEL_CCControlHandler CCBSceneDiceGame::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "screenTabClicked:")) return cccontrol_selector(&CCBSceneDiceGame::screenTabClicked);
  return nullptr;
}

// The strings are the layout's own member names, so renaming one here or there leaves its member
// unbound. Unknown names and other targets return false. Members can stay null, which is why the
// rest of the screen tests them before use.
bool CCBSceneDiceGame::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbPartsDiceHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbNodeDiceMotion_")) return bindMember(m_diceMotionHolder, node, kSource);
  if (isMemberName(name, "ccbNodeChallenge_")) return bindMember(m_challengeHolder, node, kSource);
  if (isMemberName(name, "ccbNodeChallengeResult_")) return bindMember(m_challengeResultHolder, node, kSource);
  if (isMemberName(name, "ccbSpriteFooterBG_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbNovelTarget_")) return bindMember(m_novelHolder, node, kSource);
  if (isMemberName(name, "ccbNodeFeverTime_")) return bindMember(m_feverHolder, node, kSource);
  if (isMemberName(name, "ccbPartsDiceItemNormal_")) return bindMember(m_itemNormal, node, kSource);
  if (isMemberName(name, "ccbPartsDiceItemAllScroll_")) return bindMember(m_itemAllScroll, node, kSource);
  if (isMemberName(name, "ccbPartsDiceItemFree_")) return bindMember(m_itemFree, node, kSource);
  if (isMemberName(name, "ccbBtnScreenTab_")) return bindMember(m_screenTab, node, kSource);
  if (isMemberName(name, "ccbNodeMessage_")) return bindMember(m_messageHolder, node, kSource);
  return false;
}

// The layout supplies the seconds hideDiceChallengeCallback waits between a branch result and the
// next walk.
bool CCBSceneDiceGame::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !value || !isMemberName(name, "makeRoadDelay_")) return false;
  m_makeRoadDelay = value->getFloatValue();
  return true;
}

// The board is the scroll view's container and is looked up on each call instead of being stored.
// It is null when there is no scroll view or when the container is of another class, so callers
// check it.
CCBPartsDiceBackground* CCBSceneDiceGame::getBoard() const {
  return m_scrollView ? dynamic_cast<CCBPartsDiceBackground*>(m_scrollView->getContainer()) : nullptr;
}

// ---------------------------------------------------------------- entering and leaving

void CCBSceneDiceGame::onEnter() {
  playMusic(false);
  OSPluginManager::multipleTouchEnable(true);
  m_eventId = Work::DicegameWork::getDicegameEventId();
  // The record starts from an empty value, so nothing from an earlier entry remains if the manager
  // fills in nothing.
  m_data = Data::DiceGameData();
  Data::GameDataManager::sharedManager()->getDiceGameData(&m_data);
  // Comes before the base onEnter, which enters the children: by then the board must already have
  // its delegate and its scroll view.
  setUpViews();
  // The board builds itself from the record as it enters.
  CCLayer::onEnter();
  // The flag keeps a repeated entry from registering this layer twice with the dispatcher; onExit
  // clears it when it removes the layer.
  if (CCDirector::sharedDirector()->getTouchDispatcher() && !m_touchRegistered) {
    CCDirector::sharedDirector()->getTouchDispatcher()->addStandardDelegate(this, 0);
    m_touchRegistered = true;
  }
  // Has to follow the base onEnter, because the smallest zoom is worked out from the board's size,
  // which the board has only once it is built.
  setUpHeader();
  setShown(m_itemFree.get(), false);
  // An empty restore time reads as 0: every point is there.
  if (m_itemNormal) {
    m_itemNormal->setRecoverTime(
        ZelvothTime::getTimeFromAPIFormatJST(m_data.mapGet.userDicegame.dicePointRecoveryDatetime.c_str()));
  }
  resumeOnEnter();
  const long feverEnd = ZelvothTime::getTimeFromAPIFormatJST(m_data.mapGet.userDicegame.feverModeEndDatetime.c_str());
  if (feverEnd > ZelvothTime::sharedTime()->getNowTimeJST()) showBoostAnim(feverEnd, false);
  // Goes to the board with the next walk and is then reset to 0, so a given next square counts for
  // one walk.
  m_nextMassId = m_data.mapGet.userDicegameMass.nextMassId;
  // Both start equal, so the first level-up popup compares against the points held on entry.
  m_raisePoint = m_raisePointBefore = m_data.mapGet.userDicegame.raisePoint;
  m_clearMapCount = m_data.mapGet.userDicegame.clearMapCount;
  CCLog("CCBSceneDiceGame: map %d opens on square %d", m_data.mapGet.userDicegameMass.currentMapId, m_currentMassId);
}

void CCBSceneDiceGame::onExit() {
  OSPluginManager::multipleTouchEnable(false);
  if (m_touchRegistered && CCDirector::sharedDirector()->getTouchDispatcher()) {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_touchRegistered = false;
  }
  // Stops a running zoom-back, a result popup still waiting for its delay and a delayed continue,
  // so none of them fires after the screen has been left.
  unscheduleAllSelectors();
  CCLayer::onExit();
}

void CCBSceneDiceGame::setUpViews() {
  // True only on the first entry on a tall screen. The first pass finds the flag false, shifts the
  // nodes and sets it; a second entry finds it true and leaves the nodes and the view size as they
  // are.
  const bool tall = ScreenConst::isTallScreen() && !m_tallShifted;
  m_tallShifted = m_tallShifted || tall;
  if (tall) {
    // The header goes up; the footer, the dice and the message go down.
    moveY(m_header.get(), kTallShift);
    CCNode* const lowered[] = { m_footer.get(), m_itemNormal.get(), m_itemAllScroll.get(), m_itemFree.get(),
                                m_messageHolder.get() };
    for (CCNode* node : lowered) moveY(node, -kTallShift);
  }
  // The delegates are set again on each entry, before the early return below, so answers and
  // header buttons work even when no scroll view was bound.
  m_work->setDelegate(this);
  if (m_header) m_header->setDelegate(this);
  setTouchFlg(true, true, 0);
  if (!m_scrollView) return;
  if (tall) {
    const CCSize view = m_scrollView->getViewSize();
    m_scrollView->setViewSize(CCSize(view.width, view.height + kTallGrowth));
    moveY(m_scrollView.get(), -kTallShift);
  }
  m_scrollView->setBounceable(false);
  m_scrollView->setDelegate(this);
  CCBPartsDiceBackground* board = getBoard();
  if (!board) {
    CCLogError("%s: the scroll view holds no dice board", kSource);
    return;
  }
  board->setDelegate(this);
  board->setScrollView(m_scrollView.get());
}

void CCBSceneDiceGame::setUpHeader() {
  // The board has its size now: the smallest zoom shows it whole along its shorter side.
  if (m_scrollView) {
    const CCSize view = m_scrollView->getViewSize();
    const CCSize board = getBoard() ? getBoard()->getContentSize() : CCSize();
    // Stays at 1.0 when there is no board or its size is zero, which also avoids dividing by zero.
    float smallest = 1.0f;
    // Taking the larger ratio keeps the view filled in both directions. A view of 640 x 800 and a
    // board of 1280 x 1000 give 0.5 and 0.8, so the limit is 0.8: the board is then 1024 x 800,
    // fits in height and still scrolls sideways.
    if (board.width > 0 && board.height > 0) smallest = std::max(view.width / board.width, view.height / board.height);
    m_scrollView->setMaxScale(kMaxZoom);
    m_scrollView->setMinScale(smallest);
  }
  const Work::UserDicegame& user = m_data.mapGet.userDicegame;
  // From here on m_raiseLevel is the level last shown to the player and m_oldRaiseLevel the one
  // before it; showRaiseLevelUpPopup moves both along.
  m_raiseLevel = m_oldRaiseLevel = user.raiseLevel;
  const auto& cards = m_data.mapGet.raiseCardInfoList;
  // One card is expected. Any other count is reported, and the lines after it still cope: an empty
  // list leaves the card unset, a longer one uses its first entry.
  if (cards.size() != 1) {
    engine::assertFailed(engine::formatLine("育成できるカード数が不正な値です。　cardListSize = %d",
                                            static_cast<int>(cards.size())));
  }
  if (!cards.empty()) m_raiseCardId = cards.front().cardId;
  if (!m_header) return;
  m_header->setRaiseLevelMax(static_cast<int>(Data::DicegameDataWork().getRaiseLevelMax()));
  m_header->setRaiseCardLevelAndExp(user.raiseLevel, user.totalRaiseExp);
  m_header->setRestRaiseCardPoint(user.raisePoint);
  // The count is of cleared maps, so the map being played is one more: 0 cleared shows "1".
  m_header->setMapName(std::to_string(user.clearMapCount + 1));
  if (!cards.empty()) m_header->setCardIdAndLimitbreakCount(cards.front().cardId, cards.front().evolutionFlg ? 1 : 0);
}

// Decides from the record how the screen picks up again: open a challenge offered before, show the
// retry of a failed one, wait for the start, walk on, or do nothing.
void CCBSceneDiceGame::resumeOnEnter() {
  const Work::ApiDicegameMapGet& map = m_data.mapGet;
  m_currentMassId = map.userDicegameMass.currentMassId;
  MDicegameMass mass {};
  // Stays -1 when the square is not found in the data, so the rule below still gets a value that
  // differs from a kind that was read.
  int kind = -1;
  if (Data::DicegameDataWork().getMDicegameMass(map.userDicegameMass.currentMapId, m_currentMassId, &mass)) {
    kind = mass.massEventType;
  }
  // The DiceGameRules prefix is needed: inside this method the bare name would find the member
  // function itself, not the rule.
  const eResume resume = DiceGameRules::resumeOnEnter(map, kind);
  // The offer and its status are taken from the record only in these two cases; the show methods
  // below read m_offer, so this has to come first.
  if (resume == kResumeOffer || resume == kResumeRetry) {
    m_offer = map.dicegameChallenge;
    m_challengeStatus = map.userChallenge.statusType;
  }
  switch (resume) {
    case kResumeOffer:
      if (m_offer.type == kChallengeNovel) showNovelEvent(m_offer.challengeId);
      if (m_offer.type == kChallengeDice) showDiceChallenge();
      if (m_offer.type == kChallengeBranch) showBranchChallenge();
      return;
    case kResumeRetry:
      if (m_offer.type == kChallengeDice) {
        // The panel is opened first as for a new challenge; the second call then marks the status
        // as retry and lays out the dice with the number thrown before.
        showDiceChallenge();
        showDiceRetryChallenge(map.userChallenge.beforeChallengeDiceNumber);
      }
      return;
    // With the tab visible, a tap during the opening scroll reaches screenTabClicked, which can
    // skip it.
    case kResumeStart: setShown(m_screenTab.get(), true); return;
    case kResumeContinue:
      setTouchFlg(false, true, 0);
      // This kind makes the answer's callback walk the piece straight away, with no dice
      // animation.
      m_pendingKind = kPendingContinue;
      throwDice(0);
      return;
    case kResumeNone: return;
  }
}

// ---------------------------------------------------------------- states

void CCBSceneDiceGame::setState(eDicegameState state) {
  // After a walk the states normally run Exp, Level, RankReward, MassAction, FeverEnd, Ready, with
  // CardGain after a level-up. A state either passes on at once through a nested setState, or
  // starts an animation, message or popup whose end callback goes on. If such a callback never
  // comes, the chain stops there and input stays off.
  m_state = state;
  switch (state) {
    case kStateNone:
    case kStateStart:
    case kStateMoving: return;
    case kStateMessage:
      setShown(m_screenTab.get(), false);
      // The end of this message leads to kStateResume through endDiceMessage.
      showMessage(eDiceMessageVoiceCategoryType_3001);
      return;
    case kStateResume:
      // Squares left from an earlier throw are walked before the player may roll again; otherwise
      // the screen becomes ready at once.
      if (m_data.mapGet.userDicegameMass.advanceNumberRest > 0) {
        setTouchFlg(false, true, 0);
        m_pendingKind = kPendingContinue;
        throwDice(0);
        return;
      }
      setState(kStateReady);
      return;
    case kStateExp:
      if (m_header) {
        // The state waits here for the header's endRaiseExpGaugeUpdate. Without a header that call
        // cannot come, so the other branch goes on to the level check directly.
        m_header->updateTotalCardExp(m_throw.userDicegame.totalRaiseExp);
      } else {
        setState(kStateLevel);
      }
      return;
    case kStateLevel:
      if (m_header) {
        m_header->setRaiseCardLevelAndExp(m_throw.userDicegame.raiseLevel, m_throw.userDicegame.totalRaiseExp);
        // Uses m_raisePoint and not the answer's own value, because an answer with 0 points leaves
        // the last known number standing.
        m_header->setRestRaiseCardPoint(m_raisePoint);
      }
      // Compares with the level last shown. m_raiseLevel is not updated here but in
      // showRaiseLevelUpPopup, since the popup still needs both the old and the new level.
      if (levelRose(m_throw.userDicegame.raiseLevel, m_raiseLevel)) {
        showLevelUp();
        return;
      }
      setState(kStateRankReward);
      return;
    case kStateCardGain: {
      Data::DicegameDataWork work;
      // Counts the card distributions for the level before and the level after the rise, and a
      // card is announced only if the count grew. With 1 before and 2 after, the header changes
      // and the gain is shown; with 1 and 1 the flow goes to the ranking reward.
      const unsigned before = work.getMRaiseLevelDistributionCountWithNearestLevel(m_eventId, m_oldRaiseLevel);
      const unsigned after = work.getMRaiseLevelDistributionCountWithNearestLevel(m_eventId, m_raiseLevel);
      if (after > 1 && m_header) m_header->setCardIdAndLimitbreakCount(m_raiseCardId, 1);
      // Brought up to date before the branch, so both ways out leave the two levels equal and the
      // same rise cannot announce a card twice.
      m_oldRaiseLevel = m_raiseLevel;
      if (after > before) {
        showGain(CCBPartsDiceMojiKakutoku::kKakutokuCard, m_raiseCardId);
        return;
      }
      setState(kStateRankReward);
      return;
    }
    case kStateRankReward:
      if (rankingReward(m_throw)) {
        showRankingRewardPopup();
        // Cleared after the popup has been filled from them, so that this throw's reward is not
        // offered a second time.
        m_throw.personalRankPointCompReward = Work::DicegameRankPointCompReward();
        m_throw.guildRankPointCompReward = Work::DicegameRankPointCompReward();
        // Set directly and not through setState, because the square's action must wait: closing
        // the popup calls enterCurrentState, which goes on from the state stored here.
        m_state = kStateMassAction;
        return;
      }
      setState(kStateMassAction);
      return;
    case kStateReward:
      showDicegamePopup(kPopupReward);
      m_state = kStateFeverEnd;
      return;
    case kStateMassAction:
      switch (massAction(m_throw.currentEventMassType)) {
        // An item square first speaks; the end of message 3006 moves on to kStateReward, which
        // opens the popup.
        case kActionItemMessage: showMessage(eDiceMessageVoiceCategoryType_3006); return;
        case kActionDiceChallenge:
          showDiceChallenge();
          // Cleared once the panel is up, so a later pass through this state does not read the
          // same dice challenge again.
          m_throw.currentEventMassType = 0;
          return;
        case kActionBranchChallenge: showBranchChallenge(); return;
        case kActionNovel: showNovelEvent(m_throw.dicegameChallenge.challengeId); return;
        case kActionGoal: showGoalAnim(); return;
        case kActionFinish: setState(kStateFeverEnd); return;
      }
      return;
    case kStateFeverEnd:
      // A fever timer that ran out during a walk was left in place by endDiceFeverTime and is
      // taken down here, when the square is finished.
      if (m_feverEndDeferred && m_feverHolder) {
        m_feverHolder->removeChildByTag(kFeverTimeTag, true);
        m_feverEndDeferred = false;
      }
      setState(kStateReady);
      return;
    // Gives back the input that startDiceAnimation took away.
    case kStateReady: setTouchFlg(true, true, 0); return;
  }
}

// Input is switched through the scroll view's touch flag and the dice parts' delegates, since a
// part without a delegate has nobody to report a throw to. With all set, kind is not read and the
// three parts change together. Without it, the part of the given kind keeps its delegate and the
// other one is switched: the normal die locks the scrolling list, and a die from the list locks
// the normal one.
void CCBSceneDiceGame::setTouchFlg(bool enable, bool all, int kind) {
  if (m_scrollView) m_scrollView->setTouchEnabled(enable);
  CCBPartsDiceItemBaseDelegate* delegate = enable ? this : nullptr;
  if (all) {
    if (m_itemNormal) m_itemNormal->setDelegate(delegate);
    if (m_itemAllScroll) m_itemAllScroll->setDelegate(delegate);
    if (m_itemFree) m_itemFree->setDelegate(delegate);
    return;
  }
  // With no kind given, only the scrolling of the board has changed.
  if (kind == CCBPartsDiceItemBase::kDiceTypeNone) return;
  const bool list = kind == CCBPartsDiceItemBase::kDiceTypeNormal || kind == CCBPartsDiceItemBase::kDiceTypeNormalFree;
  if (list && m_itemAllScroll) m_itemAllScroll->setDelegate(delegate);
  if (!list && m_itemNormal) m_itemNormal->setDelegate(delegate);
}

// A tap hurries whatever is running. At the start it ends the scroll, removes the banner and goes
// on to the message; during a walk the board jumps ahead and the tab stays for further taps; in
// other states the tap only hides the tab.
void CCBSceneDiceGame::screenTabClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCBPartsDiceBackground* board = getBoard();
  if (m_state == kStateStart) {
    if (board) board->skipStartScroll();
    removeChildByTag(kMojiTag, true);
    setState(kStateMessage);
    return;
  }
  if (m_state == kStateMoving) {
    if (board) board->jumpMass();
    return;
  }
  setShown(m_screenTab.get(), false);
}

// ---------------------------------------------------------------- the pinch

void CCBSceneDiceGame::ccTouchesBegan(CCSet* touches, CCEvent* /*event*/) {
  CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
  const unsigned down = dispatcher ? dispatcher->getActiveTouchCount() : 0;
  // Two fingers rarely land in the same event, so the dispatcher's count of active touches is
  // tested as well as the size of this set.
  if (down >= 2 || (touches && touches->count() >= 2)) m_pinching = true;
}

void CCBSceneDiceGame::ccTouchesEnded(CCSet* /*touches*/, CCEvent* /*event*/) {
  CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
  // A pinch ends only when the last finger is up; lifting one of two leaves it running.
  if (!m_pinching || (dispatcher && dispatcher->getActiveTouchCount() > 0)) return;
  m_pinching = false;
  // A view at 1.0 or smaller keeps its zoom; only an enlarged one is eased back.
  if (m_scrollView && m_scrollView->getZoomScale() > 1.0f) {
    schedule(schedule_selector(&CCBSceneDiceGame::zoomBackFrame));
  }
}

// Runs each frame and takes one zoomBack step at a time, each starting from the present scale,
// until the scale is down to 1.0; then it unschedules itself.
void CCBSceneDiceGame::zoomBackFrame(float /*dt*/) {
  if (!m_scrollView) return unschedule(schedule_selector(&CCBSceneDiceGame::zoomBackFrame));
  const float zoom = zoomBack(m_scrollView->getZoomScale());
  m_scrollView->setZoomScale(zoom);
  if (zoom <= 1.0f) unschedule(schedule_selector(&CCBSceneDiceGame::zoomBackFrame));
}

// ---------------------------------------------------------------- dice and throws

void CCBSceneDiceGame::startDiceAnimation(CCBPartsDiceItemBase::eDiceType kind, int diceId) {
  // Kept until the answer arrives, because the callback picks the animation and the way to walk
  // from it.
  m_pendingKind = kind;
  m_usedDiceId = 0;
  // Blocks further throws while the request and the walk are under way; kStateReady or a challenge
  // callback turns input on again.
  setTouchFlg(false, true, 0);
  switch (kind) {
    case CCBPartsDiceItemBase::kDiceTypeNormal:
      setShown(m_screenTab.get(), true);
      throwDice(0);
      return;
    case CCBPartsDiceItemBase::kDiceTypeSpecialEffect:
      if (m_challengeMusic) return challengeStep(m_challengeKind, diceId);
      m_usedDiceId = diceId;
      throwDice(diceId);
      return;
    case CCBPartsDiceItemBase::kDiceTypeFixedValue:
      // Remembered before the branch, so the item die is counted as used whether it goes to the
      // board or to a challenge.
      m_usedDiceId = diceId;
      if (inChallenge()) return challengeStep(m_challengeKind, diceId);
      throwDice(diceId);
      return;
    case CCBPartsDiceItemBase::kDiceTypeFree:
      // The free die belongs to the dice challenge, so that kind is sent here instead of
      // m_challengeKind.
      if (inChallenge()) return challengeStep(kChallengeDice, 0);
      throwDice(0);
      return;
    case CCBPartsDiceItemBase::kDiceTypeNormalFree:
      if (inChallenge()) return challengeStep(m_challengeKind, 0);
      throwDice(0);
      return;
    case CCBPartsDiceItemBase::kDiceTypeNone: return;
  }
}

// Throws the extra die of a retry. The pending kind records whether it was the normal die or an
// item die, and other kinds are ignored. An item die's id is kept so that consumeUsedItem can
// count it after the answer.
void CCBSceneDiceGame::throwExtraDice(CCBPartsDiceItemBase::eDiceType kind, int diceId) {
  if (kind == CCBPartsDiceItemBase::kDiceTypeNormal) {
    m_pendingKind = kPendingRetryNormal;
    challengeStep(m_challengeKind, 0);
  } else if (kind == CCBPartsDiceItemBase::kDiceTypeFixedValue) {
    m_pendingKind = kPendingRetryItem;
    m_usedDiceId = diceId;
    challengeStep(m_challengeKind, diceId);
  }
}

// While one dice part is being scrolled, the board and the other part are locked, so one gesture
// cannot move or throw two things.
void CCBSceneDiceGame::onDiceItemScrollScrollLock(bool lock, CCBPartsDiceItemBase::eDiceType kind) {
  setTouchFlg(!lock, false, kind);
}

void CCBSceneDiceGame::throwDice(int diceId) { m_work->ApiRequestDicegameDiceThrow(m_eventId, diceId); }

// The panel's buttons go off until pressedPopupPositiveButton enables them for a retry, so a
// second tap cannot send the same step again. subParam is the id of the die, 0 for none, or the
// chosen answer in a novel challenge.
void CCBSceneDiceGame::challengeStep(int type, int subParam) {
  if (CCBPartsDiceMojiChallenge* panel = challengePanel()) panel->enableButton(false);
  m_work->ApiRequestDicegameChallengeExec(m_eventId, type, subParam);
}

void CCBSceneDiceGame::getDicegameDiceThrowApiCallback(Work::ApiDicegameDiceThrow answer) {
  m_throw = answer;
  // The results of the previous square's challenge and cancel are dropped here; otherwise
  // showDicegamePopup would offer their rewards for the new square.
  m_hasExec = false;
  m_hasCancelReward = false;
  // A level below 1 counts as not given, so the level last shown is put in its place and no false
  // change of level is seen.
  if (m_throw.userDicegame.raiseLevel < 1) m_throw.userDicegame.raiseLevel = m_raiseLevel;
  m_offer = m_throw.dicegameChallenge;
  if (m_throw.userDicegame.raisePoint > 0) m_raisePoint = m_throw.userDicegame.raisePoint;
  m_challengeKind = kChallengeNone;
  // The list may name several effects, in any order and more than once; each flag stays set once
  // its name has been met.
  bool dice = false, card = false, fever = false;
  for (const std::string& type : m_throw.specialTypeList) {
    fever = fever || type == "FEVER";
    card = card || type == "CARD";
    dice = dice || type == "DICE";
  }
  CCBPartsDiceBackground* board = getBoard();
  if (board) board->setSpecialEffectType(dice, card, fever);
  const StepPoints points = stepPoints(m_throw);
  if (points.valid && board) {
    int experience = 0;
    if (fever) {
      bool found = false;
      const int raiseExp = mapRaiseExp(&found);
      float storage = 0;
      // A null pointer tells the rule that the map's experience was not found, which a plain 0
      // could not.
      experience = feverExperience(feverEffect(&storage), found ? &raiseExp : nullptr);
    }
    board->setMassValue(points.perStep, points.squarePoints, experience);
  }
  // A negative rest counts as 0, so it cannot lengthen the walk below.
  const int rest = std::max(0, m_throw.userDicegameMass.advanceNumberRest);
  if (m_pendingKind == kPendingContinue) {
    setState(kStateMoving);
    setShown(m_screenTab.get(), true);
    // Walks the part of the number that is not left over: a number of 6 with a rest of 2 moves the
    // piece 4 squares.
    if (board) board->progressMass(m_throw.diceNumber - rest, m_nextMassId);
    m_nextMassId = 0;
  } else if (m_throw.feverMode) {
    // The banner comes before the roll. Its end reaches onCCBPartsBasicAnimCompleted, which sets
    // the moving state and starts the dice with the number stored here.
    showBoostAnim(ZelvothTime::getTimeFromAPIFormatJST(m_throw.userDicegame.feverModeEndDatetime.c_str()), true);
  } else {
    setState(kStateMoving);
    setShown(m_screenTab.get(), true);
    showDiceAnimation(m_pendingKind, m_throw.diceNumber);
  }
  m_currentMassId = m_throw.userDicegameMass.currentMassId;
  if (!m_throw.userDicegame.dicePointRecoveryDatetime.empty()) {
    updateRecoverTime(m_throw.userDicegame.dicePointRecoveryDatetime);
  }
  // Called from the answer and not when the die is chosen, so a request that fails does not take
  // the die off the list.
  consumeUsedItem();
}

// Creates the dice part on first use and finds it again by its tag afterwards, so one part serves
// the throws, the challenges and the retry view. Null means that the holder or the layout is
// missing.
CCBPartsDiceMotion* CCBSceneDiceGame::diceMotion() {
  if (!m_diceMotionHolder) return nullptr;
  auto* motion = dynamic_cast<CCBPartsDiceMotion*>(m_diceMotionHolder->getChildByTag(kDiceMotionTag));
  if (motion) return motion;
  motion = CCBPartsDiceMotion::createFromCCB();
  if (!motion) return nullptr;
  motion->setDelegate(this);
  m_diceMotionHolder->addChild(motion, 0, kDiceMotionTag);
  return motion;
}

void CCBSceneDiceGame::showDiceAnimation(int kind, int number) {
  playSe(kind == kPendingChallenge ? "se_event_growth_dicechallenge_manyroll.mp3" : "se_event_growth_dice_roll.mp3");
  CCBPartsDiceMotion* motion = diceMotion();
  if (!motion) {
    // Without the part nothing would report the end of the roll, so the callback is made at once
    // and the walk or the challenge result still follows.
    onDiceMotionEndCallback(CCBPartsDiceMotion::kDiceCountOne, number);
    return;
  }
  // The rule turns the pending kind into the number of dice and their look, so a new kind has to
  // be known there too.
  const DiceShow show = diceShow(kind);
  motion->setDiceCount(static_cast<CCBPartsDiceMotion::eDiceCountType>(show.count));
  motion->setDiceType(show.kind, number);
  motion->setResultDiceNumber(number);
  if (kind == kPendingSpecialEffect) {
    if (CCBPartsDiceMoji* moji = replaceMoji()) moji->showAnim(CCBPartsDiceMoji::kAnimTokkouDaisuKouka);
  }
}

void CCBSceneDiceGame::onDiceMotionEndCallback(CCBPartsDiceMotion::eDiceCountType /*count*/, int value) {
  if (m_challengeKind == kChallengeDice || m_challengeKind == kChallengeBranch) {
    // The retry view's dice, shown on entry before any answer, only show the earlier number.
    if (!m_hasExec) return;
    const bool success = m_exec.successFlg;
    if (m_challengeResultHolder) {
      // The result of an earlier try is removed first, so two banners cannot lie on top of each
      // other.
      m_challengeResultHolder->removeChildByTag(kChallengeResultTag, true);
      if (CCBPartsDiceMojiChallengeResult* result = CCBPartsDiceMojiChallengeResult::createFromCCB()) {
        result->setDelegate(this);
        m_challengeResultHolder->addChild(result, 0, kChallengeResultTag);
        result->showResultAnim(success);
      }
    }
    // These two messages only comment on the result; endDiceMessage does nothing for them, and the
    // lines below lead on.
    showMessage(success ? eDiceMessageVoiceCategoryType_3004 : eDiceMessageVoiceCategoryType_3005);
    if (m_challengeKind == kChallengeDice) {
      // Stored before the popup is scheduled, because showChallengeResultPopup chooses its type
      // from this status.
      m_challengeStatus = m_exec.userChallenge.statusType;
      playSe(success ? "se_event_growth_dicechallenge_win.mp3" : "se_event_growth_dicechallenge_lose.mp3");
      // The delay leaves the result banner on view for a while before the popup covers it.
      scheduleOnce(schedule_selector(&CCBSceneDiceGame::showChallengeResultPopup), kResultPopupDelay);
      return;
    }
    playSe(success ? "se_event_growth_routechallenge_win.mp3" : "se_event_growth_routechallenge_lose.mp3");
    // A branch challenge opens no result popup; its panel is simply told to hide.
    if (CCBPartsDiceMojiChallenge* panel = challengePanel()) panel->hideChallenge();
    return;
  }
  CCLog("CCBSceneDiceGame: the piece walks %d squares", value);
  // On an ordinary throw the end of the dice starts the walk, with the number that was shown.
  if (CCBPartsDiceBackground* board = getBoard()) board->progressMass(value, m_nextMassId);
  m_nextMassId = 0;
}

// ---------------------------------------------------------------- what the board reports

void CCBSceneDiceGame::showStartAnim() {
  // While this state holds, a tap on the screen tab skips the opening.
  m_state = kStateStart;
  if (CCBPartsDiceMoji* moji = replaceMoji()) {
    moji->setStartMapValue(m_data.mapGet.userDicegame.clearMapCount + 1);
    moji->showAnim(CCBPartsDiceMoji::kAnimMapStart);
  }
  playSe("se_event_growth_stop_start.mp3");
}

// The start, goal and special-effect banners share one tag, so a new one replaces the one before
// it. When the part cannot be created the old banner is gone all the same and null is returned.
CCBPartsDiceMoji* CCBSceneDiceGame::replaceMoji() {
  removeChildByTag(kMojiTag, true);
  CCBPartsDiceMoji* moji = CCBPartsDiceMoji::createFromCCB();
  if (!moji) return nullptr;
  moji->setDelegate(this);
  addChild(moji, 10, kMojiTag);
  return moji;
}

void CCBSceneDiceGame::showRankingPt() {
  const StepPoints points = stepPoints(m_throw);
  showGain(CCBPartsDiceMojiKakutoku::kKakutokuRanking, points.squarePoints);
}

// Looks up the map's experience and the fever effect afresh for the number shown. When the event
// has no row, the factor is 1.0 and the experience is not raised.
void CCBSceneDiceGame::showRaiseExp(int experience) {
  bool found = false;
  const int raiseExp = mapRaiseExp(&found);
  float storage = 0;
  const float* effect = feverEffect(&storage);
  const int shown = shownExperience(experience, m_throw, raiseExp, effect ? *effect : 1.0f);
  showGain(CCBPartsDiceMojiKakutoku::kKakutokuRaise, shown);
}

// Plays the sound and animation of one gain: points, experience or a card. The value is an amount
// for the first two and the card's id for the last. A gain still on view is replaced.
void CCBSceneDiceGame::showGain(CCBPartsDiceMojiKakutoku::eKakutokuType type, int value) {
  if (type == CCBPartsDiceMojiKakutoku::kKakutokuRanking) playSe(pointSound(value).c_str());
  if (type == CCBPartsDiceMojiKakutoku::kKakutokuRaise) playSe(experienceSound(value).c_str());
  if (type == CCBPartsDiceMojiKakutoku::kKakutokuCard) playSe("se_event_growth_gain_card.mp3");
  removeChildByTag(kGainTag, true);
  CCBPartsDiceMojiKakutoku* gain = CCBPartsDiceMojiKakutoku::createFromCCB();
  if (!gain) {
    // With no part to play, its end is reported directly, so the states move on as they would
    // after the animation.
    endDiceMojiKakutokuAnimation(nullptr, type);
    return;
  }
  gain->setDelegate(this);
  addChild(gain, 10, kGainTag);
  if (type == CCBPartsDiceMojiKakutoku::kKakutokuRanking) gain->playGainRankingPt(value);
  if (type == CCBPartsDiceMojiKakutoku::kKakutokuRaise) gain->playGainRaiseExp(value);
  if (type == CCBPartsDiceMojiKakutoku::kKakutokuCard) gain->playCardGain(value);
}

// A card gain leads to the popup about the card; the other two lead to the experience gauge. The
// part is null when the animation could not be created.
void CCBSceneDiceGame::endDiceMojiKakutokuAnimation(CCNode* part, CCBPartsDiceMojiKakutoku::eKakutokuType type) {
  if (part) part->removeFromParentAndCleanup(true);
  if (type == CCBPartsDiceMojiKakutoku::kKakutokuCard) {
    showCardGetPopup();
    return;
  }
  setState(kStateExp);
}

// The walk is over, so the tab no longer catches taps, and the chain of states after a walk begins
// with the experience.
void CCBSceneDiceGame::endMove() {
  setShown(m_screenTab.get(), false);
  setState(kStateExp);
}

void CCBSceneDiceGame::endRaiseExpGaugeUpdate(int /*level*/, int /*totalExp*/) {
  // The test keeps a gauge report that arrives in another state from restarting the level check.
  if (m_state == kStateExp) setState(kStateLevel);
}

void CCBSceneDiceGame::showLevelUp() {
  playSe("se_event_growth_level_up.mp3");
  // A banner already playing opens the popup when it ends, so a second one is not added.
  if (getChildByTag(kLevelUpTag)) return;
  CCBPartsBasicAnim* banner = dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", "CCBPartsDiceMojiLevelUp", CCBPartsBasicAnimBuilderLoader::loader()));
  if (!banner) {
    showRaiseLevelUpPopup();
    return;
  }
  banner->setDelegate(this);
  addChild(banner, 10, kLevelUpTag);
  banner->playAnimation("Default Timeline");
}

void CCBSceneDiceGame::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) {
  // The name is compared before the tag, because showBoostAnim may call this with a null part and
  // the name alone. This is the point where a fever throw begins to roll.
  if (name && std::string(name) == "kaishingeki") {
    if (anim) anim->removeFromParentAndCleanup(true);
    setState(kStateMoving);
    setShown(m_screenTab.get(), true);
    showDiceAnimation(m_pendingKind, m_throw.diceNumber);
    return;
  }
  // Tells the level-up banner from the other animations that report here by its tag; without this,
  // they would open the level popup too.
  if (anim && anim->getTag() == kLevelUpTag) {
    anim->removeFromParentAndCleanup(true);
    showRaiseLevelUpPopup();
  }
}

void CCBSceneDiceGame::showBoostAnim(long endTime, bool withJingle) {
  if (m_feverHolder) {
    // A timer already running is replaced, so an extended fever shows just the new end time.
    m_feverHolder->removeChildByTag(kFeverTimeTag, true);
    if (CCBPartsDiceFeverTime* timer = CCBPartsDiceFeverTime::createFromCCB()) {
      timer->setDelegate(this);
      m_feverHolder->addChild(timer, 0, kFeverTimeTag);
      timer->setLimitTime(endTime);
    }
  }
  // Loads a layout, sends its end to this screen and plays the given timeline; false means the
  // layout could not be loaded and no end will be reported.
  auto basic = [this](const char* layout, const char* timeline) {
    auto* anim = dynamic_cast<CCBPartsBasicAnim*>(
        Util::loadCustomParts("CCBPartsBasicAnim", layout, CCBPartsBasicAnimBuilderLoader::loader()));
    if (!anim) return false;
    anim->setDelegate(this);
    addChild(anim, 10);
    anim->playAnimation(timeline);
    return true;
  };
  if (withJingle) {
    basic("CCBPartsDiceMojiBoost", "Default Timeline");
    SoundManager::sharedSoundManager()->playSe("jingle_growth_rush.mp3", false);
  }
  basic("CCBPartsDiceMojiKaishingekiUI", "Default Timeline");
  const bool shown = basic("CCBPartsDiceKaishingekiEF", "kaishingeki");
  // Without its banner the roll starts at once.
  if (withJingle && !shown) onCCBPartsBasicAnimCompleted(nullptr, "kaishingeki");
}

// A timer that ends during a walk stays visible until the square is done: the flag leaves its
// removal to kStateFeverEnd. In other states it goes at once.
void CCBSceneDiceGame::endDiceFeverTime() {
  if (m_state == kStateMoving) {
    m_feverEndDeferred = true;
    return;
  }
  if (m_feverHolder) m_feverHolder->removeChildByTag(kFeverTimeTag, true);
}

// The category picks the message and also the step after it. When the holder or the part is
// missing, endDiceMessage is called directly, so the flow does not wait for a message that never
// appears.
void CCBSceneDiceGame::showMessage(eDiceMessageVoiceCategoryType category) {
  if (!m_messageHolder) return endDiceMessage(nullptr, category);
  m_messageHolder->removeAllChildren();
  CCBPartsDiceMessage* message = CCBPartsDiceMessage::createFromCCB();
  if (!message) return endDiceMessage(nullptr, category);
  message->setDelegate(this);
  m_messageHolder->addChild(message);
  message->showDiceMessage(category);
}

// Maps each finished message to its next step: 3001 resumes the board, 3002 opens the goal reward,
// 3003 gives input back and 3006 goes to the item reward. Others end here.
void CCBSceneDiceGame::endDiceMessage(CCBPartsDiceMessage* /*message*/, eDiceMessageVoiceCategoryType category) {
  switch (category) {
    case eDiceMessageVoiceCategoryType_3001: setState(kStateResume); return;
    case eDiceMessageVoiceCategoryType_3002: showDicegamePopup(kPopupGoalReward); return;
    case eDiceMessageVoiceCategoryType_3003: setTouchFlg(true, true, 0); return;
    case eDiceMessageVoiceCategoryType_3006: setState(kStateReward); return;
    default: return;
  }
}

void CCBSceneDiceGame::showNextMapPopup() { showGoalAnim(); }

void CCBSceneDiceGame::showGoalAnim() {
  // Read when the present box closes: after a goal the scene is loaded anew instead of going on
  // with the old map.
  m_goalReached = true;
  setShown(m_screenTab.get(), false);
  playSe("se_event_growth_stop_goal.mp3");
  setTouchFlg(false, true, 0);
  CCBPartsDiceMoji* moji = replaceMoji();
  // Without the banner its end callback is called directly, so the goal message and reward still
  // come.
  if (!moji) return onGoalAnimEndCallback();
  // Uses the count taken on entry, so the banner names the map just finished: with 0 cleared on
  // entry it shows 1.
  moji->setGoalMapValue(m_clearMapCount + 1);
  moji->showAnim(CCBPartsDiceMoji::kAnimMapGoal);
}

void CCBSceneDiceGame::onGoalAnimEndCallback() { showMessage(eDiceMessageVoiceCategoryType_3002); }

// ---------------------------------------------------------------- challenges

CCBPartsDiceMojiChallenge* CCBSceneDiceGame::challengePanel() const {
  return m_challengeHolder ? dynamic_cast<CCBPartsDiceMojiChallenge*>(m_challengeHolder->getChildByTag(kChallengeTag))
                           : nullptr;
}

// Shared by the dice and branch challenges. The condition comes from m_offer, which must be set
// beforehand, either by a throw's answer or by resumeOnEnter. The ordinary dice and the footer
// stay hidden until showDiceChallengeCallback shows what this challenge uses.
void CCBSceneDiceGame::showChallengePanel(bool dice) {
  m_challengeKind = dice ? kChallengeDice : kChallengeBranch;
  playSe(dice ? "se_event_growth_stop_dicechallenge.mp3" : "se_event_growth_stop_routechallenge.mp3");
  playMusic(true);
  // A panel already there is used again, so a second call only changes its content.
  if (m_challengeHolder && !challengePanel()) {
    if (CCBPartsDiceMojiChallenge* panel = CCBPartsDiceMojiChallenge::createFromCCB()) {
      panel->setDelegate(this);
      m_challengeHolder->addChild(panel, 0, kChallengeTag);
    }
  }
  if (CCBPartsDiceMojiChallenge* panel = challengePanel()) {
    const auto condition = static_cast<CCBPartsDiceMojiChallenge::eConditionType>(m_offer.conditionType);
    if (dice) panel->showDiceChallenge(m_offer.conditionValue, 0, condition);
    if (!dice) panel->showBranchChallenge(m_offer.conditionValue, condition);
  }
  setShown(m_footer.get(), false);
  setShown(m_itemNormal.get(), false);
  setShown(m_itemAllScroll.get(), false);
  // Pinching is off while the panel is up; hideChallenge and hideDiceChallengeCallback turn it on
  // again.
  OSPluginManager::multipleTouchEnable(false);
}

void CCBSceneDiceGame::showDiceChallenge() { showChallengePanel(true); }

void CCBSceneDiceGame::showBranchChallenge() { showChallengePanel(false); }

// Shows the three dice of the earlier try. The status has to be retry, so that the next answer
// rolls the extra die and not the full set.
void CCBSceneDiceGame::showDiceRetryChallenge(int previous) {
  m_challengeStatus = kStatusRetry;
  if (CCBPartsDiceMotion* motion = diceMotion()) {
    motion->setDiceCount(CCBPartsDiceMotion::kDiceCountThree);
    motion->setDiceType(kPendingChallenge, previous);
  }
}

// Input comes back only now, and with it the dice that fit: the free die for a dice challenge, or
// for a branch the normal die as a free one and the list without its special-effect dice.
void CCBSceneDiceGame::showDiceChallengeCallback(bool dice) {
  setTouchFlg(true, true, 0);
  setShown(m_footer.get(), true);
  if (dice) {
    playSe("se_event_growth_box_appear.mp3");
    setShown(m_itemFree.get(), true);
    return;
  }
  if (m_itemNormal) {
    m_itemNormal->setFreeDice(true);
    m_itemNormal->setVisible(true);
  }
  setShown(m_itemAllScroll.get(), true);
  if (m_itemAllScroll) m_itemAllScroll->disableSpecialEffectDice(true);
}

// Puts the board's ordinary look back: panel and result gone, normal dice shown, free die hidden,
// board music and pinching on. The dice play their exit only if the square is not an item square
// and its action is not still to come.
void CCBSceneDiceGame::hideChallenge() {
  if (m_challengeHolder) m_challengeHolder->removeChildByTag(kChallengeTag, true);
  if (m_challengeResultHolder) m_challengeResultHolder->removeChildByTag(kChallengeResultTag, true);
  if (m_state != kStateMassAction && m_throw.currentEventMassType != kMassItemGet) {
    if (CCBPartsDiceMotion* motion = diceMotion()) motion->playOutAnim();
  }
  setShown(m_itemNormal.get(), true);
  setShown(m_itemAllScroll.get(), true);
  setShown(m_itemFree.get(), false);
  playMusic(false);
  OSPluginManager::multipleTouchEnable(true);
}

void CCBSceneDiceGame::hideDiceChallengeCallback(bool dice) {
  m_challengeKind = kChallengeNone;
  playMusic(false);
  // Squares of the throw still to be walked after the challenge, taken from the challenge's
  // answer.
  const int rest = m_exec.userDicegameMass.advanceNumberRest;
  if (dice) {
    if (CCBPartsDiceMotion* motion = diceMotion()) motion->playOutAnim();
    setShown(m_footer.get(), true);
    setShown(m_itemNormal.get(), true);
    setShown(m_itemAllScroll.get(), true);
    setShown(m_itemFree.get(), false);
    OSPluginManager::multipleTouchEnable(true);
    if (m_exec.successFlg) {
      // Stored before the popup call, because showRewardPopup goes on from the current state at
      // once when there is no reward.
      m_state = kStateFeverEnd;
      showDicegamePopup(kPopupReward);
      return;
    }
    if (rest > 0) {
      m_pendingKind = kPendingContinue;
      m_data.mapGet.userDicegameMass.advanceNumberRest = rest;
      throwDice(0);
      return;
    }
    setState(kStateFeverEnd);
    return;
  }
  hideChallenge();
  CCBPartsDiceBackground* board = getBoard();
  if (board) board->playMassAnim(m_exec.successFlg);
  if (m_exec.successFlg) {
    playSe("se_event_growth_route_advent.mp3");
    // Only a won branch sets the next square, so the following walk takes the new road. After a
    // loss the earlier value stands.
    m_nextMassId = m_exec.userDicegameMass.nextMassId;
    if (board) board->makeRoad(m_nextMassId, CCBPartsDiceBackground::kRoadMake);
  }
  if (rest > 0) {
    // Waits the layout's delay, so that the road has time to appear before the piece walks on.
    scheduleOnce(schedule_selector(&CCBSceneDiceGame::continueAfterRoad), m_makeRoadDelay);
    return;
  }
  setState(kStateFeverEnd);
}

void CCBSceneDiceGame::continueAfterRoad(float /*dt*/) {
  m_pendingKind = kPendingContinue;
  throwDice(0);
}

void CCBSceneDiceGame::cancelDiceChallengeCallback() { m_work->ApiRequestDicegameChallengeCancel(m_eventId, kCancelType); }

void CCBSceneDiceGame::endHideAnim(bool /*success*/) {
  if (m_challengeHolder) m_challengeHolder->removeChildByTag(kChallengeTag, true);
  playMusic(false);
  setTouchFlg(true, true, 0);
}

void CCBSceneDiceGame::getDicegameChallengeExecApiCallback(Work::ApiDicegameChallengeExec answer) {
  // Stored before any animation starts, since the end of the dice reads the result from here and
  // does nothing while m_hasExec is false.
  m_exec = answer;
  m_hasExec = true;
  // Only positive values replace those of the throw, so an answer that leaves a field at 0 does
  // not wipe what the level and experience states read from m_throw later.
  if (answer.userDicegame.raisePoint > 0) {
    m_throw.userDicegame.raisePoint = answer.userDicegame.raisePoint;
    m_raisePoint = answer.userDicegame.raisePoint;
  }
  if (answer.userDicegame.raiseLevel > 0) m_throw.userDicegame.raiseLevel = answer.userDicegame.raiseLevel;
  if (answer.userDicegame.totalRaiseExp > 0) m_throw.userDicegame.totalRaiseExp = answer.userDicegame.totalRaiseExp;
  // A novel challenge rolls no dice: its part gets the updated data and plays the good or bad
  // ending for the answer kept by sendNovelChioce.
  if (m_challengeKind == kChallengeNovel) {
    auto* novel = m_novelHolder ? dynamic_cast<CCBPartsDiceNovel*>(m_novelHolder->getChildByTag(kNovelTag)) : nullptr;
    if (novel) {
      novel->updateUserNovelData(answer.userCharacterNovel, true);
      novel->showNovelResult(answer.successFlg ? CCBPartsDiceNovel::kSuccessGood : CCBPartsDiceNovel::kSuccessBad,
                             m_novelAnswer);
    }
    updateRecoverTime(answer.userDicegame.dicePointRecoveryDatetime);
    consumeUsedItem();
    return;
  }
  // A throw of the retry view (the challenge already in status 3) rolls the extra die; the
  // challenge's first throw keeps its many dice whatever status its answer brings.
  if (m_challengeKind == kChallengeDice && m_challengeStatus == kStatusRetry) {
    m_pendingKind = retryPendingKind(m_pendingKind);
    // A retry with the normal die refreshes its recovery clock; one with an item die leaves the
    // clock as it is.
    if (m_pendingKind == kPendingRetryNormal) updateRecoverTime(answer.userDicegame.dicePointRecoveryDatetime);
  }
  if (m_challengeKind == kChallengeDice || m_challengeKind == kChallengeBranch) {
    showDiceAnimation(m_pendingKind, answer.diceNumber);
  }
  consumeUsedItem();
}

void CCBSceneDiceGame::showChallengeResultPopup(float /*dt*/) {
  showDicegamePopup(challengeResultPopup(m_challengeStatus, m_exec.successFlg));
}

void CCBSceneDiceGame::getDicegameChallengeCancelApiCallback(Work::ApiDicegameChallengeCancel answer) {
  cancelStatusValid(answer.userChallenge.statusType);
  m_cancelReward = answer.reward;
  // Makes the failed popup show this reward instead of asking about a retry again; the next
  // throw's answer clears it.
  m_hasCancelReward = true;
  m_challengeStatus = answer.userChallenge.statusType;
  m_data.mapGet.userChallenge = answer.userChallenge;
  showDicegamePopup(kPopupChallengeFailed);
}

// ---------------------------------------------------------------- the novel square

void CCBSceneDiceGame::showNovelEvent(int challengeId) {
  m_challengeKind = kChallengeNovel;
  playSe("se_event_growth_stop_talk.mp3");
  // An id of 0 stands for none given, and the last throw's challenge is used instead.
  const int id = challengeId != 0 ? challengeId : m_throw.dicegameChallenge.challengeId;
  MDicegameNovelChallenge row {};
  if (!Data::DicegameDataWork().getMDicegameNovelChallenge(m_eventId, id, &row)) {
    engine::assertFailed(
        engine::formatLine("ノベル再生失敗！！currentEventId_ = %d novelChallengeId = %d", m_eventId, id));
    return;
  }
  if (!m_novelHolder) return;
  m_novelHolder->removeChildByTag(kNovelTag, true);
  CCBPartsDiceNovel* novel = CCBPartsDiceNovel::createFromCCB();
  if (!novel) {
    CCLogError("%s: the novel part cannot be read; the square ends as a plain stop", kSource);
    // The kind must be reset before going on, or later throws would still be taken for challenge
    // steps.
    m_challengeKind = kChallengeNone;
    setState(kStateFeverEnd);
    return;
  }
  novel->setDelegate(this);
  m_novelHolder->addChild(novel, 0, kNovelTag);
  novel->setMDicegameChallenge(&row);
}

void CCBSceneDiceGame::sendNovelChioce(int selectNo) {
  // Kept because the answer's callback needs it to show the result for the chosen line.
  m_novelAnswer = selectNo;
  challengeStep(kChallengeNovel, selectNo);
}

void CCBSceneDiceGame::endDiceNovel(CCBPartsDiceNovel::eSuccessType /*success*/) {
  m_challengeKind = kChallengeNone;
  // An id above 0 means the answer names a story, which the popup offers to open; otherwise the
  // square ends here.
  if (m_hasExec && m_exec.novelId > 0) {
    showDicegamePopup(kPopupStoryUnlocked);
    return;
  }
  setState(kStateFeverEnd);
}

// ---------------------------------------------------------------- popups

void CCBSceneDiceGame::openPopup(CCBPartsPopupMaster* popup, int tag) {
  // Popups are added to the running scene and not to this layer. The tag is their identity: the
  // button handlers switch on it, and purchaseCompleted finds the shop by it.
  CCScene* scene = runningScene();
  if (popup && scene) scene->addChild(popup, 0, tag);
}

// The one way from a popup type to its popup. Several types share a reward popup, and a failed
// challenge may show a reward, ask about a retry or send the cancel without asking.
void CCBSceneDiceGame::showDicegamePopup(eDicegamePopupType type) {
  switch (type) {
    case kPopupReward:
    case kPopupChallengeSucceeded:
      // The challenge's own reward comes first if there was an answer since the last throw;
      // otherwise null is passed and the rule works from the throw.
      showRewardPopup(squareReward(m_hasExec ? &m_exec.reward : nullptr, m_throw));
      return;
    case kPopupChallengeFailed:
      // Tested before the retry, because the cancel's answer comes back here with the same type
      // and would otherwise ask the question again.
      if (m_hasCancelReward) {
        showRewardPopup(&m_cancelReward);
        return;
      }
      if (m_challengeStatus == kStatusRetry) {
        // The number comes from the challenge's answer or from the entry record, so the rule also
        // works when the player returned to a retry.
        const int remembered =
            rememberedNumber(m_exec.diceNumber, m_data.mapGet.userChallenge.beforeChallengeDiceNumber);
        if (cancelRetryAtOnce(remembered, m_offer.conditionValue)) {
          m_work->ApiRequestDicegameChallengeCancel(m_eventId, kCancelType);
          return;
        }
        CCBPartsPopupMaster* popup =
            PopupUtil::doubleButtonPopup("投げる", "諦める", "", PopupUtil::kSmallPopup, this);
        if (popup) {
          if (CCNode* content = Util::loadParts("CCBPartsDiceContainerChallengeFailed")) popup->setContainer(content);
        }
        openPopup(popup, kPopupChallengeFailed);
        return;
      }
      showRewardPopup(squareReward(m_hasExec ? &m_exec.reward : nullptr, m_throw));
      return;
    case kPopupRankingReward: showRankingRewardPopup(); return;
    case kPopupGoalReward: showGoalRewardPopup(); return;
    case kPopupRaiseLevelUp: showRaiseLevelUpPopup(); return;
    case kPopupCardGet: showCardGetPopup(); return;
    case kPopupStoryUnlocked: showStoryUnlockedPopup(); return;
    case kPopupShop: showShopPopup(); return;
    case kPopupMenu: diceHeaderMenuBtnClicked(); return;
    case kPopupItemUse: showItemUsePopup(false); return;
    case kPopupPresentBox: openPresentBox(); return;
    case kPopupDiceRestored: return;
  }
}

void CCBSceneDiceGame::showRewardPopup(const Work::DicegameReward* reward) {
  // Nothing to show must not stop the flow, so the current state runs at once.
  if (!reward) return enterCurrentState();
  const eRewardPanel panel = rewardPanel(reward->rewardType);
  if (panel == kPanelNone) {
    // A reward type with no panel of its own is shown as an experience gain, without a popup. The
    // end of that animation leads to kStateExp.
    showGain(CCBPartsDiceMojiKakutoku::kKakutokuRaise, reward->count);
    if (CCBPartsDiceMojiChallenge* challenge = challengePanel()) challenge->hideChallenge();
    return;
  }
  CCBPartsPopupMaster* popup = receivePopup(this);
  if (!popup) return;
  if (panel == kPanelCard) {
    auto* content = dynamic_cast<CCBPartsContainerQuestGetCard*>(Util::loadCustomParts(
        "CCBPartsContainerQuestGetCard", CCBPartsContainerQuestGetCardBuilderLoader::loader()));
    if (content) {
      content->setData(reward->rewardId, false);
      popup->setContainer(content);
    }
  } else {
    auto* content = dynamic_cast<CCBPartsContainerCommonGet*>(
        Util::loadCustomParts("CCBPartsContainerCommonGet", CCBPartsContainerCommonGetBuilderLoader::loader()));
    if (content) {
      // An item is identified by its id, while the other kinds shown in this panel are identified
      // by their type.
      content->setData(panel == kPanelItem ? reward->rewardId : reward->rewardType, reward->count);
      content->hideKizunaLabel();
      content->setBeforeAfterVisible(false);
      popup->setContainer(content);
    }
  }
  // The tag is the reward's even after a challenge, so its buttons act the same wherever the
  // reward came from.
  openPopup(popup, kPopupReward);
}

void CCBSceneDiceGame::showRankingRewardPopup() {
  const Work::DicegameRankPointCompReward* reward = rankingReward(m_throw);
  if (!reward) return;
  CCBPartsPopupMaster* popup = receivePopup(this);
  if (!popup) return;
  if (CCBPartsContainerRewardGet* content = loadRewardGet()) {
    content->setRankingReward(*reward);
    popup->setContainer(content);
  }
  openPopup(popup, kPopupRankingReward);
}

void CCBSceneDiceGame::showGoalRewardPopup() {
  if (m_throw.rewardList.empty()) engine::assertFailed("invalid data");
  CCBPartsPopupMaster* popup = receivePopup(this);
  if (!popup) return;
  if (CCBPartsContainerRewardGet* content = loadRewardGet()) {
    content->setGoalReward(m_throw.rewardList, m_throw.userDicegame.clearMapCount);
    popup->setContainer(content);
  }
  openPopup(popup, kPopupGoalReward);
}

void CCBSceneDiceGame::showRaiseLevelUpPopup() {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (CCBPartsDiceContainerRaiseLevelUp* content = CCBPartsDiceContainerRaiseLevelUp::createFromCCB()) {
    const int level = m_throw.userDicegame.raiseLevel;
    // The content must be filled before the levels and points move on below. With 3 shown last and
    // 5 in the answer it shows 3 to 5; afterwards the old level is 3 and the present one 5, the
    // pair kStateCardGain compares.
    content->setRaiseLevel(m_raiseLevel, level);
    content->setRaisePt(m_raisePointBefore, m_raisePoint);
    content->setLevelForCardGet(Work::DicegameWork::getNextRaiseLevelForCardGet(m_eventId, level, m_raiseCardId));
    popup->setContainer(content);
  }
  m_raisePointBefore = m_raisePoint;
  m_oldRaiseLevel = m_raiseLevel;
  m_raiseLevel = m_throw.userDicegame.raiseLevel;
  openPopup(popup, kPopupRaiseLevelUp);
}

void CCBSceneDiceGame::showCardGetPopup() {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (CCBPartsDiceContainerCardGetNotice* content = CCBPartsDiceContainerCardGetNotice::createFromCCB()) {
    content->setData(static_cast<unsigned>(m_raiseLevel), static_cast<unsigned>(m_raiseCardId));
    popup->setContainer(content);
  }
  openPopup(popup, kPopupCardGet);
}

void CCBSceneDiceGame::showStoryUnlockedPopup() {
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("ストーリーを読む", "閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (CCNode* content = Util::loadParts("CCBPartsDiceContainerStoryUnlock")) popup->setContainer(content);
  openPopup(popup, kPopupStoryUnlocked);
}

void CCBSceneDiceGame::diceHeaderMenuBtnClicked() {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonTitlePopup("閉じる", "メニュー", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (CCBPartsDiceContainerMenu* content = CCBPartsDiceContainerMenu::createFromCCB()) popup->setContainer(content);
  openPopup(popup, kPopupMenu);
}

void CCBSceneDiceGame::diceHeaderRaiseCardBtnClicked() { SceneManager::getInstance()->changeScene(kSceneIdRaiseCard, false); }

// Closing the box comes back through endRemoveGiftPopupAnimation, which decides how the game goes
// on.
void CCBSceneDiceGame::openPresentBox() {
  CCBPartsPopupMaster* popup = PopupUtil::giftPopup(this);
  openPopup(popup, kPopupPresentBox);
}

void CCBSceneDiceGame::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  switch (popup->getTag()) {
    case kPopupRankingReward:
    case kPopupReward:
    case kPopupGoalReward: openPresentBox(); return;
    case kPopupStoryUnlocked:
      Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(m_exec.novelId, kSceneId, kSceneId);
      SceneManager::getInstance()->changeScene(kSceneIdStory, false);
      return;
    case kPopupChallengeFailed:
      // "投げる": the retry with the normal or an item die.
      setShown(m_itemFree.get(), false);
      setTouchFlg(true, true, 0);
      if (m_itemNormal) {
        m_itemNormal->setExtraDice(true);
        m_itemNormal->setVisible(true);
      }
      setShown(m_itemAllScroll.get(), true);
      if (m_itemAllScroll) {
        m_itemAllScroll->setExtraDice(true);
        m_itemAllScroll->disableSpecialEffectDice(true);
      }
      // The banner of the failed try is taken away before the extra die is thrown.
      if (m_challengeResultHolder) m_challengeResultHolder->removeChildByTag(kChallengeResultTag, true);
      if (CCBPartsDiceMojiChallenge* panel = challengePanel()) {
        panel->showCancelButton(true);
        // challengeStep had switched the buttons off with the first throw.
        panel->enableButton(true);
      }
      return;
    case kPopupItemUse:
      // Uses the item and count that selectUseItemId stored; ApiConnectResponse follows the
      // answer.
      m_itemWork->ApiRequest(this);
      return;
    default: return;
  }
}

void CCBSceneDiceGame::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  switch (popup->getTag()) {
    case kPopupChallengeFailed: m_work->ApiRequestDicegameChallengeCancel(m_eventId, kCancelType); return;
    case kPopupReward:
      // The challenge's parts go first, so the state entered next finds the board in its ordinary
      // look.
      hideChallenge();
      enterCurrentState();
      return;
    // After a goal the scene is loaded again, so that onEnter reads the record afresh.
    case kPopupGoalReward: SceneManager::getInstance()->changeScene(kSceneId, false); return;
    case kPopupStoryUnlocked:
    case kPopupRankingReward: enterCurrentState(); return;
    default: return;
  }
}

void CCBSceneDiceGame::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  switch (popup->getTag()) {
    // The level-up popup and the card popup are links in the chain of states: closing the first
    // checks for a card, closing the second goes on to the ranking reward.
    case kPopupRaiseLevelUp: setState(kStateCardGain); return;
    case kPopupCardGet: setState(kStateRankReward); return;
    case kPopupDiceRestored:
      // Input stays off while the message speaks; the end of 3003 turns it on again.
      setTouchFlg(false, true, 0);
      showMessage(eDiceMessageVoiceCategoryType_3003);
      return;
    case kPopupItemUse:
      // "取り消し" clears the choice.
      if (auto* content = dynamic_cast<CCBPartsContainerDicegameSelectItem*>(popup->getContainer())) {
        content->clearSelectedItem();
      }
      return;
    default: return;
  }
}

void CCBSceneDiceGame::endRemoveGiftPopupAnimation(CCBPartsPopupMaster* /*popup*/,
                                                   PopupMasterTypes::PopupButtonType /*type*/) {
  if (m_goalReached) {
    SceneManager::getInstance()->changeScene(kSceneId, false);
    return;
  }
  hideChallenge();
  enterCurrentState();
  // The list is told to refresh, as after a purchase, because the present box may have changed the
  // dice held.
  if (m_itemAllScroll) m_itemAllScroll->buyComplete();
}

// ---------------------------------------------------------------- items and the shop

void CCBSceneDiceGame::showItemUsePopup(bool /*fromShop*/) {
  const int owned = ItemUseStock::ownedCount(kRestoreItemNormal, true, nullptr) +
                    ItemUseStock::ownedCount(kRestoreItemExpiring, true, nullptr);
  // With neither item in stock there is nothing to choose, so the shop opens instead, with the
  // reason noted for its list.
  if (owned <= 0) {
    m_shopReason = ZelvothCommon::SHOP_SCENE_TYPE_DICE_ITEM_USE;
    showShopPopup();
    return;
  }
  CCBPartsPopupMaster* popup = PopupUtil::tripleButtonTitlePopup("使用する", "閉じる", "取り消し", "",
                                                                 PopupUtil::kLargeHeaderPopup, kItemUseTitle, this);
  if (!popup) return;
  // The neutral button only clears the choice, so the popup must stay open after it.
  popup->setNeutralCloseFlag(false);
  auto* content = dynamic_cast<CCBPartsContainerDicegameSelectItem*>(Util::loadCustomParts(
      "CCBPartsContainerDicegameSelectItem", CCBPartsContainerDicegameSelectItemBuilderLoader::loader()));
  if (content) {
    content->setDelegate(this);
    // The flag is true as soon as either item has a unit that expires.
    content->initSetting(0, ItemUseStock::expiringCount(kRestoreItemNormal) + ItemUseStock::expiringCount(kRestoreItemExpiring) > 0);
    popup->setContainer(content);
  }
  openPopup(popup, kPopupItemUse);
}

void CCBSceneDiceGame::selectUseItemId(int itemId, int count) {
  m_itemWork->setUsedItemId(static_cast<unsigned>(itemId), static_cast<unsigned>(count));
}

void CCBSceneDiceGame::ApiConnectResponse() {
  Data::DiceGameData stored;
  if (Data::GameDataManager::sharedManager()->getDiceGameData(&stored)) {
    // Only the user's part is taken over; the map, the square and the challenge of the entry
    // record stay as they are.
    m_data.mapGet.userDicegame = stored.mapGet.userDicegame;
    updateRecoverTime(stored.mapGet.userDicegame.dicePointRecoveryDatetime);
  }
  openPopup(PopupUtil::singleButtonPopup("閉じる", kRestoredText, PopupUtil::kSmallPopup, this), kPopupDiceRestored);
}

void CCBSceneDiceGame::showShopPopup() {
  // A reason of 0 means no caller set one, so the shop counts as opened by its button. It returns
  // to 0 below, so one caller's reason does not carry over to the next opening.
  if (m_shopReason == 0) m_shopReason = ZelvothCommon::SHOP_SCENE_TYPE_DICE_SHOP_BUTTON;
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonTitlePopup("閉じる", "ダイスを購入", "", PopupUtil::kLargeHeaderPopup, this);
  if (!popup) return;
  if (CCBPartsContainerPopupShop* shop = CCBPartsContainerPopupShop::createFromCCB()) {
    shop->setDelegate(this);
    shop->reloadList(ZelvothCommon::SHOP_TYPE_DICE, static_cast<ZelvothCommon::eShopSceneType>(m_shopReason));
    popup->setContainer(shop);
  }
  m_shopReason = 0;
  openPopup(popup, kPopupShop);
}

void CCBSceneDiceGame::purchaseCompleted(bool bought) {
  CCScene* scene = runningScene();
  auto* popup = scene ? dynamic_cast<CCBPartsPopupMaster*>(scene->getChildByTag(kPopupShop)) : nullptr;
  if (!popup) {
    engine::assertFailed("閉じる購入ポップアップビューがありません。");
  } else {
    // Pressing the popup's own button closes it the way a tap would.
    popup->pressedNeutralButton();
  }
  // A purchase that was not completed leaves the dice list untouched.
  if (bought && m_itemAllScroll) m_itemAllScroll->buyComplete();
}

// An id of 0 means that no item die was used. Clearing it after the update keeps a later answer
// from counting the same die again.
void CCBSceneDiceGame::consumeUsedItem() {
  if (m_usedDiceId == 0) return;
  if (m_itemAllScroll) m_itemAllScroll->updateDice(m_usedDiceId);
  m_usedDiceId = 0;
}

// An empty text leaves the clock running as it was, unlike on entry, where it is read as 0.
void CCBSceneDiceGame::updateRecoverTime(const std::string& text) {
  if (!m_itemNormal || text.empty()) return;
  m_itemNormal->setRecoverTime(ZelvothTime::getTimeFromAPIFormatJST(text.c_str()));
}

// ---------------------------------------------------------------- errors

void CCBSceneDiceGame::callbackDicegameError(int resultCode, std::string message) {
  // The rule sorts the code into three ways out: leave for the top scene, offer the restoring
  // item, or show the message and stay.
  switch (errorRoute(resultCode)) {
    case kErrorLeaveToTop: SceneManager::getInstance()->changeSceneForError(message, kSceneIdTop); return;
    case kErrorItemPopup: showItemUsePopup(false); return;
    case kErrorMessage:
      openPopup(PopupUtil::singleButtonPopup("閉じる", message.c_str(), PopupUtil::kSmallPopup, nullptr), 0);
      // The failed request had locked the dice, and no answer will lead to kStateReady, so input
      // is given back here.
      setTouchFlg(true, true, 0);
      return;
  }
}

// ---------------------------------------------------------------- helpers

void CCBSceneDiceGame::playMusic(bool challenge) {
  // More than a music switch: startDiceAnimation reads this flag to send a special-effect die to
  // the challenge.
  m_challengeMusic = challenge;
  SoundManager::sharedSoundManager()->playBgm(challenge ? kChallengeMusic : kBoardMusic, true);
}

int CCBSceneDiceGame::mapRaiseExp(bool* found) const {
  // The throw's map is tried first, then the map of the entry record, which also serves before the
  // first throw.
  MDicegameMap map {};
  *found = Data::DicegameDataWork().getMDicegameMap(m_throw.userDicegameMass.currentMapId, &map) ||
           Data::DicegameDataWork().getMDicegameMap(m_data.mapGet.userDicegameMass.currentMapId, &map);
  // found tells a missing map, where 0 is returned, from a map whose value really is 0.
  return *found ? map.raiseExp : 0;
}

// Writes the value into the caller's float and returns that same address, or null when the event
// has no row. The result is valid only as long as the caller's variable is.
const float* CCBSceneDiceGame::feverEffect(float* storage) const {
  MDicegameEvent event {};
  if (!Data::DicegameDataWork().getMDicegameEvent(m_eventId, &event)) return nullptr;
  *storage = event.feverModeEffectValue;
  return storage;
}
