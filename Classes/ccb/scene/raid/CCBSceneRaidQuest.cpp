// @file The raid quest walk (14005): statuses run by delays, part callbacks and popups.
#include "Classes/ccb/scene/raid/CCBSceneRaidQuest.h"

#include <algorithm>
#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/QuestWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaFaces.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCommonGet.h"
#include "Classes/ccb/parts/container/CCBPartsContainerLevelUp.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceEventContainerMenu.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestGetCard.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItem.h"
#include "Classes/ccb/parts/popup/quest/QuestPointPopup.h"
#include "Classes/ccb/parts/popup/window/CCBPartsPopupWindow.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsQuestUserParameter.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRadeQuestBG.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidNoticeBtn.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestFeverTime.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestMsgWindow.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/MDataManager.h"
#include "data/master/user/MUserData.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/RaidDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/Random.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "middleware/sound/SimpleAudioEngine.h"
#include "platform/FeatureServices.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
namespace R = RaidQuestRules;

namespace {

const char* const kSource = "Classes/ccb/scene/raid/CCBSceneRaidQuest";
constexpr int kCodeTouchDown = CCControlEventTouchDown;
// Stands in for the event's own feverModeEffectValue when createFeverTime finds no master row for
// the event id.
constexpr float kFeverEffectDefault = 1.2f;

// Popups are attached to the running scene and not to this layer, so they are not children of the
// walk. With a null node or no running scene nothing is attached.
void addToRunningScene(CCNode* node) {
  if (!node) return;
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(node);
}

SimpleAudioEngine* audio() { return SimpleAudioEngine::sharedEngine(); }

// Wraps the answer's text in a std::string so that the contents are compared and not two pointers.
bool isResult(const Work::APIRaidQuestExecuteParam& param, const char* type) {
  return std::string(param.resultType) == type;
}

// Reads the card limit of a level from the user master. When the level has no row the caller's
// fallback is returned; the execute callback passes the limit already in the record, so a missing
// row leaves the limit as it was.
int maxCardCountOf(int level, int fallback) {
  const MUserLevel* row = Data::MDataManager::sharedManager()->getMUserData()->getMUserLevel(static_cast<unsigned>(level));
  return row ? row->maxCardNum : fallback;
}

}  // namespace

// The values are matched to the fields by position, so a new field must be inserted at the same
// place here and in kReverse. The music name is a format: onEnter puts the event id into it, so
// event 12 plays bgm_raid01_quest_event12.mp3. The two auto-play keys differ from those of
// kReverse, which keeps the player's auto setting separate for the two walks.
const CCBSceneRaidQuest::Variant CCBSceneRaidQuest::kRaid = {
  14000,
  "bgm_raid01_quest_event%d.mp3",
  "se_raid_rash_effect.mp3",
  "jingle_raid_rash.mp3",
  "jingle_raid_raidboss_appear.mp3",
  "jingle_raid_r_raidboss_appear.mp3",
  "CCBPartsRaidQuestMojiKaishingekijyoutai",
  "CCBPartsRaidQuestMojiRaidBoss",
  "CCBPartsRaidQuestMojiRareBoss",
  "ui_raidevent_btn_go.png",
  "ui_raidevent_btn_go_hover.png",
  "autoPlayRaidEventIdKey",
  "autoPlayRaidFlgKey",
  false,
};

// The closing true is the reverse flag. Besides the names it changes three things: sendExecute
// fills in a missing event id, the menu popup is created without a delegate, and the way home
// leaves the produce event's menu flags alone.
const CCBSceneRaidQuest::Variant CCBSceneRaidQuest::kReverse = {
  14500,
  "bgm_rescue01_quest_event%d.mp3",
  "se_rescue_rash_effect.mp3",
  "jingle_rescue_rash.mp3",
  "jingle_rescue_rescueboss_appear.mp3",
  "jingle_rescue_r_rescueboss_appear.mp3",
  "CCBPartsRaidReverseQuestMojiKaishingekijyoutai",
  "CCBPartsRaidReverseQuestMojiRaidBoss",
  "CCBPartsRaidReverseQuestMojiRareBoss",
  "ui_rescue_event_btn_go.png",
  "ui_rescue_event_btn_go_hover.png",
  "autoPlayRaidReverseEventIdKey",
  "autoPlayRaidReverseFlgKey",
  true,
};

CCBSceneRaidQuest* CCBSceneRaidQuest::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidQuest>(parent, reader);
}

CCBSceneRaidQuest::CCBSceneRaidQuest(const Variant& variant) : m_variant(variant) {}

CCBSceneRaidQuest::~CCBSceneRaidQuest() {
  // The delegate is cleared only while it still points at this scene, so one that was set by
  // somebody else in the meantime stays in place.
  if (m_raidWork.getDelegate() == this) m_raidWork.setDelegate(nullptr);
}

void CCBSceneRaidQuest::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The layout names these classes as custom parts, and the reader can build them as their own
  // types only if a loader is registered under exactly that name. The typed bindings in
  // onAssignCCBMemberVariable depend on it.
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsCommonChara", CCBPartsCommonCharaBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsRadeQuestBG", CCBPartsRadeQuestBGBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsQuestUserParameter", CCBPartsQuestUserParameterBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsRaidQuestMsgWindow", CCBPartsRaidQuestMsgWindowBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneRaidQuest::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Names meant for another object of the layout are left unanswered; only those that target this
  // scene are resolved here.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedScreen:")) return cccontrol_selector(&CCBSceneRaidQuest::pressedScreen);
  if (isMemberName(name, "pressedUnderMenuButton:")) return cccontrol_selector(&CCBSceneRaidQuest::pressedUnderMenuButton);
  if (isMemberName(name, "pressedAutoButton:")) return cccontrol_selector(&CCBSceneRaidQuest::pressedAutoButton);
  return nullptr;
}

bool CCBSceneRaidQuest::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsCommonChara")) return bindMember(ccbPartsCommonChara, node, kSource);
  if (isMemberName(name, "ccbControllButtonScreen")) return bindMember(ccbControllButtonScreen, node, kSource);
  if (isMemberName(name, "ccbControlButtonMenu")) return bindMember(ccbControlButtonMenu, node, kSource);
  if (isMemberName(name, "ccbButtonAuto_")) return bindMember(ccbButtonAuto_, node, kSource);
  if (isMemberName(name, "ccbPartsRadeQuestBG")) return bindMember(ccbPartsRadeQuestBG, node, kSource);
  // The raid and the rescue layout use different names for the same part; both fill one field, so
  // the rest of the code needs no distinction.
  if (isMemberName(name, "ccbPartsQuestUserParameter") || isMemberName(name, "ccbPartsRaidReverseUserParameter")) {
    return bindMember(ccbPartsQuestUserParameter, node, kSource);
  }
  if (isMemberName(name, "ccbRaidQuestMsgWindow")) return bindMember(ccbRaidQuestMsgWindow, node, kSource);
  if (isMemberName(name, "ccbSpriteTopBar")) return bindMember(ccbSpriteTopBar, node, kSource);
  if (isMemberName(name, "ccbNodeQuestButton")) return bindMember(ccbNodeQuestButton, node, kSource);
  if (isMemberName(name, "ccbNodeFeverTime")) return bindMember(ccbNodeFeverTime, node, kSource);
  if (isMemberName(name, "ccbNodeStartFever")) return bindMember(ccbNodeStartFever, node, kSource);
  if (isMemberName(name, "ccbNodeRaidEffect")) return bindMember(ccbNodeRaidEffect, node, kSource);
  if (isMemberName(name, "ccbNodeEffect")) return bindMember(ccbNodeEffect, node, kSource);
  if (isMemberName(name, "ccbNodeCharaCutin")) return bindMember(ccbNodeCharaCutin, node, kSource);
  if (isMemberName(name, "ccbNodeRaidIcon")) return bindMember(ccbNodeRaidIcon, node, kSource);
  return false;
}

