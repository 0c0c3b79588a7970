// @file The title screen: entering, the opening movie and title call, the start area and the closing timeline.
#include "Classes/ccb/scene/title/CCBSceneTitle.h"

#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup2/CCBPartsPopup.h"
#include "Classes/ccb/parts/popup2/CCBPartsPopupCheck.h"
#include "Classes/ccb/parts/title/CCBPartsTitleBackImageParent.h"
#include "Classes/ccb/parts/title/CCBScenePartsTitleStart.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/ZelvothContactLog.h"
#include "Classes/core/Util.h"
#include "Classes/core/bridge/GrowthpushSupport_.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/DataUpdateManager.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupUtil.h"
#include "Classes/Work/MyUserWork.h"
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
#include "engine/scene/CCScene.h"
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
constexpr int kTermsPage = 342;
constexpr int kFullSizeWebView = 2;
constexpr ccColor3B kPolicyTextColour { 41, 38, 31 };
const char* const kPolicyText = "利用規約に同意して\nゲームをスタートしますか？";
const char* const kTransferText =
    "端末移行を開始します。\nよろしいですか？\n\n※音声の設定など一部の端末データは\n移行されません。\n\n移行元ユーザ名：";
const char* const kContactText = "お問い合わせのためメーラーを起動します";
const char* const kContactLogText = "お問い合わせに対する調査のためにお客様のゲーム情報を添付します";
const char* const kRepairText =
    "リソースの再ダウンロードをして\nデータの修復を行います。\nプレイ中に画像や音楽などの欠損や不整合が起きたり、"
    "\nまた強制終了が頻発する場合のみお試しください。";
const char* const kDefaultUpdateText = "アプリの最新バージョンがあります。";
const char* const kMaintenancePage = "%s/assets/html/maintenance/maintenance.html";
// In cocos2d-x a lower number is offered the touch first, so the three buttons at -1 come before
// the start area at 0.
constexpr int kStartPriority = 0;
constexpr int kButtonPriority = -1;

}  // namespace

CCBSceneTitle::CCBSceneTitle() {
  // The background and title-call lotteries draw from the shell's random source.
  Util::resetRandomSeed(static_cast<uint32_t>(engine::DeviceClock::getInstance()->now().seconds));
}

// The notification centre keeps a plain pointer to its observer, so a title destroyed without
// passing through onExit() must still be taken out of it.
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
  // The manager is kept so that playSceneOut() can run a timeline later. Being its delegate is
  // what brings the end of that timeline back to completedAnimationSequenceNamed().
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBSceneTitle::onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) {
  if (target != this) return nullptr;
  if (isMemberName(selectorName, "pressedStart:")) return menu_selector(&CCBSceneTitle::pressedStart);
  return nullptr;
}

SEL_CCControlHandler CCBSceneTitle::onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) {
  if (target != this) return nullptr;
  // These strings must match the layout's spelling exactly, including the colon that "pressed:"
  // has and the other two lack.
  if (isMemberName(selectorName, "pressed:")) return cccontrol_selector(&CCBSceneTitle::pressed);
  if (isMemberName(selectorName, "cacheClear")) return cccontrol_selector(&CCBSceneTitle::cacheClear);
  if (isMemberName(selectorName, "contact")) return cccontrol_selector(&CCBSceneTitle::contact);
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
  // The casts give the list one element type, as the first two members are of a derived button
  // class. A button the layout did not bind is null and is skipped.
  for (CCControlButton* button : { static_cast<CCControlButton*>(m_cacheButton.get()),
                                   static_cast<CCControlButton*>(m_contactButton.get()), m_dataTransitionButton.get() }) {
    if (button) button->setTouchPriority(kButtonPriority);
  }
  placeBackground();
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  // This reads the maintenance and update flags and the update texts from the GameDataManager, so
  // it has to run before clearAll() at the end of this method.
  openingOrNotice();
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // The install event is sent on the first entry alone: the flag is stored and flushed at once,
  // and later entries find it true.
  if (!defaults->getBoolForKey(kInstallKey, false)) {
    GrowthpushSupport_::trackEventGrowthpush(kInstallKey);
    defaults->setBoolForKey(kInstallKey, true);
    defaults->flush();
  }
  // A delegate set by an earlier scene may no longer exist, so it is detached here. When there is
  // no update manager, there is nothing to detach.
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
  // A background that could not be loaded or has no images is not added, and the layout is left as
  // it is.
  if (!background || background->getChildrenImages().empty() || !m_changeBackImageNode) return;
  const CCSize size = getContentSize();
  const float shift = ScreenConst::isTallScreen() ? ScreenConst::kTallScreenShift : 0.0f;
  // The position is the centre of this layer, lowered by the shift on a tall screen, though it
  // applies inside m_changeBackImageNode.
  background->setPosition(ccp(size.width / 2, size.height / 2 - shift));
  m_changeBackImageNode->addChild(background);
}

