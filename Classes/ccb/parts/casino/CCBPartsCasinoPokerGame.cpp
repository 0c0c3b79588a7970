// @file The poker table: the deal, the holds and the draw, the hand the server names, and the high-or-low double-up.
#include "Classes/ccb/parts/casino/CCBPartsCasinoPokerGame.h"

#include <cstdio>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/bridge/LogController.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Rules = CasinoPokerRules;

namespace {

const char* const kSource = "Classes/ccb/parts/casino/CCBPartsCasinoPokerGame";
// The order matters: the array index becomes the card's place in the hand, and its tag is that
// index plus one. The first name carries no number, so the names are listed here rather than built
// from the index.
const char* const kMoveNames[] = {
  "ccbPartsCardMove_", "ccbPartsCardMove2_", "ccbPartsCardMove3_", "ccbPartsCardMove4_", "ccbPartsCardMove5_",
};
constexpr const char* kPrepare = "pokerPrepare";
constexpr const char* kPokerIn = "pokerIn";
constexpr const char* kPokerOut = "pokerOut";
constexpr const char* kDoubleIn = "doubleIn";
constexpr const char* kDoubleOut = "doubleOut";
constexpr const char* kPokerSlow = "pokerSlow";
constexpr const char* kTooFewChips = "チップが足りません。";
constexpr const char* kBadDeal = "poker/startのカード枚数が不正";
constexpr int kDoubleUpWon = 1;

void playSe(const char* name) { SoundManager::sharedSoundManager()->playSe(name, false); }

// A one-button popup ("閉じる") over the running scene.
void showClosePopup(const std::string& text) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", text.c_str(), PopupUtil::kSmallPopup, nullptr);
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (popup && running) running->addChild(popup);
}

// Also serves as a presence test for records from the server: a double-up or high mode whose game
// type is not poker is treated as none at all.
bool isPokerGame(int gameType) { return gameType == Rules::kGameTypePoker; }

}  // namespace

CCBPartsCasinoPokerGame* CCBPartsCasinoPokerGame::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCasinoPokerGame>(parent, reader);
}

CCBPartsCasinoPokerGame* CCBPartsCasinoPokerGame::createFromCCB() {
  return dynamic_cast<CCBPartsCasinoPokerGame*>(
      Util::loadCustomParts(kLayout, CCBPartsCasinoPokerGameBuilderLoader::loader()));
}

// The parts and the work hold plain pointers back to this table, so those links are cut here;
// otherwise a part that outlives the table could call into freed memory. The animation manager is
// left alone if another object has since become its delegate.
CCBPartsCasinoPokerGame::~CCBPartsCasinoPokerGame() {
  m_work.setDelegate(nullptr);
  m_delegate = nullptr;
  for (auto& move : m_moves) {
    if (!move) continue;
    move->setDelegate(nullptr);
    if (move->getCard()) move->getCard()->setDelegate(nullptr);
  }
  for (auto& card : m_doubleUpCards) {
    if (card) card->setDelegate(nullptr);
  }
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

// The card loaders must be registered while the layout is loading, so that the reader can build
// the nested cards and card moves as their own classes.
void CCBPartsCasinoPokerGame::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader(CCBPartsCasinoCard::kLayout, CCBPartsCasinoCardBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsCasinoCardMove::kLayout, CCBPartsCasinoCardMoveBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsCasinoPokerGame::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCasinoPokerGame::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                           const char* /*name*/) {
  return nullptr;
}

// Returning false tells the reader that the name was not taken here. That covers other targets as
// well as names this table does not know.
bool CCBPartsCasinoPokerGame::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (size_t index = 0; index < m_moves.size(); ++index) {
    if (isMemberName(name, kMoveNames[index])) return bindMember(m_moves[index], node, kSource);
  }
  if (isMemberName(name, "ccbPokerNode_")) return bindMember(m_pokerNode, node, kSource);
  if (isMemberName(name, "ccbDoubleUpCardNode_")) return bindMember(m_doubleUpCards[0], node, kSource);
  if (isMemberName(name, "ccbDoubleUpCardNode2_")) return bindMember(m_doubleUpCards[1], node, kSource);
  return false;
}

// Callers pass tag - 1, so an unknown tag ends in null instead of an access outside the array; tag
// 0, for example, gives index -1. A place whose part was not bound gives null too, so results must
// be checked.
CCBPartsCasinoCardMove* CCBPartsCasinoPokerGame::getCardMove(int index) const {
  return index >= 0 && index < Rules::kHandSize ? m_moves[static_cast<size_t>(index)].get() : nullptr;
}

