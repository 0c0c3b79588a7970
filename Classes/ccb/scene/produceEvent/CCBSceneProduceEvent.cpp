// @file The produce quest's play screen (13001): statuses run by delays, part callbacks, popups and touches.
#include "Classes/ccb/scene/produceEvent/CCBSceneProduceEvent.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/NovelWork.h"
#include "Classes/Work/QuestWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaDownloader.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaFaces.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/container/CCBPartsContainerLevelUp.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceEventContainerMenu.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceGetMedal.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestGetCard.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItem.h"
#include "Classes/ccb/parts/popup/quest/QuestPointPopup.h"
#include "Classes/ccb/parts/popup/window/CCBPartsPopupWindow.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceBG.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventGlobalHeader.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventQuestFooter.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventResultBox.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventStoryReleasedContainer.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceItemPanel.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceItemWipe.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceSerifWindow.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceTimelimit.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/novel/CCBPartsCharaNaviMotion.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceRankingPt.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceRewardpanel.h"
#include "data/local/OUserSettingData.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/voice/MVoice.h"
#include "data/work/VoiceDataWork.h"
#include "Classes/popup/PopupUtil.h"
#include "data/local/ONovelReadData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/character/MCharacter.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/MyUserData.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/ItemDataWork.h"
#include "data/work/ProduceEventDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
namespace R = ProduceEventPlayRules;

namespace {

// Plays a produce quest as a state machine: m_mode picks quest, communication or story, a status
// inside the mode picks a step method, and m_step counts the position within it. Setting a status
// restarts the count and runs the first step at once; later steps are woken by delays, finished
// animations, message ends, server answers, popups and taps, whose handlers compare status and
// step before going on. The play record is shared with GameDataManager: m_current holds the latest
// values and m_previous the ones before, so that gauges can move from old to new.
const char* const kSource = "Classes/ccb/scene/produceEvent/CCBSceneProduceEvent";
const char* const kAutoFlagKey = "autoPlayProduceFlgKey";
const char* const kAutoEventKey = "autoPlayProduceEventIdKey";
const char* const kNavigatorName = "vod";
// The tags let removeEffect find an effect under its holder and let onCCBPartsBasicAnimCompleted
// tell which effect has ended. Effects that share a holder at the same time need different tags.
constexpr int kEffectTag = 10;
constexpr int kChanceTag = 11;
constexpr int kHeartTag = 12;
constexpr int kSuccessTag = 13;
constexpr int kHighTensionStartTag = 14;
constexpr int kHighTensionInTag = 15;
constexpr int kChangeImageTag = 16;
constexpr int kHighTensionGlowTag = 17;
const char* const kHighTensionGlowImage = "produce_HitensionEffect.png";
constexpr int kMessageSpeed = 2;
// Seconds from the start of the costume effect to the swap of the picture; the swap waits for this
// delay and not for the end of the effect.
constexpr float kChangeImageWait = 1.475f;

// Popups hang on the running scene and not on this layer, so they are not moved or hidden by the
// layer's own timelines.
void addToRunningScene(CCNode* node) {
  if (!node) return;
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(node);
}

SoundManager* sound() { return SoundManager::sharedSoundManager(); }

// A null or empty name counts as a missing file before a path is looked up, so callers fall
// through to their default image.
bool fileExists(const char* name) {
  return name && name[0] && CCFileUtils::sharedFileUtils()->isFileExist(CCFileUtils::sharedFileUtils()->fullPathForFilename(name));
}

std::string characterName(int characterId) {
  MCharacter character;
  if (!Data::CharacterDataWork().getMCharacter(&character, characterId)) return std::string();
  return character.name;
}

// A missing answer or a missing status reads as 0, which onProduceEventSuccessWithData takes as
// success.
int answerStatus(CCDictionary* answer) {
  if (!answer) return 0;
  const CCString* status = answer->valueForKey("status");
  return status ? status->intValue() : 0;
}

}  // namespace

CCBSceneProduceEvent* CCBSceneProduceEvent::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneProduceEvent>(parent, reader);
}

CCBSceneProduceEvent::CCBSceneProduceEvent() = default;

CCBSceneProduceEvent::~CCBSceneProduceEvent() {
  // The request work and the animation manager were both given this scene as their listener. An
  // answer or a timeline end that comes later must not reach a destroyed object.
  m_work.ClearCallBack();
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBSceneProduceEvent::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The custom classes named in the layout need their loaders registered before the reader builds
  // the nodes. The animation manager kept above later runs the scene's timelines by name and
  // reports their ends to completedAnimationSequenceNamed.
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsCommonChara", CCBPartsCommonCharaBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsProduceBG", CCBPartsProduceBGBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsProduceEventGlobalHeader", CCBPartsProduceEventGlobalHeaderBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsNovelMsgWindow", CCBPartsNovelMsgWindowBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsProduceSerifWindow", CCBPartsProduceSerifWindowBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsProduceTimelimit", CCBPartsProduceTimelimitBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneProduceEvent::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedScreen:")) return cccontrol_selector(&CCBSceneProduceEvent::pressedScreen);
  if (isMemberName(name, "pressedAutoButton:")) return cccontrol_selector(&CCBSceneProduceEvent::pressedAutoButton);
  return nullptr;
}

bool CCBSceneProduceEvent::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  struct Holder {
    const char* name;
    engine::RetainPtr<CCNode>* member;
  };
  // The plain nodes have the same holder type and can share one table; the typed parts below need
  // a call of their own. A name missing from the layout leaves its member null, which is why the
  // steps test these members before use.
  const Holder holders[] = {
    { "ccbNodeQuestFooter", &ccbNodeQuestFooter },
    { "ccbNodeQuestFooterAnime", &ccbNodeQuestFooterAnime },
    { "ccbNodeHighTension", &ccbNodeHighTension },
    { "ccbNodeHighTensionInHeart", &ccbNodeHighTensionInHeart },
    { "ccbNodeItemPanel", &ccbNodeItemPanel },
    { "ccbNodeItemPanelAnime", &ccbNodeItemPanelAnime },
    { "ccbNodeRewardPanel", &ccbNodeRewardPanel },
    { "ccbNodeResultBox", &ccbNodeResultBox },
    { "ccbNodeSuccess", &ccbNodeSuccess },
    { "ccbNodeAddHeart", &ccbNodeAddHeart },
    { "ccbNodeChara", &ccbNodeChara },
    { "ccbNodeCharaAnime", &ccbNodeCharaAnime },
    { "ccbNodeNaviChara", &ccbNodeNaviChara },
    { "ccbNodeEffect", &ccbNodeEffect },
    { "ccbNodeRankingTitle", &ccbNodeRankingTitle },
    { "ccbNodeInChanceEffect", &ccbNodeInChanceEffect },
    { "ccbNodeItemWipe", &ccbNodeItemWipe },
    { "ccbNodeChangeImageEffect", &ccbNodeChangeImageEffect },
    { "ccbNodeBlind", &ccbNodeBlind },
    { "ccbNodeGetMedal_", &ccbNodeGetMedal_ },
  };
  for (const Holder& holder : holders) {
    if (isMemberName(name, holder.name)) return bindMember(*holder.member, node, kSource);
  }
  if (isMemberName(name, "ccbPartsCommonChara")) return bindMember(ccbPartsCommonChara, node, kSource);
  if (isMemberName(name, "ccbPartsProduceBG")) return bindMember(ccbPartsProduceBG, node, kSource);
  if (isMemberName(name, "ccbControllButtonScreen")) return bindMember(ccbControllButtonScreen, node, kSource);
  if (isMemberName(name, "ccbButtonAuto_")) return bindMember(ccbButtonAuto_, node, kSource);
  if (isMemberName(name, "ccbPartsProduceEventGlobalHeader")) {
    return bindMember(ccbPartsProduceEventGlobalHeader, node, kSource);
  }
  if (isMemberName(name, "ccbPartsNovelMsgWindow")) return bindMember(ccbPartsNovelMsgWindow, node, kSource);
  if (isMemberName(name, "ccbPartsProduceSerifWindow")) return bindMember(ccbPartsProduceSerifWindow, node, kSource);
  if (isMemberName(name, "ccbPartsProduceTimelimit")) return bindMember(ccbPartsProduceTimelimit, node, kSource);
  return false;
}

// ---- entering ----

void CCBSceneProduceEvent::onEnter() {
  CCLayer::onEnter();
  // The engine calls onEnter again when the layer is put back into a running tree. A second pass
  // would register the callbacks anew and restart the play, so the flag lets the setup run once.
  if (m_entered) return;
  m_entered = true;
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  m_work.SetCallback(this);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->getProduceEventGameData(&m_current);
  bool replaced = false;
  // A record can name an image that the device does not hold. The default is written into the
  // record itself and saved once below, so later reads of the stored record get a name that can be
  // drawn.
  if (!fileExists(m_current.backgroundImage)) {
    std::snprintf(m_current.backgroundImage, sizeof m_current.backgroundImage, "%s",
                  Work::ProduceEventWork::kDefaultBackgroundImage);
    replaced = true;
  }
  if (!fileExists(m_current.premiumItemImage)) {
    std::snprintf(m_current.premiumItemImage, sizeof m_current.premiumItemImage, "%s",
                  Work::ProduceEventWork::kDefaultPremiumItemImage);
    replaced = true;
  }
  if (replaced) data->setProduceEventGameData(&m_current);
  // No answer has come yet, so old and new values start out equal; reloadRecord makes them differ.
  m_previous = m_current;
  // The end time itself no longer counts as high tension: with an end of 1000, second 999 is
  // inside and second 1000 is outside. The flag must be set before playMusic, which picks the
  // track by it.
  m_highTension = ZelvothTime::sharedTime()->getNowTimeJST() < m_current.highTensionEndTime;
  playMusic();

  const int eventId = m_current.produceEventId;
  if (CCBPartsProduceEventGlobalHeader* header = ccbPartsProduceEventGlobalHeader.get()) {
    header->setDelegate(this);
    header->setMaxLevel(static_cast<int>(m_current.memoriesLevelMax));
    header->setNowStatus(static_cast<int>(m_current.memoriesLevel), static_cast<int>(m_current.memoriesGauge),
                         m_current.memoriesGaugeMax);
  }
  if (CCBPartsCommonChara* chara = ccbPartsCommonChara.get()) {
    // The delegate goes in before setCharacter, because the finished picture is reported through
    // endCharaDL. Until that report m_characterReady stays false and pressedScreen drops touches.
    chara->setDelegate(this);
    const int id = static_cast<int>(m_current.characterId);
    const int face = getCharaStandImageDefaultFace(0, id, 1, 1);
    chara->setCharacter(id, static_cast<int>(m_current.costumeType), static_cast<int>(m_current.poseType), face, true,
                        true);
    chara->playActionAnime("idle");
  }
  if (ccbPartsProduceSerifWindow) {
    ccbPartsProduceSerifWindow->setDelegate(this);
    ccbPartsProduceSerifWindow->changeCharaName(characterName(static_cast<int>(m_current.characterId)));
  }
  if (ccbPartsNovelMsgWindow) {
    ccbPartsNovelMsgWindow->setDelegate(this);
    ccbPartsNovelMsgWindow->setTextSpeed(kMessageSpeed, false);
  }
  if (ccbPartsProduceTimelimit) ccbPartsProduceTimelimit->setDelegate(this);
  if (ccbPartsProduceBG) ccbPartsProduceBG->setBgImage(m_current.backgroundImage);
  if (isTall()) {
    // A tall screen gives the serif window room below and the time limit and auto button above.
    const std::pair<CCNode*, float> moves[] = { { ccbPartsProduceSerifWindow.get(), -32.0f },
                                                { ccbPartsProduceTimelimit.get(), 32.0f },
                                                { ccbButtonAuto_.get(), 32.0f } };
    for (const auto& move : moves) {
      if (move.first) move.first->setPositionY(move.first->getPositionY() + move.second);
    }
  }

  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // Auto play is stored as a flag together with the event it was switched on for. The rules
  // compare the stored event with this one and also take into account whether the student is
  // already drawn.
  const R::AutoPlayEntry autoEntry = R::autoPlayOnEnter(defaults->getIntegerForKey(kAutoEventKey, 0), eventId,
                                                        defaults->getBoolForKey(kAutoFlagKey, false), m_characterReady);
  m_autoPlay = autoEntry.autoPlay;
  if (autoEntry.resetKeys) {
    // The reset stores this event's id with the flag off. pressedAutoButton writes the flag alone,
    // so the id must already be right by the time the player switches auto play on.
    defaults->setIntegerForKey(kAutoEventKey, eventId);
    defaults->setBoolForKey(kAutoFlagKey, false);
    defaults->flush();
  }
  setAutoIcon();

  const R::Entry entry = R::entryOf(m_current);
  // Quest and communication mode play no opening timeline when entered fresh, so it is started
  // here. It comes before the mode is set, because a mode's first step may start a timeline of its
  // own.
  if (entry.timeline && m_animationManager) m_animationManager->runAnimationsForSequenceNamed(entry.timeline);
  switch (entry.start) {
    case R::Entry::Start::kMemoryStory: return setStoryMode(true);
    case R::Entry::Start::kRankingStory: return setStoryMode(false);
    case R::Entry::Start::kQuest: return setQuestMode(true);
    case R::Entry::Start::kCommunication: return setCommunicationMode(true, false);
    case R::Entry::Start::kIrregular: {
      // No mode is entered for such a record; the value that did not fit goes into the assertion
      // text.
      char text[96];
      std::snprintf(text, sizeof text, kIrregularModeFormat, m_current.modeType);
      engine::assertFailed(text);
      return;
    }
  }
}

