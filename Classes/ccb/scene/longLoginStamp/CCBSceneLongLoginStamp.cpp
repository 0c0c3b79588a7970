// @file The long-login stamp scene.
#include "Classes/ccb/scene/longLoginStamp/CCBSceneLongLoginStamp.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/StampWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStampItem.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/scene/longLoginStamp/LongLoginCalendar.h"
#include "Classes/core/Util.h"
#include "Classes/core/bridge/LogController.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/StampcardDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Plays the long-login calendar as a chain of layout timelines, one step at a time. Entering the
// scene fetches the card, fills the cells and reward frames and starts the opening step; when that
// ends, the completion callback starts the stamping timeline by itself. From then on each accepted
// tap asks LongLoginCalendar what follows the current step: another step, a rerun or leaving. The
// current step's name is shared by taps, timeline callbacks and completions, so it has to be
// updated before a timeline starts. A tap clears the ready flag and a finished timeline sets it
// again.
const char* const kSource = "jni/../../Classes/ccb/scene/longLoginStamp/CCBSceneLongLoginStamp";
constexpr float kTallRatio = 1.7f;
constexpr float kTallShift = 32.0f;
constexpr int kIconTag = 1;

CCTexture2D* loadTexture(const char* path) {
  // A null or empty path gives no texture, and the callers then leave the sprite's present picture
  // alone.
  if (!path || !*path) return nullptr;
  return Data::ResourceManager::sharedResourceManager()->getDBTexture(path, true);
}

void show(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

CCBSceneLongLoginStamp* CCBSceneLongLoginStamp::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneLongLoginStamp>(parent, reader);
}

CCBSceneLongLoginStamp* CCBSceneLongLoginStamp::createFromCCB() {
  // The cast also gives null when the loaded root is of another class.
  return dynamic_cast<CCBSceneLongLoginStamp*>(
      Util::loadCustomParts(kLayout, CCBSceneLongLoginStampBuilderLoader::loader()));
}

void CCBSceneLongLoginStamp::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // Without this delegate no completion would arrive, so the stamping would not start and the
  // ready flag would not come back after a tap.
  if (m_animationManager) m_animationManager->setDelegate(this);
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The layout names these part classes, and the reader can build such a node only through a
  // loader registered under the same name.
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsLoginStampItem", CCBPartsLoginStampItemBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsNovelMsgWindow", CCBPartsNovelMsgWindowBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneLongLoginStamp::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneLongLoginStamp::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedSkipButton:")) return cccontrol_selector(&CCBSceneLongLoginStamp::pressedSkipButton);
  if (isMemberName(name, "screenClicked:")) return cccontrol_selector(&CCBSceneLongLoginStamp::screenClicked);
  return nullptr;
}

SEL_CallFuncN CCBSceneLongLoginStamp::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // Lets a timeline in the layout call animationStart while it plays.
  if (isMemberName(name, "animationStart:")) return callfuncN_selector(&CCBSceneLongLoginStamp::animationStart);
  return nullptr;
}

bool CCBSceneLongLoginStamp::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  // A member whose name the layout lacks stays null, which is why the rest of the scene checks
  // these before use.
  if (isMemberName(name, "ccbBackground")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbPanelNode")) return bindMember(m_panelNode, node, kSource);
  if (isMemberName(name, "ccbTodayItem")) return bindMember(m_todayItem, node, kSource);
  if (isMemberName(name, "ccbNextItem")) return bindMember(m_nextItem, node, kSource);
  if (isMemberName(name, "ccbPRSprite")) return bindMember(m_prSprite, node, kSource);
  if (isMemberName(name, "ccbNoSprite1")) return bindMember(m_noSprite1, node, kSource);
  if (isMemberName(name, "ccbNoSprite31")) return bindMember(m_noSprite31, node, kSource);
  if (isMemberName(name, "ccbCharaIcon")) return bindMember(m_charaIcon, node, kSource);
  if (isMemberName(name, "ccbPartsNovelMsgWindow")) return bindMember(m_msgWindow, node, kSource);
  return false;
}

CCBPartsLoginStampItem* CCBSceneLongLoginStamp::getCell(int tag) const {
  // Null for a missing panel, an unknown tag or a child of another class; callers skip that cell.
  return m_panelNode ? dynamic_cast<CCBPartsLoginStampItem*>(m_panelNode->getChildByTag(tag)) : nullptr;
}