// ---- entering and leaving ----

void CCBSceneRaidQuest::onEnter() {
  CCLayer::onEnter();
  // A node can enter the stage more than once. The base class has to hear of it each time, but the
  // set-up below must run only once or the background, the button and the first status would be
  // made again.
  if (m_entered) return;
  m_entered = true;
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  m_raidWork.setDelegate(this);
  Data::GameDataManager::sharedManager()->getRaidQuestGameData(&m_quest);
  // Gives the gauges a valid starting state before any step was made. From then on m_previous
  // holds the record as it was before the latest change.
  m_previous = m_quest;
  if (m_quest.characterId == 0 || m_quest.eventId == 0 || m_quest.questList.empty()) {
    engine::assertFailed("raidQuestData_が不正");
  }
  m_background.reset(createBackground(m_quest.eventId));
  if (!m_background) {
    // Set by hand because this exit does not go through changeScene. Touches, the menu and later
    // scene changes are all refused from here on, and the remaining set-up is skipped since much
    // of it needs the background.
    m_leaving = true;
    SceneManager::getInstance()->changeSceneForDataMisMatch();
    return;
  }
  if (ccbPartsRadeQuestBG) ccbPartsRadeQuestBG->addChild(m_background.get());
  // A fever that was started earlier is picked up from the stored end time, without the cut-in and
  // text of stepFever. With an end of 1000 it resumes at 999, but no longer at 1000.
  if (m_quest.feverEndTime > ZelvothTime::sharedTime()->getNowTimeJST()) {
    m_feverRunning = true;
    createFeverTime();
  }
  if (ccbPartsCommonChara) {
    // The delegate comes before setCharacter so that an endCharaDL sent while the character is
    // being set already reaches this scene. This is also why m_characterReady is worth reading a
    // few lines below.
    ccbPartsCommonChara->setDelegate(this);
    const int face = getCharaStandImageDefaultFace(0, m_quest.characterId, 1, 1);
    ccbPartsCommonChara->setCharacter(m_quest.characterId, m_quest.costumeType, m_quest.poseType, face, true, true);
    ccbPartsCommonChara->startFade(0, 1, 0.5f);
  }
  if (ccbButtonAuto_) {
    ccbButtonAuto_->setVisible(true);
    ccbButtonAuto_->setEnabled(true);
  }
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  const int storedEvent = defaults->getIntegerForKey(m_variant.autoEventKey, 0);
  m_autoPlay = R::autoPlayOnEnter(storedEvent, m_quest.eventId, defaults->getBoolForKey(m_variant.autoFlagKey, false),
                                  m_characterReady);
  // The saved flag goes back to off when it belongs to another event, for example a stored id of
  // 11 on entering event 12, or when the character is not ready yet. The event id is written along
  // with it, so that the next entry into the same event finds a match.
  if (storedEvent != m_quest.eventId || !m_characterReady) {
    defaults->setIntegerForKey(m_variant.autoEventKey, m_quest.eventId);
    defaults->setBoolForKey(m_variant.autoFlagKey, false);
    defaults->flush();
  }
  if (CCBPartsQuestUserParameter* parameter = ccbPartsQuestUserParameter.get()) {
    // The labels start with vital and experience at 0, then the gauges run up to the real figures.
    // setGaugeAnimetion takes five target values first and five starting values after them: a
    // vital of 30 out of 100 is drawn growing from 0 to 30, while the raid points are equal on
    // both sides and stay still.
    parameter->setNowStatus(0, m_quest.maxVital, 0, m_quest.nextLevelExp, m_quest.raidPoint, m_quest.bondPoint,
                            m_quest.coin, m_quest.cardCount);
    parameter->setGaugeAnimetion(m_quest.vital, m_quest.maxVital, m_quest.exp, m_quest.nextLevelExp, m_quest.raidPoint, 0,
                                 m_quest.maxVital, 0, m_quest.nextLevelExp, m_quest.raidPoint, false);
  }
  if (CCBPartsRaidQuestMsgWindow* window = ccbRaidQuestMsgWindow.get()) {
    window->setMessageDelegate(this);
    MCharacter character;
    if (Data::CharacterDataWork().getMCharacter(&character, m_quest.characterId)) window->changeCharaName(character.name);
    // Hidden until the first line is spoken. showMessage uses the visibility to tell whether the
    // window must be started or only needs new text.
    window->setVisible(false);
  }
  m_background->playAnimation(CCBPartsRadeQuestBG::eANIME_TYPE_IDLE, 0);
  m_background->setDelegate(this);
  checkRaidIcon();
  createQuestButton();
  setAutoIcon();
  char music[128];
  std::snprintf(music, sizeof music, m_variant.musicFormat, m_quest.eventId);
  audio()->playBackgroundMusic(music, true);
  // Has to come last: setStatus runs the first step at once and sets the state of the menu and of
  // the notice icon, so the parts must exist by then.
  setStatus(R::kStatusTapWait);
}

void CCBSceneRaidQuest::onEnterTransitionDidFinish() {
  CCLayer::onEnterTransitionDidFinish();
  m_transitionFinished = true;
  // Auto-play needs both the finished transition and the loaded character, and these may come in
  // either order. Whichever comes second schedules the first tap, here or in endCharaDL, so it is
  // scheduled once.
  if (m_autoPlay && m_characterReady) {
    runAction(CCSequence::createWithTwoActions(CCDelayTime::create(kAutoFirstTap),
                                               CCCallFunc::create(this, callfunc_selector(&CCBSceneRaidQuest::runTap))));
  }
}

void CCBSceneRaidQuest::onExit() {
  // The fever sound is played as a loop and would go on in the next scene. With the id back at 0,
  // createFeverTime knows that it has to start a new one.
  if (m_feverSoundId != 0) audio()->stopEffect(m_feverSoundId);
  m_feverSoundId = 0;
  CCLayer::onExit();
}

CCBPartsRadeQuestBG* CCBSceneRaidQuest::createBackground(int eventId) { return CCBPartsRadeQuestBG::createFromCCB(eventId); }

CCBPartsRaidQuestFeverTime* CCBSceneRaidQuest::createFeverDisplay() {
  CCBPartsRaidQuestFeverTime* display = CCBPartsRaidQuestFeverTime::createFromCCB();
  if (display) display->setDelegate(this);
  return display;
}