void CCBSceneProduceEvent::onEnterTransitionDidFinish() {
  CCLayer::onEnterTransitionDidFinish();
  m_transitionFinished = true;
  // pressedScreen drops a press while the student is not drawn, so the automatic first press is
  // scheduled only when the student is ready at this point. It waits for the end of the
  // transition, so the play does not start beneath it.
  if (m_autoPlay && m_characterReady) {
    runAction(CCSequence::createWithTwoActions(
        CCDelayTime::create(kAutoFirstTap), CCCallFunc::create(this, callfunc_selector(&CCBSceneProduceEvent::pressAfterAutoWait))));
  }
}

void CCBSceneProduceEvent::pressAfterAutoWait() {
  // The player may have switched auto play off during the wait.
  if (m_autoPlay) sendAutoEvent(CCControlEventTouchDown);
}

// Called when the student's picture is drawn or could not be fetched. The report can arrive in
// different states, so it resumes whatever was held back for it: the buttons in the tap wait, the
// next step of an image change, or the item panel in the item choice. In other states it just sets
// m_characterReady.
void CCBSceneProduceEvent::endCharaDL(bool success) {
  if (!success) {
    // The student falls back to the first costume and pose; the screen cannot go on.
    m_current.costumeType = 1;
    m_current.poseType = 1;
    // Closing this popup leads to the title scene, as its kind decides in endRemovePopupAnimation.
    return openErrorPopup(R::kPopupDownloadError);
  }
  m_characterReady = true;
  if (ccbNodeChara && ccbPartsCommonChara) {
    const float bodyHeight = ccbPartsCommonChara->getContentSize().height;
    ccbNodeChara->setPositionY(R::charaNodeY(ccbNodeChara->getPositionY(), bodyHeight, isTall()));
  }
  if (m_mode == R::kModeQuest && m_questStatus == R::kQuestTapWait) return setTouchEnableUI(true);
  if (m_mode == R::kModeQuest && m_questStatus == R::kQuestChangeImage && m_step == 3) return stepChangeImage();
  if (m_mode == R::kModeCommunication && m_communicationStatus == R::kCommunicationSelectItem && m_step == 1) {
    setTouchEnableUI(true);
    if (m_itemPanel) m_itemPanel->setTouchEnable(true);
  }
}

// The first scene change wins. The flag is not lowered again in this class, so later presses,
// delays and popup answers cannot ask for a second scene; an id of 0 means there is nowhere to go
// and leaves the flag down.
void CCBSceneProduceEvent::moveScene(int sceneId) {
  if (m_sceneMoving || sceneId == 0) return;
  m_sceneMoving = true;
  SceneManager::getInstance()->changeScene(sceneId, true);
}

bool CCBSceneProduceEvent::isTall() const {
  const CCSize size = CCDirector::sharedDirector()->getWinSize();
  return R::isTallScreen(size.width, size.height);
}

void CCBSceneProduceEvent::playMusic() {
  // The track depends on m_highTension, so whoever changes that flag must do it before calling
  // this.
  sound()->playBgm(R::musicFor(m_highTension, m_current.produceEventId).c_str(), true);
}

// The voice row's file through the voice channel; nothing for a row without one.
void CCBSceneProduceEvent::playVoice(int voiceId) {
  if (voiceId == 0) return;
  MVoice voice;
  if (!Data::VoiceDataWork().getMVoice(&voice, voiceId) || voice.voicePath[0] == '\0') return;
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWithDurationAdx2(voice.voicePath, 0, nullptr);
}

// The quest's voice of that category; the navigator's lines only while the setting allows them.
void CCBSceneProduceEvent::playProduceVoice(int category, bool navigatorSetting) {
  if (navigatorSetting) {
    Data::OUserSettingData* settings = Data::OtherDataManager::sharedManager()->getOUserSettingData();
    if (!settings || !settings->isNaviVoiceEnable()) return;
  }
  MProduceVoice row;
  // An event without a voice row for this category simply stays silent.
  if (!Data::ProduceEventDataWork().getMProduceVoice(m_current.produceEventId, m_current.produceEventQuestId, category,
                                                     &row)) {
    return;
  }
  playVoice(row.voiceId);
}

// Gives an empty string for id 0 or an unknown item, so that callers can keep or choose another
// picture.
std::string CCBSceneProduceEvent::itemImageOf(int itemId) const {
  MConsumeItem item;
  if (itemId == 0 || !Data::ItemDataWork().getMConsumeItem(&item, itemId)) return std::string();
  return item.imagePath;
}

void CCBSceneProduceEvent::playSceneTimeline(int index) {
  // The index goes straight into the name table without a range check, so callers pass fixed
  // numbers; the calls in this class use 1 and 4 to 9.
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(R::kSceneTimelineName[index]);
}

void CCBSceneProduceEvent::defaultFace() {
  const int id = static_cast<int>(m_current.characterId);
  if (ccbPartsCommonChara) ccbPartsCommonChara->setFace(getCharaStandImageDefaultFace(0, id, 1, 1));
}

// ---- modes ----

void CCBSceneProduceEvent::setQuestMode(bool fresh) {
  m_mode = R::kModeQuest;
  // The footer is taken down when communication starts, so a return to quest mode has to build it
  // again.
  if (!m_footer && ccbNodeQuestFooter) {
    m_footer.reset(dynamic_cast<CCBPartsProduceEventQuestFooter*>(Util::loadCustomParts(
        "CCBPartsProduceEventQuestFooter", CCBPartsProduceEventQuestFooterBuilderLoader::loader())));
    if (m_footer) ccbNodeQuestFooter->addChild(m_footer.get());
  }
  if (m_footer) m_footer->setButtonType(R::buttonTypeFor(m_current.questPoint, m_current.decreaseVital));
  if (fresh) {
    if (ccbPartsProduceBG) ccbPartsProduceBG->playAnimation(0);
    if (m_footer) {
      // On a fresh entry the footer starts with 0 points and 0 experience, and the gauge call then
      // fills it to the real values: with 40 of 100 points it grows from 0 to 40.
      m_footer->setNowStatus(0, m_current.questPointMax, 0, m_current.nextLevelExp, m_current.decreaseVital,
                             static_cast<int>(m_current.addExp), static_cast<int>(m_current.coin), m_current.cardCount);
      m_footer->setGaugeAnimetion(m_current.questPoint, m_current.questPointMax, static_cast<int>(m_current.exp),
                                  m_current.nextLevelExp, 0, 0, m_current.nextLevelExp, false);
    }
  } else {
    playSceneTimeline(7);
    // This branch also runs after the story popup, not just after a communication. stepTapWait
    // clears the flag and waits once, so that the returning timeline has time to play before the
    // next press counts.
    m_returningFromCommunication = true;
    showFooterStatus();
  }
  if (ccbPartsNovelMsgWindow) ccbPartsNovelMsgWindow->setVisible(false);
  if (ccbPartsProduceTimelimit) ccbPartsProduceTimelimit->setVisible(false);
  if (ccbPartsProduceSerifWindow) ccbPartsProduceSerifWindow->setVisible(false);
  // This must follow the hiding above, because the high-tension display makes the time limit
  // visible again.
  if (m_highTension) startHighTensionDisplay();
  if (ccbNodeCharaAnime) {
    const R::Placement place = R::charaAnimePlacement(m_mode);
    ccbNodeCharaAnime->setPosition(CCPoint(place.x, place.y));
    ccbNodeCharaAnime->setScale(place.scale);
  }
  // A changed image is shown before the player can go on; stepChangeImage itself ends in the tap
  // wait.
  setQuestStatus(m_current.imageChanged ? R::kQuestChangeImage : R::kQuestTapWait);
}

void CCBSceneProduceEvent::setCommunicationMode(bool fresh, bool withChoice) {
  // The mode must change before the status is set, since runStepNow looks at the mode to choose
  // the step method. A fresh entry prepares the parts here; when coming from the chance
  // presentation the panel already exists and createItemPanel leaves it as it is.
  m_mode = R::kModeCommunication;
  createItemPanel();
  if (fresh) {
    if (m_itemPanel) m_itemPanel->setTouchEnable(true);
    if (ccbPartsNovelMsgWindow) ccbPartsNovelMsgWindow->setVisible(false);
    if (ccbPartsProduceTimelimit) ccbPartsProduceTimelimit->setVisible(false);
    if (ccbPartsProduceSerifWindow) ccbPartsProduceSerifWindow->setVisible(false);
    if (m_highTension) {
      startHighTensionDisplay();
    } else if (ccbPartsProduceBG) {
      ccbPartsProduceBG->playAnimation(0);
    }
  }
  if (ccbNodeCharaAnime) {
    const R::Placement place = R::charaAnimePlacement(m_mode);
    ccbNodeCharaAnime->setPosition(CCPoint(place.x, place.y));
    ccbNodeCharaAnime->setScale(place.scale);
  }
  setCommunicationStatus(R::kCommunicationSelectItem);
  setTouchEnableUI(true);
  // Setting the status above has run step 0 and left step 1 waiting for a press. When the player
  // pressed the panel during the chance presentation, that press is used now: m_pressedItemIndex
  // still holds it, and stepSelectItem goes on without a second touch.
  if (withChoice && m_communicationStatus == R::kCommunicationSelectItem && m_step == 1) stepSelectItem();
}

// Story mode has no steps of its own, and runStepNow does nothing in it. The popup's answer
// carries the play on: endRemovePopupAnimation calls afterStory, which leaves for the story scene,
// opens the second popup or returns to quest mode.
void CCBSceneProduceEvent::setStoryMode(bool memoryFirst) {
  m_mode = R::kModeStory;
  setTouchEnableUI(false);
  openStoryPopup(memoryFirst);
}

// The first step runs inside this call and may already have set another status by the time it
// returns. Callers therefore return straight afterwards and do not touch m_step again.
void CCBSceneProduceEvent::setQuestStatus(QuestStatus status) {
  m_questStatus = status;
  m_step = 0;
  runStepNow();
}

void CCBSceneProduceEvent::setCommunicationStatus(CommunicationStatus status) {
  m_communicationStatus = status;
  m_step = 0;
  runStepNow();
}

// The delay remembers no status: it runs whatever step is current when it fires. If a tap has
// moved the tap wait from step 2 to 3 in the meantime, the delayed call meets step 3, which has no
// case, and does nothing.
void CCBSceneProduceEvent::runStep(float delay) {
  runAction(CCSequence::createWithTwoActions(CCDelayTime::create(delay),
                                             CCCallFunc::create(this, callfunc_selector(&CCBSceneProduceEvent::runStepNow))));
}

// The quest status and the communication status are separate fields that keep their old values
// while the other mode runs, so the mode decides which of them counts.
void CCBSceneProduceEvent::runStepNow() {
  if (m_mode == R::kModeQuest) {
    switch (m_questStatus) {
      case R::kQuestTapWait: return stepTapWait();
      case R::kQuestMessageWait: return stepMessageWait();
      case R::kQuestNotQuestPoint: return stepNotQuestPoint();
      case R::kQuestLevelup: return stepLevelup();
      case R::kQuestGetCard: return stepGetCard();
      case R::kQuestStartCommunication: return stepStartCommunication();
      case R::kQuestChangeImage: return stepChangeImage();
    }
    return;
  }
  if (m_mode != R::kModeCommunication) return;
  switch (m_communicationStatus) {
    case R::kCommunicationSelectItem: return stepSelectItem();
    case R::kCommunicationResult: return stepCommunicationResult();
    case R::kCommunicationMemoryReward: return stepMemoryReward();
    case R::kCommunicationRankingReward: return stepRankingReward();
    case R::kCommunicationResultMsgbox: return stepResultMsgbox();
    case R::kCommunicationInHighTensionMode: return stepInHighTension();
  }
}

