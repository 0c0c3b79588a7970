// @file The create-challenge result (scene 15003).
#include "Classes/ccb/scene/wish/CCBSceneWishChallengeAnimation.h"

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGift.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceGetMedal.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceRankingPt.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengePointContainer.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeRankingReward.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeResult.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerBingo.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeader.h"
#include "Classes/ccb/parts/wish/CCBPartsWishItemConversion.h"
#include "Classes/ccb/parts/wish/CCBPartsWishItemLayout.h"
#include "Classes/ccb/parts/wish/CCBPartsWishMojiRanking.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/scene/wish/WishChallengeMenus.h"
#include "Classes/ccb/scene/wish/WishChallengeOutcome.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Flow = WishChallengeAnimationFlow;

namespace {

// Plays back the outcome of a creation stored in the shared record: materials turning into items,
// points, the character's line, a reached reward if there is one, then the result panel and the
// header's bingo. onEnter calls layOut, which reads the record and builds m_flow, and startCreate,
// which sets timers. Timers, taps and animation ends report to m_flow, and the step it returns
// goes to goOn or is tested on the spot. The phases share m_anim as their stage, and the bingo
// news waits until the header's entry animation has ended.
const char* const kSource = "Classes/ccb/scene/wish/CCBSceneWishChallengeAnimation";
constexpr const char* kBackground = "ui_wish_event_create_bg_%d.jpg";
constexpr int kWindowOut = 2;

// Moves a node relative to where it stands, so calling it twice moves the node twice; null is
// ignored.
void shift(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

}  // namespace

CCBSceneWishChallengeAnimation::~CCBSceneWishChallengeAnimation() {
  m_work->setDelegate(nullptr);
  if (m_header) m_header->setDelegate(nullptr);
  if (m_window) m_window->setDelegate(nullptr);
  if (m_character.figure()) m_character.figure()->setDelegate(nullptr);
}

CCBSceneWishChallengeAnimation* CCBSceneWishChallengeAnimation::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneWishChallengeAnimation>(parent, reader);
}

// Has to run before the reader reaches these custom classes. The fever effect needs no entry,
// since WishPartsSupport loads it apart from this layout.
void CCBSceneWishChallengeAnimation::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsNovelMsgWindow", CCBPartsNovelMsgWindowBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsWishHeader", CCBPartsWishHeaderBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneWishChallengeAnimation::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedButton:")) return nullptr;
  return cccontrol_selector(&CCBSceneWishChallengeAnimation::pressedButton);
}

bool CCBSceneWishChallengeAnimation::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeBg_")) return bindMember(m_bg, node, kSource);
  if (isMemberName(name, "ccbNodeChara_")) return bindMember(m_chara, node, kSource);
  if (isMemberName(name, "ccbNodeMessage_")) return bindMember(m_message, node, kSource);
  if (isMemberName(name, "ccbNodeAnim_")) return bindMember(m_anim, node, kSource);
  if (isMemberName(name, "ccbNodeSkip_")) return bindMember(m_skip, node, kSource);
  if (isMemberName(name, "ccbPartsMessageWindow_")) return bindMember(m_window, node, kSource);
  if (isMemberName(name, "ccbButtonScreen_")) return bindMember(m_screenButton, node, kSource);
  if (isMemberName(name, "ccbPartsWishHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbNodeFeverAnim_")) return bindMember(m_feverAnim, node, kSource);
  if (isMemberName(name, "ccbNodeUp_")) return bindMember(m_up, node, kSource);
  return false;
}

void CCBSceneWishChallengeAnimation::onEnter() {
  CCLayer::onEnter();
  // Entering again must neither shift the nodes twice nor replay the sequence from the start.
  if (m_entered) return;
  m_entered = true;
  layOut();
  startCreate();
}

