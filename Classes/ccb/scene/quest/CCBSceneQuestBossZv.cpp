// @file Scene 7008, the quest boss.
#include "Classes/ccb/scene/quest/CCBSceneQuestBossZv.h"

#include <algorithm>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/QuestWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonTap.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestReward.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossAction.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossActionCtrl.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossDamage.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossPopupContents.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossSmoke.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestCharaThumbnail.h"
#include "Classes/ccb/scene/quest/QuestBossRules.h"
#include "Classes/ccb/scene/quest/QuestManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/user/IUserCard.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/scene/CCLabelTTF.h"
#include "middleware/sound/SimpleAudioEngine.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using namespace QuestBoss;

namespace {

// Passed along with each bindMember call below to name the place the binding belongs to.
const char* const kSource = "Classes/ccb/scene/quest/CCBSceneQuestBossZv";
constexpr float kThumbnailSize = 65.0f;
// With the last tag this marks an inclusive range of five children, 300 to 304, which onEnter
// lifts to kRaisedZOrder.
constexpr int kRaisedChildFirstTag = 300;
constexpr int kRaisedChildLastTag = 304;
constexpr int kRaisedZOrder = 100;
constexpr int kTapTouchPriority = 100;

// May return null, and the record it returns is reset by battleEndWin, so callers check the
// pointer and read what they need before that point.
Data::QuestGameData* quest() { return Data::GameDataManager::sharedManager()->getQuestGameData(); }

void changeScene(int id) { SceneManager::getInstance()->changeScene(id, true); }

// Popups go on the running scene and not on this layer, so they are not moved or hidden together
// with it. Without a node or a running scene nothing is added.
void addToRunningScene(CCNode* node) {
  if (!node) return;
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(node);
}

}  // namespace

CCBSceneQuestBossZv* CCBSceneQuestBossZv::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneQuestBossZv>(parent, reader);
}

// The boss, the gauges and the animation manager hold a pointer back to this scene and may be kept
// alive by others. Clearing it here prevents a late end-of-animation call from reaching a
// destroyed object.
CCBSceneQuestBossZv::~CCBSceneQuestBossZv() {
  if (m_boss) m_boss->setDelegate(nullptr);
  if (m_bossHitPointBar) m_bossHitPointBar->setDelegate(nullptr);
  if (m_cardHitPointBar) m_cardHitPointBar->setDelegate(nullptr);
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

bool CCBSceneQuestBossZv::init() { return CCLayer::init(); }

void CCBSceneQuestBossZv::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    // The reader finds custom classes by these strings, so each must match the class name written
    // in the layout and must be registered before the reader comes to a node of that class.
    library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestBossSmoke", CCBPartsQuestBossSmokeBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestBossAction", CCBPartsQuestBossActionBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestBossActionCtrl", CCBPartsQuestBossActionCtrlBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestBossDamage", CCBPartsQuestBossDamageBuilderLoader::loader());
  }
  m_animationManager = reader->getAnimationManager();
  // The scene depends on this link: the end of "inCardEffect" arrives through it, and that call
  // makes the first tap possible.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBSceneQuestBossZv::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

// One handler serves both the tap button and the skip button; pressed tells them apart by the tag
// of the sender. Names other than "pressed:" are answered with null.
SEL_CCControlHandler CCBSceneQuestBossZv::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressed:")) return nullptr;
  return cccontrol_selector(&CCBSceneQuestBossZv::pressed);
}

// Lets the layout's timeline call showDamageEffect at the moment of the hit, so the gauge moves in
// step with the picture. The end of a boss timeline is the other way to reach updateHp.
SEL_CallFuncN CCBSceneQuestBossZv::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "BossDamaged")) return nullptr;
  return callfuncN_selector(&CCBSceneQuestBossZv::showDamageEffect);
}

