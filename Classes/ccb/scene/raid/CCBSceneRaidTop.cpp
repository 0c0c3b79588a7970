// @file The raid top (14000).
#include "Classes/ccb/scene/raid/CCBSceneRaidTop.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/scene/raid/RaidTopSupport.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/ZYWebViewScene.h"
#include "platform/OSPluginManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a page fetched from the server inside a web view and holds back input until it is ready.
// onEnter blocks touches, sends the top request and makes the web view; the reply puts the stored
// page over the container, and the view's load callback then lifts the block. A failed request
// ends the loading state too. The work object and the web view both call back into this scene, so
// their delegates are cleared on exit and on destruction.
const char* const kSource = "Classes/ccb/scene/raid/CCBSceneRaidTop";

}  // namespace

CCBSceneRaidTop* CCBSceneRaidTop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidTop>(parent, reader);
}

// Constructor and destructor are defined here because m_work is a unique_ptr to a class the header
// only declares, and both need the full type.
CCBSceneRaidTop::CCBSceneRaidTop() = default;

CCBSceneRaidTop::~CCBSceneRaidTop() {
  // The delegates are plain pointers to this scene; clearing them keeps a late callback from
  // reaching a destroyed object.
  if (m_work) m_work->setDelegate(nullptr);
  if (m_webView && m_webView->getDelegate() == this) m_webView->setDelegate(nullptr);
}

void CCBSceneRaidTop::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsInnerHeader", CCBPartsInnerHeaderBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneRaidTop::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "battleHistoryBtnClicked:")) {
    return cccontrol_selector(&CCBSceneRaidTop::battleHistoryBtnClicked);
  }
  return nullptr;
}

bool CCBSceneRaidTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(ccbPartsInnerHeader_, node, kSource);
  if (isMemberName(name, "ccbWebViewContainer_")) return bindMember(ccbWebViewContainer_, node, kSource);
  if (isMemberName(name, "ccbButtonBattleHistory_")) return bindMember(ccbButtonBattleHistory_, node, kSource);
  return false;
}

void CCBSceneRaidTop::onEnter() {
  CCLayer::onEnter();
  // Set again on each entry, because the page is requested anew and the history button has to wait
  // for it.
  m_pageLoading = true;
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  OSPluginManager::setTouchEnable(false);
  if (ccbPartsInnerHeader_) {
    ccbPartsInnerHeader_->setHeaderTitle(kTitle);
    ccbPartsInnerHeader_->setHiddenBackButton(true);
  }
  fitTallScreen();
  RaidTopSupport::storeQuestEvent();
  m_work = std::make_unique<Work::RaidWork>();
  // The delegate is set before the request goes out, so that the reply has a receiver.
  m_work->setDelegate(this);
  m_work->ApiRequestTop();
  // onExit drops the view, so entering again after an exit makes a new one.
  if (!m_webView) {
    auto* made = new ZYWebViewScene();
    m_webView.reset(made);
    // new leaves one reference and m_webView takes its own; releasing the first makes m_webView
    // the only owner.
    made->release();
    m_webView->init(true);
  }
}

// The height grows relative to its current value, and onEnter can run again: without m_fitted a
// container of 300 would become 364 and then 428. The flag is set only once the container is there
// to be resized.
void CCBSceneRaidTop::fitTallScreen() {
  if (m_fitted || !ScreenConst::isTallScreen() || !ccbWebViewContainer_) return;
  m_fitted = true;
  const CCSize size = ccbWebViewContainer_->getContentSize();
  ccbWebViewContainer_->setContentSize(CCSize(size.width, size.height + kTallGrowth));
}

void CCBSceneRaidTop::onExit() {
  // The work object itself lives on until the next entry or the destructor; only its way back to
  // this scene is cut.
  if (m_work) m_work->setDelegate(nullptr);
  if (m_webView) {
    m_webView->removeWebView();
    if (m_webView->getDelegate() == this) m_webView->setDelegate(nullptr);
    m_webView.reset(nullptr);
  }
  CCLayer::onExit();
}

// Reads the container's frame at this point, after fitTallScreen has enlarged it, so the page
// fills the grown area. A null m_webView means the scene was left, and the reply is dropped.
void CCBSceneRaidTop::getRaidTopApiCallback() {
  if (!m_webView) return;
  const std::string& page = Data::GameDataManager::sharedManager()->raidGameData().topHtml;
  CCPoint at;
  CCSize size;
  if (ccbWebViewContainer_) {
    at = ccbWebViewContainer_->getPosition();
    size = ccbWebViewContainer_->getContentSize();
  }
  m_webView->showHTMLString(page.c_str(), at.x, at.y, size.width, size.height);
  m_webView->setVisible(true);
  m_webView->setDelegate(this);
}

void CCBSceneRaidTop::RaidWorkRequestErrorCallback(int status, std::string errorMessage) {
  // Cleared before the base class handles the error, so the history button works even though no
  // page came.
  m_pageLoading = false;
  Work::RaidWorkDelegate::RaidWorkRequestErrorCallback(status, errorMessage);
}

void CCBSceneRaidTop::didFinishWebViewLoad() {
  m_pageLoading = false;
  SceneManager::getInstance()->hideLoadingIndicator();
  // Counterpart of the setTouchEnable(false) in onEnter.
  OSPluginManager::setTouchEnable(true);
  SceneManager::getInstance()->hideLoadingIndicatorForced();
}

void CCBSceneRaidTop::battleHistoryBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_pageLoading) return;
  RaidCellSupport::addToRunningScene(PopupUtil::raidSubjugationHistoryList(nullptr));
}