CCBPartsCasinoCard* CCBPartsCasinoPokerGame::getCard(int index) const {
  CCBPartsCasinoCardMove* move = getCardMove(index);
  return move ? move->getCard() : nullptr;
}

// ---- entry ----

void CCBPartsCasinoPokerGame::onEnter() {
  CCNode::onEnter();
  m_work.setDelegate(this);
  if (m_animationManager) m_animationManager->setDelegate(this);
  for (size_t index = 0; index < m_moves.size(); ++index) {
    CCBPartsCasinoCardMove* move = m_moves[index].get();
    if (!move) continue;
    // A move and its card share the tag index + 1, so the callbacks get back to the array index
    // with tag - 1: the third card has tag 3 and index 2.
    move->setTag(static_cast<int>(index) + 1);
    move->setDelegate(this);
    if (!move->getCard()) continue;
    move->getCard()->setTag(static_cast<int>(index) + 1);
    move->getCard()->setDelegate(this);
  }
  const int tags[] = { kDoubleUpBaseTag, kDoubleUpDrawnTag };
  for (size_t index = 0; index < m_doubleUpCards.size(); ++index) {
    if (!m_doubleUpCards[index]) continue;
    m_doubleUpCards[index]->setTag(tags[index]);
    m_doubleUpCards[index]->setDelegate(this);
  }

  Data::CasinoGameData casino;
  Data::GameDataManager::sharedManager()->getCasinoGameData(&casino);
  m_casinoGameId = casino.casinoGameId;
  m_casinoGameTableId = casino.casinoGameTableId;
  m_baseBet = Work::CasinoWork::getBaseBet(m_casinoGameId, m_casinoGameTableId);
  playTimeline(kPrepare);

  const Work::CasinoDoubleUpInfo& open = casino.top.doubleupResult;
  // An open double-up counts when it belongs to poker and to this very table; one left at another
  // table is ignored.
  m_resumeDoubleUp = isPokerGame(open.gameType) && open.casinoGameTableId == m_casinoGameTableId;
  if (m_resumeDoubleUp) {
    // Rebuilds m_info as if the hand had just been played here, so the normal offer and double-up
    // steps can carry on from it. The open round's base card also becomes the card that the next
    // double-up request sends.
    m_info.doubleUpCount = open.doubleupCount;
    m_info.nextBaseCard = open.baseCard;
    m_info.doubleUp.doubleupResult = open;
    m_info.pokerResult.winChipCount = open.winChipCount;
  }
  for (const Work::CasinoHighMode& mode : casino.top.exciteModeList) {
    if (!isPokerGame(mode.gameType) || mode.casinoGameTableId != m_casinoGameTableId) continue;
    m_info.highMode = mode;
    // Recording the mode as already seen keeps the first deal from playing the high mode's opening
    // effect again.
    m_lastHighMode = mode;
    break;
  }
  scheduleOnce(schedule_selector(&CCBPartsCasinoPokerGame::resume), kResumeDelay);
}

// Answers that arrive while the table is off the stage no longer reach it. onEnter() attaches the
// work again.
void CCBPartsCasinoPokerGame::onExit() {
  m_work.setDelegate(nullptr);
  CCNode::onExit();
}

// A count below 1 means the hand was won but no round was begun, so the offer is shown again; from
// 1 up the table goes back into the running round. With neither a double-up nor a high mode open,
// the status stays as it is and the table waits for the start button.
void CCBPartsCasinoPokerGame::resume(float /*delta*/) {
  if (m_resumeDoubleUp) {
    m_status = m_info.doubleUpCount < 1 ? Rules::kStatusResumeOffer : Rules::kStatusResumeDoubleUp;
    updateStatus();
    return;
  }
  if (!isPokerGame(m_info.highMode.gameType)) return;
  m_status = Rules::kStatusExciteStart;
  showMessage(Rules::isOwnHighMode(m_info.highMode) ? 8 : 6);
  updateStatus();
}

// ---- the player ----

void CCBPartsCasinoPokerGame::pressedCard(int tag) {
  if (m_status != Rules::kStatusHold) return;
  CCBPartsCasinoCard* card = getCard(tag - 1);
  if (card) card->toggleHold();
}