void CCBSceneRaidQuest::endCharaDL(bool success) {
  // The popup kind decides what follows: once this popup is closed, endRemovePopupAnimation goes
  // to the title scene.
  if (!success) return openErrorPopup(kPopupDownloadError);
  m_characterReady = true;
  if (m_status != R::kStatusTapWait) return;
  // setStatus left the menu disabled because the character was not ready at that time, so the
  // tap-wait status is completed here.
  setMenuEnabled(true);
  if (m_autoPlay && m_transitionFinished) {
    runAction(CCSequence::createWithTwoActions(CCDelayTime::create(kAutoFirstTap),
                                               CCCallFunc::create(this, callfunc_selector(&CCBSceneRaidQuest::runTap))));
  }
}

void CCBSceneRaidQuest::changeScene(int sceneId) {
  // The first scene change wins. Nothing in this class clears m_leaving, so a second request, such
  // as a menu tap during the boss entrance's exit, is dropped.
  if (m_leaving) return;
  m_leaving = true;
  SceneManager::getInstance()->changeScene(sceneId, true);
}

// ---- statuses ----

void CCBSceneRaidQuest::setStatus(Status status) {
  m_status = status;
  m_step = 0;
  setMenuEnabled(false);
  if (status == R::kStatusTapWait && m_characterReady) setMenuEnabled(true);
  runStepNow();
}

// The delayed call does not remember a step: when it fires it runs whatever m_status and m_step
// say at that moment. Each step therefore stores its successor in m_step before it asks for a
// delay, and waits for outside events with no delay pending where possible.
void CCBSceneRaidQuest::runStep(float delay) {
  runAction(CCSequence::createWithTwoActions(CCDelayTime::create(delay),
                                             CCCallFunc::create(this, callfunc_selector(&CCBSceneRaidQuest::runStepNow))));
}

void CCBSceneRaidQuest::runStepNow() {
  switch (m_status) {
    case R::kStatusTapWait: return stepTapWait();
    case R::kStatusMessageWait: return stepMessageWait();
    case R::kStatusNotQuestPoint: return stepNotQuestPoint();
    case R::kStatusLevelup: return stepLevelup();
    case R::kStatusDropItem: return stepDropItem();
    case R::kStatusFever: return stepFever();
    case R::kStatusRaid: return stepRaid();
  }
}

// One round of walking. Step 0 sits out a pause left by the last answer, step 1 opens the scene
// for taps, step 2 acts on a tap or on a held finger, and step 3 waits for the server's answer.
// The step is advanced before the request goes out, so further taps cannot send a second one.
void CCBSceneRaidQuest::stepTapWait() {
  switch (m_step) {
    case 0:
      m_step = 1;
      if (m_tapDelay > 0) {
        // The pause is taken and cleared, so it counts for a single round. A touch during it only
        // sets m_holding, because runTap demands step 2; when the pause ends, step 1 sees the
        // finger still down and goes on by itself.
        const float delay = m_tapDelay;
        m_tapDelay = 0;
        return runStep(delay);
      }
      return stepTapWait();
    case 1:
      m_step = 2;
      // This is the repeat: with the finger held, or with auto-play keeping m_holding set, step 2
      // follows without a new touch. Otherwise the scene stays at step 2 until runTap.
      if (m_holding) runStep(kHoldWait);
      return;
    case 2:
      m_step = 3;
      // Without enough points no request is made. With 4 points and a cost of 5 the guide says so
      // first, and the emptied result keeps the last step's drop or level-up from being handled
      // again.
      if (m_quest.vital < m_quest.vitalCost) {
        setButtonAnime(R::kButtonPushRecovery);
        m_result = RaidQuestResultData();
        return setStatus(R::kStatusMessageWait);
      }
      if (m_buttonAnime == R::kButtonNormalAdvance) setButtonAnime(R::kButtonPushAdvance);
      if (!requestBlocked()) {
        setMenuEnabled(false);
        sendExecute();
      }
      return;
    // Catches a held-finger delay that fires after a tap has already moved the round on to step 3.
    default: return;
  }
}

void CCBSceneRaidQuest::sendExecute() {
  ++m_requestCount;
  // The rescue walk may come without its event; the running one is kept from then on.
  if (m_variant.reverse && m_quest.eventId == 0) m_quest.eventId = Work::RaidWork::getRaidEventId();
  m_raidWork.ApiRequestQuestExecute(m_quest.eventId, m_quest.raidQuestId);
}

void CCBSceneRaidQuest::runTap() {
  // The check makes late calls harmless to the order of steps: a scheduled auto tap, or the one
  // after closing the menu, does nothing if the walk is not waiting at step 2.
  if (m_status == R::kStatusTapWait && m_step == 2) stepTapWait();
}

// A touch-down starts a hold; every other event is taken as its end. The walk repeats as long as
// m_holding is set, so auto-play works by sending a touch-down and then ignoring releases.
void CCBSceneRaidQuest::pressedScreen(CCObject* /*sender*/, CCControlEvent event) {
  if (!m_characterReady || m_leaving) return;
  if (event == kCodeTouchDown) {
    m_holdCount = 0;
    m_holding = true;
    if (m_status == R::kStatusTapWait && m_step == 2) return runTap();
    // While a drop is shown the same touch closes its window, but only once it has finished
    // opening. The touch is noted so that stepDropItem adds the tap sound, which a window closed
    // by the timer does not get.
    if (m_status == R::kStatusDropItem && m_step == 1 && isDropWindowOpen()) {
      m_tappedClose = true;
      return closeDropWindow();
    }
    return;
  }
  // A finger lifted from the screen must not end auto-play, so the hold stays set and the running
  // scenery goes on.
  if (m_autoPlay) return;
  m_holding = false;
  m_holdCount = 0;
  if (m_background && m_background->getAnimeType() == CCBPartsRadeQuestBG::eANIME_TYPE_DASH) {
    m_background->playAnimation(CCBPartsRadeQuestBG::eANIME_TYPE_IDLE, 0);
  }
  if (m_buttonAnime == R::kButtonPushAdvance) setButtonAnime(R::kButtonNormalAdvance);
}

