// @file The tutorial's first full download under the resource comic.
#include "Classes/ccb/scene/downloading/CCBSceneDownloadWebView.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLBackground.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLResource.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLStar.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLWord.h"
#include "Classes/ccb/scene/downloading/DownloadingRules.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/bridge/AppIdle.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/DataUpdateManager.h"
#include "Classes/network/ResourcesDownloader.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/ZYWebViewScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Plays the base scene's download sequence under a web page and ends it in a button instead of a
// scene change. Entering sets up the bar and the page; when the transition ends, the repair check
// and then the login chain start, and the base's callbacks carry the work from there. Both
// endings, the finished resource update and the tutorial manager's call, meet in
// showGoTitleButton. The tap on its button then picks the next scene. The page is held through
// m_webView and taken down on exit or destruction, whichever comes first.
const char* const kSource = "jni/../../Classes/ccb/scene/downloading/CCBSceneDownloadWebView";

void show(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

CCBSceneDownloadWebView::~CCBSceneDownloadWebView() {
  // The flag spares a scene that did not register from touching the manager. The comparison leaves
  // the delegate alone when another object has taken the place since.
  if (m_tutorialDelegate) {
    TutorialManager* manager = TutorialManager::sharedManager();
    if (manager->delegate == this) manager->delegate = nullptr;
  }
  removeWebView();
}

CCBSceneDownloadWebView* CCBSceneDownloadWebView::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneDownloadWebView>(parent, reader);
}

void CCBSceneDownloadWebView::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The base version is not called, so the slideshow parts get no loaders here and their members
  // stay null. The base's null checks on them cover that.
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsDLStar", Zorvik::CCB::Parts::CCBPartsDLStarBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneDownloadWebView::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneDownloadWebView::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedGoNext:")) return cccontrol_selector(&CCBSceneDownloadWebView::pressedGoNext);
  return nullptr;
}

// These layout names differ from the base's, but several land in the base's members, which lets
// the inherited updateMessage and updateProgress drive this layout unchanged.
bool CCBSceneDownloadWebView::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteGaugeBG_")) return bindMember(m_gaugeBackground, node, kSource);
  if (isMemberName(name, "ccbDownloadStateMessage_")) return bindMember(m_stateMessage, node, kSource);
  if (isMemberName(name, "ccbProgressImage_")) return bindMember(m_progressImage, node, kSource);
  if (isMemberName(name, "ccbNodeWebViewContainer_")) return bindMember(m_webViewContainer, node, kSource);
  if (isMemberName(name, "ccbLabelDownloadPercentage_")) return bindMember(m_percentageLabel, node, kSource);
  if (isMemberName(name, "ccbPartsDLStar_")) return bindMember(m_starAnimNode, node, kSource);
  if (isMemberName(name, "ccbNodeGauge_")) return bindMember(m_gauge, node, kSource);
  if (isMemberName(name, "ccbLabelDataGetComp_")) return bindMember(m_completeLabel, node, kSource);
  if (isMemberName(name, "ccbBtnGoNext_")) return bindMember(m_goNextButton, node, kSource);
  if (isMemberName(name, "ccbSpriteGoNext_")) return bindMember(m_goNextCaption, node, kSource);
  return false;
}

// The start-up scene's entry would start its slideshow: this scene only prepares its bar and page.
void CCBSceneDownloadWebView::onEnter() {
  // Calls CCLayer directly and skips the base's onEnter, so touch, voice and slideshow set-up do
  // not run; the repair check moves to the end of the transition.
  CCLayer::onEnter();
  if (m_stateMessage) m_stateMessage->setString(DownloadingRules::kTextCommunicating);
  AppIdle::setAppIdle(true);
  if (m_progressImage) m_progressImage->setScaleX(0.0f);
  // Has to come before showWebView, which reads the container's size once and passes it to the
  // page.
  applyTallLayout();
  showWebView();
}

void CCBSceneDownloadWebView::applyTallLayout() {
  // Once only, so that entering again keeps the layout.
  if (m_tallLayoutApplied || !ScreenConst::isTallScreen()) return;
  m_tallLayoutApplied = true;
  if (m_webViewContainer) {
    const CCSize size = m_webViewContainer->getContentSize();
    m_webViewContainer->setContentSize(CCSize(size.width, size.height + kTallWebGrowth));
  }
  // Moves down by half the growth: 64 / 2 = 32, so a gauge at y 100 ends at 68.
  if (m_gaugeBackground) m_gaugeBackground->setPositionY(m_gaugeBackground->getPositionY() - kTallWebGrowth / 2);
}