// Returns false for a foreign target or an unknown name, which tells the caller that this class
// did not take the node. The names must match the layout letter for letter, including
// "ccbBossLavel".
bool CCBSceneQuestBossZv::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBossHitPointBar")) return bindMember(m_bossHitPointBar, node, kSource);
  if (isMemberName(name, "ccbCardHitPointBar")) return bindMember(m_cardHitPointBar, node, kSource);
  if (isMemberName(name, "ccbBossName")) return bindMember(m_bossName, node, kSource);
  if (isMemberName(name, "ccbBossLavel")) return bindMember(m_bossLavel, node, kSource);
  if (isMemberName(name, "ccbCharaMainCard")) return bindMember(m_charaMainCard, node, kSource);
  if (isMemberName(name, "ccbBossNode")) return bindMember(m_bossNode, node, kSource);
  for (int i = 0; i < kLeaderCount; ++i) {
    // Layout names count from 1 and the array from 0, so "ccbCharaImage1" goes to index 0 and
    // "ccbCharaImage2" to index 1.
    const std::string member = "ccbCharaImage" + std::to_string(i + 1);
    if (isMemberName(name, member.c_str())) return bindMember(m_charaImages[static_cast<size_t>(i)], node, kSource);
  }
  if (isMemberName(name, "ccbDamageNode")) return bindMember(m_damageNode, node, kSource);
  if (isMemberName(name, "ccbTapButton_")) return bindMember(m_tapButtonHolder, node, kSource);
  return false;
}

// ---- entry ----

void CCBSceneQuestBossZv::onEnter() {
  CCLayer::onEnter();
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  // The fight is already decided when the scene opens: the record holds the server's turns, and
  // the scene replays them. From here on the order is set-up from the record, the entry animation,
  // then one turn after another, driven by taps and by the ends of animations and gauges.
  Data::QuestGameData* record = quest();
  if (!record) {
    engine::assertFailed("クエストゲームデータが未生成");
    return;
  }
  // A story to play first (the follow-up after the ending story).
  if (record->noticeFlag != 0) {
    // The layer is hidden because this visit just passes on to the story scene, and the return
    // below skips the whole fight set-up. The two scene ids are the story's back and next scenes,
    // in the same order as in battleEndWin.
    setVisible(false);
    Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned>(record->noticeFlag),
                                                                        kSceneBoss, kSceneChapterThumbnails);
    changeScene(kSceneStory);
    return;
  }
  setMask();
  const Work::BossResult& result = record->executeResult.questResult.bossResult;
  // Turns, names, paths and story ids are taken into members here because battleEndWin resets the
  // record while the scene is still in use.
  m_turnList = result.turnList;
  m_rewardType = result.rewardType;
  m_rewardId = result.rewardId;

  char path[256] = {};
  Work::QuestWork::getMainCardImagePathByCardId(path, record->chapter.chapterCharacterCardId, 0);
  m_mainCardImagePath = path;
  if (record->hasBoss) {
    m_bossNameText = record->boss.bossName;
    m_bossImageName = record->boss.imagePath;
  }
  m_backgroundImagePath = record->area.backgroundImagePath;

  // True when the area just fought is the last one: area 5 of 5 finishes the chapter, area 4 of 5
  // does not. battleEndWin uses it to choose between the popup for going on and the end of the
  // chapter.
  m_chapterFinished = static_cast<int>(record->areaNumber) == record->areaCount;
  // Both story ids are worked out now, since battleEndWin needs them after it has reset the record
  // they come from.
  m_endingStoryId = QuestBossRules::endingStory(m_chapterFinished, record->hasNovel5,
                                                static_cast<unsigned>(record->novel5.novelId));
  m_followUpStoryId = QuestBossRules::followUpStory(m_chapterFinished, record->hasNovel6,
                                                    static_cast<unsigned>(record->novel6.novelId));
  buildMainCard();
  // The result is known before the first turn is played. It picks the closing animations in
  // endHpAnimation and the text shown by createPopupNode.
  m_win = QuestBossRules::isWin(m_turnList);
  CCLog("CCBSceneQuestBossZv: the boss fight of area %u opens with %zu turns", record->areaNumber, m_turnList.size());
  if (m_bossName) m_bossName->setString(m_bossNameText.c_str());
  buildBoss();
  // The end of this sequence starts the fight, through completedAnimationSequenceNamed.
  playAnimation("inCardEffect");

  // Without turns there is no first turn to take values from, so the gauges are left as the layout
  // made them and get no delegate. That case goes straight to the result when the entry animation
  // ends.
  if (!m_turnList.empty()) {
    const Gauges gauges = QuestBossRules::startingGauges(m_turnList.front());
    for (auto [gauge, value] : { std::pair { m_bossHitPointBar.get(), gauges.boss },
                                 std::pair { m_cardHitPointBar.get(), gauges.deck } }) {
      if (!gauge) continue;
      // The maximum is set before the value, and both without animation, so each gauge opens full
      // at its starting hit points.
      gauge->setValueMax(value, false, 0);
      gauge->setValue(value, false, 0);
      // Set after the starting values, so that filling the gauge is not taken for the end of a
      // hit. From now on the gauge reports to endHpAnimation.
      gauge->setDelegate(this);
    }
  }
  for (int tag = kRaisedChildFirstTag; tag <= kRaisedChildLastTag; ++tag) {
    // Draws these children in front of siblings with a lower z-order. A tag without a child is
    // skipped.
    if (CCNode* child = getChildByTag(tag)) child->setZOrder(kRaisedZOrder);
  }
  buildTapButton();
}

