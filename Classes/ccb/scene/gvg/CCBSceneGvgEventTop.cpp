// @file The guild battle's hub (scene 16000).
#include "Classes/ccb/scene/gvg/CCBSceneGvgEventTop.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/core/GameDataManager.h"
#include "libs/webview/ZYWebViewScene.h"

// Shows a server-made page in the scene's web view. Entering starts a request through a work
// object, which answers by one of two callbacks: success takes the page text from the game-data
// manager and lays it over the container node, failure leaves for the home scene with the message.
// The work and the web view both point back to this scene as their delegate, so the scene detaches
// itself when it goes.
CCBSceneGvgEventTop* CCBSceneGvgEventTop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneGvgEventTop>(parent, reader);
}

CCBSceneGvgEventTop::CCBSceneGvgEventTop() = default;

CCBSceneGvgEventTop::~CCBSceneGvgEventTop() {
  if (m_work) m_work->setDelegate(nullptr);
  // Only cleared while it is still this scene, so a delegate set by someone else stays.
  if (webViewScene_ && webViewScene_->getDelegate() == this) webViewScene_->setDelegate(nullptr);
}

void CCBSceneGvgEventTop::onEnter() {
  // Indicator, touches off, the hidden back button, the tall-screen layout and the web view.
  BaseSceneWebView::onEnter();
  if (auto* header = dynamic_cast<CCBPartsInnerHeader*>(ccbPartsInnerHeader_)) header->setHeaderTitle(kTitle);
  // The earlier work is detached before the assignment below destroys it.
  if (m_work) m_work->setDelegate(nullptr);
  m_work = std::make_unique<Work::GvgWork>();
  m_work->setDelegate(this);
  m_work->ApiRequestGvgEventTop();
}

void CCBSceneGvgEventTop::callbackGvgEventTop() {
  SceneManager::getInstance()->hideLoadingIndicator();
  if (!webViewScene_) return;
  CCPoint origin;
  CCSize size;
  if (ccbWebViewContainer_) {
    // The web view is placed in world coordinates, so the container's own origin is converted.
    origin = ccbWebViewContainer_->convertToWorldSpace(CCPointZero);
    size = ccbWebViewContainer_->getContentSize();
  }
  const std::string& text = Data::GameDataManager::sharedManager()->getGvgEventTopText();
  webViewScene_->showHTMLString(text.c_str(), origin.x, origin.y, size.width, size.height);
  webViewScene_->setVisible(true);
  webViewScene_->setDelegate(this);
}

void CCBSceneGvgEventTop::callbackGvgError(int /*resultCode*/, std::string message) {
  SceneManager::getInstance()->changeSceneForError(message, kSceneIdHome, kErrorTitle);
}