// Turns the server's answer into the next status. The order matters: the old record is kept, the
// result is worked out, the new record is built and stored, the display is updated from both
// records, and only then does setStatus begin to act on them.
void CCBSceneRaidQuest::getRaidQuestExecuteApiCallback(Work::APIRaidQuestExecuteParam param) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Must come before m_quest is overwritten: the old record is where the gauges start and what the
  // quest point popup counts from.
  m_previous = m_quest;
  data->getRaidQuestGameData(&m_quest);
  MRaidBoss boss;
  const bool bossFound = Data::RaidDataWork().getMRaidBoss(param.encountBossId, &boss);
  // The boss row is handed over only if the master has one for the id; otherwise resultOfStep gets
  // null and must work from the answer alone.
  m_result = R::resultOfStep(param, bossFound ? &boss : nullptr);
  m_bossAttribute = m_result.boss ? param.encountBossAttribute : 0;
  // Written only for a boss step, so that an ordinary step leaves the stored battle id untouched.
  if (m_result.boss) data->raidGameData().raidBattleId = param.raidBattleId;
  // The whole block is read, four fields are replaced and it is stored again, which keeps its
  // other fields as they were.
  Data::RaidEventInfoData info = data->getRaidEventInfo();
  info.appearsBossId = param.raidEventInfo.appearsBossId;
  info.appearsBossAttribute = param.raidEventInfo.appearsBossAttribute;
  info.specialEncountFlg = param.raidEventInfo.specialEncountFlg;
  info.appearsBossNotAttackFlg = param.raidEventInfo.appearsBossNotAttackFlg;
  data->setRaidEventInfo(info);

  Work::MyUserWork player;
  R::PlayerFigures figures;
  figures.battlePoint = player.getNowPvpPoint();
  figures.vital = player.getNowQuestPoint();
  figures.exp = player.getNowExp();
  figures.nextLevelExp = player.getNextLevelExp();
  figures.coin = player.getCoin();
  figures.bondPoint = player.getKizunaPoint();
  figures.cardCount = static_cast<int>(Data::CardDataWork().getIUserCardListAllFromUserCard().size());
  // The limit follows the level in the answer, so a level-up on this very step already counts with
  // the new limit.
  figures.maxCardCount = maxCardCountOf(param.level, m_quest.maxCardCount);
  m_quest = R::recordAfterStep(m_quest, param, figures);
  data->setRaidQuestGameData(&m_quest);

  if (m_quest.vital < m_quest.vitalCost && m_result.feverStarted) setButtonAnime(R::kButtonNormalRecovery);
  if (!m_result.boss) checkRaidIcon();
  if (CCBPartsQuestUserParameter* parameter = ccbPartsQuestUserParameter.get()) {
    const bool coins = m_result.dropKind == RaidQuestResultData::kDropCoin;
    // A found amount of coins is held back until its popup has been seen. With 1500 coins after
    // finding 200 the label shows 1300, and closeDropWindow brings it to 1500 through showLabels.
    parameter->setCoin(coins ? m_quest.coin - m_result.count : m_quest.coin);
  }
  const int scenery = m_background ? m_background->getAnimeType() : R::kSceneryIdle;
  // Counts answers within one hold, not seconds: the third answer with the finger still down gives
  // 3. Touching and releasing both set it back to 0. sceneryAfterStep uses it to choose the
  // background's movement.
  if (m_holding) ++m_holdCount;
  const R::Scenery next = R::sceneryAfterStep(m_quest, m_result, isResult(param, "NORMAL"),
                                              static_cast<R::Scenery>(scenery), m_holding, m_holdCount);
  if (m_background) m_background->playAnimation(next, 0);
  animateGauges(m_previous, m_quest, m_result.levelUp);
  // Asked before statusAfterStep, so running out of points leads to the guide's message whatever
  // status the result would have given.
  if (R::isOutOfPointsStep(m_quest, m_result)) return setStatus(R::kStatusMessageWait);
  const Status status = R::statusAfterStep(m_result);
  if (status == R::kStatusFever && ccbRaidQuestMsgWindow) ccbRaidQuestMsgWindow->close();
  if (status == R::kStatusTapWait) {
    // A step on which nothing happened shows no message or popup, so a pause is left for the next
    // round instead. It must be set before setStatus, which runs step 0 and consumes it
    // immediately.
    m_tapDelay = kPlainStepWait;
    defaultFace();
    if (ccbRaidQuestMsgWindow && ccbRaidQuestMsgWindow->isVisible()) ccbRaidQuestMsgWindow->close();
    if (ccbPartsQuestUserParameter) ccbPartsQuestUserParameter->setNowStatus(m_quest.bondPoint, m_quest.coin, m_quest.cardCount);
  }
  setStatus(status);
}

void CCBSceneRaidQuest::animateGauges(const Data::RaidQuestData& from, const Data::RaidQuestData& /*to*/, bool levelUp) {
  if (!ccbPartsQuestUserParameter) return;
  const R::Gauges start = R::gaugesOf(from);
  const R::Gauges target = R::gaugeTargets(from, levelUp);
  ccbPartsQuestUserParameter->setGaugeAnimetion(target.vital, target.maxVital, target.exp, target.nextLevelExp,
                                                target.raidPoint, start.vital, start.maxVital, start.exp,
                                                start.nextLevelExp, start.raidPoint, levelUp);
}

void CCBSceneRaidQuest::defaultFace() {
  if (ccbPartsCommonChara) ccbPartsCommonChara->setFace(getCharaStandImageDefaultFace(0, m_quest.characterId, 1, 1));
}

// Step 0 lets the guide speak, step 1 waits until endMessage reports the text finished, and step 2
// chooses what follows.
void CCBSceneRaidQuest::stepMessageWait() {
  switch (m_step) {
    case 0: {
      m_step = 1;
      R::Situation situation = R::situationOf(m_result);
      // No event in the result is expected only when the points do not cover the next step, which
      // is how stepTapWait gets here with an emptied result. The situation is then taken to be out
      // of points.
      if (situation == R::kSituationNone) {
        if (m_quest.vital >= m_quest.vitalCost) {
          engine::assertFailed("何も起きていないのにupdateExecMessageWaitに来ている");
        }
        situation = R::kSituationOutOfPoints;
      }
      return showMessage(situation);
    }
    case 2: {
      m_step = 3;
      const bool drop = m_result.dropKind != RaidQuestResultData::kDropNone;
      // A drop goes first, and stepDropItem returns to tap-wait by itself, so statusAfterMessage
      // is not consulted on that path.
      return setStatus(drop ? R::kStatusDropItem : R::statusAfterMessage(m_result));
    }
    default: return;
  }
}

void CCBSceneRaidQuest::endMessage() {
  // The out-of-points flow also shows a line through showMessage, and its end arrives in a
  // different status. Only a message that stepMessageWait is waiting for may move the steps on.
  if (m_status != R::kStatusMessageWait || m_step != 1) return;
  m_step = 2;
  runStep(kHoldWait);
}

// Picks one of the guide's lines for the event, quest and situation at random and applies its
// text, face and action together. When there are no rows an error line is logged and no random
// number is drawn; messageFrom still supplies the message that is shown.
void CCBSceneRaidQuest::showMessage(R::Situation situation) {
  m_situation = situation;
  const std::vector<MRaidVoice> rows = Data::RaidDataWork().getMRaidVoiceList(m_quest.eventId, m_quest.raidQuestId, situation);
  if (rows.empty()) engine::errorLine("raid quest: no guide line for situation " + std::to_string(situation));
  m_message = R::messageFrom(rows, rows.empty() ? 0 : engine::lrand48());
  if (CCBPartsRaidQuestMsgWindow* window = ccbRaidQuestMsgWindow.get()) {
    // A window already open only gets its text exchanged; a closed one must be made visible and
    // started.
    if (window->isVisible()) {
      window->changeLabel(nullptr, m_message.text);
    } else {
      window->setVisible(true);
      window->start(nullptr, m_message.text);
    }
  }
  if (CCBPartsCommonChara* chara = ccbPartsCommonChara.get()) {
    chara->setFace(m_message.faceId);
    if (m_message.actionName[0]) chara->playActionAnime(m_message.actionName);
    if (!chara->isVisible()) chara->startFade(0, 1, 0.25f);
  }
}