// The single button serves as start, draw and end of a full double-up run, depending on the
// status; yes and no answer the offer and then the high-or-low choice. A press that does not fit
// the status is dropped.
void CCBPartsCasinoPokerGame::pressedButton(int tag) {
  if (tag == Rules::kButtonSingle) {
    // At the round limit this press closes the finished game and does not start a new one; that
    // takes another press.
    if (m_status == Rules::kStatusMaxRounds) {
      updateStatus();
      return;
    }
    // Depends on the order of the status values: whatever is numbered above kStatusMaxRounds
    // counts as a finished game from which a new one may start. A status inserted there would let
    // the button start a game. Chips are checked for a start, not for a draw, which belongs to a
    // hand already dealt.
    const bool starts = m_status == Rules::kStatusWait || m_status > Rules::kStatusMaxRounds;
    if (!starts && m_status != Rules::kStatusHold) return;
    if (starts && !hasEnoughChips()) {
      showClosePopup(kTooFewChips);
      return;
    }
    playSe("se_casino_card_start.mp3");
    // The button is hidden at once and comes back with showSelectButton(), so a second press
    // cannot land in the middle of a step.
    if (m_delegate) m_delegate->setButtonVisible(true, false);
    if (m_status == Rules::kStatusWait) {
      startPoker();
    } else if (m_status == Rules::kStatusHold) {
      updateStatus();
    } else if (m_status > Rules::kStatusMaxRounds) {
      // A lost round leaves the panel in double mode while the result is shown, so the mode is
      // switched off when the next game starts. This must be read before startPoker() resets
      // m_info.
      const bool lost = m_info.doubleUp.doubleupResult.doubleupResultType == Rules::kDoubleUpLose;
      if (lost && m_delegate) m_delegate->setDoubleMode(false);
      // Set before the timeline is played, because a timeline missing from the layout ends inside
      // playTimeline() and the flag is read at that end.
      m_newGameAfterOut = true;
      playTimeline(m_info.doubleUpCount == 1 ? kDoubleOut : kPokerOut);
    }
    return;
  }
  if (tag != Rules::kButtonYes && tag != Rules::kButtonNo) return;
  if (m_status == Rules::kStatusOffer) {
    if (tag == Rules::kButtonYes) {
      apiRequest(kRequestDoubleUpStart);
    } else {
      if (m_delegate) m_delegate->setDoubleMode(false);
      apiRequest(kRequestDoubleUpEnd);
    }
  } else if (m_status == Rules::kStatusChoose) {
    const Work::CasinoDoubleUpInfo& round = m_info.doubleUp.doubleupResult;
    if (!Rules::isChoiceAllowed(tag, round.baseCard)) return;
    // The status must change before the card is revealed: the end of the opening moves the game on
    // solely in kStatusChosen, and a second press no longer finds kStatusChoose.
    m_status = Rules::kStatusChosen;
    revealChoice(tag == Rules::kButtonYes ? round.highCard : round.lowCard);
  } else {
    return;
  }
  if (m_delegate) m_delegate->setButtonVisible(false, false);
}

// The round's data already holds both possible cards, so no request is needed: yes shows highCard
// and no shows lowCard. The card shown is kept as the base card for the next round's request.
// Without a card part there is no animation to wait for, so the game steps on directly.
void CCBPartsCasinoPokerGame::revealChoice(const Work::Trump& card) {
  m_info.nextBaseCard = card;
  CCBPartsCasinoCard* drawn = m_doubleUpCards[1].get();
  if (!drawn) {
    updateStatus();
    return;
  }
  drawn->setCardNumber(card);
  drawn->playAnime(CCBPartsCasinoCard::kAnimeOpen);
}

// Effects also end in other statuses, such as the double-up chance during an offer. Those wait for
// the player, so their end must not move the game on.
void CCBPartsCasinoPokerGame::endEffectAnimation() {
  if (m_status == Rules::kStatusHand || m_status == Rules::kStatusJackpotEffect ||
      m_status == Rules::kStatusDoubleUpResult) {
    updateStatus();
  }
}

// ---- the game ----

void CCBPartsCasinoPokerGame::startPoker() {
  m_info.init();
  m_newGameAfterOut = false;
  for (auto& move : m_moves) {
    if (!move) continue;
    move->playMoveAnime(CCBPartsCasinoCardMove::kMoveKeep);
    if (!move->getCard()) continue;
    move->getCard()->clearHold();
    move->getCard()->playAnime(CCBPartsCasinoCard::kAnimeBackKeep);
  }
  if (m_doubleUpCards[0]) m_doubleUpCards[0]->playAnime(CCBPartsCasinoCard::kAnimeBackKeep);
  if (m_doubleUpCards[1]) m_doubleUpCards[1]->playAnime(CCBPartsCasinoCard::kAnimeBackEffectKeep);
  m_status = Rules::kStatusWait;
  updateStatus();
}

