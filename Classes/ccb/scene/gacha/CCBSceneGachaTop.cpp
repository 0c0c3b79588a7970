// @file The gacha top: the server's gacha page in the scene web view.
#include "Classes/ccb/scene/gacha/CCBSceneGachaTop.h"

#include <charconv>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "libs/webview/BaseSceneWebView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Opens the gacha page that the held record asks for and turns the page's commands into record
// changes and scene changes. onEnter makes sure a record exists, openPage reads its request kind
// once the transition is over, and didFinishWebViewLoad takes the loading indicator away. The
// record in the game data manager is the state that survives a scene change, so gachaMovePage
// stores it before asking for the scene again. onExit undoes what openPage set up.
const char* const kSource = "Classes/ccb/scene/gacha/CCBSceneGachaTop";

// A draw value the page passes: a whole integer, anything else reads 0.
int32_t drawValue(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Comparing stop with end rejects trailing text: "12" gives 12, while "12a" parses 12, stops at
  // the letter and gives 0. An empty text, a leading blank or plus sign and a number too large for
  // 32 bits give 0 as well.
  return error == std::errc() && stop == end ? value : 0;
}

Data::GachaGameDataStruct heldRecord() {
  Data::GachaGameDataStruct gacha;
  // The result is not checked here; onEnter stores a record when none is held, before the page
  // opens.
  Data::GameDataManager::sharedManager()->getGachaGameData(&gacha);
  return gacha;
}

}  // namespace

CCBSceneGachaTop::~CCBSceneGachaTop() {
  setDelegate(nullptr);
  // onExit normally drops the web view; this covers a scene destroyed while it still holds one.
  if (m_webViewScene) m_webViewScene->setDelegate(nullptr);
}

bool CCBSceneGachaTop::init() {
  if (!CCBSceneLayoutOnly::init()) return false;
  // The scene is its own delegate, so the web view manager's commands arrive at the overrides
  // below.
  setDelegate(this);
  return true;
}

bool CCBSceneGachaTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this && isMemberName(name, "ccbWebViewContainer_")) return bindMember(m_webViewContainer, node, kSource);
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

void CCBSceneGachaTop::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::GachaGameDataStruct gacha;
  // A record already held is kept, so the request kind stored by gachaMovePage decides the page
  // after the scene change.
  if (!data->getGachaGameData(&gacha)) {
    gacha.requestKind = Data::GachaGameDataStruct::kRequestTop;
    data->setGachaGameData(&gacha);
  }
  // The flag keeps a repeated entry from applying the layout to the same nodes twice.
  if (ScreenConst::isTallScreen() && !m_tallLayoutApplied) {
    m_tallLayoutApplied = true;
    BaseSceneWebView::applyTallScreenLayout(getInnerHeader(), m_webViewContainer.get());
  }
}

void CCBSceneGachaTop::onEnterTransitionDidFinish() {
  CCBSceneLayoutOnly::onEnterTransitionDidFinish();
  openPage();
}

void CCBSceneGachaTop::openPage() {
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  m_webViewScene.reset(new ZYWebViewScene());
  // The object starts with one reference from new, beside the one the holder takes; giving up the
  // first leaves the holder as owner.
  m_webViewScene->release();
  m_webViewScene->init(true);
  m_webViewScene->setDelegate(this);
  setManageWebView(m_webViewScene.get());
  CCRect area;
  if (m_webViewContainer) {
    // The web view is not placed under the container, so the container's corner is converted to
    // world coordinates.
    const CCPoint origin = m_webViewContainer->convertToWorldSpace(CCPointZero);
    const CCSize size = m_webViewContainer->getContentSize();
    area = CCRect(origin.x, origin.y, size.width, size.height);
  }
  const char* url = Network::ApiInformation::sharedApiInformation()->getApiUrl(heldRecord().requestKind);
  m_webViewScene->showWebView(url ? url : "", area.origin.x, area.origin.y, area.size.width, area.size.height);
}

void CCBSceneGachaTop::onExit() {
  CCBSceneLayoutOnly::onExit();
  // The manager lets go of the view first, so it is not left with a pointer to an object the
  // holder has dropped.
  setManageWebView(nullptr);
  if (!m_webViewScene) return;
  m_webViewScene->removeWebView();
  m_webViewScene->setDelegate(nullptr);
  m_webViewScene.reset();
}

void CCBSceneGachaTop::didFinishWebViewLoad() { SceneManager::getInstance()->hideLoadingIndicator(); }

void CCBSceneGachaTop::gachaMovePage(const std::string& /*kind*/, const std::string& page) {
  Data::GachaGameDataStruct gacha = heldRecord();
  // A page name other than these two leaves the request kind as it was, and the scene opens on the
  // same kind again.
  if (page == "top") gacha.requestKind = Data::GachaGameDataStruct::kRequestTop;
  if (page == "ticket") gacha.requestKind = Data::GachaGameDataStruct::kRequestTicket;
  Data::GameDataManager::sharedManager()->setGachaGameData(&gacha);
  SceneManager::getInstance()->changeScene(SceneConst::kSceneIdGachaTop, false);
}

void CCBSceneGachaTop::drawGacha(const std::string& p0, const std::string& p1, const std::string& p2,
                                 const std::string& p3, const std::string& p4, const std::string& p5) {
  // Starting from the held record keeps its other fields, the request kind among them, while the
  // six values are replaced in the order given.
  Data::GachaGameDataStruct gacha = heldRecord();
  gacha.drawValues = { drawValue(p0), drawValue(p1), drawValue(p2), drawValue(p3), drawValue(p4), drawValue(p5) };
  Data::GameDataManager::sharedManager()->setGachaGameData(&gacha);
  showDrawUnavailable();
}

// Stores nothing and ignores which popup answered.
void CCBSceneGachaTop::doDrawGacha(int /*popupTag*/) { showDrawUnavailable(); }

void CCBSceneGachaTop::showDrawUnavailable() {
  // The manager shows the page again when the notice closes.
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonPopup(kCloseButton, kDrawUnavailableText, PopupUtil::kSmallPopup,
                                   static_cast<CCBPartsPopupMasterDelegate*>(this));
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (popup && scene) scene->addChild(popup);
}