void CCBSceneDownloadWebView::showWebView() {
  if (!m_webView) {
    auto* made = new ZYWebViewScene();
    m_webView.reset(made);
    // The new object starts with one reference and m_webView takes its own; giving up the first
    // leaves the member as the owner that reset() lets go.
    made->release();
    m_webView->init(true);
  }
  // Without a container there is no frame to give the page, so the view exists but is not shown.
  // removeWebView still disposes of it.
  if (!m_webViewContainer) return;
  const CCPoint at = m_webViewContainer->getPosition();
  const CCSize size = m_webViewContainer->getContentSize();
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kWebPage, 0);
  m_webView->showWebView(url, at.x, at.y, size.width, size.height);
}

void CCBSceneDownloadWebView::removeWebView() {
  // Makes a second call harmless: onExit normally removes the page, and the destructor calls this
  // again.
  if (!m_webView) return;
  m_webView->removeWebView();
  m_webView.reset();
}

void CCBSceneDownloadWebView::onEnterTransitionDidFinish() {
  CCLayer::onEnterTransitionDidFinish();
  // The repair check may clear the stored versions and the update data, so it has to finish before
  // the login chain leads to the update.
  repairCheck();
  checkRegistAndAuth();
}

void CCBSceneDownloadWebView::onExit() {
  CCBSceneDownloading::onExit();
  removeWebView();
}

void CCBSceneDownloadWebView::tutorialResourceDownLoadSuccess() {
  // The manager is null until masterUpdateRequest has run. The delegate is dropped before the
  // update starts, so that run has no scene to report to.
  if (Data::DataUpdateManager* manager = updateManager()) {
    manager->setDelegate(nullptr);
    manager->startUpdate();
  }
  TutorialManager* tutorial = TutorialManager::sharedManager();
  // Registered before resuming, because the resumed tutorial answers through showTutorialBtn. The
  // flag tells the destructor to undo this.
  tutorial->delegate = this;
  m_tutorialDelegate = true;
  tutorial->resumeCurrentTutorial();
}

// A player without any deck has the first deck formed and sent before the button shows.
void CCBSceneDownloadWebView::goNextScene() {
  dropCaches();
  if (!Work::PvpDeckWork::isExistDeck()) {
    // The button is not shown yet: the answer to the save arrives later and reaches
    // showGoTitleButton through afterFirstDeck.
    sendFirstDeck();
    return;
  }
  showGoTitleButton();
}

void CCBSceneDownloadWebView::showGoTitleButton() {
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->hideLoadingIndicator();
  if (m_stateMessage) {
    m_stateMessage->setString(kTextComplete);
    // On the tutorial's route loadingFinish has not run, so updateMessage is still polling and
    // rewriting this label; hiding it keeps those texts off the screen.
    m_stateMessage->setVisible(false);
  }
  show(m_gauge.get(), false);
  show(m_completeLabel.get(), true);
  show(m_goNextButton.get(), true);
  show(m_goNextCaption.get(), true);
  // At the end progress the caption from the layout stays; at other steps it is replaced by the
  // start-tutorial image.
  if (Data::GameDataManager::sharedManager()->getTutorialStep() != TutorialManager::kEndProgress) {
    Zorvik::CCB::Parts::showLookedUpImage(m_goNextCaption.get(), kStartTutorialCaption);
  }
  // The base holds this member as a plain node, hence the cast to get at the sprite.
  Zorvik::CCB::Parts::showLookedUpImage(dynamic_cast<CCSprite*>(m_gaugeBackground.get()), kCompleteGaugeBackground);
}

void CCBSceneDownloadWebView::pressedGoNext(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Read at the tap, not when the button appears, so progress made in between counts.
  const int progress = Data::GameDataManager::sharedManager()->getTutorialStep();
  SceneManager::getInstance()->changeScene(DownloadingRules::webViewNextScene(progress), true);
}

// Replaces the base's share of downloaded files: the saved count is weighed in too, and the
// manager's own fraction is ignored.
float CCBSceneDownloadWebView::resourcesFraction(float /*fraction*/, const Data::ResourcesDownloader& downloader) const {
  return DownloadingRules::webViewResourcesFraction(downloader.getDownloadedCount(), downloader.getSavedCount(),
                                                    downloader.fileCount());
}

float CCBSceneDownloadWebView::starX(float fraction) const { return DownloadingRules::webViewStarX(fraction); }