void CCBSceneQuestBossZv::setMask() {
  // Puts one thumbnail in each leader's holder, in deck order. With fewer leaders than holders,
  // the remaining holders stay empty.
  const std::vector<IUserCard> leaders = Work::PvpDeckWork::getLeaderCardListInActiveDeck();
  for (size_t i = 0; i < leaders.size(); ++i) {
    CCNode* holder = getCharaImage(static_cast<int>(i));
    if (!holder) continue;  // a sixth or later leader has no holder
    CCBPartsQuestCharaThumbnail* thumbnail = CCBPartsQuestCharaThumbnail::createFromCCB();
    if (!thumbnail) continue;
    thumbnail->createCardWithUserCardIdToDetailCardData(leaders[i].userCardId);
    const CCSize size = holder->getContentSize();
    // Thumbnails are drawn at 65 units, so dividing the holder's size by 65 makes them fill it: a
    // holder 130 wide gives a scale of 2.0. Width and height are scaled separately.
    thumbnail->setScaleX(size.width / kThumbnailSize);
    thumbnail->setScaleY(size.height / kThumbnailSize);
    thumbnail->setAnchorPoint(ccp(0, 0));
    thumbnail->setPosition(ccp(size.width / 2, size.height / 2));
    holder->addChild(thumbnail);
  }
}

// Returns null for an index outside the holders, and also for a holder the layout did not bind.
// setMask depends on this to pass over surplus leaders.
CCNode* CCBSceneQuestBossZv::getCharaImage(int index) const {
  if (index < 0 || index >= kLeaderCount) return nullptr;
  return m_charaImages[static_cast<size_t>(index)].get();
}

void CCBSceneQuestBossZv::buildMainCard() {
  if (!m_charaMainCard || m_mainCardImagePath.empty()) return;
  CCSprite* card = CCSprite::create(m_mainCardImagePath.c_str());
  if (!card) return;
  const CCSize holder = m_charaMainCard->getContentSize();
  const CCSize size = card->getContentSize();
  // Guards the divisions below; an image without a size keeps its own scale. The picture is
  // stretched to the holder without keeping its proportions: a 100 by 100 image in a 200 by 100
  // holder gets the scales 2.0 and 1.0.
  if (size.width > 0 && size.height > 0) {
    card->setScaleX(holder.width / size.width);
    card->setScaleY(holder.height / size.height);
  }
  card->setPosition(ccp(holder.width / 2, holder.height / 2));
  m_charaMainCard->addChild(card);
}

void CCBSceneQuestBossZv::buildBoss() {
  // Each boss has a layout of its own, found by joining the fixed prefix and the image name from
  // the record: an image name "Abc" would load "CCBPartsQuestAbc". A new boss therefore needs a
  // layout with a matching name.
  const std::string layout = "CCBPartsQuest" + m_bossImageName;
  m_boss.reset(CCBPartsQuestBossZv::createFromCCB(layout.c_str()));
  if (!m_boss) {
    engine::assertFailed((std::string("ボスのレイアウトがない ") + layout).c_str());
    return;
  }
  m_boss->setBackgroundImage(m_backgroundImagePath.c_str());
  // The fight moves on through this delegate: the ends of the boss's timelines arrive in
  // onQuestBossAnimationCompleted.
  m_boss->setDelegate(this);
  if (m_bossNode) {
    // The holder takes over the boss's size, which can differ from one layout to the next.
    m_bossNode->setContentSize(m_boss->getContentSize());
    m_bossNode->addChild(m_boss.get());
  }
}