void CCBSceneLongLoginStamp::onEnter() {
  CCNode::onEnter();
  const CCSize win = CCDirector::sharedDirector()->getWinSize();
  // The width check keeps the division valid. A window of 640 by 1136 has a ratio of about 1.78
  // and moves the background by 32; 640 by 960 has 1.5 and leaves it.
  if (m_background && win.width > 0 && win.height / win.width > kTallRatio) {
    m_background->setPositionY(m_background->getPosition().y - kTallShift);
  }
  // Later taps and callbacks read the card through this pointer, so it must stay alive as long as
  // the scene does.
  m_card = MyPageManager::sharedManager()->getLongLoginStampCard();
  if (!m_card) {
    CCLog("%s", kNoCardMessage);
    LogController::showMessageBox(kNoCardMessage, "エラー");
    return;
  }
  CCLog("CCBSceneLongLoginStamp: long-login card %d, day %d", m_card->stampcardId, m_card->dayCount);
  // Set up before runStep below puts the first message into the window.
  if (m_msgWindow) {
    m_msgWindow->setTextSpeed(CCBPartsNovelMsgWindow::kSpeedInstant, true);
    m_msgWindow->setNameNodeVisible(false);
  }
  // Has to run before the first step, since setMessage searches the rows collected here.
  readDetailRows();
  const int day = m_card->dayCount;
  m_rewards = Work::StampWork::getStampImagePathList(m_card->stampcardId);
  showPageOverlays(LongLoginCalendar::isSecondPage(day));
  // The offset turns a cell of the page into an index of the whole reward list, so the same cells
  // serve both pages.
  const int offset = LongLoginCalendar::pageOffset(day);
  for (int k = 0; k < LongLoginCalendar::kPageCells; ++k) {
    CCBPartsLoginStampItem* cell = getCell(LongLoginCalendar::kFirstCellTag + k);
    const Work::StampReward* reward = LongLoginCalendar::rewardAt(m_rewards, offset + k);
    if (!cell || !reward) continue;
    cell->setItemImage(*reward);
    // Cells that already count as stamped are put in that state here; the stamping of today's cell
    // is played later, when the opening ends.
    if (LongLoginCalendar::isCellStamped(day, k)) cell->playAnimation(CCBPartsLoginStampItem::kStamped);
  }
  // The reward list starts at index 0 for day 1: on day 12, today's reward is at index 11 and the
  // next one at index 12, the day number itself.
  showReward(m_todayItem.get(), day - 1);
  if (LongLoginCalendar::hasNextReward(day)) showReward(m_nextItem.get(), day);
  runStep(LongLoginCalendar::kStepOpen, 1);
}

void CCBSceneLongLoginStamp::readDetailRows() {
  m_messages.clear();
  for (const MStampcardDetail& row : Data::StampcardDataWork().getMStampcardDetailListAll()) {
    // Only rows of this card type and of exactly the card's current day count, so pictures and
    // messages change from day to day.
    if (row.stampcardType != kStampcardType || row.dayCount != m_card->dayCount) continue;
    if (row.informationType == kInfoCharaIcon) {
      // The picture belongs to a tagged child of the icon node, not to the node itself; if the
      // child or the texture is missing, the layout's picture stays.
      CCSprite* icon = m_charaIcon ? dynamic_cast<CCSprite*>(m_charaIcon->getChildByTag(kIconTag)) : nullptr;
      if (CCTexture2D* texture = icon ? loadTexture(row.informationValue) : nullptr) icon->setTexture(texture);
    } else if (row.informationType == kInfoPRImage) {
      if (CCTexture2D* texture = m_prSprite ? loadTexture(row.informationValue) : nullptr) {
        setWholeTexture(m_prSprite.get(), texture);
      }
    } else if (row.informationType == kInfoMessage) {
      // The rows are kept as copies, since messages are picked from them by number on later steps.
      m_messages.push_back(row);
    }
  }
}

void CCBSceneLongLoginStamp::showPageOverlays(bool secondPage) {
  show(m_noSprite1.get(), !secondPage);
  show(m_noSprite31.get(), secondPage);
}

// A card is shown by a card thumbnail added to the sprite; any other picture becomes its texture.
void CCBSceneLongLoginStamp::showReward(CCSprite* sprite, int index) {
  const Work::StampReward* reward = LongLoginCalendar::rewardAt(m_rewards, index);
  // Without a reward at the index the frame stays as the layout drew it.
  if (!sprite || !reward) return;
  if (reward->kind == Work::StampReward::kKindCard) {
    CCBPartsCardThumbnail* thumb = CCBPartsCardThumbnail::create();
    if (!thumb) return;
    thumb->createCardWithCardIdToDetailCardData(reward->cardId, 0, 0, 0);
    const CCSize size = sprite->getContentSize();
    // A child is placed from its parent's lower-left corner, so half the size is the centre: a 100
    // by 80 sprite puts the thumbnail at 50, 40.
    thumb->setPosition(size.width / 2, size.height / 2);
    sprite->addChild(thumb);
    return;
  }
  if (CCTexture2D* texture = loadTexture(reward->imagePath.c_str())) setWholeTexture(sprite, texture);
}