// The out-of-points flow. Delays drive steps 0, 1 and 5 to 7, while the steps between wait for
// others: closing the popup runs step 2, the item request's success runs step 3 and its failure
// step 4, and closing the error popup runs step 5. All branches meet at step 6 and end in
// tap-wait.
void CCBSceneRaidQuest::stepNotQuestPoint() {
  switch (m_step) {
    case 0:
      m_step = 1;
      return runStep(0.75f);
    case 1:
      m_step = 2;
      setButtonAnime(R::kButtonNormalRecovery);
      // Cleared before the popup opens, so that closing it without a choice cannot use the item
      // picked last time.
      m_selectedItemId = 0;
      m_selectedItemCount = 0;
      return openQuestPointPopup();
    case 2:
      showLabels();
      // Both values must be above 0, which also makes the casts to unsigned exact. Otherwise no
      // request is sent and the flow skips to step 6.
      if (m_selectedItemId > 0 && m_selectedItemCount > 0) {
        // Set before the request, because the answer callbacks accept a response only at step 3.
        m_step = 3;
        m_itemWork.reset(new Work::ItemWork());
        m_itemWork->initialize(2, true);
        m_itemWork->setUsedItemId(static_cast<unsigned>(m_selectedItemId), static_cast<unsigned>(m_selectedItemCount));
        m_itemWork->ApiRequest(this);
        return;
      }
      m_step = 6;
      return runStep(0.5f);
    // Reached from ApiConnectResponse, which has already moved the old record to m_previous and
    // put the new points into m_quest. If an item raised them from 2 to 52, the gauge runs from 2
    // to 52 and the button leaves its recovery look.
    case 3: {
      m_step = 6;
      animateGauges(m_previous, m_quest, false);
      if (ccbPartsQuestUserParameter) {
        ccbPartsQuestUserParameter->setGaugeAnimetion(m_quest.vital, m_quest.maxVital, m_quest.exp, m_quest.nextLevelExp,
                                                      m_quest.raidPoint, m_previous.vital, m_previous.maxVital,
                                                      m_previous.exp, m_previous.nextLevelExp, m_previous.raidPoint,
                                                      false);
      }
      setButtonAnime(R::kButtonNormalAdvance);
      showMessage(R::kSituationPointDrop);
      return runStep(0.5f);
    }
    case 4:
      m_step = 5;
      return openErrorPopup(kPopupItemError);
    case 5:
      m_step = 6;
      return runStep(0.5f);
    case 6:
      m_step = 7;
      return runStep(kHoldWait);
    case 7: return setStatus(R::kStatusTapWait);
    default: return;
  }
}

void CCBSceneRaidQuest::openQuestPointPopup() {
  // Remembered because it changes what the popup's buttons mean when it closes: with items the
  // positive button uses one, without items it leads to the shop.
  m_hasItems = QuestPointPopup::hasRecoveryItems();
  CCBPartsPopupMaster* popup = QuestPointPopup::create(m_hasItems, this, this);
  m_popupKind = kPopupQuestPoint;
  m_popup.reset(popup);
  addToRunningScene(popup);
}

// The kind carries the meaning of this one-button popup. After kPopupDownloadError the scene is
// left for the title; after kPopupItemError the out-of-points flow continues.
void CCBSceneRaidQuest::openErrorPopup(PopupKind kind) {
  m_popupKind = kind;
  m_popup.reset(PopupUtil::singleButtonPopup("閉じる", kErrorText, PopupUtil::kSmallPopup, this));
  addToRunningScene(m_popup.get());
}

// Only notes the choice. It is acted on in step 2 of stepNotQuestPoint, after the popup has
// closed, and a neutral press in between can still cancel it.
void CCBSceneRaidQuest::selectUseItemId(int itemId, int count) {
  m_selectedItemId = itemId;
  m_selectedItemCount = count;
}

void CCBSceneRaidQuest::ApiConnectResponse() {
  // Step 3 is only reached through the out-of-points popup, which is gone by the answer.
  if (m_status != R::kStatusNotQuestPoint || m_step != 3) return;
  m_previous = m_quest;
  m_quest.vital = Work::MyUserWork().getNowQuestPoint();
  // Stored as well as kept here, because the next execute answer reloads m_quest from the manager.
  Data::GameDataManager::sharedManager()->setRaidQuestGameData(&m_quest);
  stepNotQuestPoint();
}

void CCBSceneRaidQuest::ApiConnectResponseWithError(CCDictionary* /*answer*/) { ApiConnectFailed(); }

// The common end of an error answer, a failed connection and a failed retry. It moves to step 4,
// which opens the error popup, and ignores failures that no item request of this flow is waiting
// for.
void CCBSceneRaidQuest::ApiConnectFailed() {
  if (m_status != R::kStatusNotQuestPoint || m_step != 3) return;
  m_step = 4;
  stepNotQuestPoint();
}

void CCBSceneRaidQuest::ApiConnectRetryError() { ApiConnectFailed(); }

void CCBSceneRaidQuest::showLabels() {
  if (!ccbPartsQuestUserParameter) return;
  ccbPartsQuestUserParameter->setNowStatus(m_quest.vital, m_quest.maxVital, m_quest.exp, m_quest.nextLevelExp,
                                           m_quest.raidPoint, m_quest.bondPoint, m_quest.coin, m_quest.cardCount);
}

// Step 0 plays the text, step 1 opens the popup, and step 2 is only a waiting place without code.
// Closing the popup sets step 3, which refreshes the labels, and the last steps pause before
// choosing the next status.
void CCBSceneRaidQuest::stepLevelup() {
  switch (m_step) {
    case 0: {
      m_step = 1;
      CCBPartsBasicAnim* text = showEffect(ccbNodeEffect.get(), "CCBPartsQuestMojiLevelUp", kLevelUpTag);
      audio()->playEffect("jingle_01_level_up.mp3");
      // Without the effect no completion will be reported, so the next step is run directly;
      // otherwise the walk would stay here. stepFever does the same with its two effects.
      if (!text) stepLevelup();
      return;
    }
    case 1: {
      m_step = 2;
      removeEffect(ccbNodeEffect.get(), kLevelUpTag);
      m_popupKind = kPopupLevelUp;
      m_popup.reset(PopupUtil::doubleButtonPopup("続ける", "マイページ", "", PopupUtil::kMediumHeaderPopup, this));
      if (CCBPartsPopupMaster* popup = m_popup.get()) {
        if (CCBPartsContainerLevelUp* content = CCBPartsContainerLevelUp::createFromCCB()) {
          // A level-up cannot end below level 2, so a player level still read as 1 is shown as 2.
          content->setLevel(std::max(Work::MyUserWork().getLevel(), 2), true);
          popup->setContainer(content);
        }
        addToRunningScene(popup);
      }
      Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(ZelvothTime::sharedTime()->getNowTimeJST());
      // With the finger held or auto-play on, the popup is answered by itself after a while so
      // that the walk goes on.
      if (m_holding) {
        runAction(CCSequence::createWithTwoActions(
            CCDelayTime::create(kHeldLevelUpPress), CCCallFunc::create(this, callfunc_selector(&CCBSceneRaidQuest::pressLevelUpPopup))));
      }
      return;
    }
    case 3: {
      m_step = 4;
      // A copy made for the labels only: they show the points as full, for example 12 of 60
      // becomes 60 of 60, while m_quest keeps its own value.
      Data::RaidQuestData shown = m_quest;
      shown.vital = shown.maxVital;
      if (ccbPartsQuestUserParameter) {
        ccbPartsQuestUserParameter->setNowStatus(shown.vital, shown.maxVital, shown.exp, shown.nextLevelExp,
                                                 shown.raidPoint, shown.bondPoint, shown.coin, shown.cardCount);
      }
      return runStep(0.5f);
    }
    case 4:
      m_step = 5;
      return runStep(0.5f);
    case 5: {
      m_step = 6;
      const Status next = R::statusAfterLevelup(m_result);
      setStatus(next);
      // setStatus has brought tap-wait to step 2 by now, as no pause is left over here, so the tap
      // is accepted at once.
      if (next == R::kStatusTapWait && m_autoPlay) runTap();
      return;
    }
    default: return;
  }
}