void CCBSceneWishChallengeAnimation::layOut() {
  m_work->setDelegate(this);
  m_eventId = Work::WishWork::getWishEventId();
  Data::GameDataManager::sharedManager()->getWishGameData(&m_wish);
  // Worked out once here, then used for the points display, the character's creation and the
  // result panel.
  m_gained = WishChallengeOutcome::gainedPoints(m_wish);
  // The flow is rebuilt once the record is known, because whether a completion reward came decides
  // if the ranking phase has a place between the line and the result.
  m_flow = Flow(WishChallengeOutcome::hasCompletionReward(m_wish.challengeExecute));

  const Work::BingoInfo& answered = m_wish.challengeExecute.bingoInfo;
  // The fever state comes from the server's answer, not from challengeGet, so a fever begun by
  // this very creation can show too; the effect loops here without an opening.
  if (answered.feverFlg && m_feverAnim) {
    if (CCBPartsBasicAnim* fever = WishPartsSupport::loadFeverEffect()) {
      fever->setTag(kTagFever);
      m_feverAnim->addChild(fever);
      fever->playAnimation("loop");
    }
    if (m_header) m_header->updateFever(answered.feverEndDate, true);
  }
  if (m_window) m_window->setDelegate(this);
  // Stays hidden until speakLine, so screen taps do not reach the flow before the line starts.
  if (m_screenButton) m_screenButton->setVisible(false);
  if (ScreenConst::isTallScreen()) {
    const float dy = ScreenConst::kTallScreenShift;
    for (CCNode* node : { m_bg.get(), m_chara.get(), m_message.get(), m_anim.get() }) shift(node, -dy);
    for (CCNode* node : { m_skip.get(), m_up.get() }) shift(node, dy);
  }
  if (m_bg) {
    if (CCSprite* background = Util::createSpriteAddNode(m_bg.get(), engine::formatLine(kBackground, m_eventId))) {
      background->setAnchorPoint(CCPoint(0.5f, 0.0f));
    }
  }
  if (m_header) {
    m_header->setVisible(false);
    m_header->setDelegate(this);
  }
}

void CCBSceneWishChallengeAnimation::startCreate() {
  if (m_anim) {
    if (CCBPartsWishItemConversion* conversion = CCBPartsWishItemConversion::createFromCCB()) {
      m_anim->addChild(conversion);
      conversion->setData(&m_wish.usedMaterialList);
    }
  }
  // All three delays count from this moment, not from one another, and enterMessage cancels those
  // still pending.
  scheduleOnce(schedule_selector(&CCBSceneWishChallengeAnimation::showCreatedItems), Flow::kCreatedItemsSeconds);
  scheduleOnce(schedule_selector(&CCBSceneWishChallengeAnimation::showPoints), Flow::kPointsSeconds);
  scheduleOnce(schedule_selector(&CCBSceneWishChallengeAnimation::timedMessage), Flow::kMessageSeconds);
}

void CCBSceneWishChallengeAnimation::showCreatedItems(float /*delta*/) {
  // The flow is asked first, so it learns of the step even without m_anim; None means the step no
  // longer applies.
  if (m_flow.timedStep(Flow::Step::ShowCreatedItems) == Flow::Step::None || !m_anim) return;
  CCBPartsWishItemLayout* layout = CCBPartsWishItemLayout::createFromCCB();
  if (layout) {
    // layOut has already lowered m_anim by this amount on tall screens; lowering the layout on the
    // others gives the same offset.
    if (!ScreenConst::isTallScreen()) shift(layout, -ScreenConst::kTallScreenShift);
    layout->setTag(kTagCreatedItems);
    m_anim->addChild(layout);
    layout->setData(m_eventId, &m_wish.challengeExecute.wishChallengeList);
  }
  WishPartsSupport::playSe(kCreateSe);
}

void CCBSceneWishChallengeAnimation::showPoints(float /*delta*/) {
  if (m_flow.timedStep(Flow::Step::ShowPoints) == Flow::Step::None || !m_anim) return;
  if (CCNode* layout = m_anim->getChildByTag(kTagCreatedItems)) m_anim->removeChild(layout, true);
  if (CCBPartsWishMojiRanking* points = CCBPartsWishMojiRanking::createFromCCB()) {
    m_anim->addChild(points);
    points->setData(m_gained);
  }
  // The cast yields null when the layout fails to load or has another type; the points then appear
  // without medals.
  auto* medals = dynamic_cast<CCBPartsProduceGetMedal*>(
      Util::loadCustomParts("CCBPartsProduceGetMedal", CCBPartsProduceGetMedalBuilderLoader::loader()));
  if (medals) {
    medals->setPosition(CCPoint(kMedalX, kMedalY));
    m_anim->addChild(medals);
    medals->setData(m_wish.challengeExecute.rewardList);
    medals->playAnimation();
  }
  WishPartsSupport::playSe(kPointsJingle);
}

void CCBSceneWishChallengeAnimation::timedMessage(float /*delta*/) {
  if (m_flow.timedStep(Flow::Step::EnterMessage) == Flow::Step::None) return;
  enterMessage();
}