// Covers the header's menu button and the footer's button. The item panel is not included and is
// switched on and off by its own setTouchEnable calls in the steps.
void CCBSceneProduceEvent::setTouchEnableUI(bool enabled) {
  if (ccbPartsProduceEventGlobalHeader && ccbPartsProduceEventGlobalHeader->getButton()) {
    ccbPartsProduceEventGlobalHeader->getButton()->setEnabled(enabled);
  }
  if (m_footer && m_mode != R::kModeCommunication) m_footer->setButtonTouchEnable(enabled);
}

// ---- touches and buttons ----

void CCBSceneProduceEvent::pressedScreen(CCObject* /*sender*/, CCControlEvent event) {
  if (!m_characterReady || m_sceneMoving) return;
  if (event != CCControlEventTouchDown) {
    if (m_autoPlay) return;
    m_advance = false;
    return;
  }
  m_advance = true;
  if (m_mode == R::kModeQuest) {
    // Step 2 is the single point of the tap wait that takes a press. Once the request is out the
    // step is 3, and more taps fall through.
    if (m_questStatus == R::kQuestTapWait && m_step == 2) return stepTapWait();
    if (m_questStatus == R::kQuestMessageWait && m_step == 2 && m_questResult.resultType == R::kResultChance) {
      // The step is moved on before the delay starts, so another tap during the delay does not
      // match step 2 and cannot schedule the continuation twice.
      m_step = 3;
      return runStep(kAdvanceWait);
    }
    if (m_questStatus == R::kQuestGetCard && m_step == 2) return closeCardWindow();
    return;
  }
  if (m_mode != R::kModeCommunication) return;
  // A tap while the text is still being drawn must not skip it. Without a message window there is
  // no text to wait for, so the tap counts at once.
  const bool drawn = !ccbPartsNovelMsgWindow || ccbPartsNovelMsgWindow->isComplete();
  switch (m_communicationStatus) {
    case R::kCommunicationResult:
      if (m_step == 2 && drawn) return stepCommunicationResult();
      return;
    case R::kCommunicationMemoryReward:
    case R::kCommunicationRankingReward:
      if (isTalkWaiting() && drawn) return runStepNow();
      return;
    case R::kCommunicationResultMsgbox:
      // The result box shows no running text, so the test for drawn text is left out here.
      if (m_step == 2) return stepResultMsgbox();
      return;
    case R::kCommunicationInHighTensionMode:
      if (m_step == 2 && drawn) return stepInHighTension();
      return;
    default: return;
  }
}

void CCBSceneProduceEvent::setAutoIcon() {
  if (!ccbButtonAuto_) return;
  const char* image = m_autoPlay ? "ui_quest_btn_auto_on_001.png" : "ui_quest_btn_auto_off_001.png";
  // The same image is set for the three states, so the icon keeps showing the on or off state
  // while it is pressed or disabled.
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled }) {
    ccbButtonAuto_->setBackgroundSpriteForState(CCScale9Sprite::create(image), state);
  }
}

// The automatic press goes through the real screen button, so it takes the same way as a finger
// and ends in pressedScreen. Without that button in the layout, pressedScreen is called directly.
void CCBSceneProduceEvent::sendAutoEvent(CCControlEvent event) {
  if (ccbControllButtonScreen) {
    ccbControllButtonScreen->sendActionsForControlEvents(event);
    return;
  }
  pressedScreen(nullptr, event);
}

void CCBSceneProduceEvent::pressedAutoButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_sceneMoving) return;
  sound()->playSe("se_1000.mp3", false);
  m_autoPlay = !m_autoPlay;
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setBoolForKey(kAutoFlagKey, m_autoPlay);
  defaults->flush();
  setAutoIcon();
  // m_autoPlay must be flipped before this event. Switching off sends a release, and pressedScreen
  // would ignore it and leave m_advance raised if auto play still looked active.
  sendAutoEvent(m_autoPlay ? CCControlEventTouchDown : CCControlEventTouchUpInside);
}

void CCBSceneProduceEvent::pressedOpenMenuButton() {
  if (m_sceneMoving) return;
  // An open menu pauses the run: without m_advance the waiting steps schedule nothing new. When
  // the menu closes, endRemovePopupAnimation sends a touch down that raises it again.
  if (m_autoPlay) m_advance = false;
  m_popupKind = R::kPopupMenu;
  m_popup.reset(PopupUtil::singleButtonTitlePopup("閉じる", "メニュー", "", PopupUtil::kMediumHeaderPopup, this));
  if (!m_popup) return;
  if (CCBPartsProduceEventContainerMenu* menu = CCBPartsProduceEventContainerMenu::createFromCCB()) {
    menu->setDelegate(this);
    m_popup->setContainer(menu);
  }
  addToRunningScene(m_popup.get());
}

void CCBSceneProduceEvent::pressedMenuButton(int index) {
  if (index == 0 && !m_sceneMoving) {
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    // The stored record is read again so that only the two novel ids differ when it is written
    // back. With both at 0, the stories that were still waiting are not offered by a later entry
    // from this record.
    data->getProduceEventGameData(&m_current);
    m_current.memoriesLevelNovelId = 0;
    m_current.rankingPointNovelId = 0;
    data->setProduceEventGameData(&m_current);
  }
  // An index for which the rules give scene 0 changes nothing, because moveScene ignores that id.
  moveScene(R::menuSceneFor(index));
}

// ---- quest mode ----

void CCBSceneProduceEvent::stepTapWait() {
  // Step 0 opens the buttons, step 1 arms the wait, step 2 is the waiting state that a press or a
  // delay carries out, and step 3 means the press has been used. With m_advance raised, step 1
  // schedules step 2 itself, which is how a held finger or auto play walks on.
  switch (m_step) {
    case 0:
      m_step = 1;
      if (m_characterReady) setTouchEnableUI(true);
      if (m_returningFromCommunication) {
        m_returningFromCommunication = false;
        return runStep(kAfterCommunicationWait);
      }
      return stepTapWait();
    case 1:
      m_step = 2;
      if (m_advance) runStep(kAdvanceWait);
      return;
    case 2:
      m_step = 3;
      if (m_footer) m_footer->playPushAnimation();
      sound()->playSe(R::tapSoundFor(m_current.produceEventId).c_str(), false);
      // Too few points lead to the recovery popup without asking the server. With a cost of 5, 4
      // points open the popup and 5 points send the request.
      if (m_current.questPoint < m_current.decreaseVital) return setQuestStatus(R::kQuestNotQuestPoint);
      return sendExecute();
    default: return;
  }
}

void CCBSceneProduceEvent::sendExecute() {
  setTouchEnableUI(false);
  // The blind covers the screen while the request runs. Both answer handlers play its "out"
  // timeline, and the end of that timeline removes it in onCCBPartsBasicAnimCompleted.
  if (ccbNodeBlind) {
    m_blind.reset(dynamic_cast<CCBPartsBasicAnim*>(
        Util::loadCustomParts("CCBPartsBasicAnim", "CCBPartsProduceBlind", CCBPartsBasicAnimBuilderLoader::loader())));
    if (m_blind) {
      m_blind->setDelegate(this);
      ccbNodeBlind->addChild(m_blind.get(), 17);
      m_blind->playAnimation("in");
    }
  }
  ++m_requestCount;
  // Both requests answer through the same callbacks, which read this field to know what was asked.
  // It has to be set before the request is made.
  m_pendingRequest = Work::ProduceEventWork::kApiProduceExecute;
  m_work.ApiRequestProduceExecute(m_current.produceEventId, m_current.produceEventQuestId);
}

void CCBSceneProduceEvent::sendCommunication(int produceItemType) {
  setTouchEnableUI(false);
  ++m_requestCount;
  // Kept because the wipe that plays after the answer must show the item that was sent, while the
  // panel with the choice is removed.
  m_lastProduceItemType = produceItemType;
  m_pendingRequest = Work::ProduceEventWork::kApiProduceCommunication;
  m_work.ApiRequestProduceCommunication(m_current.produceEventId, m_current.produceEventQuestId, produceItemType);
}

void CCBSceneProduceEvent::reloadRecord() {
  // The old values must be saved before the stored record overwrites them. Called twice for one
  // answer, both copies would hold the new values and the gauges would no longer move.
  m_previous = m_current;
  Data::GameDataManager::sharedManager()->getProduceEventGameData(&m_current);
}

void CCBSceneProduceEvent::showFooterStatus() {
  if (!m_footer) return;
  m_footer->setNowStatus(m_current.questPoint, m_current.questPointMax, static_cast<int>(m_current.exp),
                         m_current.nextLevelExp, m_current.decreaseVital, static_cast<int>(m_current.addExp),
                         static_cast<int>(m_current.coin), m_current.cardCount);
}

void CCBSceneProduceEvent::onProduceEventSuccessWithData(CCDictionary* answer) {
  if (answerStatus(answer) != 0) return;
  // The pending request is taken and cleared first, so a repeated answer finds 0 and matches
  // neither branch.
  const int request = m_pendingRequest;
  m_pendingRequest = 0;
  if (request == Work::ProduceEventWork::kApiProduceExecute) {
    if (m_blind) m_blind->playAnimation("out");
    if (m_footer && m_footer->getTapDisabled()) m_footer->getTapDisabled()->setVisible(false);
    reloadRecord();
    m_questResult = m_work.getQuestResult();
    // The footer gets the new numbers at once; the gauge call further down then moves from
    // m_previous to m_current, for example from 30 points to 25.
    showFooterStatus();
    if (m_footer) {
      m_footer->playAnimation(1);
      if (m_questResult.questPointShort) m_footer->setButtonType(R::kButtonRecovery);
    }
    // The result decides the next status before the gauges are touched, because a step turned down
    // for lack of points leads to the popup and has no progress to animate.
    const QuestStatus next = R::statusAfterExecute(m_questResult);
    if (next != R::kQuestNotQuestPoint && m_footer) {
      m_footer->setGaugeAnimetion(m_current.questPoint, m_current.questPointMax, static_cast<int>(m_current.exp),
                                  m_current.nextLevelExp, m_previous.questPoint, static_cast<int>(m_previous.exp),
                                  m_previous.nextLevelExp, m_questResult.levelUp);
    }
    return setQuestStatus(next);
  }
  if (request == Work::ProduceEventWork::kApiProduceCommunication) {
    reloadRecord();
    m_communicationResult = m_work.getCommunicationResult();
    // The answer belongs to the item choice, which waits for it in step 2. Step 3 then plays the
    // wipe from m_communicationResult, so the result has to be stored first.
    if (m_communicationStatus == R::kCommunicationSelectItem && m_step == 2) {
      m_step = 3;
      stepSelectItem();
    }
  }
}

void CCBSceneProduceEvent::onProduceEventError(int code, CCDictionary* /*answer*/) {
  const int request = m_pendingRequest;
  m_pendingRequest = 0;
  if (request == Work::ProduceEventWork::kApiProduceExecute) {
    if (m_blind) m_blind->playAnimation("out");
    // The server may find too few points although the record showed enough. The player then gets
    // the same recovery popup as after the check in stepTapWait.
    if (code == kErrorCodeQuestPointShort) {
      if (m_footer) m_footer->setButtonType(R::kButtonRecovery);
      return setQuestStatus(R::kQuestNotQuestPoint);
    }
    setTouchEnableUI(true);
    // Back to the waiting step, so the next press can send the request again. No delay is started
    // here, so the request is not repeated without a new press, even under auto play.
    if (m_questStatus == R::kQuestTapWait) m_step = 2;
    return;
  }
  setTouchEnableUI(true);
  if (m_communicationStatus == R::kCommunicationSelectItem) {
    // Step 1 takes a press on the panel again, so another choice can be made after the failure.
    m_step = 1;
    if (m_itemPanel) m_itemPanel->setTouchEnable(true);
  }
}