// Takes one step of the game from the current status. A normal hand runs wait, deal, open, hold,
// draw, hand; a win leads to the offer and a double-up round, whose result returns to the hand
// status, so rounds repeat until a loss, a refusal, the jackpot or the limit. The steps are driven
// by button presses, server answers and the ends of animations and effects. Most cases set the
// next status before starting what they wait for, since the callbacks check the status to decide
// whether they count.
void CCBPartsCasinoPokerGame::updateStatus() {
  switch (m_status) {
    case Rules::kStatusWait:
      m_status = Rules::kStatusDeal;
      apiRequest(kRequestPokerStart);
      return;
    case Rules::kStatusDeal:
      m_status = Rules::kStatusOpen;
      // Counts the cards now turning over; endCardOpenAnimation() counts them down, and the last
      // one moves the game to the hold. With no cards bound no such callback would come, hence the
      // direct step below.
      m_info.animCount = 0;
      for (auto& move : m_moves) {
        if (move && move->getCard()) {
          ++m_info.animCount;
          move->getCard()->playAnime(CCBPartsCasinoCard::kAnimeOpen);
        }
      }
      if (m_info.animCount == 0) updateStatus();
      return;
    case Rules::kStatusOpen:
      m_status = Rules::kStatusHold;
      showSelectButton(true, m_status);
      showMessage(2);
      return;
    case Rules::kStatusHold:
      m_status = Rules::kStatusDraw;
      drawCards();
      return;
    case Rules::kStatusDraw:
      playEffectAnime(Rules::kEffectHand);
      m_status = Rules::kStatusHand;
      return;
    case Rules::kStatusHand:
      // Reached after the hand itself and again after a double-up round that was not lost, so the
      // same rules decide whether to offer another round.
      switch (Rules::afterHand(m_info)) {
        case Rules::kAfterHandMaxRounds:
          if (m_delegate) m_delegate->setDoubleUpAllLight();
          showSelectButton(true, m_status);
          m_status = Rules::kStatusMaxRounds;
          showMessage(9);
          if (m_delegate) m_delegate->setChipSprite(m_info.doubleUp.doubleupResult.winChipCount, true);
          if (m_delegate) m_delegate->setDoubleUpLight(false);
          return;
        case Rules::kAfterHandJackpot:
          m_status = Rules::kStatusJackpot;
          apiRequest(kRequestDoubleUpEnd);
          return;
        case Rules::kAfterHandLost:
          showSelectButton(true, m_status);
          // The game is already at its end here, and updateStatus() is not called again: that
          // would play the medal sound for a lost hand.
          m_status = Rules::kStatusGameEnd;
          updateChips();
          if (m_delegate) m_delegate->setChipSprite(0, true);
          showMessage(5);
          return;
        case Rules::kAfterHandOffer:
          if (m_info.doubleUpCount == 0) {
            playEffectAnime(Rules::kEffectDoubleUpChance);
            if (m_delegate) m_delegate->playLogoAnime();
          } else if (m_info.doubleUp.doubleupResult.doubleupResultType == kDoubleUpWon && m_delegate) {
            m_delegate->setDoubleUpLight(false);
          }
          showSelectButton(false, m_status);
          advanceOffer();
          return;
      }
      return;
    case Rules::kStatusJackpot:
      m_status = Rules::kStatusJackpotEffect;
      playEffectAnime(Rules::kEffectJackpot);
      return;
    case Rules::kStatusJackpotEffect:
      // The start button's text, not the last status's.
      m_status = Rules::kStatusGameEnd;
      showSelectButton(true, m_status);
      updateStatus();
      return;
    case Rules::kStatusOffer:
      // callbackApiDoubleUpStart() has already raised the count, so 1 means the first round, with
      // the poker hand still on the table to be cleared. From the second round on it is the
      // previous pair of double-up cards that leaves.
      playTimeline(m_info.doubleUpCount == 1 ? kPokerOut : kDoubleOut);
      m_status = Rules::kStatusDoubleUpIn;
      if (m_info.doubleUpCount == 1 && m_delegate) m_delegate->setDoubleMode(true);
      if (m_delegate) m_delegate->setDoubleUpLight(true);
      return;
    case Rules::kStatusDoubleUpIn: {
      showSelectButton(false, m_status);
      // A base card numbered 2 or 1 leaves one of the two choices closed. The buttons are set to
      // match here, and pressedButton() checks the choice again with isChoiceAllowed().
      const int baseNo = m_info.doubleUp.doubleupResult.baseCard.no;
      if (baseNo == 2 && m_delegate) m_delegate->setButtonDisable(true);
      if (baseNo == 1 && m_delegate) m_delegate->setButtonDisable(false);
      showMessage(4);
      m_status = Rules::kStatusChoose;
      return;
    }
    case Rules::kStatusChoose:
    case Rules::kStatusChosen: {
      const std::pair<int, std::string> outcome = Rules::doubleUpOutcome(m_info.doubleUp.doubleupResult);
      playSe(outcome.second.c_str());
      playEffectAnime(outcome.first);
      m_status = Rules::kStatusDoubleUpResult;
      return;
    }
    case Rules::kStatusDoubleUpResult:
      if (m_info.doubleUp.doubleupResult.doubleupResultType == Rules::kDoubleUpLose) {
        showSelectButton(true, m_status);
        m_status = Rules::kStatusGameEnd;
      } else {
        // Any result but a loss goes back to the hand status, where afterHand() picks the next
        // offer, the limit or the jackpot.
        m_status = Rules::kStatusHand;
      }
      updateStatus();
      return;
    case Rules::kStatusMaxRounds:
      if (m_delegate) m_delegate->setDoubleMode(false);
      m_status = Rules::kStatusGameEnd;
      updateStatus();
      return;
    case Rules::kStatusGameEnd:
      playSe("se_casino_card_getmedal.mp3");
      updateChips();
      if (m_delegate) m_delegate->setChipSprite(0, true);
      // With a high mode open, the closing message and the excite effect replace the plain end.
      // The status then rests at kStatusExciteStart until the player presses start.
      if (isPokerGame(m_info.highMode.gameType)) {
        showMessage(Rules::isOwnHighMode(m_info.highMode) ? 7 : 6);
        m_status = Rules::kStatusExciteStart;
        updateStatus();
        return;
      }
      showMessage(5);
      if (m_delegate) m_delegate->setHighMode(false);
      return;
    case Rules::kStatusExciteStart:
      if (m_delegate) m_delegate->setHighMode(true);
      playEffectAnime(Rules::kEffectExciteChance);
      return;
    case Rules::kStatusResumeDoubleUp: {
      playEffectAnime(Rules::kEffectDoubleUpChance);
      const Work::CasinoDoubleUpInfo& round = m_info.doubleUp.doubleupResult;
      if (m_delegate) {
        m_delegate->setDoubleMode(true);
        m_delegate->setButtonVisible(true, false);
        m_delegate->setDoubleUpLight(false);
        // The round in progress is not yet won, so it is left out of the lamps: resuming in round
        // 3 passes 2.
        m_delegate->setDefalutLightPanel(m_info.doubleUpCount - 1);
        // Takes this round's additional win off the total: a total of 300 with 100 additional
        // shows 200.
        m_delegate->setChipSprite(round.winChipCount - round.additionalWinChipCount, true);
      }
      showSelectButton(false, Rules::kStatusOffer);
      m_status = Rules::kStatusOffer;
      updateStatus();
      return;
    }
    case Rules::kStatusResumeOffer:
      playEffectAnime(Rules::kEffectDoubleUpChance);
      if (m_delegate) m_delegate->playLogoAnime();
      // The offer's yes and no, not the texts of no status.
      showSelectButton(false, Rules::kStatusOffer);
      // Hides the single button, since the offer is answered with the yes and no pair shown just
      // above.
      if (m_delegate) m_delegate->setButtonVisible(true, false);
      advanceOffer();
      return;
    default:
      return;
  }
}