void CCBSceneTitle::openingOrNotice() {
  Data::GameDataManager* game = Data::GameDataManager::sharedManager();
  // The cases exclude one another in this order: maintenance, forced update, movie already seen,
  // movie. The two notices return without reaching endMovie(), so neither the title music nor the
  // title call starts behind them.
  if (game->isMaintenance()) {
    // The flag is cleared before the page opens, so a later entry shows the page again only if the
    // flag has been set anew. The update flag below works the same way.
    game->setMaintenance(false);
    openMaintenancePage();
    return;
  }
  if (game->isForceUpdate()) {
    game->setForceUpdate(false);
    openForceUpdate();
    return;
  }
  if (CCUserDefault::sharedUserDefault()->getBoolForKey(kPlayDramaKey, false)) {
    // endMovie() also serves as the start without a movie: it shows the scene, starts the music
    // and schedules the title call.
    endMovie();
    return;
  }
  // The scene stays hidden until endMovie() runs, so however the movie ends, kEndMovieNotification
  // has to be posted.
  setVisible(false);
  playMovie();
}

// ---- the opening ----

void CCBSceneTitle::playMovie() {
  // The observer is added before the movie is requested; a notification posted during that request
  // would otherwise be missed and the scene would stay invisible.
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
  // Removing the observer first means that a second notification cannot start the music and the
  // title call again. When openingOrNotice() calls this directly there is no observer, and the
  // removal does nothing.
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
    // The entry for all characters joins the draw with the weight of a single character: with
    // three characters there are four candidates, drawn by an index from 0 to 3. An empty
    // character list skips the draw and keeps the fallback.
    candidates.push_back(kAllCharactersId);
    chosen = candidates[static_cast<size_t>(Util::createRand(0, static_cast<int>(candidates.size()) - 1))];
  }
  int progress = CCUserDefault::sharedUserDefault()->getIntegerForKey(Work::TutorialWork::kLossTimeProgressKey, 0);
  // A stored 0 and a missing key look the same here; in both cases the progress is worked out from
  // the mission data instead.
  if (progress == 0) progress = Work::TutorialWork::checkMissionDataLossTime();
  // The drawn character counts only at exactly kTitleCallProgress; at any other progress the draw
  // is dropped and the fallback character speaks.
  return progress == kTitleCallProgress ? chosen : kFallbackCharacterId;
}

std::string CCBSceneTitle::titleCallFile(int characterId) {
  std::vector<MVoice> voices;
  Data::VoiceDataWork().getMVoiceListAtCategory(&voices, characterId, kTitleCallCategory);
  // Only the first voice of the category is considered. No voice, an empty path or a file that is
  // not there all lead to the fallback call. The empty() test has to come first, because front()
  // on an empty vector is undefined.
  if (voices.empty() || voices.front().voicePath[0] == '\0') return kFallbackTitleCall;
  const std::string file = voices.front().voicePath;
  return Data::ResourceManager::sharedResourceManager()->isExist(file) ? file : kFallbackTitleCall;
}

void CCBSceneTitle::playVoice(float /*dt*/) {
  // The character is drawn when the delay has passed, not when the movie ends, so each title call
  // makes its own draw.
  const std::string file = titleCallFile(titleCallCharacter());
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWithDurationAdx2(file.c_str(), 0, nullptr);
}