void CCBSceneRaidQuest::pressLevelUpPopup() {
  // The player may have closed the popup before the timer fires. The kind and the parent are
  // checked so that another popup, or one already removed, is not pressed.
  if (m_popupKind == kPopupLevelUp && m_popup && m_popup->getParent()) m_popup->pressedPositiveButton();
}

// Loads an effect, attaches it and plays it. The tag and delegate are set before playing because
// the completion handler tells effects apart by tag. Null means that nothing was started and no
// completion will follow, which the level-up and fever steps must handle themselves.
CCBPartsBasicAnim* CCBSceneRaidQuest::showEffect(CCNode* holder, const char* layout, int tag) {
  if (!holder) return nullptr;
  auto* anim = dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", layout, CCBPartsBasicAnimBuilderLoader::loader()));
  if (!anim) return nullptr;
  anim->setTag(tag);
  anim->setDelegate(this);
  holder->addChild(anim);
  anim->playAnimation("Default Timeline");
  return anim;
}

void CCBSceneRaidQuest::removeEffect(CCNode* holder, int tag) {
  if (holder) holder->removeChildByTag(tag);
}

// An effect moves the walk on only if status, step and tag all match, so a late end of an older
// effect is ignored. The boss text matches none of the cases: that status waits for
// endRaidInEffect instead.
void CCBSceneRaidQuest::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* /*name*/) {
  if (!anim) return;
  if (m_status == R::kStatusLevelup && m_step == 1 && anim->getTag() == kLevelUpTag) return stepLevelup();
  if (m_status == R::kStatusFever && m_step == 1 && anim->getTag() == kCutInTag) return stepFever();
  if (m_status == R::kStatusFever && m_step == 2 && anim->getTag() == kFeverTextTag) return stepFever();
}

void CCBSceneRaidQuest::stepDropItem() {
  switch (m_step) {
    case 0: {
      m_step = 1;
      playSe("se_1002.mp3");
      m_tappedClose = false;
      openDropPopup();
      // With no window there is nothing to close and no callback to wait for, so the closing step
      // is run directly.
      if (!m_dropWindow) {
        m_step = 2;
        return stepDropItem();
      }
      if (m_holding) {
        runAction(CCSequence::createWithTwoActions(
            CCDelayTime::create(kHeldDropClose), CCCallFunc::create(this, callfunc_selector(&CCBSceneRaidQuest::closeDropWindow))));
      }
      return;
    }
    case 2:
      m_step = 3;
      if (m_tappedClose) playSe("se_1000.mp3");
      playSe("se_1003.mp3");
      if (m_dropWindow) m_dropWindow->removeFromParent();
      m_dropWindow.reset();
      m_popupKind = kPopupNone;
      // The button changes to its recovery look only after the window has gone, when the points
      // left no longer cover another step.
      if (m_quest.vital < m_quest.vitalCost) setButtonAnime(R::kButtonNormalRecovery);
      return runStep(0.5f);
    case 3:
      m_step = 4;
      return runStep(kHoldWait);
    case 4: return setStatus(R::kStatusTapWait);
    default: return;
  }
}

bool CCBSceneRaidQuest::isDropWindowOpen() const {
  // True only at rest, so a touch while the window is still opening does not close it.
  return m_dropWindow && m_dropWindow->getState() == CCBPartsPopupWindow::kStateIdle;
}

// Called by a touch and by the timer for a held finger, which can both come for one window. The
// step and the closing state let only the first through. The labels are refreshed here, so an
// amount held back during the popup appears as it closes.
void CCBSceneRaidQuest::closeDropWindow() {
  if (m_status != R::kStatusDropItem || m_step != 1 || !m_dropWindow) return;
  if (m_dropWindow->getState() == CCBPartsPopupWindow::kStateClosing) return;
  showLabels();
  m_dropWindow->setPressButton();
}

void CCBSceneRaidQuest::endClosePopupWindow() {
  if (m_status != R::kStatusDropItem || m_step != 1) return;
  m_step = 2;
  stepDropItem();
}

// Builds the window and the content for what was found. Most kinds show the amount, the present
// value and the value before, with the last got by subtraction: 3 battle points found with 8 now
// gives 5 before. The window is kept even if its content could not be loaded, so the flow still
// has something to close.
void CCBSceneRaidQuest::openDropPopup() {
  using D = RaidQuestResultData;
  using G = CCBPartsContainerCommonGet;
  m_dropWindow.reset(dynamic_cast<CCBPartsPopupWindow*>(
      Util::loadCustomParts("CCBPartsPopupWindow", "CCBPartsPopupWindowSmall", CCBPartsPopupWindowBuilderLoader::loader())));
  CCNode* content = nullptr;
  const auto commonGet = [&content](G::eTYPE type, int got, int now, int old) {
    auto* get = dynamic_cast<G*>(Util::loadCustomParts("CCBPartsContainerCommonGet", CCBPartsContainerCommonGetBuilderLoader::loader()));
    if (get) get->setData(type, got, now, old);
    content = get;
  };
  const int count = m_result.count;
  switch (m_result.dropKind) {
    case D::kDropQuestPoint:
      m_popupKind = kPopupDropQuestPoint;
      // The earlier quest points are worked out from the old record, the amount, the maximum and
      // the present value, not by plain subtraction as for the other kinds.
      commonGet(G::TYPE_QUEST_POINT, count, m_quest.vital,
                R::questPointBefore(m_previous.vital, count, m_quest.maxVital, m_quest.vital));
      break;
    case D::kDropBattlePoint:
      m_popupKind = kPopupDropBattlePoint;
      commonGet(static_cast<G::eTYPE>(0), count, m_quest.battlePoint, m_quest.battlePoint - count);
      break;
    case D::kDropCoin:
      m_popupKind = kPopupDropCoin;
      commonGet(G::TYPE_COIN, count, m_quest.coin, m_quest.coin - count);
      break;
    case D::kDropBondPoint:
      m_popupKind = kPopupDropBond;
      commonGet(G::TYPE_KIZUNA, count, m_quest.bondPoint, m_quest.bondPoint - count);
      break;
    case D::kDropCard: {
      m_popupKind = kPopupDropCard;
      const bool full = R::isCardBoxFull(m_quest.cardCount, m_quest.maxCardCount);
      // A card that finds no room is not counted, but its popup is still shown and told that the
      // box is full. A counted card is written to the manager too, so the two records agree.
      if (!full) {
        ++m_quest.cardCount;
        Data::GameDataManager::sharedManager()->setRaidQuestGameData(&m_quest);
      }
      auto* card = dynamic_cast<CCBPartsContainerQuestGetCard*>(
          Util::loadCustomParts("CCBPartsContainerQuestGetCard", CCBPartsContainerQuestGetCardBuilderLoader::loader()));
      if (card) card->setData(static_cast<unsigned>(m_result.cardId), full);
      content = card;
      break;
    }
    default: break;
  }
  m_dropContent.reset(content);
  if (!m_dropWindow) return;
  // Connected before the window opens, since this callback is the only thing that takes
  // stepDropItem from step 1 to step 2.
  m_dropWindow->onClosed = [this] { endClosePopupWindow(); };
  if (content) m_dropWindow->setContainer(content);
  if (ccbNodeEffect) ccbNodeEffect->addChild(m_dropWindow.get());
  m_dropWindow->open();
}