void CCBSceneProduceEvent::showStepLine(int serifKind) {
  Data::ProduceEventDataWork produce;
  const std::vector<MProduceMemoriesLevelSerif> rows = produce.getProduceMemoriesLevelSerifListAll(
      m_current.produceEventId, m_current.produceEventQuestId, static_cast<int>(m_current.memoriesLevel), serifKind);
  // One of the matching lines is picked at random: three rows give an index from 0 to 2. For an
  // empty list the index is 0, since the range 0 to -1 would make no sense, and lineFrom gets the
  // empty list.
  m_line = R::lineFrom(rows, rows.empty() ? 0 : Util::createRand(0, static_cast<int>(rows.size()) - 1));
  if (CCBPartsProduceSerifWindow* window = ccbPartsProduceSerifWindow.get()) {
    // A window that is already open just changes its text; a hidden one has to be shown and
    // started.
    if (window->isVisible()) {
      window->changeLabel("", m_line.text);
    } else {
      window->setVisible(true);
      window->start("", m_line.text);
    }
  }
  if (CCBPartsCommonChara* chara = ccbPartsCommonChara.get()) {
    chara->setFace(m_line.faceId);
    // Motion and emotion are optional in a line, while the face is set for every line.
    if (!m_line.motion.empty()) chara->playActionAnime(m_line.motion.c_str());
    if (!m_line.emotion.empty()) chara->playActionAnime(m_line.emotion.c_str());
  }
}

// Step 1 waits for the serif window to finish, step 2 waits for a tap after a chance, step 3 adds
// the reading pause and step 4 leaves for the next status. Steps 1 and 2 have no case here:
// endMessage and pressedScreen move them on.
void CCBSceneProduceEvent::stepMessageWait() {
  switch (m_step) {
    case 0: {
      // The step is set before the text starts, because endMessage accepts the end of the text in
      // step 1 only.
      m_step = 1;
      const int kind = R::serifKindAfterStep(m_questResult);
      setTouchEnableUI(m_questResult.resultType == R::kResultNormal);
      showStepLine(kind);
      return;
    }
    case 3:
      m_step = 4;
      return runStep(R::messageWaitDelay(m_autoPlay));
    case 4: {
      m_step = 5;
      // If the points left do not cover another step, the footer offers recovery already now,
      // before the next press finds out.
      if (R::recoveryAfterMessage(m_questResult, m_current.questPoint, m_current.decreaseVital) && m_footer) {
        m_footer->setButtonType(R::kButtonRecovery);
      }
      return setQuestStatus(R::statusAfterMessage(m_questResult));
    }
    default: return;
  }
}

void CCBSceneProduceEvent::endMessage() {
  // The serif window also shows lines outside this status, such as the one after an item was used;
  // the end of those must not move the play.
  if (m_mode != R::kModeQuest || m_questStatus != R::kQuestMessageWait || m_step != 1) return;
  m_step = 2;
  if (m_questResult.resultType != R::kResultChance) {
    m_step = 3;
    return stepMessageWait();
  }
  // A chance waits for a tap unless the run goes on by itself.
  if (m_advance) {
    // Step 3 is entered before the short delay, so a tap within it no longer finds step 2 and the
    // pause is not scheduled twice.
    m_step = 3;
    runStep(0.1f);
  }
}

// Loads an effect, hangs it under the holder and starts it. Tag and delegate are set before the
// timeline starts, so that its end can be recognised. Without a holder or a readable layout the
// result is null and no end will be reported, so a step that waits for the end must go on by
// itself in that case.
CCBPartsBasicAnim* CCBSceneProduceEvent::showEffect(CCNode* holder, const char* layout, const char* timeline, int tag) {
  if (!holder) return nullptr;
  auto* anim = dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", layout, CCBPartsBasicAnimBuilderLoader::loader()));
  if (!anim) return nullptr;
  anim->setTag(tag);
  anim->setDelegate(this);
  holder->addChild(anim);
  anim->playAnimation(timeline);
  return anim;
}

void CCBSceneProduceEvent::removeEffect(CCNode* holder, int tag) {
  if (holder) holder->removeChildByTag(tag);
}

void CCBSceneProduceEvent::stepGetCard() {
  switch (m_step) {
    case 0:
      m_step = 1;
      showEffect(ccbNodeEffect.get(), "CCBPartsProduceEncountStudent", "Default Timeline", kEffectTag);
      sound()->playSe("se_produce_card_get.mp3", false);
      return runStep(kCardEffectWait);
    case 1:
      m_step = 2;
      removeEffect(ccbNodeEffect.get(), kEffectTag);
      defaultFace();
      openCardWindow();
      // No window means no close event either, so the end is called directly; step 2 has been set
      // above, as endCardWindow requires.
      if (!m_cardWindow) return endCardWindow();
      if (m_advance) {
        // The delayed close goes through closeCardWindow, which checks the state again, because a
        // tap may have closed the window earlier.
        runAction(CCSequence::createWithTwoActions(
            CCDelayTime::create(kHeldCardClose), CCCallFunc::create(this, callfunc_selector(&CCBSceneProduceEvent::closeCardWindow))));
      }
      return;
    default: return;
  }
}

void CCBSceneProduceEvent::openCardWindow() {
  m_cardWindow.reset(dynamic_cast<CCBPartsPopupWindow*>(
      Util::loadCustomParts("CCBPartsPopupWindow", "CCBPartsPopupWindowSmall", CCBPartsPopupWindowBuilderLoader::loader())));
  sound()->playSe("se_1002.mp3", false);
  // A full box leaves the count alone and the card view is told so. With a limit of 100, a count
  // of 99 rises to 100, and the next card finds the box full.
  const bool full = m_current.cardCount >= m_current.cardMax;
  if (!full) {
    // The count rises when the window opens and is saved at once, so the footer, the stored record
    // and the shown card agree.
    ++m_current.cardCount;
    Data::GameDataManager::sharedManager()->setProduceEventGameData(&m_current);
    showFooterStatus();
  }
  auto* card = dynamic_cast<CCBPartsContainerQuestGetCard*>(
      Util::loadCustomParts("CCBPartsContainerQuestGetCard", CCBPartsContainerQuestGetCardBuilderLoader::loader()));
  if (card) card->setData(m_questResult.cardId, full);
  m_cardContent.reset(card);
  m_popupKind = R::kPopupCardWindow;
  if (!m_cardWindow) return;
  // The closing handler has to be in place before the window opens; it is the way by which a
  // normal close reaches endCardWindow.
  m_cardWindow->onClosed = [this] { endCardWindow(); };
  if (card) m_cardWindow->setContainer(card);
  if (ccbNodeEffect) ccbNodeEffect->addChild(m_cardWindow.get());
  m_cardWindow->open();
}

void CCBSceneProduceEvent::closeCardWindow() {
  if (m_questStatus != R::kQuestGetCard || m_step != 2 || !m_cardWindow) return;
  // While the window is still opening or already closing a press is dropped, so the close runs
  // once.
  if (m_cardWindow->getState() != CCBPartsPopupWindow::kStateIdle) return;
  m_cardWindow->setPressButton();
}

void CCBSceneProduceEvent::endCardWindow() {
  // Moving on to step 3 makes a second call return here, whether it comes from the window or from
  // a step.
  if (m_questStatus != R::kQuestGetCard || m_step != 2) return;
  m_step = 3;
  sound()->playSe("se_1003.mp3", false);
  if (m_cardWindow) m_cardWindow->removeFromParent();
  m_cardWindow.reset();
  m_cardContent.reset();
  m_popupKind = R::kPopupNone;
  setQuestStatus(R::kQuestTapWait);
}

void CCBSceneProduceEvent::stepLevelup() {
  switch (m_step) {
    case 0: {
      m_step = 1;
      CCBPartsBasicAnim* text = showEffect(ccbNodeEffect.get(), "CCBPartsQuestMojiLevelUp", "Default Timeline", kEffectTag);
      if (text) {
        text->setPosition(CCPoint(-160, 200));
        text->setZOrder(10);
      }
      sound()->playJingle("jingle_01_level_up.mp3");
      // Normally the end of the text effect brings step 1 through onCCBPartsBasicAnimCompleted. If
      // the effect could not be loaded, that end does not come and the step is called directly.
      if (!text) stepLevelup();
      return;
    }
    case 1: {
      m_step = 2;
      removeEffect(ccbNodeEffect.get(), kEffectTag);
      Data::GameDataManager::sharedManager()->setLastLevelUpTime(ZelvothTime::sharedTime()->getNowTimeJST());
      m_popupKind = R::kPopupLevelUp;
      m_popup.reset(PopupUtil::doubleButtonPopup("続ける", "マイページ", "", PopupUtil::kMediumHeaderPopup, this));
      if (CCBPartsPopupMaster* popup = m_popup.get()) {
        if (CCBPartsContainerLevelUp* content = CCBPartsContainerLevelUp::createFromCCB()) {
          content->setLevel(static_cast<int>(m_current.level), true);
          popup->setContainer(content);
        }
        addToRunningScene(popup);
      }
      if (m_advance) {
        // With m_advance raised the popup answers itself after a pause. pressLevelUpPopup checks
        // that this popup is still the open one.
        runAction(CCSequence::createWithTwoActions(
            CCDelayTime::create(kHeldLevelUpPress), CCCallFunc::create(this, callfunc_selector(&CCBSceneProduceEvent::pressLevelUpPopup))));
      }
      return;
    }
    default: return;
  }
}

void CCBSceneProduceEvent::pressLevelUpPopup() {
  // The player may have closed the popup before the delay ran out. The kind and the parent show
  // whether it is still on screen; otherwise the press would go to a different popup or to none.
  if (m_popupKind == R::kPopupLevelUp && m_popup && m_popup->getParent()) m_popup->pressedPositiveButton();
}

// Step 0 opens the popup and step 1 waits for its answer. endRemovePopupAnimation sets step 2
// while the item request runs, ApiConnectResponse calls in again to finish it, and step 3 marks it
// as done or failed.
void CCBSceneProduceEvent::stepNotQuestPoint() {
  switch (m_step) {
    case 0:
      m_step = 1;
      // An item chosen in an earlier popup must not be used by this one.
      m_selectedItemId = 0;
      m_selectedItemCount = 0;
      return openQuestPointPopup();
    case 2: {
      m_step = 3;
      // The old points are kept for the gauge. Using an item changes the points but not the
      // experience, so the same experience value is passed as old and new and that gauge stands
      // still.
      m_previous = m_current;
      m_current.questPoint = Work::MyUserWork().getNowQuestPoint();
      Data::GameDataManager::sharedManager()->setProduceEventGameData(&m_current);
      if (m_footer) {
        m_footer->setGaugeAnimetion(m_current.questPoint, m_current.questPointMax, static_cast<int>(m_current.exp),
                                    m_current.nextLevelExp, m_previous.questPoint, static_cast<int>(m_current.exp),
                                    m_current.nextLevelExp, false);
        m_footer->setButtonType(R::kButtonAdvance);
      }
      // The status is set right after the line starts. When its text ends, endMessage finds the
      // tap wait and ignores it, so the line stays up without holding back the play.
      showStepLine(R::kSerifItemUsed);
      return setQuestStatus(R::kQuestTapWait);
    }
    default: return;
  }
}

void CCBSceneProduceEvent::openQuestPointPopup() {
  // Remembered for the popup's answer: without recovery items, a close that is not negative leads
  // to the shop instead of using an item.
  m_hasItems = QuestPointPopup::hasRecoveryItems();
  CCBPartsPopupMaster* popup = QuestPointPopup::create(m_hasItems, this, this);
  m_popupKind = R::kPopupNotQuestPoint;
  m_popup.reset(popup);
  addToRunningScene(popup);
}

// The choice is just noted. The request goes out after the popup has closed, from
// endRemovePopupAnimation.
void CCBSceneProduceEvent::selectUseItemId(int itemId, int count) {
  m_selectedItemId = itemId;
  m_selectedItemCount = count;
}

void CCBSceneProduceEvent::ApiConnectResponse() {
  // Only the item request sets step 2 in this status, so an answer at another time is dropped.
  if (m_questStatus != R::kQuestNotQuestPoint || m_step != 2) return;
  stepNotQuestPoint();
}

void CCBSceneProduceEvent::ApiConnectResponseWithError(CCDictionary* /*answer*/) { ApiConnectFailed(); }

void CCBSceneProduceEvent::ApiConnectFailed() {
  if (m_questStatus != R::kQuestNotQuestPoint || m_step != 2) return;
  // Step 3 makes a later answer or a second failure for the same request fall through. Closing the
  // popup returns to the tap wait.
  m_step = 3;
  openErrorPopup(R::kPopupItemError);
}

void CCBSceneProduceEvent::ApiConnectRetryError() { ApiConnectFailed(); }

// The text is the same for the errors; the kind decides where closing leads. An item error returns
// to the tap wait, a download error goes to the title scene.
void CCBSceneProduceEvent::openErrorPopup(int kind) {
  m_popupKind = kind;
  m_popup.reset(PopupUtil::singleButtonPopup("閉じる", kErrorText, PopupUtil::kSmallPopup, this));
  addToRunningScene(m_popup.get());
}