// ---- the start area and the session checks ----

void CCBSceneTitle::pressedStart(CCObject* /*sender*/) {
  // Without stored consent nothing is started. Accepting the popup runs the start steps itself in
  // pressedPopupPositiveButton(), so the player need not press start a second time.
  if (!CCUserDefault::sharedUserDefault()->getBoolForKey(kPolicyKey, false)) {
    popupPolicyAgreement();
    return;
  }
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  SoundManager::sharedSoundManager()->playSe(kStartSound, false);
  m_chain.checkRegistAndAuth();
}

void CCBSceneTitle::showTransferQuestion(const std::string& accountName) {
  const std::string text = kTransferText + accountName;
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("OK", "閉じる", text.c_str(), PopupUtil::kSmallPopup, this);
  if (!popup) return;
  // The tag is how the two popup callbacks know which question was answered: this one leads to
  // acceptTransfer() or declineTransfer() on the chain.
  popup->setTag(kTagTransfer);
  addChild(popup);
}

void CCBSceneTitle::showWarning(const std::string& message) {
  auto* warning = dynamic_cast<CCBPartsPopupCheck*>(
      Util::loadCustomParts("CCBPartsPopupCheck", CCBPartsPopupCheckBuilderLoader::loader()));
  if (!warning) {
    engine::errorLine("CCBSceneTitle: the warning popup cannot be read");
    return;
  }
  // As delegate, the title hears in endClosePopupAnimation() that the warning has closed, and only
  // then does the chain go on.
  warning->setDelegate(this);
  warning->setWarningText(message.c_str());
  addToRunningScene(warning, -1);
}

void CCBSceneTitle::endClosePopupAnimation(CCBPartsPopupBase* popup, PopupBaseTypes::eButtonType /*type*/) {
  // The popup is removed before the chain is told, so whatever the chain does next no longer finds
  // the old warning on the scene.
  if (popup) popup->removeFromParent();
  m_chain.warningClosed();
}

// ---- the popups ----

void CCBSceneTitle::addToRunningScene(CCNode* node, int tag) {
  // Callers pass the result of a popup factory straight in, so a popup that could not be made is
  // dropped here.
  if (!node) return;
  // A negative tag means that the node keeps the one it has.
  if (tag >= 0) node->setTag(tag);
  if (CCScene* scene = CCDirector::sharedDirector()->getRunningScene()) scene->addChild(node);
}

void CCBSceneTitle::popupPolicyAgreement() {
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("OK", "規約を読む", kPolicyText, PopupUtil::kSmallPopup, this);
  if (!popup) return;
  popup->setContainerFontColor(kPolicyTextColour);
  // Reading the terms is the negative button, and it must not close the question: the player
  // returns from the terms to the same popup and can still agree.
  popup->setNegativeCloseFlag(false);
  addToRunningScene(popup, kTagPolicy);
}

void CCBSceneTitle::popupPolicyList() {
  const char* url = Network::ApiInformation::sharedApiInformation()->getApiUrl(kTermsPage);
  addToRunningScene(PopupUtil::webviewPopup("利用規約", url, nullptr, nullptr), -1);
}

void CCBSceneTitle::openMaintenancePage() {
  const std::string url =
      engine::formatLine(kMaintenancePage, Network::ApiInformation::sharedApiInformation()->getDomain());
  addToRunningScene(PopupUtil::webviewPopupWithSizeType("メンテナンス", url.c_str(), kFullSizeWebView, nullptr, this),
                    kTagMaintenance);
}

void CCBSceneTitle::openForceUpdate() {
  Data::GameDataManager* game = Data::GameDataManager::sharedManager();
  const std::string& stored = game->getForceUpdateText2();
  // The pointer refers to the string held by the GameDataManager, so it must be used before that
  // text changes; onEnter() clears the game data only after this popup has been made.
  const char* text = stored.empty() ? kDefaultUpdateText : stored.c_str();
  addToRunningScene(
      PopupUtil::appUpdateNotification(game->getForceUpdateText1().c_str(), text, PopupUtil::kAppUpdateRequired),
      kTagForceUpdate);
}