// The cut-in plays first, then the music pauses for the jingle while the count-down and the loop
// sound start, and the music resumes when the text has finished. Each effect's completion runs the
// next step.
void CCBSceneRaidQuest::stepFever() {
  switch (m_step) {
    case 0: {
      m_step = 1;
      if (!showEffect(ccbNodeCharaCutin.get(), "CCBPartsRaideQuestCutin", kCutInTag)) stepFever();
      return;
    }
    case 1: {
      m_step = 2;
      audio()->pauseBackgroundMusic();
      playSe(m_variant.feverJingle);
      removeEffect(ccbNodeCharaCutin.get(), kCutInTag);
      m_feverRunning = true;
      createFeverTime();
      if (!showEffect(ccbNodeRaidEffect.get(), m_variant.feverTextLayout, kFeverTextTag)) stepFever();
      return;
    }
    case 2:
      m_step = 3;
      audio()->resumeBackgroundMusic();
      removeEffect(ccbNodeRaidEffect.get(), kFeverTextTag);
      return runStep(kHoldWait);
    case 3: {
      m_step = 4;
      // Cleared before the next status is asked for, so that the same result no longer counts as a
      // fever start and the remaining events get their turn.
      m_result.feverStarted = false;
      setStatus(R::statusAfterFever(m_result));
      return;
    }
    default: return;
  }
}

// Used both for a new fever and for one resumed on entering. It can be called again while one is
// running: the loop is started only if it is not playing, the display is created once, and a
// repeated call merely gives it the current end time.
void CCBSceneRaidQuest::createFeverTime() {
  if (m_feverSoundId == 0 || !audio()->isEffectPlaying(m_feverSoundId)) {
    m_feverSoundId = audio()->playEffect(m_variant.feverLoopSound, true);
  }
  if (!m_feverTime) {
    m_feverTime.reset(createFeverDisplay());
    if (m_feverTime && ccbNodeFeverTime) ccbNodeFeverTime->addChild(m_feverTime.get());
  }
  if (m_feverTime) {
    m_feverTime->setLimitTime(m_quest.feverEndTime);
    m_feverTime->playAnimation(CCBPartsRaidQuestFeverTime::eANIME_TYPE_LOOP);
  }
  MRaidEvent event;
  const float value = Data::RaidDataWork().getMRaidEvent(m_quest.eventId, &event) ? event.feverModeEffectValue : kFeverEffectDefault;
  if (m_background) m_background->startFeverEffect(value);
}

void CCBSceneRaidQuest::endRaidQuestFeverTime() {
  // The display may run out on an older limit than the record now holds. If it stops at 1000 while
  // the end has moved to 1300, it gets the new limit and the fever continues; it ends only once
  // the time has been reached.
  if (m_quest.feverEndTime > ZelvothTime::sharedTime()->getNowTimeJST()) {
    if (m_feverTime) m_feverTime->setLimitTime(m_quest.feverEndTime);
    return;
  }
  m_feverRunning = false;
  if (m_feverTime) m_feverTime->playAnimation(CCBPartsRaidQuestFeverTime::eANIME_TYPE_TIMEOUT);
  if (m_background) m_background->endFeverEffect();
  if (m_feverSoundId != 0) audio()->stopEffect(m_feverSoundId);
  m_feverSoundId = 0;
}

// The boss entrance, which runs once and then waits for the background to call endRaidInEffect.
// Auto-play is switched off in memory only; the saved flag is not written here.
void CCBSceneRaidQuest::stepRaid() {
  if (m_step != 0) return;
  m_step = 1;
  m_bossFound = true;
  m_autoPlay = false;
  audio()->pauseBackgroundMusic();
  const bool rare = m_result.rareBoss;
  playSe(rare ? m_variant.rareBossJingle : m_variant.bossJingle);
  showEffect(ccbNodeRaidEffect.get(), rare ? m_variant.rareBossTextLayout : m_variant.bossTextLayout, 0);
  startRaidIn();
  if (ccbPartsCommonChara) ccbPartsCommonChara->startFade(1, 0, 0.5f);
  if (ccbRaidQuestMsgWindow && ccbRaidQuestMsgWindow->isVisible()) ccbRaidQuestMsgWindow->close();
  if (ccbButtonAuto_) {
    ccbButtonAuto_->setEnabled(false);
    ccbButtonAuto_->runAction(CCFadeOut::create(1.0f));
  }
}

void CCBSceneRaidQuest::startRaidIn() {
  if (m_background) m_background->startRaidInEffect(m_result.bossId);
}

void CCBSceneRaidQuest::endRaidInEffect() {
  // Only the entrance started by stepRaid may lead to the preparation scene, and step 2 keeps a
  // repeated call from doing it again.
  if (m_status != R::kStatusRaid || m_step != 1) return;
  m_step = 2;
  changeScene(kSceneIdPreparation);
}

// ---- sounds, buttons, icons ----

unsigned int CCBSceneRaidQuest::playSe(const char* file) {
  // Each time the count wraps to 0 a playing fever loop is stopped and started again. The new id
  // must replace the old one, since stopping the loop later goes by this id.
  m_soundCount = (m_soundCount + 1) % kSoundRestartEvery;
  if (m_soundCount == 0 && m_feverSoundId != 0 && audio()->isEffectPlaying(m_feverSoundId)) {
    audio()->stopEffect(m_feverSoundId);
    m_feverSoundId = audio()->playEffect(m_variant.feverLoopSound, true);
  }
  return audio()->playEffect(file);
}

void CCBSceneRaidQuest::setButtonAnime(int anime) {
  // Asking for the look already shown does not restart its animation. The value is kept even
  // without a button node, because other steps read it, and it is used directly as an index into
  // the name table.
  if (anime == m_buttonAnime) return;
  m_buttonAnime = anime;
  if (m_questButton) m_questButton->playAnimation(R::kButtonAnimetionName[anime]);
}