void CCBSceneProduceEvent::stepChangeImage() {
  switch (m_step) {
    case 0:
      m_step = 1;
      // Id 0 and ids above the highest known character have no student to draw, so nothing is
      // downloaded for them.
      if (m_current.characterId == 0 || Data::CharacterDataWork::getMaxCharaId() < m_current.characterId) {
        return openErrorPopup(R::kPopupDownloadError);
      }
      // A player who must still register or authorise has no session to download with; the
      // student is then drawn from what the device holds.
      if (Work::MyUserWork::needRegistUser() || Work::MyUserWork::needAuthorize() ||
          Work::NovelWork::isResouceExist(m_current.characterId, m_current.costumeType, m_current.poseType)) {
        return stepChangeImage();
      }
      // The step stays at 1 until endImageDownload reports back and calls stepChangeImage again.
      return downloadImages();
    case 1:
      m_step = 2;
      // The change is marked as done and saved before the effect plays. If the player leaves
      // during the effect, the next entry goes straight to the tap wait and does not repeat it.
      m_current.imageChanged = false;
      Data::GameDataManager::sharedManager()->setProduceEventGameData(&m_current);
      playSceneTimeline(8);
      showEffect(ccbNodeChangeImageEffect.get(), "CCBPartsProduceCostumechange", "Default Timeline", kChangeImageTag);
      return runStep(kChangeImageWait);
    case 2: {
      m_step = 3;
      if (ccbPartsProduceBG) ccbPartsProduceBG->setBgImage(m_current.backgroundImage);
      if (CCBPartsCommonChara* chara = ccbPartsCommonChara.get()) {
        const int id = static_cast<int>(m_current.characterId);
        // Lowered before the new picture is requested, so pressedScreen drops touches until
        // endCharaDL reports it as drawn.
        m_characterReady = false;
        chara->setCharacter(id, static_cast<int>(m_current.costumeType), static_cast<int>(m_current.poseType),
                            getCharaStandImageDefaultFace(0, id, 1, 1), true, true);
        chara->playActionAnime("idle");
      }
      if (!m_characterReady) return;
      return stepChangeImage();
    }
    case 3:
      m_step = 4;
      removeEffect(ccbNodeChangeImageEffect.get(), kChangeImageTag);
      return setQuestStatus(R::kQuestTapWait);
    default: return;
  }
}

// Fetches the student's images of the new level band; the answer resumes the change.
void CCBSceneProduceEvent::downloadImages() {
  CCDictionary* entry = CCDictionary::create();
  entry->setObject(CCString::createWithFormat("%u", m_current.characterId), "characterId");
  entry->setObject(CCString::createWithFormat("%u", m_current.costumeType), "costumeType");
  entry->setObject(CCString::createWithFormat("%u", m_current.poseType), "poseType");
  CCArray* list = CCArray::create();
  list->addObject(entry);
  // The downloader hears the story work on the scene's behalf (the work calls a listener that
  // must be its own first base) and dies with the scene, so no answer reaches a gone scene.
  if (!m_imageDownloader) m_imageDownloader = CCBPartsSSCharaDownloader::create();
  m_imageDownloader->requestCharaResouceDownload(
      list, true, [this](const CCBPartsSSCharaDownloader::Result& result) { endImageDownload(result.success); });
}

void CCBSceneProduceEvent::endImageDownload(bool success) {
  // The download may end after the play has moved to another status; then the result no longer
  // matters.
  if (m_mode != R::kModeQuest || m_questStatus != R::kQuestChangeImage || m_step != 1) return;
  if (!success) return openErrorPopup(R::kPopupDownloadError);
  stepChangeImage();
}

// Presents the chance. It has two ways out: the end of the timeline enters communication mode
// without a choice, while a press on the item panel after the first pause cuts the presentation
// short and takes the pressed item along.
void CCBSceneProduceEvent::stepStartCommunication() {
  switch (m_step) {
    case 0: {
      m_step = 1;
      setTouchEnableUI(false);
      const bool high = m_questResult.highTension;
      showEffect(ccbNodeInChanceEffect.get(), R::chanceAnimationFor(high), "Default Timeline", kChanceTag);
      sound()->playSe(R::chanceSoundOf(high), false);
      defaultFace();
      if (ccbPartsProduceSerifWindow) ccbPartsProduceSerifWindow->setVisible(false);
      createItemPanel();
      // The panel is created already here so the player can see it, but it takes no touch until
      // kChanceTouchWait has passed. setCommunicationMode later finds the same panel and keeps it.
      if (m_itemPanel) m_itemPanel->setTouchEnable(false);
      playProduceVoice(R::kVoiceChance, true);
      // completedAnimationSequenceNamed builds the expected name from the same highTension value,
      // so m_questResult must stay unchanged until the timeline ends.
      if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(R::chanceTimelineFor(high));
      return runStep(kChanceTouchWait);
    }
    case 1:
      m_step = 2;
      setTouchEnableUI(true);
      if (m_itemPanel) m_itemPanel->setTouchEnable(true);
      return;
    default: return;
  }
}

// Ends the chance presentation and enters communication mode (with the panel's choice when given).
void CCBSceneProduceEvent::completedAnimationSequenceNamed(const char* name) {
  const std::string timeline = name ? name : "";
  // The animation manager reports the scene's other timelines too, hence the comparison of the
  // name. If a press on the panel has already ended the presentation, the mode is no longer quest
  // and this late end is ignored.
  if (m_mode == R::kModeQuest && m_questStatus == R::kQuestStartCommunication &&
      timeline == R::chanceTimelineFor(m_questResult.highTension)) {
    removeEffect(ccbNodeInChanceEffect.get(), kChanceTag);
    // Communication has no footer. Dropping the pointer as well lets setQuestMode build a new one
    // on the way back.
    if (m_footer) m_footer->removeFromParent();
    m_footer.reset();
    return setCommunicationMode(false, false);
  }
  if (m_mode != R::kModeCommunication) return;
  if (m_communicationStatus == R::kCommunicationMemoryReward && m_step == 4 && timeline == R::kSceneTimelineName[6]) {
    // The wipe has played its way out beside this timeline and can go now, before the next status
    // may load another one.
    if (m_itemWipe) m_itemWipe->removeFromParent();
    m_itemWipe.reset();
    return setCommunicationStatus(R::statusAfterMemoryReward(m_communicationResult));
  }
  if (m_communicationStatus == R::kCommunicationInHighTensionMode && m_step == 1 && timeline == R::kSceneTimelineName[4]) {
    return stepInHighTension();
  }
}

// ---- communication mode ----

void CCBSceneProduceEvent::createItemPanel() {
  // An existing panel is kept, so it can be asked for in the chance presentation and again on
  // entering communication mode.
  if (m_itemPanel || !ccbNodeItemPanel) return;
  m_itemPanel.reset(dynamic_cast<CCBPartsProduceItemPanel*>(
      Util::loadCustomParts("CCBPartsProduceItemPanel", CCBPartsProduceItemPanelBuilderLoader::loader())));
  if (!m_itemPanel) return;
  m_itemPanel->setDelegate(this);
  ccbNodeItemPanel->addChild(m_itemPanel.get());
  const int eventId = m_current.produceEventId;
  std::string normal = R::itemButtonImage(eventId, false);
  std::string gray = R::itemButtonImage(eventId, true);
  // An event without button images of its own gets the general ones; the normal and the gray image
  // are checked separately.
  if (!fileExists(normal.c_str())) normal = "ui_produce_event_btn_002.png";
  if (!fileExists(gray.c_str())) gray = "ui_produce_event_btngray_002.png";
  m_itemPanel->setItemButtonImage(normal.c_str(), gray.c_str());
  const int premium = static_cast<int>(m_current.premiumItemId);
  const int userId = Data::MyUserData::getMyUserId();
  Data::ItemDataWork items;
  const R::ExpiringItems expiring = R::expiringItemsOf(items.getIUserConsumeItemExpireList(userId, premium));
  // Items that will expire come first. The id of the first one is kept so the wipe can show its
  // picture later; 0 means there are none.
  m_expiringItemId = expiring.firstItemId;
  int count = expiring.total;
  // If any are expiring, the badge shows and the number is their total, so 5 expiring items show 5
  // whatever else is held. Otherwise the number is the held count of the premium item, or 0
  // without a row for it.
  if (expiring.total > 0) {
    m_itemPanel->showExpireBadge(true);
  } else {
    const std::string image = itemImageOf(premium);
    if (!image.empty()) std::snprintf(m_current.premiumItemImage, sizeof m_current.premiumItemImage, "%s", image.c_str());
    IUserConsumeItem held;
    count = items.getIUserConsumeItem(&held, userId, premium) ? held.count : 0;
  }
  m_itemPanel->setEnableEventItem(count > 0, count);
  m_itemPanel->playAnimetion(m_current.modeType == 2 ? 1 : 0);
  m_itemPanel->setGreatSuccessRate(Work::ProduceEventWork::getGreateSuccessRate(m_current.modeType == 2));
}

// Dropping the pointer makes the next createItemPanel build a new panel, and with it count the
// items afresh.
void CCBSceneProduceEvent::removeItemPanel() {
  if (m_itemPanel) m_itemPanel->removeFromParent();
  m_itemPanel.reset();
}

void CCBSceneProduceEvent::pressedItemPanel(int index) {
  if (!m_characterReady || m_sceneMoving) return;
  // The index is stored before the mode changes, because setCommunicationMode goes on to
  // stepSelectItem, which reads it.
  m_pressedItemIndex = index;
  if (m_mode == R::kModeQuest && m_questStatus == R::kQuestStartCommunication) {
    // The press ends the chance presentation early, so the effect and the footer are cleared here
    // as they are at the timeline's end.
    removeEffect(ccbNodeInChanceEffect.get(), kChanceTag);
    if (m_footer) m_footer->removeFromParent();
    m_footer.reset();
    return setCommunicationMode(false, true);
  }
  if (m_mode == R::kModeCommunication && m_communicationStatus == R::kCommunicationSelectItem && m_step == 1) {
    stepSelectItem();
  }
}

// Step 0 opens the panel, step 1 waits for a choice, step 2 waits for the server, step 3 plays the
// wipe and step 4 waits for the wipe's end. A failed request returns to step 1.
void CCBSceneProduceEvent::stepSelectItem() {
  switch (m_step) {
    case 0:
      m_step = 1;
      // If the student is not drawn yet, the panel is left as it is and endCharaDL opens it later.
      if (m_characterReady) {
        setTouchEnableUI(true);
        if (m_itemPanel) m_itemPanel->setTouchEnable(true);
      }
      return;
    case 1:
      switch (m_pressedItemIndex) {
        case R::kPanelPremium:
        case R::kPanelNoItem:
          // Only the two choices that send a request leave step 1. Shop and help keep it, so the
          // panel can be pressed again after the help popup has closed.
          m_step = 2;
          if (m_itemPanel) m_itemPanel->setTouchEnable(false);
          return sendCommunication(R::produceItemTypeFor(m_pressedItemIndex));
        case R::kPanelShop: return moveScene(R::kSceneIdShop);
        case R::kPanelHelp:
          m_popupKind = R::kPopupItemHelp;
          m_popup.reset(PopupUtil::naviCharaPopup(R::helpText(Work::ProduceEventWork::getGreateSuccessRate(true)).c_str(),
                                                  this, false, "", nullptr));
          addToRunningScene(m_popup.get());
          return;
        default: return;
      }
    case 3: {
      m_step = 4;
      if (m_itemPanel) m_itemPanel->setTouchEnable(false);
      const bool premium = m_lastProduceItemType == Work::ProduceEventWork::kProduceItemPremium;
      m_itemWipe.reset(dynamic_cast<CCBPartsProduceItemWipe*>(
          Util::loadCustomParts("CCBPartsProduceItemWipe", CCBPartsProduceItemWipeBuilderLoader::loader())));
      if (m_itemWipe && ccbNodeEffect) {
        m_itemWipe->setDelegate(this);
        ccbNodeEffect->addChild(m_itemWipe.get());
        if (premium) {
          // The picture of the expiring item goes first, then the record's premium image. An
          // unknown item gives an empty name, which fails the file test below and ends in the
          // default image.
          std::string image = m_expiringItemId != 0 ? itemImageOf(m_expiringItemId) : m_current.premiumItemImage;
          if (!fileExists(image.c_str())) image = Work::ProduceEventWork::kDefaultPremiumItemImage;
          m_itemWipe->setPresentItemImage(image.c_str());
        }
        if (isTall()) m_itemWipe->setPositionY(m_itemWipe->getPositionY() - 32);
        m_itemWipe->playAnimation(premium ? 0 : 1);
      }
      m_expiringItemId = 0;
      sound()->playSeWithDelay(premium ? "se_produce_premium_item.mp3" : "se_produce_ale01.mp3", 0.5f);
      removeItemPanel();
      if (ccbNodeSuccess) {
        // The success effect is loaded now but stays hidden; stepCommunicationResult finds it by
        // its tag and starts it once the wipe has gone.
        CCBPartsBasicAnim* effect = dynamic_cast<CCBPartsBasicAnim*>(Util::loadCustomParts(
            "CCBPartsBasicAnim", R::successEffectName(m_communicationResult.successIndex).c_str(),
            CCBPartsBasicAnimBuilderLoader::loader()));
        if (effect) {
          effect->setTag(kSuccessTag);
          effect->setVisible(false);
          ccbNodeSuccess->addChild(effect);
        }
      }
      // Without a wipe no end will be reported by it, so the result follows directly.
      if (!m_itemWipe) setCommunicationStatus(R::kCommunicationResult);
      return;
    }
    default: return;
  }
}