void CCBPartsCasinoPokerGame::advanceOffer() {
  m_status = Rules::kStatusOffer;
  showMessage(3);
  if (m_delegate) m_delegate->setChipSprite(Rules::offerBet(m_info), true);
}

// Sends away the cards that are not held. With cards 1 and 3 held, three leave and the count
// starts at 3; with all five held nothing moves, so the hand is sent at once.
void CCBPartsCasinoPokerGame::drawCards() {
  m_info.animCount = 0;
  for (auto& move : m_moves) {
    if (!move || !move->getCard() || move->getCard()->isHold()) continue;
    ++m_info.animCount;
    move->playMoveAnime(CCBPartsCasinoCardMove::kMoveStart);
  }
  if (m_info.animCount == 0) sendResultCards();
}

// Builds the final hand from m_info and the holds, then sends it. The replaced cards get their new
// faces while still turned back, so they are ready before they return to the table. The list's
// size is checked as well, so a shorter list is not read past its end.
void CCBPartsCasinoPokerGame::sendResultCards() {
  std::vector<bool> held;
  for (int index = 0; index < Rules::kHandSize; ++index) {
    CCBPartsCasinoCard* card = getCard(index);
    held.push_back(card && card->isHold());
  }
  Rules::buildResultCards(m_info, held);
  for (int index = 0; index < Rules::kHandSize && index < static_cast<int>(m_info.resultCards.size()); ++index) {
    CCBPartsCasinoCard* card = getCard(index);
    if (!card || held[static_cast<size_t>(index)]) continue;
    card->setCardNumber(m_info.resultCards[static_cast<size_t>(index)]);
    card->playAnime(CCBPartsCasinoCard::kAnimeBackKeep);
  }
  apiRequest(kRequestPokerResult);
}