void CCBSceneQuestBossZv::buildTapButton() {
  m_tapButton.reset(dynamic_cast<CCBPartsButtonTap*>(
      Util::loadCustomParts("CCBPartsButtonTap", "CCBPartsButtonTapFullScreen", CCBPartsButtonTapBuilderLoader::loader())));
  if (!m_tapButton) return;
  m_tapButton->setTouchPriority(kTapTouchPriority);
  m_tapImage.reset(m_tapButton->getButtonImage());
  m_tapRing.reset(m_tapButton->getButtonImageRing());
  // The image, the ring and the holder are needed together. If one is missing, both pointers are
  // cleared, so showTapButton, hiddenTapButton and isTapButtonShown find nothing to work on and no
  // half-built button appears.
  if (!m_tapImage || !m_tapRing || !m_tapButtonHolder) {
    m_tapImage.reset(nullptr);
    m_tapRing.reset(nullptr);
    return;
  }
  // The button is added in its hidden state: the image is transparent and the ring invisible. The
  // ring's visibility is what counts as shown, as isTapButtonShown reads it.
  m_tapImage->setOpacity(0);
  m_tapRing->setVisible(false);
  m_tapButtonHolder->addChild(m_tapButton.get());
}

// ---- playback ----

void CCBSceneQuestBossZv::playAnimation(const char* name) {
  if (!m_animationManager) return;
  // Hides what the previous sequence left on screen before the new one starts. In the opposite
  // order it would hide the new sequence instead.
  m_animationManager->runAnimationsForSequenceNamed("allVisibleOff");
  m_animationManager->runAnimationsForSequenceNamed(name);
}

bool CCBSceneQuestBossZv::isTapButtonShown() const { return m_tapRing && m_tapRing->isVisible(); }

void CCBSceneQuestBossZv::showTapButton() {
  // Drops a delayed call that may still be waiting, so the button is not shown a second time after
  // a direct call. The check on the ring below keeps a visible button from fading in again.
  unschedule(schedule_selector(&CCBSceneQuestBossZv::showTapButtonLater));
  if (!m_tapRing || !m_tapImage || m_tapRing->isVisible()) return;
  m_tapRing->setVisible(true);
  m_tapImage->setVisible(true);
  // The fade-in raises the opacity from 0 to full, so the image must start transparent or it would
  // flash first.
  m_tapImage->setOpacity(0);
  m_tapImage->runAction(CCFadeIn::create(kTapFadeSeconds));
}

// Adapter for the scheduler, which passes the elapsed time; the delay itself is set in
// endHpAnimation.
void CCBSceneQuestBossZv::showTapButtonLater(float /*dt*/) { showTapButton(); }

void CCBSceneQuestBossZv::hiddenTapButton() {
  // A tap is accepted during the pause before the button appears. Without this line the delayed
  // call would then show the button in the middle of the turn that the tap started.
  unschedule(schedule_selector(&CCBSceneQuestBossZv::showTapButtonLater));
  if (!m_tapRing || !m_tapImage) return;
  m_tapRing->setVisible(false);
  // Stops a fade-in still running, which would otherwise raise the opacity again after it is set
  // to 0.
  m_tapImage->stopAllActions();
  m_tapImage->setOpacity(0);
  m_tapImage->setVisible(false);
}

// Returns null outside the list, which is a normal case: after the last turn m_turnIndex equals
// turnCount(). Callers test the pointer and do nothing then. The pointer leads into m_turnList and
// is valid while that list is unchanged.
const Work::Turn* CCBSceneQuestBossZv::turnAt(int index) const {
  if (index < 0 || index >= turnCount()) return nullptr;
  return &m_turnList[static_cast<size_t>(index)];
}