void CCBSceneProduceEvent::endItemWipeAnimation(CCBPartsProduceItemWipe* /*part*/, const char* name) {
  const std::string timeline = name ? name : "";
  // The memory reward uses the same kind of part with other timelines. Status, step and name
  // together make sure that just the wipe of the item choice leads to the result.
  if (m_communicationStatus == R::kCommunicationSelectItem && m_step == 4 && (timeline == "Item" || timeline == "yell")) {
    if (m_itemWipe) m_itemWipe->removeFromParent();
    m_itemWipe.reset();
    setCommunicationStatus(R::kCommunicationResult);
  }
}

// Step 0 starts the effects and step 1, woken by the end of the heart effect, shows the student's
// line. Step 2 clears up and is reached by a tap, or by the delay that endNovelMsgWindow starts.
void CCBSceneProduceEvent::stepCommunicationResult() {
  const Work::ProduceEventCommunicationResultData& result = m_communicationResult;
  switch (m_step) {
    case 0: {
      m_step = 1;
      setTouchEnableUI(true);
      if (ccbNodeSuccess) {
        if (auto* effect = dynamic_cast<CCBPartsBasicAnim*>(ccbNodeSuccess->getChildByTag(kSuccessTag))) {
          effect->setVisible(true);
          effect->playAnimation("anim");
        }
      }
      if (ccbNodeGetMedal_) {
        auto* medal = dynamic_cast<CCBPartsProduceGetMedal*>(
            Util::loadCustomParts("CCBPartsProduceGetMedal", CCBPartsProduceGetMedalBuilderLoader::loader()));
        if (medal) {
          // The medals of an earlier communication may still hang here and are removed first, so
          // they do not pile up.
          ccbNodeGetMedal_->removeAllChildren();
          ccbNodeGetMedal_->addChild(medal);
          medal->setData(result.successRewards);
          medal->playAnimation();
        }
      }
      CCBPartsBasicAnim* heart =
          showEffect(ccbNodeAddHeart.get(), "CCBPartsProduceHeartAdd", R::heartTimelineFor(result.successIndex), kHeartTag);
      if (heart) heart->setZOrder(13);
      if (CCBPartsProduceEventGlobalHeader* header = ccbPartsProduceEventGlobalHeader.get()) {
        // The gauge moves from m_previous to m_current, the pair that reloadRecord set when the
        // answer arrived. Each side brings its own maximum, because a new level can have a
        // different one.
        header->setGaugeAnimetion(0, static_cast<int>(m_current.memoriesLevel), static_cast<int>(m_current.memoriesGauge),
                                  m_current.memoriesGaugeMax, static_cast<int>(m_previous.memoriesLevel),
                                  static_cast<int>(m_previous.memoriesGauge), m_previous.memoriesGaugeMax,
                                  result.memoriesLevelChanged);
        header->playAddPointAnimetion(result.addMemoriesGauge);
      }
      // The sounds are staggered with the picture: the heart at once, the gain after half a second
      // and the gauge after one second.
      sound()->playSe(R::heartChanceSoundFor(result.successIndex), false);
      sound()->playSeWithDelay(R::heartGetSoundFor(result.successIndex), 0.5f);
      sound()->playSeWithDelay("se_produce_heart_gauge_up.mp3", 1.0f);
      // Without a heart effect there is no end to wait for, so step 1 is called directly.
      if (!heart) stepCommunicationResult();
      return;
    }
    case 1: {
      m_step = 2;
      Data::ProduceEventDataWork produce;
      // The result counts its success types from 0 and the rows from 1, so index 2 asks for type
      // 3.
      const std::vector<MProduceSuccessTypeSerif> rows = produce.getProduceSuccessTypeSerifListAll(
          m_current.produceEventId, static_cast<int>(m_current.characterId), result.successIndex + 1);
      m_line = R::lineFrom(rows, rows.empty() ? 0 : Util::createRand(0, static_cast<int>(rows.size()) - 1));
      if (CCBPartsCommonChara* chara = ccbPartsCommonChara.get()) chara->setFace(m_line.faceId);
      // With false, the voice plays whatever the navigator voice setting says.
      playProduceVoice(R::successVoiceCategoryFor(result.successIndex), false);
      m_messageEnded = false;
      if (ccbPartsNovelMsgWindow) {
        ccbPartsNovelMsgWindow->setVisible(true);
        // The window is opened with the name and an empty text; the line itself follows through
        // changeLabel. Its end comes back through endNovelMsgWindow.
        ccbPartsNovelMsgWindow->start(characterName(static_cast<int>(m_current.characterId)).c_str(), "");
        ccbPartsNovelMsgWindow->changeLabel(nullptr, m_line.text.c_str());
      }
      return;
    }
    case 2:
      m_step = 3;
      if (ccbPartsNovelMsgWindow) ccbPartsNovelMsgWindow->setVisible(false);
      removeEffect(ccbNodeSuccess.get(), kSuccessTag);
      removeEffect(ccbNodeAddHeart.get(), kHeartTag);
      defaultFace();
      return setCommunicationStatus(R::statusAfterResult(result));
    default: return;
  }
}

void CCBSceneProduceEvent::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) {
  if (!anim) return;
  const std::string timeline = name ? name : "";
  // The blind and the lasting high-tension effect are told apart by their pointers. Only the
  // closing timelines remove them; the end of "in" leaves the blind in place until the server has
  // answered.
  if (anim == m_blind.get() && timeline == "out") {
    m_blind->removeFromParent();
    m_blind.reset();
    return;
  }
  if (anim == m_highTensionEffect.get() && timeline == "timeout") {
    m_highTensionEffect->removeFromParent();
    m_highTensionEffect.reset();
    return;
  }
  const int tag = anim->getTag();
  // The card effect carries the same tag but goes on by a delay, so the status has to be compared
  // too.
  if (m_mode == R::kModeQuest && m_questStatus == R::kQuestLevelup && m_step == 1 && tag == kEffectTag) return stepLevelup();
  if (m_mode != R::kModeCommunication) return;
  if (m_communicationStatus == R::kCommunicationResult && m_step == 1 && tag == kHeartTag) return stepCommunicationResult();
  if (m_communicationStatus == R::kCommunicationInHighTensionMode && m_step == 3 && tag == kHighTensionInTag) {
    return stepInHighTension();
  }
}

// The message window finished its text: the talks go on by themselves with advance.
void CCBSceneProduceEvent::endNovelMsgWindow() {
  // Without m_advance the finished text simply stays and waits for a tap in pressedScreen.
  if (m_mode != R::kModeCommunication || !m_advance) return;
  // The reward talks are asked first because the ranking talk waits in step 3, which the test for
  // step 2 below would turn away.
  if (isTalkWaiting()) return runStep(R::rewardTalkDelay(m_autoPlay));
  if (m_step != 2) return;
  switch (m_communicationStatus) {
    case R::kCommunicationResult: return runStep(R::resultTalkDelay(m_autoPlay));
    case R::kCommunicationInHighTensionMode: return runStep(R::highTensionTalkDelay(m_autoPlay));
    default: return;
  }
}

// A reward talk waits on its current text.
bool CCBSceneProduceEvent::isTalkWaiting() const {
  if (m_mode != R::kModeCommunication) return false;
  // The two talks wait at different steps: the ranking talk needs two steps more for its banner
  // and the navigator's entrance.
  if (m_communicationStatus == R::kCommunicationMemoryReward) return m_step == 2;
  return m_communicationStatus == R::kCommunicationRankingReward && m_step == 3;
}

void CCBSceneProduceEvent::showTalkText() {
  // The index can pass the texts that are really there, for example when the talk is empty; the
  // window then keeps what it shows.
  if (!ccbPartsNovelMsgWindow || m_talkIndex >= static_cast<int>(m_talk.texts.size())) return;
  const bool navigator = m_communicationStatus == R::kCommunicationRankingReward;
  const std::string name = navigator ? kNavigatorName : characterName(static_cast<int>(m_current.characterId));
  // The first text also opens the window and plays the voice. The later ones just change the
  // label, so one voice covers the whole talk.
  if (m_talkIndex == 0) {
    playVoice(m_talk.voiceId);
    ccbPartsNovelMsgWindow->setVisible(true);
    ccbPartsNovelMsgWindow->start(name.c_str(), "");
  }
  ccbPartsNovelMsgWindow->changeLabel(nullptr, m_talk.texts[static_cast<size_t>(m_talkIndex)].c_str());
}

// The memory-level reward talk: step 2 waits on each text; the reward shows with the text before
// the last; after the last the wipe and the timeline go out.
void CCBSceneProduceEvent::stepMemoryReward() {
  switch (m_step) {
    case 0: {
      // Step 1 is left out, as nothing has to finish before the first text.
      m_step = 2;
      Data::ProduceEventDataWork produce;
      MProduceMemoriesLevelClearResource row;
      const bool found = produce.getMProduceMemoriesLevelClearResource(
          m_current.produceEventId, m_current.produceEventQuestId, static_cast<int>(m_current.memoriesLevel), &row);
      // A missing row is passed as null, and memoryTalk decides what is said then.
      m_talk = R::memoryTalk(found ? &row : nullptr);
      m_talkIndex = 0;
      // Only the first of the level rewards is shown in the wipe; the list opened from the result
      // box holds them all. Without a reward there is no wipe, and the talk runs on without it.
      if (ccbNodeItemWipe && !m_communicationResult.memoriesLevelRewards.empty()) {
        m_itemWipe.reset(dynamic_cast<CCBPartsProduceItemWipe*>(
            Util::loadCustomParts("CCBPartsProduceItemWipe", CCBPartsProduceItemWipeBuilderLoader::loader())));
        if (m_itemWipe) {
          m_itemWipe->setDelegate(this);
          m_itemWipe->setVisible(false);
          const Work::ProduceEventReward& reward = m_communicationResult.memoriesLevelRewards.front();
          const RewardUtil::Reward shown = RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0);
          const bool card = reward.rewardType == RewardUtil::REWARD_TYPE_CARD;
          // A card is shown by its id as well; other rewards pass 0 and use just the thumbnail.
          m_itemWipe->setRewardItemImage(shown.thumbnailPath.c_str(), card ? reward.rewardId : 0);
          ccbNodeItemWipe->addChild(m_itemWipe.get());
        }
      }
      return showTalkText();
    }
    case 2: {
      // With three texts, text 0 is shown in step 0, the next two calls show 1 and 2, and the
      // third finds index 3 equal to the count and closes the talk.
      ++m_talkIndex;
      if (m_talkIndex < m_talk.count) {
        if (m_talkIndex == R::rewardShowIndex(m_talk.count)) {
          if (m_itemWipe) {
            m_itemWipe->setVisible(true);
            m_itemWipe->playAnimation(2);
          }
          playSceneTimeline(5);
          sound()->playSe("se_1002.mp3", false);
        }
        return showTalkText();
      }
      m_step = 4;
      if (ccbPartsNovelMsgWindow) ccbPartsNovelMsgWindow->setVisible(false);
      if (m_itemWipe) m_itemWipe->playAnimation(3);
      sound()->playSe("se_1003.mp3", false);
      if (m_animationManager && m_animationManager->getSequenceId(R::kSceneTimelineName[6]) >= 0) {
        return playSceneTimeline(6);
      }
      // A layout without this timeline would not report its end, so the completion is called by
      // hand. Step 4 is already set, as that method expects.
      return completedAnimationSequenceNamed(R::kSceneTimelineName[6]);
    }
    default: return;
  }
}