// Deals one card per tick. The first call is made directly when the table has come in, so the
// first card does not wait for an interval; the timer stops itself with the fifth.
void CCBPartsCasinoPokerGame::dealNextCard(float /*delta*/) {
  if (m_dealt >= Rules::kHandSize) {
    unschedule(schedule_selector(&CCBPartsCasinoPokerGame::dealNextCard));
    return;
  }
  CCBPartsCasinoCardMove* move = m_moves[static_cast<size_t>(m_dealt++)].get();
  if (move) move->playMoveAnime(CCBPartsCasinoCardMove::kMoveEnd);
  if (m_dealt >= Rules::kHandSize) unschedule(schedule_selector(&CCBPartsCasinoPokerGame::dealNextCard));
}

// ---- the parts' ends ----

void CCBPartsCasinoPokerGame::completedAnimationSequenceNamed(const char* name) {
  if (!name) return;
  const std::string timeline = name;
  if (timeline == kPrepare) {
    showMessage(1);
  } else if (timeline == kPokerIn) {
    m_dealt = 0;
    dealNextCard(0);
    schedule(schedule_selector(&CCBPartsCasinoPokerGame::dealNextCard), kDealInterval);
  } else if (timeline == kPokerOut || timeline == kDoubleOut) {
    // The same two timelines clear the table for a double-up round and for a new game; the status
    // and the flag tell which comes next. If neither applies, the end is ignored.
    if (m_status == Rules::kStatusDoubleUpIn) {
      if (m_doubleUpCards[0]) m_doubleUpCards[0]->playAnime(CCBPartsCasinoCard::kAnimeBackKeep);
      if (m_doubleUpCards[1]) m_doubleUpCards[1]->playAnime(CCBPartsCasinoCard::kAnimeBackEffectKeep);
      playTimeline(kDoubleIn);
    } else if (m_newGameAfterOut) {
      startPoker();
    }
  } else if (timeline == kDoubleIn && m_status == Rules::kStatusDoubleUpIn) {
    if (m_doubleUpCards[0]) {
      m_doubleUpCards[0]->setCardNumber(m_info.doubleUp.doubleupResult.baseCard);
      m_doubleUpCards[0]->playAnime(CCBPartsCasinoCard::kAnimeOpenKeep);
    }
    if (m_doubleUpCards[1]) m_doubleUpCards[1]->playAnime(CCBPartsCasinoCard::kAnimeBackKeep);
    updateStatus();
  }
}

// In the deal the cards leave one after another, so the arrival of the last tag stands for the
// whole hand. In the draw any set of cards may move, so the departures are counted instead, and
// each arriving card is opened by itself.
void CCBPartsCasinoPokerGame::endAnimationCallbackCardMove(int tag, int kind) {
  if (m_status == Rules::kStatusDeal && kind == CCBPartsCasinoCardMove::kKindArrived) {
    if (tag == Rules::kHandSize) updateStatus();
    return;
  }
  if (m_status != Rules::kStatusDraw) return;
  if (kind == CCBPartsCasinoCardMove::kKindLeft) {
    if (--m_info.animCount == 0) sendResultCards();
    return;
  }
  if (kind == CCBPartsCasinoCardMove::kKindArrived) {
    CCBPartsCasinoCard* card = getCard(tag - 1);
    if (card) card->playAnime(CCBPartsCasinoCard::kAnimeOpen);
  }
}