// Reached by timer or through goOn, so it has to clear away a sequence that may have been cut
// short.
void CCBSceneWishChallengeAnimation::enterMessage() {
  m_flow.messageEntered();
  // Without this, a step still pending could add its parts to m_anim after it has been emptied.
  unschedule(schedule_selector(&CCBSceneWishChallengeAnimation::showCreatedItems));
  unschedule(schedule_selector(&CCBSceneWishChallengeAnimation::showPoints));
  unschedule(schedule_selector(&CCBSceneWishChallengeAnimation::timedMessage));
  if (m_anim) m_anim->removeAllChildren();
  if (m_skip) m_skip->setVisible(false);
  if (m_message) m_message->setVisible(true);
  // Without a character there is no line to wait for, so the scene goes straight on instead of
  // scheduling speakLine.
  if (!m_character.create(m_chara.get(), this, m_eventId, kVoiceSituation, m_gained)) {
    endMessageWithoutLine();
    return;
  }
  if (CCBPartsCommonChara* figure = m_character.figure()) {
    figure->setPositionY(figure->getBodyImageSize().height / 2);
  }
  scheduleOnce(schedule_selector(&CCBSceneWishChallengeAnimation::speakLine), Flow::kLineDelaySeconds);
}

void CCBSceneWishChallengeAnimation::speakLine(float /*delta*/) {
  // The scene may have gone on during the delay; a late line must not show the window again.
  if (m_flow.mode() != Flow::Mode::Message) return;
  if (m_window) m_window->setVisible(true);
  m_character.speak(m_window.get());
  m_flow.lineStarted();
  // Shown only now, after lineStarted, so a tap finds a line to complete or to leave.
  if (m_screenButton) m_screenButton->setVisible(true);
}

// No text end or tap will come in this case, so the flow is asked directly for the next step.
void CCBSceneWishChallengeAnimation::endMessageWithoutLine() {
  emptyMessageWindow();
  if (m_anim) m_anim->removeAllChildren();
  goOn(m_flow.messageWithoutLine());
}

void CCBSceneWishChallengeAnimation::emptyMessageWindow() {
  if (!m_window) return;
  m_window->playAnimation(kWindowOut);
  m_window->changeLabel("", "");
}

// Carries out the steps that start a phase or act on the line. Created items, points and the
// ranking reward are shown by the callbacks that asked the flow about them, so those steps land in
// default, as does None.
void CCBSceneWishChallengeAnimation::goOn(Flow::Step step) {
  switch (step) {
    case Flow::Step::EnterMessage: return enterMessage();
    case Flow::Step::ShowWholeText:
      if (m_window) m_window->messageAllDraw();
      return;
    case Flow::Step::EnterRanking: return enterRanking();
    case Flow::Step::EnterResult: return enterResult();
    default: return;
  }
}

void CCBSceneWishChallengeAnimation::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button) return;
  if (button->getTag() == kButtonSkip) return goOn(m_flow.skipPressed());
  if (button->getTag() != kButtonScreen) return;
  const Flow::Step step = m_flow.screenPressed();
  // Completing the text keeps the button for the next tap; leaving the message hides it, or it
  // would stay active over the panel that follows.
  if ((step == Flow::Step::EnterRanking || step == Flow::Step::EnterResult) && m_screenButton) {
    m_screenButton->setVisible(false);
  }
  goOn(step);
}

// Only notes that the text is complete. The scene then waits for a tap, unlike the create scene,
// which acts on the flow's answer here.
void CCBSceneWishChallengeAnimation::endNovelMsgWindow() { m_flow.lineEnded(); }

void CCBSceneWishChallengeAnimation::enterRanking() {
  m_flow.rankingEntered();
  if (m_anim) {
    auto* ranking = dynamic_cast<CCBPartsProduceRankingPt*>(
        Util::loadCustomParts("CCBPartsProduceRankingPt", CCBPartsProduceRankingPtBuilderLoader::loader()));
    if (ranking) {
      // m_anim was lowered by the shift on tall screens, so adding it back keeps the panel at its
      // height: with a shift of 40, -40 and +40 cancel out.
      const float y = kPanelY + (ScreenConst::isTallScreen() ? ScreenConst::kTallScreenShift : 0.0f);
      ranking->setPosition(CCPoint(kPanelX, y));
      ranking->setDelegate(this);
      m_anim->addChild(ranking);
      ranking->playAnimetion(m_wish.challengeExecute.compReward.rewardTargetPoint);
    }
  }
  // The character fades out for the panel; enterResult fades it in again with the arguments
  // reversed.
  m_character.fade(1, 0);
  emptyMessageWindow();
  WishPartsSupport::playSe(kRankingJingle);
}