void CCBSceneQuestBossZv::pressed(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  if (node->getTag() == kTagTapButton) {
    // Drops taps made while a turn is playing, so a quick second tap cannot start the next turn
    // early.
    if (!m_tapReady) return;
    hiddenTapButton();
    if (const Work::Turn* next = turnAt(m_turnIndex)) turn(*next);
    // Has to be false by the time the hit lands, because updateHp ignores hits while a tap is
    // awaited.
    m_tapReady = false;
    return;
  }
  if (node->getTag() != kTagSkipButton) return;
  if (auto* skip = dynamic_cast<CCControlButton*>(node)) {
    // Hidden and disabled at once, so the fight can be skipped a single time.
    skip->setVisible(false);
    skip->setEnabled(false);
  }
  hiddenTapButton();
  // Index of the last turn: 6 turns give 5. An empty list gives max(-1, 0) = 0, for which turnAt
  // returns null, so the steps below do nothing.
  m_turnIndex = std::max(turnCount() - 1, 0);
  if (const Work::Turn* last = turnAt(m_turnIndex)) {
    // Both gauges jump to the final hit points without animation, since the skipped turns will not
    // move them one by one.
    if (m_bossHitPointBar) m_bossHitPointBar->setValue(last->bossHp, false, 0);
    if (m_cardHitPointBar) m_cardHitPointBar->setValue(last->deckHp, false, 0);
  }
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("allVisibleOff");
  if (m_boss) m_boss->playAnimation(CCBPartsQuestBossZv::kAnimeLoop);
  // The last turn is still played in full, so the fight reaches its result by the usual way
  // through updateHp and endHpAnimation and needs no separate ending for a skip.
  if (const Work::Turn* last = turnAt(m_turnIndex)) turn(*last);
  m_tapReady = false;
}

void CCBSceneQuestBossZv::turn(const Work::Turn& t) {
  // Starts the pictures and the sound of a turn but leaves the hit points alone; those change in
  // updateHp when the hit lands. The flag stays true until then, and afterBossTimeline receives it
  // to judge whether the hit is still to be counted.
  m_turnPlaying = true;
  if (QuestBossRules::isDeckTurn(t)) {
    // The number is set before the sequence starts, so the effect does not open with the damage of
    // an earlier turn.
    if (m_damageNode) m_damageNode->setDamage(t.attackPoint);
    playAnimation("cardAttackEffect");
    if (m_boss) m_boss->playAnimation(CCBPartsQuestBossZv::kAnimeAttack);
    SimpleAudioEngine::sharedEngine()->playEffect("se_5007.mp3");
    return;
  }
  // The boss's turn: the deck's cards shake and no damage number is set.
  playAnimation("cardShake");
  if (m_boss) m_boss->playAnimation(CCBPartsQuestBossZv::kAnimeEnemyAttack);
  SimpleAudioEngine::sharedEngine()->playEffect("se_5005.mp3");
}

void CCBSceneQuestBossZv::showDamageEffect(CCNode* /*sender*/) {
  if (const Work::Turn* current = turnAt(m_turnIndex)) updateHp(*current);
}

void CCBSceneQuestBossZv::updateHp(const Work::Turn& t) {
  // While a tap is awaited the current hit has already been counted and m_turnIndex points to the
  // next turn. A late call would take that turn's hit points before it has been played.
  if (m_tapReady) return;
  m_turnPlaying = false;
  const float duration = -1.0f;  // the gauge's own 0.5 s
  // A turn moves one gauge: the deck's turn lowers the boss's bar, the boss's turn the deck's bar.
  // The values in the turn are the hit points left, not the damage, so nothing is subtracted here.
  if (QuestBossRules::isDeckTurn(t)) {
    if (m_bossHitPointBar) m_bossHitPointBar->setValueDelay(t.bossHp, duration, kGaugePauseSeconds);
  } else if (m_cardHitPointBar) {
    m_cardHitPointBar->setValueDelay(t.deckHp, duration, kGaugePauseSeconds);
  }
  // From here the index means the next turn, not the one just shown: after the first hit it goes
  // from 0 to 1. endHpAnimation, which runs when the gauge stops, relies on that.
  ++m_turnIndex;
}