// The ranking-point reward talk of the navigator: the points banner, then the navigator with the
// reward panel's got and next items; step 3 waits on each text.
void CCBSceneProduceEvent::stepRankingReward() {
  switch (m_step) {
    case 0:
      m_step = 1;
      startRankingTalk();
      return runStep(1.0f);
    case 1:
      m_step = 2;
      loadNavigator();
      // The talk needs both the pause of step 0 and the end of the points banner. If the banner
      // ended first, the flag says so and the talk starts here; otherwise endRankingPointAnimetion
      // starts it when it finds step 2. Without a banner nothing is left to wait for.
      if (m_rankingPointEnded || !m_rankingPoint) return stepRankingReward();
      return;
    case 2:
      m_step = 3;
      if (ccbNodeRankingTitle) {
        m_rankingTitle.reset(showEffect(ccbNodeRankingTitle.get(), "CCBPartsProduceRewardTitle", "titleIn", 0));
      }
      // The navigator takes the student's place for the talk; endRankingTalk brings the student
      // back.
      if (ccbPartsCommonChara) ccbPartsCommonChara->setVisible(false);
      if (m_navigator) {
        m_navigator->setVisible(true);
        m_navigator->playAnimation("8");
        m_navigator->setOpacity(0);
        m_navigator->runAction(CCFadeIn::create(0.5f));
      }
      return showTalkText();
    case 3:
      ++m_talkIndex;
      if (m_talkIndex < m_talk.count) {
        // The got reward comes in at the index that the rules name. The next reward waits for the
        // last text, and only if there is one to reach.
        if (m_talkIndex == R::rewardShowIndex(m_talk.count) && m_rewardPanel) {
          m_rewardPanel->setVisible(true);
          m_rewardPanel->playAnimetion(CCBPartsProduceRewardpanel::kGetItemIn);
          sound()->playSe("se_1002.mp3", false);
        } else if (m_talkIndex == m_talk.count - 1 && m_talk.nextReward && m_rewardPanel) {
          m_rewardPanel->playAnimetion(CCBPartsProduceRewardpanel::kNextItemIn);
          sound()->playSe("se_1002.mp3", false);
        }
        return showTalkText();
      }
      m_step = 4;
      endRankingTalk();
      // The fades take half a second, so after one second the parts can be removed without cutting
      // them off.
      return runStep(1.0f);
    case 4:
      m_step = 5;
      removeRankingTalk();
      return setCommunicationStatus(R::kCommunicationResultMsgbox);
    default: return;
  }
}

// The talk's texts, the hidden reward panel and the points banner.
void CCBSceneProduceEvent::startRankingTalk() {
  Data::ProduceEventDataWork produce;
  const int eventId = m_current.produceEventId;
  const int points = static_cast<int>(m_current.rankingPoint);
  MProduceRankingPointResource row;
  const bool found = produce.getProduceRankingPointResourceTheMost(eventId, points, &row);
  MProduceRankingPointReward next;
  // The next reward is looked up only when a resource row was found. The row stays unfilled
  // otherwise, so it must be read only while m_talk.nextReward is set.
  const bool hasNext =
      found && Work::ProduceEventWork::getNextRankingReward(eventId, m_current.produceEventQuestId, points, &next);
  m_talk = R::rankingTalk(found ? &row : nullptr, hasNext);
  m_talkIndex = 0;
  // Lowered before the banner starts, so the end of an earlier banner does not count for this one.
  m_rankingPointEnded = false;
  if (ccbNodeRewardPanel) {
    m_rewardPanel.reset(dynamic_cast<CCBPartsProduceRewardpanel*>(
        Util::loadCustomParts("CCBPartsProduceRewardpanel", CCBPartsProduceRewardpanelBuilderLoader::loader())));
  }
  if (m_rewardPanel) {
    m_rewardPanel->setDelegate(this);
    m_rewardPanel->setVisible(false);
    if (m_rewardPanel->getNextPointNode()) m_rewardPanel->getNextPointNode()->setVisible(m_talk.nextReward);
    if (!m_communicationResult.rankingPointRewards.empty()) {
      const Work::ProduceEventReward& got = m_communicationResult.rankingPointRewards.front();
      const bool card = got.rewardType == RewardUtil::REWARD_TYPE_CARD;
      m_rewardPanel->setGetItemImage(RewardUtil::getRewardItem(got.rewardType, got.rewardId, 0).thumbnailPath.c_str(),
                                     card ? got.rewardId : 0);
    }
    if (m_talk.nextReward) {
      const bool card = next.rewardType == RewardUtil::REWARD_TYPE_CARD;
      m_rewardPanel->setNextItemImage(RewardUtil::getRewardItem(next.rewardType, next.rewardId, 0).thumbnailPath.c_str(),
                                      card ? next.rewardId : 0);
      // The distance still to go: with the next reward at 5000 and 4200 points reached, 800 is
      // shown.
      m_rewardPanel->setNextPoint(next.rankingPoint - points);
    }
    ccbNodeRewardPanel->addChild(m_rewardPanel.get());
  }
  if (ccbNodeEffect) {
    m_rankingPoint.reset(dynamic_cast<CCBPartsProduceRankingPt*>(
        Util::loadCustomParts("CCBPartsProduceRankingPt", CCBPartsProduceRankingPtBuilderLoader::loader())));
  }
  if (m_rankingPoint) {
    m_rankingPoint->setDelegate(this);
    ccbNodeEffect->addChild(m_rankingPoint.get());
    // The banner names the reward step that was reached, which can be lower than the player's
    // present points.
    m_rankingPoint->playAnimetion(R::reachedRankingPoint(produce.getProduceRankingPointRewardListAll(eventId), points));
  }
  sound()->playJingle("jingle_produce_ranking_point.mp3");
}

void CCBSceneProduceEvent::loadNavigator() {
  if (m_navigator || !ccbNodeNaviChara) return;
  m_navigator.reset(CCBPartsCharaNaviMotion::createFromCCB());
  if (!m_navigator) return;
  m_navigator->setFace("smile");
  // Loaded hidden, ready for step 2, which shows and fades it in once the banner is through.
  m_navigator->setVisible(false);
  ccbNodeNaviChara->addChild(m_navigator.get());
}

void CCBSceneProduceEvent::endRankingPointAnimetion() {
  m_rankingPointEnded = true;
  if (m_mode == R::kModeCommunication && m_communicationStatus == R::kCommunicationRankingReward && m_step == 2) {
    stepRankingReward();
  }
}

// The talk goes on by its texts and delays, so the end of a panel animation moves nothing.
void CCBSceneProduceEvent::endRewardPanelAnimation(CCBPartsProduceRewardpanel* /*part*/, const char* /*name*/) {}

// After the last text: the panel goes out, the student comes back and the navigator leaves.
void CCBSceneProduceEvent::endRankingTalk() {
  if (ccbPartsNovelMsgWindow) ccbPartsNovelMsgWindow->setVisible(false);
  if (m_rewardPanel) m_rewardPanel->playAnimetion(CCBPartsProduceRewardpanel::kNextItemOut);
  sound()->playSe("se_1003.mp3", false);
  if (CCBPartsCommonChara* chara = ccbPartsCommonChara.get()) {
    chara->setVisible(true);
    // The student was hidden for the talk and becomes visible with zero opacity, so the fade does
    // not begin with a flash.
    chara->setOpacity(0);
    chara->runAction(CCFadeIn::create(0.5f));
  }
  if (m_navigator) {
    m_navigator->playAnimation("9");
    m_navigator->runAction(CCFadeOut::create(0.5f));
  }
  if (m_rankingTitle) m_rankingTitle->playAnimation("titleOut");
}

void CCBSceneProduceEvent::removeRankingTalk() {
  // The parts hang in the tree and are also held by these members. Both links have to go, and a
  // null one is skipped because its layout may not have loaded.
  for (CCNode* node : { static_cast<CCNode*>(m_rewardPanel.get()), static_cast<CCNode*>(m_rankingPoint.get()),
                        static_cast<CCNode*>(m_navigator.get()), static_cast<CCNode*>(m_rankingTitle.get()) }) {
    if (node) node->removeFromParent();
  }
  m_rewardPanel.reset();
  m_rankingPoint.reset();
  m_navigator.reset();
  m_rankingTitle.reset();
}

// Step 0 builds the box, step 1 runs when it has come in and step 2 waits for a tap or, with
// m_advance raised, for the delay started in step 1. Leaving step 2 removes the box, so the next
// communication builds a new one with its own numbers.
void CCBSceneProduceEvent::stepResultMsgbox() {
  const Work::ProduceEventCommunicationResultData& result = m_communicationResult;
  switch (m_step) {
    case 0:
      m_step = 1;
      setTouchEnableUI(true);
      if (!m_resultBox && ccbNodeResultBox) {
        m_resultBox.reset(dynamic_cast<CCBPartsProduceEventResultBox*>(
            Util::loadCustomParts("CCBPartsProduceEventResultBox", CCBPartsProduceEventResultBoxBuilderLoader::loader())));
        if (m_resultBox) {
          m_resultBox->setDelegate(this);
          m_resultBox->setAnchorPoint(CCPoint(0.5f, 0.5f));
          m_resultBox->setHasRewards(R::offersRewardList(result));
          m_resultBox->setResultStatusText(result.successIndex);
          m_resultBox->setCardPoint(static_cast<int>(result.addRankingPointSpecialCard));
          m_resultBox->setTotalRankingPoint(static_cast<unsigned long>(m_current.rankingPoint));
          m_resultBox->setGetRankingPoint(static_cast<int>(result.addRankingPoint));
          m_resultBox->setCentering();
          ccbNodeResultBox->addChild(m_resultBox.get());
        }
      }
      if (ccbPartsCommonChara) ccbPartsCommonChara->playActionAnime("idle");
      playSceneTimeline(9);
      sound()->playSe("se_1002.mp3", false);
      return runStep(kResultBoxWait);
    case 1:
      m_step = 2;
      if (m_advance) runStep(kResultBoxAdvance);
      return;
    case 2:
      if (m_rewardListAuto) return;  // the list opened under auto play is still open
      // Step 3 is set before the next status is chosen, so a tap and a delay arriving together
      // close the box once.
      m_step = 3;
      if (m_resultBox) m_resultBox->removeFromParent();
      m_resultBox.reset();
      sound()->playSe("se_1003.mp3", false);
      return afterResultBox();
    default: return;
  }
}

void CCBSceneProduceEvent::afterResultBox() {
  // High tension is presented before a released story, and its last step then looks for the story
  // itself. In the story case the memory story goes first if its id is set, otherwise the ranking
  // story.
  switch (R::afterResultBox(m_communicationResult, m_current)) {
    case R::AfterResultBox::kHighTension: return setCommunicationStatus(R::kCommunicationInHighTensionMode);
    case R::AfterResultBox::kStory: return setStoryMode(m_current.memoriesLevelNovelId != 0);
    case R::AfterResultBox::kQuest: return setQuestMode(false);
  }
}

// The rewards of the communication, one row each: the memory-level rewards, then the ranking ones.
void CCBSceneProduceEvent::pressedResultBox(int index) {
  // One popup at a time: a second press while the list is open would replace the popup and its
  // kind.
  if (index != 0 || m_popup) return;
  std::vector<Work::PvpReward> rewards;
  std::vector<const char*> details;
  const auto add = [&](const std::vector<Work::ProduceEventReward>& list, const char* detail) {
    for (const Work::ProduceEventReward& reward : list) {
      rewards.push_back(Work::PvpReward { 0, reward.rewardType, reward.rewardId, reward.count });
      details.push_back(detail);
    }
  };
  add(m_communicationResult.memoriesLevelRewards, "思い出Lv達成報酬です");
  add(m_communicationResult.rankingPointRewards, "ランキングpt達成報酬です");
  CCArray* rows = CCArray::create();
  Work::PvpWork::createRewardListArray(rows, rewards);
  // The details were collected in the same order as the rewards, so row i gets text i. With two
  // level rewards and one ranking reward, rows 0 and 1 get the first text and row 2 the second.
  // Both lengths are tested, in case the list comes out with another size.
  for (unsigned i = 0; i < rows->count() && i < details.size(); ++i) {
    if (auto* row = dynamic_cast<CCDictionary*>(rows->objectAtIndex(i))) row->setObject(CCString::create(details[i]), "detail");
  }
  // Under auto play the result box would close behind the open list. The flag holds step 2 back
  // until resumeAfterRewardList clears it.
  m_rewardListAuto = m_autoPlay;
  m_popupKind = R::kPopupRewardList;
  m_popup.reset(PopupUtil::doubleButtonTablePopup("受け取る", "閉じる", "報酬獲得", rows, PopupUtil::kMediumHeaderPopup,
                                                  CCBPartsListPopupTableView::kTableCellQuestItem, this, ""));
  addToRunningScene(m_popup.get());
}