void CCBSceneTitle::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!scene) return;
  // The popup is looked up by tag in the running scene: the first press loads and adds it, and a
  // later press reuses it while it is still there. A child of another class under that tag gives
  // null and leads to a fresh load.
  auto* transfer = dynamic_cast<CCBPartsPopup*>(scene->getChildByTag(kTagDataTransfer));
  if (!transfer) {
    transfer = dynamic_cast<CCBPartsPopup*>(Util::loadCustomParts("CCBPartsPopup", CCBPartsPopupBuilderLoader::loader()));
    if (!transfer) {
      engine::errorLine("CCBSceneTitle: the data-transfer popup cannot be read");
      return;
    }
    transfer->setTitleText("データ移行");
    transfer->setNavigationController(kTagDataTransfer);
    addToRunningScene(transfer, kTagDataTransfer);
  }
  // A reused popup may have been hidden, so it is made visible before its animation starts.
  transfer->setVisible(true);
  transfer->showAnimation();
}

void CCBSceneTitle::cacheClear(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCBPartsPopupMaster* popup =
      PopupUtil::doubleButtonPopup("OK", "閉じる", kRepairText, PopupUtil::kMediumHeaderPopup, this);
  // This popup gets no tag, so its OK falls to the default case of pressedPopupPositiveButton(),
  // which requests the repair. A new question with this delegate needs a tag and a case of its
  // own, or its OK would start a repair too.
  if (popup) addChild(popup);
}

void CCBSceneTitle::contact(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("はい", "いいえ", kContactText, PopupUtil::kSmallPopup, this);
  if (!popup) return;
  // This is the first of two questions. Yes leads to the one about attaching game information,
  // while no ends the matter, since the negative handler has no case for this tag.
  popup->setTag(kTagContact);
  addChild(popup);
}

void CCBSceneTitle::openContactWithLogs() { ZelvothContactLog::getInstance()->openContactWithLogs("Title Contact"); }

void CCBSceneTitle::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  switch (popup ? popup->getTag() : -1) {
    case kTagPolicy: {
      CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
      defaults->setBoolForKey(kPolicyKey, true);
      // The consent is flushed before the session check starts, so it is kept even if the app ends
      // during the check.
      defaults->flush();
      SceneManager::getInstance()->showLoadingIndicator(true, false);
      if (Data::ResourceManager::sharedResourceManager()->isExist(kStartSound)) {
        SoundManager::sharedSoundManager()->playSe(kStartSound, false);
      }
      m_chain.checkRegistAndAuth();
      return;
    }
    case kTagTransfer:
      m_chain.acceptTransfer();
      return;
    case kTagContact: {
      CCBPartsPopupMaster* next =
          PopupUtil::doubleButtonPopup("はい", "いいえ", kContactLogText, PopupUtil::kSmallPopup, this);
      if (!next) return;
      // The second question has its own tag because both of its answers open a contact: yes with
      // the logs, no with just the user id.
      next->setTag(kTagContactLog);
      addChild(next);
      return;
    }
    case kTagContactLog:
      openContactWithLogs();
      return;
    default:
      m_chain.requestRepair();
      return;
  }
}

void CCBSceneTitle::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  switch (popup ? popup->getTag() : -1) {
    case kTagPolicy:
      popupPolicyList();
      return;
    case kTagTransfer:
      m_chain.declineTransfer();
      return;
    case kTagContactLog:
      OSPluginManager::openContact(Work::MyUserWork::getUserId());
      return;
    // Declining the repair or the first contact question needs no action.
    default:
      return;
  }
}

void CCBSceneTitle::playSceneOut() {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("SceneOut");
  // The start area stops taking touches while the closing timeline runs, so another tap cannot
  // start the session check again.
  if (m_startLayer) m_startLayer->setTouchEnabled(false);
}

void CCBSceneTitle::completedAnimationSequenceNamed(const char* name) {
  // The delegate hears of other timelines too; without this test the end of any of them would move
  // the chain on.
  if (!isMemberName(name, "SceneOut")) return;
  m_chain.sceneOutCompleted();
}