void CCBSceneWishChallengeAnimation::endRankingPointAnimetion() {
  if (m_flow.rankingPointEnded() != Flow::Step::ShowRankingReward || !m_anim) return;
  CCBPartsWishChallengeRankingReward* reward = CCBPartsWishChallengeRankingReward::createFromCCB();
  if (!reward) return;
  reward->setPosition(CCPoint(kPanelX, kPanelY));
  reward->setDelegate(this);
  // Joins the ranking panel on the stage; neither is removed here, and enterResult clears both
  // when it empties m_anim.
  m_anim->addChild(reward);
  const Work::RankingReward& reached = m_wish.challengeExecute.compReward.rankingReward;
  const RewardUtil::Reward shown = RewardUtil::getRewardItem(reached.rewardType, reached.rewardId, 0);
  reward->setData(shown.thumbnailPath, m_wish.challengeExecute.nextReward.rankingReward.imgPath);
}

// The gift button leaves the panel open, so the player can come back to it; only kRewardNext
// advances the flow.
void CCBSceneWishChallengeAnimation::pressedRankingReward(int tag) {
  if (tag == kRewardGifts) {
    CCBPartsPopupMaster* popup = PopupUtil::giftPopup();
    if (auto* gift = dynamic_cast<Zorvik::CCB::Parts::Popup::CCBPartsPopupGift*>(popup)) gift->reAccessGiftUnOpen();
    WishPartsSupport::addToRunningScene(popup, 0);
    return;
  }
  if (tag == kRewardNext) goOn(m_flow.rankingRewardClosed());
}

void CCBSceneWishChallengeAnimation::enterResult() {
  m_flow.resultEntered();
  if (m_anim) {
    m_anim->removeAllChildren();
    if (CCBPartsWishChallengeResult* result = CCBPartsWishChallengeResult::createFromCCB()) {
      result->setDelegate(this);
      m_anim->addChild(result);
      result->setData(m_wish.challengeExecute.ranking.point, m_gained,
                      WishChallengeOutcome::specialPoints(m_wish.challengeExecute), &m_wish.challengeExecute.rewardList);
    }
  }
  // With a reward the ranking phase has already faded out the character and emptied the window, so
  // the character comes back; without one the window still holds the message and is emptied now.
  if (WishChallengeOutcome::hasCompletionReward(m_wish.challengeExecute)) {
    m_character.fade(0, 1);
  } else {
    emptyMessageWindow();
  }
  if (!m_header) return;
  m_header->setVisible(true);
  m_header->playAnimation(CCBPartsWishHeader::kIn);
  // The header starts from an earlier state so that headerAnimationEnded can move it on to
  // currentBingo. After a sheet change that is previousBingo, otherwise the bingo of challengeGet.
  if (m_wish.sheetChangedFlg) {
    m_header->initHeader(m_wish.previousBingo);
    return;
  }
  m_header->initHeader(m_wish.challengeGet.bingoInfo);
  m_header->loadBingoLineData();
}

void CCBSceneWishChallengeAnimation::pressedResult(int tag) {
  if (tag == kResultQuest) {
    SceneManager::getInstance()->changeScene(kSceneWishQuest, false);
  } else if (tag == kResultChallenge) {
    SceneManager::getInstance()->changeScene(kSceneChallenge, false);
  } else if (tag == kResultDetail) {
    openPointsDetail();
  }
}

void CCBSceneWishChallengeAnimation::openPointsDetail() {
  CCBPartsWishChallengePointContainer* detail = CCBPartsWishChallengePointContainer::create();
  std::vector<CCBPartsWishChallengePointContainer::PointData> rows = WishChallengeOutcome::pointRows(m_wish);
  if (detail) detail->setData(m_eventId, &rows);
  WishChallengeMenus::openContentPopup(kDetailTitle, PopupUtil::kMediumHeaderPopup, detail, 0);
}