void CCBSceneQuestBossZv::endHpAnimation() {
  // Reached when a gauge has finished moving, or directly from the entry animation if there are no
  // turns. The rule looks at the next turn, as updateHp has already advanced the index.
  switch (QuestBossRules::afterGauge(m_turnIndex, m_turnList)) {
    case AfterGauge::kTapAfterPause:
      scheduleOnce(schedule_selector(&CCBSceneQuestBossZv::showTapButtonLater), kTapDelaySeconds);
      // Set at once although the button appears after kTapDelaySeconds, so an early tap already
      // starts the next turn.
      m_tapReady = true;
      return;
    case AfterGauge::kNextTurnNow:
      // This turn follows without a tap, so m_tapReady stays false and the tap button stays
      // hidden.
      if (const Work::Turn* next = turnAt(m_turnIndex)) turn(*next);
      return;
    case AfterGauge::kResult:
      CCLog("CCBSceneQuestBossZv: the boss fight is %s", m_win ? "won" : "lost");
      if (m_boss) m_boss->playAnimation(m_win ? CCBPartsQuestBossZv::kAnimeWin : CCBPartsQuestBossZv::kAnimeLose);
      playAnimation(m_win ? "winAnimation" : "loseAnimation");
      // Moves the index past the end to mark that the result is running: after 3 played turns it
      // goes from 3 to 4, with an empty list from 0 to 1. afterBossTimeline gets the index and the
      // count, so it can tell this phase from a turn, and turnAt keeps returning null.
      ++m_turnIndex;
      return;
  }
}

void CCBSceneQuestBossZv::onQuestBossAnimationCompleted(CCBPartsQuestBossZv::AnimeId id) {
  // The rule takes the finished timeline, the position in the fight and whether a hit is still
  // open, and returns the next step. The cases below carry it out and make no further choice,
  // except for the reward check.
  switch (QuestBossRules::afterBossTimeline(id, m_turnIndex, turnCount(), m_turnPlaying)) {
    case AfterBossTimeline::kUpdateHp:
      if (const Work::Turn* current = turnAt(m_turnIndex)) updateHp(*current);
      return;
    case AfterBossTimeline::kJumpToLast:
      // Goes to the last turn as the skip button does, with the same clamp for an empty list. Here
      // the hit is counted at once and the turn itself is not played.
      m_turnIndex = std::max(turnCount() - 1, 0);
      if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("allVisibleOff");
      if (const Work::Turn* last = turnAt(m_turnIndex)) updateHp(*last);
      if (m_boss) m_boss->playAnimation(CCBPartsQuestBossZv::kAnimeLoop);
      return;
    case AfterBossTimeline::kPlayLoop:
      if (m_boss) m_boss->playAnimation(CCBPartsQuestBossZv::kAnimeLoop);
      return;
    case AfterBossTimeline::kWinEnd: {
      const Data::QuestGameData* record = quest();
      // Chapter rewards are shown before the battle is closed, because battleEndWin resets the
      // record that holds them. With no record or no rewards that step is left out.
      if (!record || record->executeResult.questResult.chapterRewardList.empty()) return battleEndWin();
      return openRewardPopup(record->executeResult.questResult.chapterRewardList);
    }
    case AfterBossTimeline::kRetryPopup:
      openRetryPopup();
      // The boss goes on moving behind the popup, and kPlayLoop2 starts the same loop again when
      // it ends.
      if (m_boss) m_boss->playAnimation(CCBPartsQuestBossZv::kAnimeLoop2);
      return;
    case AfterBossTimeline::kPlayLoop2:
      if (m_boss) m_boss->playAnimation(CCBPartsQuestBossZv::kAnimeLoop2);
      return;
    case AfterBossTimeline::kNothing: return;
  }
}

void CCBSceneQuestBossZv::completedAnimationSequenceNamed(const char* name) {
  // Other sequences run by this scene, such as "allVisibleOff", can report their end here too;
  // only the entry animation starts the fight.
  if (!name || std::string(name) != "inCardEffect") return;
  // A fight without turns is lost: the result follows the entry, with no tap button.
  if (m_turnList.empty()) return endHpAnimation();
  showTapButton();
  // m_turnIndex has not been advanced yet, so the first tap plays the first turn in the list.
  m_tapReady = true;
}

// ---- the end of the fight ----

