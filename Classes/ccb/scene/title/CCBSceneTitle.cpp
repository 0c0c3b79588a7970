// @file The title screen: entering, the opening movie and title call, the start area and the closing timeline.
#include "Classes/ccb/scene/title/CCBSceneTitle.h"

#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/title/CCBPartsTitleBackImageParent.h"
#include "Classes/ccb/parts/title/CCBScenePartsTitleStart.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/bridge/GrowthpushSupport_.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/DataUpdateManager.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/VoiceDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/DeviceClock.h"
#include "engine/scene/CCDirector.h"
#include "engine/ui/CCControlButton.h"
#include "platform/OSPluginManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::CCBScenePartsTitleStart;
using Zorvik::CCB::Parts::isMemberName;

namespace {

constexpr const char* kSource = "jni/../../Classes/ccb/scene/title/CCBSceneTitle";
constexpr const char* kPlayDramaKey = "playDramaflg";
constexpr const char* kInstallKey = "Install";
constexpr const char* kPolicyKey = "policy";
constexpr int kStartPriority = 0;
constexpr int kButtonPriority = -1;

}  // namespace

CCBSceneTitle::CCBSceneTitle() {
  // The background and title-call lotteries draw from the shell's random source.
  Util::resetRandomSeed(static_cast<uint32_t>(engine::DeviceClock::getInstance()->now().seconds));
}

CCBSceneTitle::~CCBSceneTitle() { CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }

CCBSceneTitle* CCBSceneTitle::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneTitle>(parent, reader);
}

bool CCBSceneTitle::init() { return CCLayer::init(); }

void CCBSceneTitle::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBScenePartsTitleStart",
                                Zorvik::CCB::Parts::CCBScenePartsTitleStartBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBSceneTitle::onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) {
  if (target != this) return nullptr;
  if (isMemberName(selectorName, "pressedStart:")) return menu_selector(&CCBSceneTitle::pressedStart);
  return nullptr;
}

SEL_CCControlHandler CCBSceneTitle::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*selectorName*/) {
  return nullptr;
}

bool CCBSceneTitle::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "_ccbMenuPushStart")) return bindMember(m_startLayer, node, kSource);
  if (isMemberName(name, "changeBackImageNode_")) return bindMember(m_changeBackImageNode, node, kSource);
  if (isMemberName(name, "_ccbVerLabel")) return bindMember(m_versionLabel, node, kSource);
  if (isMemberName(name, "ccbCacheButton")) return bindMember(m_cacheButton, node, kSource);
  if (isMemberName(name, "ccbContactButton")) return bindMember(m_contactButton, node, kSource);
  if (isMemberName(name, "ccbDataTransitionButton")) return bindMember(m_dataTransitionButton, node, kSource);
  return false;
}

// ---- entering and leaving ----

void CCBSceneTitle::onEnter() {
  CCLayer::onEnter();
  if (m_versionLabel) m_versionLabel->setString((std::string("Ver.") + Network::ApiUtil::getAppVerName()).c_str());
  if (m_startLayer) m_startLayer->setTouchPriority(kStartPriority);
  for (CCControlButton* button : { static_cast<CCControlButton*>(m_cacheButton.get()),
                                   static_cast<CCControlButton*>(m_contactButton.get()), m_dataTransitionButton.get() }) {
    if (button) button->setTouchPriority(kButtonPriority);
  }
  placeBackground();
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  openingOrNotice();
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  if (!defaults->getBoolForKey(kInstallKey, false)) {
    GrowthpushSupport_::trackEventGrowthpush(kInstallKey);
    defaults->setBoolForKey(kInstallKey, true);
    defaults->flush();
  }
  if (Data::DataUpdateManager* updates = Data::DataUpdateManager::existingDataUpdateManager()) {
    updates->setDelegate(nullptr);
  }
  Data::GameDataManager::clearAll();
}

void CCBSceneTitle::onEnterTransitionDidFinish() { CCLayer::onEnterTransitionDidFinish(); }

void CCBSceneTitle::onExit() {
  CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
  CCLayer::onExit();
}