// Counts down the openings of the first deal and of the draw, then steps the game on. The drawn
// double-up card steps it on alone, and the base card's opening has no effect.
void CCBPartsCasinoPokerGame::endCardOpenAnimation(int tag) {
  if (tag == kDoubleUpDrawnTag) {
    if (m_status == Rules::kStatusChosen) updateStatus();
    return;
  }
  if (tag == kDoubleUpBaseTag) return;
  if (m_status != Rules::kStatusOpen && m_status != Rules::kStatusDraw) return;
  if (--m_info.animCount == 0) updateStatus();
}

// ---- the work ----

void CCBPartsCasinoPokerGame::apiRequest(int request) {
  // One request runs at a time; a further one is dropped, not queued, until endRequest() clears
  // the flag.
  if (m_busy) return;
  bool sent = false;
  switch (request) {
    case kRequestPokerStart:
      sent = m_work.ApiRequestPokerStart(m_casinoGameTableId, Rules::kDoubleupType);
      break;
    case kRequestPokerResult:
      sent = m_work.ApiRequestPokerResult(m_casinoGameTableId, m_info.resultCards);
      break;
    case kRequestDoubleUpStart:
      sent = m_work.ApiRequestDoubleUpStart(Rules::kGameTypePoker, m_casinoGameTableId, m_info.nextBaseCard);
      break;
    case kRequestDoubleUpEnd:
      sent = m_work.ApiRequestDoubleUpEnd(Rules::kGameTypePoker, m_casinoGameTableId);
      break;
    default:
      return;
  }
  if (!sent) return;
  m_busy = true;
  // The loading indicator appears solely if the answer takes longer than kIndicatorDelay, so quick
  // answers do not make it flicker. The start request goes without it.
  if (request != kRequestPokerStart) {
    scheduleOnce(schedule_selector(&CCBPartsCasinoPokerGame::showDelayedIndicator), kIndicatorDelay);
  }
}

void CCBPartsCasinoPokerGame::showDelayedIndicator(float /*delta*/) {
  SceneManager::getInstance()->showLoadingIndicator(true, false);
}

// Must run first in an answer's callback: the steps that follow may send the next request, which
// apiRequest() would drop while m_busy is set.
void CCBPartsCasinoPokerGame::endRequest() {
  m_busy = false;
  unschedule(schedule_selector(&CCBPartsCasinoPokerGame::showDelayedIndicator));
  SceneManager::getInstance()->hideLoadingIndicator();
}

void CCBPartsCasinoPokerGame::callbackApiPokerStart(Work::ApiCasinoPokerStartParam param) {
  endRequest();
  // The loop below reads kHandSize cards by index, so a list that fails this check must not get
  // that far.
  if (!Rules::isValidDeal(param.cardList)) {
    CCLogError("%s: the start answer holds %zu cards", kSource, param.cardList.size());
    LogController::showToast(kBadDeal, "");
    engine::assertFailed(kBadDeal);
    return;
  }
  m_info.dealtCards = param.cardList;
  CCLog("CCBPartsCasinoPokerGame: a hand of %d cards is dealt", Rules::kHandSize);
  const bool high = isPokerGame(param.exciteMode.gameType);
  if (m_delegate) m_delegate->setHighMode(high);
  // m_lastHighMode holds the mode on entry or at the previous deal, so the effect plays when this
  // deal is high and that one was not. Two high deals in a row play it once at most.
  if (high && !isPokerGame(m_lastHighMode.gameType)) playEffectAnime(Rules::kEffectExciteChance);
  m_lastHighMode = param.exciteMode;
  m_info.highMode = param.exciteMode;
  for (int index = 0; index < Rules::kHandSize; ++index) {
    CCBPartsCasinoCard* card = getCard(index);
    if (card) card->setCardNumber(m_info.dealtCards[static_cast<size_t>(index)]);
  }
  if (m_delegate) {
    // The flag picks the display: true sets the chips in play, here the bet, and false the
    // player's own chips.
    m_delegate->setChipSprite(m_baseBet, true);
    m_delegate->setChipSprite(Work::MyUserWork().getChip(), false);
  }
  playTimeline(kPokerIn);
}