void CCBSceneWishChallengeAnimation::headerAnimationEnded(const char* name) {
  // Other header animations may end here too and must not repeat the bingo steps below.
  if (!WishPartsSupport::sameName(name, CCBPartsWishHeader::kAnimName[CCBPartsWishHeader::kIn]) || !m_header) return;
  // The latest record: the bingo menu or the popups may have changed it since entry.
  Data::GameDataManager::sharedManager()->getWishGameData(&m_wish);
  // A new sheet needs the exchange call, since the header still shows previousBingo; the same
  // sheet only needs its state brought up to date.
  if (m_wish.sheetChangedFlg) {
    m_header->changeHeaderBingo(m_wish.currentBingo);
  } else {
    m_header->updateHeader(m_wish.currentBingo);
  }
  // A full sheet is shown first; the popup for new bingos waits until pressedCloseBingo sees the
  // tag kTagSheetComplete.
  if (m_wish.currentBingo.isFullBingo) {
    if (CCBPartsWishBingoMenu* menu = WishChallengeMenus::openBingoMenu(this, this, m_wish.currentBingo, kTagSheetComplete)) {
      menu->clearBingo(m_wish.previousBingo);
    }
    storeRecord();
    return;
  }
  showBingosAchieved();
}

void CCBSceneWishChallengeAnimation::showBingosAchieved() {
  if (m_wish.newBingoCount < 1) return;
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(WishChallengeMenus::kClose, "", PopupUtil::kSmallPopup, nullptr);
  if (popup) {
    auto* content = dynamic_cast<CCBPartsWishContainerBingo*>(
        Util::loadCustomParts(CCBPartsWishContainerBingo::kLayout, CCBPartsWishContainerBingoBuilderLoader::loader()));
    if (content) {
      content->setLabelInfo(m_wish.newBingoCount);
      popup->setContainer(content);
    }
    WishPartsSupport::addToRunningScene(popup, kTagBingosAchieved);
  }
  // Reset and stored so the same bingos are announced once: a count of 2 shows the popup with 2,
  // becomes 0, and the next call stops at the first test.
  m_wish.newBingoCount = 0;
  storeRecord();
}

void CCBSceneWishChallengeAnimation::storeRecord() { Data::GameDataManager::sharedManager()->setWishGameData(&m_wish); }

void CCBSceneWishChallengeAnimation::pressedCloseBingo(CCBPartsWishBingoMenu* menu) {
  if (!menu) return;
  // Only the menu opened for a full sheet holds back the bingo popup; the one opened from the
  // header just closes.
  if (menu->getTag() == kTagSheetComplete) {
    // Read again because the record may have changed while the menu was open, and
    // showBingosAchieved stores all of it.
    Data::GameDataManager::sharedManager()->getWishGameData(&m_wish);
    showBingosAchieved();
  }
  menu->removeFromParent();
}

void CCBSceneWishChallengeAnimation::pressedBBS(CCBPartsWishBingoMenu* menu) {
  if (menu) menu->removeFromParent();
  WishChallengeMenus::openGuildMenu(this, this, true);
}

void CCBSceneWishChallengeAnimation::pressedWishHeaderMenu() {
  WishChallengeMenus::openMenuPopup(this, m_wish.challengeGet.bbsNewFlg);
}

void CCBSceneWishChallengeAnimation::menuBbsTapped() {
  WishChallengeMenus::closeMenuPopup();
  WishChallengeMenus::openGuildMenu(this, this, true);
}

// The last argument asks for the board: false from the message area, true from the bingo menu and
// the menu popup.
void CCBSceneWishChallengeAnimation::pressedMessageAreaText() { WishChallengeMenus::openGuildMenu(this, this, false); }

void CCBSceneWishChallengeAnimation::pressedGuildMenuClose(CCBPartsWishGuildMenu* menu) {
  if (!menu) return;
  menu->setDelegate(nullptr);
  menu->removeFromParent();
}

void CCBSceneWishChallengeAnimation::pressedWishHeaderBingo() { m_work->ApiRequestWishBingoInfoGet(m_eventId); }

void CCBSceneWishChallengeAnimation::callbackApiWishBingoInfoGet(Work::ApiWishBingoInfoGetParam /*param*/) {
  Data::GameDataManager::sharedManager()->getWishGameData(&m_wish);
  WishChallengeMenus::openBingoMenu(this, this, m_wish.currentBingo, kTagBingoMenu);
  if (m_header) m_header->updateHeader(m_wish.currentBingo);
}

void CCBSceneWishChallengeAnimation::updateHeaderBingo(Work::BingoInfo info) {
  if (m_header) m_header->updateHeader(info);
}

// Does nothing if layOut added no effect or it was removed before.
void CCBSceneWishChallengeAnimation::feverEnded() {
  if (!m_feverAnim) return;
  if (CCNode* fever = m_feverAnim->getChildByTag(kTagFever)) m_feverAnim->removeChild(fever, true);
}