void CCBSceneQuestBossZv::openRewardPopup(const std::vector<Work::Reward>& rewards) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, this);
  // If the popup cannot be made, the scene goes on to the end of the battle, since there would be
  // no button left to lead there. If just the content is missing, the popup still opens with its
  // button.
  if (!popup) return battleEndWin();
  if (CCBPartsContainerQuestReward* content = CCBPartsContainerQuestReward::createFromCCB()) {
    content->setRewardLabel(rewards);
    popup->setContainer(content);
  }
  // answerPopup tells the popups apart by tag, so this must be set before a button can be pressed.
  popup->setTag(kTagRewardPopup);
  addToRunningScene(popup);
}

void CCBSceneQuestBossZv::openRetryPopup() {
  // This popup gets no tag of its own, unlike the reward and next popups, and answerPopup passes
  // on whatever tag it has by default. The three texts stand for trying again, going to the home
  // page and training.
  CCBPartsPopupMaster* popup =
      PopupUtil::tripleButtonPopup("再挑戦", "マイページ", "特訓", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (CCNode* content = createPopupNode()) popup->setContainer(content);
  addToRunningScene(popup);
}

CCNode* CCBSceneQuestBossZv::createPopupNode() {
  CCBPartsQuestBossPopupContents* content = CCBPartsQuestBossPopupContents::createFromCCB();
  // Shared by the popups after a win and after a loss; m_win picks which of the two contents is
  // visible. The result may be null, which both callers check.
  if (content) content->setVisibleWin(m_win);
  return content;
}

void CCBSceneQuestBossZv::battleEndWin() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  const Data::QuestGameData* record = quest();
  // Read before the reset below, because the record must not be relied on after it. A missing
  // record counts as type 0.
  const int chapterType = record ? static_cast<int>(record->chapterType) : 0;
  data->resetQuestGameData();
  // With areas left in the chapter, the player chooses between going on and the home page, and the
  // scene changes when the popup is answered. The rest of the method is for a finished chapter.
  if (!m_chapterFinished) {
    CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("進む", "マイページ", "", PopupUtil::kSmallPopup, this);
    if (!popup) return;
    if (CCNode* content = createPopupNode()) popup->setContainer(content);
    popup->setTag(kTagNextPopup);
    addToRunningScene(popup);
    return;
  }
  if (chapterType == Work::QUEST_CHAPTER_TYPE_OUTBREAK) MyPageManager::sharedManager()->resetQuestEventInfo();
  // The rule turns the two story ids into one plan: a story to prepare, a flag to leave behind and
  // the scene to open. A value of 0 means that part is not needed.
  const ChapterEnd end = QuestBossRules::chapterEnd(m_endingStoryId, m_followUpStoryId);
  if (end.storyId != 0) data->setNovelGameDataWithNovelId(end.storyId, end.backScene, end.nextScene);
  // Set after resetQuestGameData, so the reset cannot wipe it. When this scene is entered again,
  // onEnter finds the flag and plays that story instead of a fight.
  if (end.noticeFlag != 0) data->setQuestGameDataNoticeFlag(static_cast<int>(end.noticeFlag));
  changeScene(end.scene);
}

void CCBSceneQuestBossZv::answerPopup(CCBPartsPopupMaster* popup, int button) {
  if (!popup) return;
  // The three button callbacks meet here, and the pair of popup tag and button decides, so the
  // same button can mean different things on different popups. Adding a popup means giving it a
  // tag and extending that rule.
  switch (QuestBossRules::popupAction(popup->getTag(), button)) {
    case PopupAction::kRestart: return QuestManager::sharedManager()->stateApiQuestGetResourceInfoStart();
    case PopupAction::kHome: return changeScene(kSceneHome);
    case PopupAction::kEnhance: return changeScene(kSceneEnhance);
    case PopupAction::kBattleEndWin: return battleEndWin();
    case PopupAction::kNothing: return;
  }
}

void CCBSceneQuestBossZv::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) { answerPopup(popup, kButtonPositive); }

void CCBSceneQuestBossZv::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) { answerPopup(popup, kButtonNegative); }

void CCBSceneQuestBossZv::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) { answerPopup(popup, kButtonNeutral); }