void CCBPartsCasinoPokerGame::callbackApiPokerResult(Work::ApiCasinoPokerResultParam param) {
  endRequest();
  m_info.pokerResult = param;
  m_info.highMode = param.exciteMode;
  const bool slow = Rules::isSlowHand(param.handType);
  // The counter was used for departing cards and now starts again for the returning ones;
  // endCardOpenAnimation() brings it to zero. Held cards are not counted, and if all are held the
  // hand effect follows directly.
  m_info.animCount = 0;
  for (auto& move : m_moves) {
    CCBPartsCasinoCard* card = move ? move->getCard() : nullptr;
    if (!card) continue;
    if (card->isHold()) {
      card->playAnime(CCBPartsCasinoCard::kAnimeOpenKeep);
      continue;
    }
    ++m_info.animCount;
    move->playMoveAnime(slow ? CCBPartsCasinoCardMove::kMoveEndSlow : CCBPartsCasinoCardMove::kMoveEnd);
  }
  if (m_info.animCount == 0) {
    updateStatus();
    return;
  }
  if (slow) playTimeline(kPokerSlow);
}

// The count and the round's data must be in place before updateStatus(), which chooses the leaving
// timeline by the count and later shows the base card from this answer.
void CCBPartsCasinoPokerGame::callbackApiDoubleUpStart(Work::ApiCasinoDoubleUpStartParam param) {
  endRequest();
  ++m_info.doubleUpCount;
  m_info.doubleUp = param;
  updateStatus();
}

void CCBPartsCasinoPokerGame::callbackApiDoubleUpEnd(Work::ApiCasinoDoubleUpEndParam /*param*/) {
  endRequest();
  // The end request is sent for two reasons. After a jackpot its effect still has to play, so the
  // game steps on from there; otherwise the player has refused the offer and the game ends.
  if (m_status == Rules::kStatusJackpot) {
    updateStatus();
    return;
  }
  showSelectButton(true, m_status);
  m_status = Rules::kStatusGameEnd;
  updateStatus();
  if (m_delegate) m_delegate->setChipSprite(0, true);
  updateChips();
}

void CCBPartsCasinoPokerGame::callbackApiError(int /*code*/, std::string message) {
  unschedule(schedule_selector(&CCBPartsCasinoPokerGame::showDelayedIndicator));
  SceneManager::getInstance()->hideLoadingIndicator();
  showClosePopup(message);
}

// ---- helpers ----

bool CCBPartsCasinoPokerGame::hasEnoughChips() const { return Work::MyUserWork().getChip() >= m_baseBet; }

void CCBPartsCasinoPokerGame::updateChips() {
  if (m_delegate) m_delegate->setChipSprite(Work::MyUserWork().getChip(), false);
}

// An empty text for a number leaves the message already on display.
void CCBPartsCasinoPokerGame::showMessage(int number) {
  const std::pair<bool, std::string> message = Rules::message(number, m_info);
  if (!message.second.empty() && m_delegate) m_delegate->setNaviMessage(message.first, message.second);
}

// The texts are looked up by the status passed in, which need not be the current one; several
// callers pass the old status just before changing it.
void CCBPartsCasinoPokerGame::showSelectButton(bool single, int textStatus) {
  if (!m_delegate) return;
  for (const auto& text : Rules::buttonTexts(textStatus)) m_delegate->setButtonText(text.first, text.second);
  m_delegate->setButtonVisible(single, true);
}

void CCBPartsCasinoPokerGame::playEffectAnime(int type) {
  // Relies on kEffectExciteChance being the highest effect value; an effect added after it would
  // be rejected here.
  if (type < 0 || type > Rules::kEffectExciteChance) {
    engine::assertFailed("EffectTypeに一致しませんでした");
    return;
  }
  if (!m_delegate) return;
  if (type == Rules::kEffectSpecialWin) {
    m_delegate->playSpWinEffect(m_info.doubleUp.doubleupResult.additionalWinChipCount);
    return;
  }
  if (type == Rules::kEffectHand) {
    playSe(Rules::handSound(m_info).c_str());
    m_delegate->playEffect(type, static_cast<ZelvothCommon::ePokerHandType>(m_info.pokerResult.handType));
    return;
  }
  // These effects do not depend on a hand, so NoPair merely fills the argument.
  m_delegate->playEffect(type, ZelvothCommon::NoPair);
}

// Plays a timeline of the table; one the layout lacks is logged and counts as ended at once, so
// the game goes on.
void CCBPartsCasinoPokerGame::playTimeline(const char* name) {
  if (m_animationManager && m_animationManager->hasSequenceNamed(name)) {
    m_animationManager->runAnimationsForSequenceNamed(name);
    return;
  }
  CCLogError("%s: the layout has no timeline \"%s\"", kSource, name);
  completedAnimationSequenceNamed(name);
}