// The presents popup opened from the reward list has closed.
void CCBSceneProduceEvent::closePopup() { resumeAfterRewardList(); }

void CCBSceneProduceEvent::resumeAfterRewardList() {
  // The list can end directly or through the presents popup. Clearing the flag lets the first of
  // these calls restart the wait, and a list opened by hand restarts nothing.
  if (!m_rewardListAuto) return;
  m_rewardListAuto = false;
  if (m_communicationStatus == R::kCommunicationResultMsgbox && m_step == 2) runStep(kResultBoxWait);
}

// Step 0 plays the entrance, step 1 shows the student's line, step 2 plays the start effect and
// step 3 switches the screen to high tension. The steps are woken in turn by the scene timeline, a
// tap or the text's end, and the start effect's end.
void CCBSceneProduceEvent::stepInHighTension() {
  switch (m_step) {
    case 0:
      m_step = 1;
      setTouchEnableUI(false);
      if (ccbNodeHighTensionInHeart) {
        if (CCSprite* glow = CCSprite::create(kHighTensionGlowImage)) {
          glow->setTag(kHighTensionGlowTag);
          glow->setPosition(CCPoint(0, isTall() ? 82.0f : 50.0f));
          glow->setOpacity(0);
          ccbNodeHighTensionInHeart->addChild(glow);
          glow->runAction(CCFadeIn::create(1.0f));
        }
      }
      showEffect(ccbNodeHighTension.get(), "CCBPartsProduceHitensionBG", "start", kHighTensionStartTag);
      playProduceVoice(R::kVoiceHighTension, true);
      // If the layout lacks this timeline its end would not be reported, so the line is shown at
      // once.
      if (m_animationManager && m_animationManager->getSequenceId(R::kSceneTimelineName[4]) >= 0) {
        return playSceneTimeline(4);
      }
      return stepInHighTension();
    case 1: {
      m_step = 2;
      Data::ProduceEventDataWork produce;
      const std::vector<MProduceMemoriesLevelSerif> rows =
          produce.getProduceMemoriesLevelSerifListAll(m_current.produceEventId, m_current.produceEventQuestId,
                                                      static_cast<int>(m_current.memoriesLevel), R::kSerifHighTensionStart);
      m_line = R::lineFrom(rows, rows.empty() ? 0 : Util::createRand(0, static_cast<int>(rows.size()) - 1));
      if (ccbPartsNovelMsgWindow) {
        ccbPartsNovelMsgWindow->setVisible(true);
        ccbPartsNovelMsgWindow->start(characterName(static_cast<int>(m_current.characterId)).c_str(), "");
        ccbPartsNovelMsgWindow->changeLabel(nullptr, m_line.text.c_str());
      }
      return;
    }
    case 2: {
      m_step = 3;
      if (ccbPartsNovelMsgWindow) ccbPartsNovelMsgWindow->setVisible(false);
      CCBPartsBasicAnim* in =
          showEffect(ccbNodeHighTensionInHeart.get(), "CCBPartsProduceHitension", "Default Timeline", kHighTensionInTag);
      if (in) in->setZOrder(16);
      sound()->playSe("se_produce_hightention_start.mp3", false);
      // An effect that could not be loaded reports no end; the switch to high tension must happen
      // all the same.
      if (!in) stepInHighTension();
      return;
    }
    case 3:
      m_step = 4;
      removeEffect(ccbNodeHighTension.get(), kHighTensionStartTag);
      removeEffect(ccbNodeHighTensionInHeart.get(), kHighTensionInTag);
      removeEffect(ccbNodeHighTensionInHeart.get(), kHighTensionGlowTag);
      // The flag comes before the music, which is chosen by it, and before quest mode, which reads
      // it to show the time limit again.
      m_highTension = true;
      startHighTensionDisplay();
      playMusic();
      playSceneTimeline(1);
      // A released story is offered before the quest goes on; its popup leads back to quest mode
      // afterwards.
      if (R::hasStory(m_current)) return setStoryMode(m_current.memoriesLevelNovelId != 0);
      return setQuestMode(false);
    default: return;
  }
}

// ---- high tension ----

void CCBSceneProduceEvent::startHighTensionDisplay() {
  // This can run twice in a row, from the last step of the entrance and then from setQuestMode, so
  // an effect that is already there is kept. The time limit and the background are simply set
  // again.
  if (!m_highTensionEffect && ccbNodeHighTension) {
    m_highTensionEffect.reset(showEffect(ccbNodeHighTension.get(), "CCBPartsProduceEffectHitension", "loop", 0));
    if (m_highTensionEffect) m_highTensionEffect->setZOrder(11);
    // On a tall screen the effect's frame is stretched and its lower band moved down.
    CCNode* inner = m_highTensionEffect && isTall() ? m_highTensionEffect->getChildByTag(10) : nullptr;
    if (CCNode* frame = inner ? inner->getChildByTag(100) : nullptr) frame->setScaleY(frame->getScaleY() * 1.2f);
    if (CCNode* band = inner ? inner->getChildByTag(101) : nullptr) band->setPositionY(band->getPositionY() - 32);
  }
  if (ccbPartsProduceTimelimit) {
    ccbPartsProduceTimelimit->setVisible(true);
    ccbPartsProduceTimelimit->setLimitTime(m_current.highTensionEndTime);
    ccbPartsProduceTimelimit->playAnimation(0);
  }
  if (ccbPartsProduceBG) ccbPartsProduceBG->playAnimation(1);
}

void CCBSceneProduceEvent::endHighTensionLimitTime() {
  // The end of the countdown is checked against the game clock and the present record, whose end
  // time may have moved with a newer answer. If it still lies ahead, the countdown is set to it
  // and high tension goes on.
  if (ZelvothTime::sharedTime()->getNowTimeJST() < m_current.highTensionEndTime) {
    if (ccbPartsProduceTimelimit) ccbPartsProduceTimelimit->setLimitTime(m_current.highTensionEndTime);
    return;
  }
  m_highTension = false;
  if (ccbPartsProduceTimelimit) ccbPartsProduceTimelimit->playAnimation(1);
  // The effect is not removed here: it plays its way out, and onCCBPartsBasicAnimCompleted drops
  // it when "timeout" has ended.
  if (m_highTensionEffect) m_highTensionEffect->playAnimation("timeout");
  playMusic();
  if (ccbPartsProduceBG) ccbPartsProduceBG->clearHighTension();
}

// ---- released stories ----

void CCBSceneProduceEvent::openStoryPopup(bool memory) {
  // afterStory needs to know which story was answered, but the popup's kind is already cleared by
  // then, so it is kept separately.
  m_storyMemory = memory;
  m_popupKind = memory ? R::kPopupMemoryStory : R::kPopupRankingStory;
  m_popup.reset(PopupUtil::doubleButtonPopup("ストーリーを読む", "後で読む", "", PopupUtil::kMediumHeaderPopup, this));
  if (!m_popup) return;
  auto* content = dynamic_cast<CCBPartsProduceEventStoryReleasedContainer*>(Util::loadCustomParts(
      "CCBPartsProduceEventStoryReleasedContainer", CCBPartsProduceEventStoryReleasedContainerBuilderLoader::loader()));
  if (content) {
    Data::ProduceEventDataWork produce;
    const int eventId = m_current.produceEventId;
    if (memory) {
      content->setFrontText("思い出");
      std::vector<MProduceMemoriesLevelNovel> rows;
      for (const MProduceMemoriesLevelNovel& row : produce.getMProduceMemoriesLevelNovelListWithEventId(eventId)) {
        // The memory rows are read for the whole event and narrowed to this quest, because levels
        // of other quests do not count for the text. The ranking rows are used for the event as a
        // whole.
        if (row.produceQuestId == m_current.produceEventQuestId) rows.push_back(row);
      }
      content->setCenterText(R::memoryStoryLevelText(rows, static_cast<int>(m_current.memoriesLevel)).c_str());
    } else {
      content->setFrontText("ランキング");
      content->setCenterText(
          R::rankingStoryPointText(produce.getMProduceRankingPointNovelListWithEventId(eventId), m_current.rankingPoint)
              .c_str());
    }
    content->setCentering();
    m_popup->setContainer(content);
  }
  addToRunningScene(m_popup.get());
}

void CCBSceneProduceEvent::afterStory(bool read) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // The id is taken before the record's copy is cleared, since reading the novel needs it.
  const unsigned novelId = m_storyMemory ? m_current.memoriesLevelNovelId : m_current.rankingPointNovelId;
  if (m_storyMemory) {
    m_current.memoriesLevelNovelId = 0;
  } else {
    m_current.rankingPointNovelId = 0;
  }
  // Saved for both answers, so a story put off is not offered again from this record. The other
  // story's id stays in it and is still found after a return from the story scene.
  data->setProduceEventGameData(&m_current);
  if (read) {
    Data::OtherDataManager::sharedManager()->getONovelReadData()->insertAlreadyNovel(static_cast<int>(novelId));
    // The play screen is named as the scene to return to, so the novel leads back here.
    data->setNovelGameDataWithNovelId(novelId, R::kSceneIdPlay, R::kSceneIdPlay);
    return moveScene(R::kSceneIdStory);
  }
  // If both stories were released and the memory one is put off, the ranking one is asked next;
  // after that the quest goes on.
  if (m_storyMemory && m_current.rankingPointNovelId != 0) return openStoryPopup(false);
  setQuestMode(false);
}

// ---- popup answers ----

void CCBSceneProduceEvent::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (m_popupKind != R::kPopupNotQuestPoint || !popup) return;
  // The choice exists twice, in the popup's content and in this scene, and both have to be
  // cleared, or closing the popup would still use the item.
  if (auto* content = dynamic_cast<CCBPartsContainerQuestSelectItem*>(popup->getContainer())) content->clearSelectedItem();
  m_selectedItemId = 0;
  m_selectedItemCount = 0;
}

void CCBSceneProduceEvent::endRemovePopupAnimation(CCBPartsPopupMaster* /*popup*/, PopupMasterTypes::PopupButtonType type) {
  const bool positive = type == PopupMasterTypes::kPositive;
  const bool negative = type == PopupMasterTypes::kNegative;
  // Kind and popup are cleared before the answer is handled, because several answers open the next
  // popup and set both fields again. Clearing them afterwards would wipe out the new popup.
  const int kind = m_popupKind;
  m_popupKind = R::kPopupNone;
  m_popup.reset();
  switch (kind) {
    case R::kPopupNotQuestPoint:
      if (negative) return moveScene(R::kSceneIdHome);
      // Without items this popup had nothing to choose, so a close that is not negative goes to
      // the shop.
      if (!m_hasItems) return moveScene(R::kSceneIdShop);
      if (positive && m_selectedItemId > 0 && m_selectedItemCount > 0) {
        // Step 2 must be set before the request, because the answer methods drop an answer that
        // finds another step.
        m_step = 2;
        m_itemWork.reset(new Work::ItemWork());
        m_itemWork->initialize(2, true);
        m_itemWork->setUsedItemId(static_cast<unsigned>(m_selectedItemId), static_cast<unsigned>(m_selectedItemCount));
        m_itemWork->ApiRequest(this);
        return;
      }
      // Closed without a complete choice: nothing is used, and the tap wait starts again with the
      // points unchanged.
      return setQuestStatus(R::kQuestTapWait);
    case R::kPopupLevelUp:
      if (negative) return moveScene(R::kSceneIdHome);
      return setQuestStatus(R::kQuestTapWait);
    case R::kPopupItemError: return setQuestStatus(R::kQuestTapWait);
    case R::kPopupDownloadError: return moveScene(R::kSceneIdTitle);
    case R::kPopupMenu:
      // Takes back the pause that opening the menu made: the touch down raises m_advance and moves
      // on the step that is waiting.
      if (m_autoPlay) sendAutoEvent(CCControlEventTouchDown);
      return;
    case R::kPopupMemoryStory:
    case R::kPopupRankingStory: return afterStory(positive);
    case R::kPopupRewardList:
      if (positive) {
        CCBPartsPopupMaster* gifts = PopupUtil::giftPopup(this);
        // The presents popup follows the list, and its end comes through closePopup, so the
        // resuming is left to that call. If it could not be made, the play resumes right below.
        if (gifts) return addToRunningScene(gifts);
      }
      return resumeAfterRewardList();
    default: return;
  }
}