void CCBSceneRaidQuest::createQuestButton() {
  if (m_questButtonCreated) return;
  m_questButtonCreated = true;
  m_questButton.reset(dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", "CCBPartsQuestBtnEffectRoll", CCBPartsBasicAnimBuilderLoader::loader())));
  if (m_questButton) {
    if (ccbNodeQuestButton) ccbNodeQuestButton->addChild(m_questButton.get());
    // The three sprites are found by tag: tag 1 gets the normal picture, tags 2 and 3 the hover
    // picture. A tag without a sprite is skipped.
    const char* textures[] = { m_variant.buttonTexture, m_variant.buttonHoverTexture, m_variant.buttonHoverTexture };
    for (int tag = 1; tag <= 3; ++tag) {
      if (auto* sprite = dynamic_cast<CCSprite*>(m_questButton->getChildByTag(tag))) {
        Zorvik::CCB::Parts::showLookedUpImage(sprite, textures[tag - 1]);
      }
    }
  }
  setButtonAnime(m_quest.vital < m_quest.vitalCost ? R::kButtonNormalRecovery : R::kButtonNormalAdvance);
}

// Shows one notice icon while at least one of the four boss or relief flags is set. It changes
// something only when the need differs from what is shown, so calling it after each step does not
// repeat the entrance animation. A new icon gets its enabled state from the setStatus call that
// follows.
void CCBSceneRaidQuest::checkRaidIcon() {
  if (!ccbNodeRaidIcon) return;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  const bool any = data->isRaidBossAppear() || data->isRaidNewBoss() || data->isRaidReliefRequest() ||
                   data->isRaidNewReliefRequest();
  CCArray* children = ccbNodeRaidIcon->getChildren();
  const bool shown = children && children->count() > 0;
  if (!any) {
    if (shown) ccbNodeRaidIcon->removeAllChildren();
    return;
  }
  if (shown) return;
  if (CCBPartsRaidNoticeBtn* icon = CCBPartsRaidNoticeBtn::createFromCCB()) {
    ccbNodeRaidIcon->addChild(icon);
    icon->playInOutAnimation(true);
  }
}

void CCBSceneRaidQuest::setMenuEnabled(bool enabled) {
  if (ccbControlButtonMenu) ccbControlButtonMenu->setEnabled(enabled);
  // A node has no child array before its first child, so the list itself is checked too. The
  // notice icon is switched with the menu because it, like the menu, must not respond in the
  // middle of a step.
  if (!ccbNodeRaidIcon || !ccbNodeRaidIcon->getChildren()) return;
  CCArray* children = ccbNodeRaidIcon->getChildren();
  for (unsigned i = 0; i < children->count(); ++i) {
    if (auto* icon = dynamic_cast<CCBPartsRaidNoticeBtn*>(children->objectAtIndex(i))) icon->setPressEnabled(enabled);
  }
}

void CCBSceneRaidQuest::setAutoIcon() {
  if (!ccbButtonAuto_) return;
  const char* image = m_autoPlay ? "ui_quest_btn_auto_on_001.png" : "ui_quest_btn_auto_off_001.png";
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled }) {
    // Each state gets a sprite of its own, as a node can have only one parent.
    ccbButtonAuto_->setBackgroundSpriteForState(CCScale9Sprite::create(image), state);
  }
}

// Goes through the screen button instead of calling pressedScreen, so auto-play follows the same
// path as a real touch.
void CCBSceneRaidQuest::sendAutoEvent(CCControlEvent event) {
  if (ccbControllButtonScreen) ccbControllButtonScreen->sendActionsForControlEvents(event);
}

void CCBSceneRaidQuest::pressedAutoButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_leaving) return;
  playSe("se_1000.mp3");
  m_autoPlay = !m_autoPlay;
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setBoolForKey(m_variant.autoFlagKey, m_autoPlay);
  defaults->flush();
  // The new state is saved and drawn before the event is sent, because pressedScreen reads
  // m_autoPlay and the touch may start the next step at once.
  setAutoIcon();
  if (m_autoPlay) return sendAutoEvent(CCControlEventTouchDown);
  // The release must pass the auto-play guard, which is off by now.
  sendAutoEvent(CCControlEventTouchUpInside);
}

void CCBSceneRaidQuest::pressedUnderMenuButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_leaving) return;
  // Dropping the hold stops stepTapWait from scheduling further steps while the menu is open.
  if (m_autoPlay) m_holding = false;
  m_popupKind = kPopupMenu;
  m_popup.reset(PopupUtil::singleButtonTitlePopup("閉じる", "メニュー", "", PopupUtil::kMediumHeaderPopup,
                                                  m_variant.reverse ? nullptr : this));
  if (!m_popup) return;
  if (CCBPartsProduceEventContainerMenu* menu = CCBPartsProduceEventContainerMenu::createFromCCB()) {
    menu->setDelegate(this);
    m_popup->setContainer(menu);
  }
  addToRunningScene(m_popup.get());
}

void CCBSceneRaidQuest::pressedMenuButton(int tag) {
  switch (tag) {
    case 0:
      // The way home resets the produce event's menu flags; the rescue walk's menu only changes scene.
      if (!m_variant.reverse && !m_leaving) {
        if (const auto& clear = FeatureServices::get().clearProduceEventMenuFlags) clear();
      }
      return changeScene(kSceneIdHome);
    case 1: return changeScene(kSceneIdGacha);
    case 2: return changeScene(kSceneIdShop);
    // The event top depends on the walk: 14000 for the raid and 14500 for the rescue.
    case 3: return changeScene(m_variant.topSceneId);
    default: return;
  }
}

// ---- popup answers ----

void CCBSceneRaidQuest::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  // The neutral button takes back the chosen item, both in the popup and here, so step 2 of
  // stepNotQuestPoint finds nothing to use. For other popups it has no effect here.
  if (m_popupKind != kPopupQuestPoint || !popup) return;
  if (auto* content = dynamic_cast<CCBPartsContainerQuestSelectItem*>(popup->getContainer())) content->clearSelectedItem();
  m_selectedItemId = 0;
  m_selectedItemCount = 0;
}

// Every popup of this scene that reports its closing ends here, after its animation, and
// m_popupKind tells which one it was. The answer is 0 for positive, 2 for negative and 1 for
// anything else.
void CCBSceneRaidQuest::endRemovePopupAnimation(CCBPartsPopupMaster* /*popup*/, PopupMasterTypes::PopupButtonType type) {
  int answer = 1;
  if (type == PopupMasterTypes::kPositive) answer = 0;
  if (type == PopupMasterTypes::kNegative) answer = 2;
  // Copied and cleared before acting, because the step that follows can open another popup and set
  // both fields again; clearing them afterwards would lose the new one.
  const int kind = m_popupKind;
  m_popupKind = kPopupNone;
  m_popup.reset();
  switch (kind) {
    case kPopupQuestPoint:
      // With items only the negative button leaves, and the rest continues at step 2, which checks
      // the selection. Without items the walk is always left: positive to the shop, anything else
      // home.
      if (m_hasItems) {
        if (answer == 2) return changeScene(kSceneIdHome);
        return stepNotQuestPoint();
      }
      return changeScene(answer == 0 ? kSceneIdShop : kSceneIdHome);
    case kPopupLevelUp:
      if (answer == 2) return changeScene(kSceneIdHome);
      // Moves past the waiting step 2, which runs no code, so that stepLevelup can go on with the
      // labels.
      m_step = 3;
      return stepLevelup();
    case kPopupItemError: return stepNotQuestPoint();
    case kPopupDownloadError: return changeScene(kSceneIdTitle);
    case kPopupMenu:
      if (m_autoPlay) runTap();
      return;
    default: return;
  }
}