void CCBSceneTitle::placeBackground() {
  CCBPartsTitleBackImageParent* background = CCBPartsTitleBackImageParent::createFromCCB();
  if (!background || background->getChildrenImages().empty() || !m_changeBackImageNode) return;
  const CCSize size = getContentSize();
  const float shift = ScreenConst::isTallScreen() ? ScreenConst::kTallScreenShift : 0.0f;
  background->setPosition(ccp(size.width / 2, size.height / 2 - shift));
  m_changeBackImageNode->addChild(background);
}

void CCBSceneTitle::openingOrNotice() {
  if (CCUserDefault::sharedUserDefault()->getBoolForKey(kPlayDramaKey, false)) {
    endMovie();
    return;
  }
  setVisible(false);
  playMovie();
}

// ---- the opening ----

void CCBSceneTitle::playMovie() {
  CCNotificationCenter::sharedNotificationCenter()->addObserver(
      this, callfuncO_selector(&CCBSceneTitle::endMovie), kEndMovieNotification, nullptr);
  // The music stops and the bars go before the bridge is asked: a bridge that posts "endMovie"
  // at once then leaves the music playing and the bars shown.
  SoundManager::sharedSoundManager()->stopBgm();
  OSPluginManager::setVisibleHeaderFooter(false);
  const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(kOpeningMovie);
  OSPluginManager::playMovie(path.c_str());
}

void CCBSceneTitle::endMovie(CCObject* /*sender*/) {
  CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kEndMovieNotification);
  setVisible(true);
  OSPluginManager::setVisibleHeaderFooter(true);
  SoundManager::sharedSoundManager()->playBgm(kTitleMusic, true);
  scheduleOnce(schedule_selector(&CCBSceneTitle::playVoice), kTitleCallDelay);
}

int CCBSceneTitle::titleCallCharacter() {
  const std::vector<MCharacter> characters = Data::CharacterDataWork().getGameCharacterListAll();
  int chosen = kFallbackCharacterId;
  if (!characters.empty()) {
    std::vector<int> candidates;
    for (const MCharacter& character : characters) candidates.push_back(character.characterId);
    candidates.push_back(kAllCharactersId);
    chosen = candidates[static_cast<size_t>(Util::createRand(0, static_cast<int>(candidates.size()) - 1))];
  }
  int progress = CCUserDefault::sharedUserDefault()->getIntegerForKey(Work::TutorialWork::kLossTimeProgressKey, 0);
  if (progress == 0) progress = Work::TutorialWork::checkMissionDataLossTime();
  return progress == kTitleCallProgress ? chosen : kFallbackCharacterId;
}

std::string CCBSceneTitle::titleCallFile(int characterId) {
  std::vector<MVoice> voices;
  Data::VoiceDataWork().getMVoiceListAtCategory(&voices, characterId, kTitleCallCategory);
  if (voices.empty() || voices.front().voicePath[0] == '\0') return kFallbackTitleCall;
  const std::string file = voices.front().voicePath;
  return Data::ResourceManager::sharedResourceManager()->isExist(file) ? file : kFallbackTitleCall;
}

void CCBSceneTitle::playVoice(float /*dt*/) {
  const std::string file = titleCallFile(titleCallCharacter());
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWithDurationAdx2(file.c_str(), 0, nullptr);
}

// ---- the start area and the session checks ----

void CCBSceneTitle::pressedStart(CCObject* /*sender*/) {
  if (!CCUserDefault::sharedUserDefault()->getBoolForKey(kPolicyKey, false)) return;
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  SoundManager::sharedSoundManager()->playSe(kStartSound, false);
  m_chain.checkRegistAndAuth();
}

void CCBSceneTitle::showTransferQuestion(const std::string& /*accountName*/) {}

void CCBSceneTitle::showWarning(const std::string& /*message*/) {}

void CCBSceneTitle::playSceneOut() {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("SceneOut");
  if (m_startLayer) m_startLayer->setTouchEnabled(false);
}

void CCBSceneTitle::completedAnimationSequenceNamed(const char* name) {
  if (!isMemberName(name, "SceneOut")) return;
  m_chain.sceneOutCompleted();
}