void CCBSceneLongLoginStamp::setMessage(int number) {
  // If no row has the number, the message already on screen stays.
  for (const MStampcardDetail& row : m_messages) {
    if (row.internalNo != number) continue;
    m_shownMessage = Util::replaceNewLine(row.informationValue);
    if (m_msgWindow) m_msgWindow->changeLabel("", m_shownMessage.c_str());
  }
}

void CCBSceneLongLoginStamp::runTimeline(const char* name) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(name);
}

void CCBSceneLongLoginStamp::runStep(const std::string& step, int message) {
  // The step is also the timeline's name. It is stored first because animationStart and the
  // completion callback read it once the timeline runs.
  m_currentStep = step;
  setMessage(message);
  runTimeline(step.c_str());
}

// Without a card (nothing was shown) the skip button goes home.
void CCBSceneLongLoginStamp::leave() {
  const int scene = m_card ? LongLoginCalendar::leaveScene(m_card->dayCount) : LongLoginCalendar::kSceneHome;
  SceneManager::getInstance()->changeScene(scene, true);
}

void CCBSceneLongLoginStamp::screenClicked(CCObject* /*sender*/, unsigned int /*event*/) {
  if (!m_ready || !m_card) return;
  // Closed before the tap is handled, so a second tap does nothing until a completion opens it
  // again. Setting it after the switch would shut out a completion that had already come.
  m_ready = false;
  const LongLoginCalendar::Tap tap = LongLoginCalendar::tapFrom(m_currentStep, m_card->dayCount);
  switch (tap.kind) {
    case LongLoginCalendar::Tap::Kind::Step: runStep(tap.step, tap.message); return;
    case LongLoginCalendar::Tap::Kind::Leave: leave(); return;
    // Plays the same timeline again without changing the step or the message.
    case LongLoginCalendar::Tap::Kind::Rerun: runTimeline(m_currentStep.c_str()); return;
  }
}

// Does not look at the ready flag, so skipping works in the middle of a timeline too.
void CCBSceneLongLoginStamp::pressedSkipButton(CCObject* /*sender*/, unsigned int /*event*/) { leave(); }

void CCBSceneLongLoginStamp::animationStart(CCNode* /*sender*/) {
  // The overlay follows the step, not just the day, because the calendar can turn to its second
  // page during the scene. Without a card the day counts as 0.
  showPageOverlays(LongLoginCalendar::showsSecondPageOverlay(m_currentStep, m_card ? m_card->dayCount : 0));
}

void CCBSceneLongLoginStamp::showCells(int offset, int animationType) {
  for (int k = 0; k < LongLoginCalendar::kPageCells; ++k) {
    CCBPartsLoginStampItem* cell = getCell(LongLoginCalendar::kFirstCellTag + k);
    const Work::StampReward* reward = LongLoginCalendar::rewardAt(m_rewards, offset + k);
    if (!cell || !reward) continue;
    // Unlike the filling on entry, every cell gets the same animation, whatever the day.
    cell->setItemImage(*reward);
    cell->playAnimation(animationType);
  }
}

void CCBSceneLongLoginStamp::completedAnimationSequenceNamed(const char* name) {
  if (!m_card) return;
  const std::string completed = name ? name : "";
  // The step is compared here, not the finished timeline's name: whichever timeline ends while the
  // scene is still in its opening step leads on to the stamping.
  if (m_currentStep == LongLoginCalendar::kStepOpen) {
    // Must change before the stamping timeline runs; otherwise its own end would be taken for the
    // opening's and start it again.
    m_currentStep = LongLoginCalendar::kStepStampIn;
    if (CCBPartsLoginStampItem* today = getCell(LongLoginCalendar::todayCellTag(m_card->dayCount))) {
      today->playAnimation(CCBPartsLoginStampItem::kStamping);
    }
    // Started directly and not through runStep, so the opening message stays on screen.
    runTimeline(LongLoginCalendar::kStepStampIn);
    return;
  }
  if (completed == LongLoginCalendar::kStepChangeCalender) {
    // The layout's following timeline sets the ready flag when it ends.
    m_currentStep = LongLoginCalendar::kStepNextCalender;
    // The page has turned, so an offset of one full page puts the second page's rewards into the
    // same cells, all unstamped.
    showCells(LongLoginCalendar::kPageCells, CCBPartsLoginStampItem::kUnstamped);
    return;
  }
  // Every other finished timeline lets the next tap through.
  m_ready = true;
}
