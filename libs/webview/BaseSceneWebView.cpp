// @file The base of the layout-backed scenes that show a scene web view.
#include "libs/webview/BaseSceneWebView.h"

#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/ScreenConst.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "libs/webview/ZYWebViewScene.h"
#include "platform/FeatureServices.h"
#include "platform/OSPluginManager.h"

// Carries a scene's web view from entering to leaving. The layout reader hands in the header and
// container nodes, onEnter() blocks touches and creates the view, showHtmlOverContainer() places a
// page over the container, and didFinishWebViewLoad() gives touches back. The view is created anew
// for each stay in the scene, while the two layout nodes stay retained until destruction.
BaseSceneWebView::~BaseSceneWebView() {
  CC_SAFE_RELEASE_NULL(ccbPartsInnerHeader_);
  CC_SAFE_RELEASE_NULL(ccbWebViewContainer_);
  if (webViewScene_) {
    webViewScene_->release();
    webViewScene_ = nullptr;
  }
}

void BaseSceneWebView::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) FeatureServices::get().registerWebViewSceneLoaders(reader->getCCNodeLoaderLibrary());
}

// Retains the new node before releasing the old one; when both are the same node, the other order
// could destroy it in between.
void BaseSceneWebView::replaceMember(CCNode*& member, CCNode* node) {
  CC_SAFE_RETAIN(node);
  CC_SAFE_RELEASE(member);
  member = node;
}

// Other targets and unknown names are ignored and still answered with true.
bool BaseSceneWebView::onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) {
  if (target != this || !memberVariableName) return true;
  if (std::strcmp(memberVariableName, "ccbPartsInnerHeader_") == 0) {
    // A node of another kind becomes null here, so the member never holds anything but an inner
    // header.
    CCNode* header = FeatureServices::get().isInnerHeader(node) ? node : nullptr;
    CCAssert(header != nullptr, "ccbPartsInnerHeader_ is not an inner header");
    replaceMember(ccbPartsInnerHeader_, header);
  } else if (std::strcmp(memberVariableName, "ccbWebViewContainer_") == 0) {
    CCAssert(node != nullptr, "ccbWebViewContainer_ is missing");
    replaceMember(ccbWebViewContainer_, node);
  }
  return true;
}

void BaseSceneWebView::onEnter() {
  CCNode::onEnter();
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  OSPluginManager::setTouchEnable(false);
  if (ccbPartsInnerHeader_) FeatureServices::get().setHiddenBackButton(ccbPartsInnerHeader_, true);
  // The layout step adds to the current position and size, so a second run would shift the header
  // and grow the container again.
  if (ScreenConst::isTallScreen() && !m_tallLayoutApplied) {
    m_tallLayoutApplied = true;
    applyTallScreenLayout(ccbPartsInnerHeader_, ccbWebViewContainer_);
  }
  if (!webViewScene_) {
    // The scene owns the reference that comes with new; onExit() or the destructor gives it back.
    webViewScene_ = new ZYWebViewScene();
    webViewScene_->init(true);
  }
}

// A container 800 high becomes 864 and the header moves up by 32. Either node may be null and is
// then left out.
void BaseSceneWebView::applyTallScreenLayout(CCNode* innerHeader, CCNode* container) {
  if (innerHeader) innerHeader->setPositionY(innerHeader->getPositionY() + kTallScreenGrowth / 2);
  if (container) {
    const CCSize size = container->getContentSize();
    container->setContentSize(CCSize(size.width, size.height + kTallScreenGrowth));
  }
}

void BaseSceneWebView::showHtmlOverContainer(const std::string& html, ZYWebViewSceneDelegate* delegate) {
  if (!webViewScene_) return;
  CCPoint position;
  CCSize size;
  if (ccbWebViewContainer_) {
    position = ccbWebViewContainer_->getPosition();
    size = ccbWebViewContainer_->getContentSize();
  }
  webViewScene_->showHTMLString(html.c_str(), position.x, position.y, size.width, size.height);
  webViewScene_->setVisible(true);
  webViewScene_->setDelegate(delegate);
}

void BaseSceneWebView::didFinishWebViewLoad() {
  SceneManager::getInstance()->hideLoadingIndicator();
  OSPluginManager::setTouchEnable(true);
  SceneManager::getInstance()->hideLoadingIndicatorForced();
}

void BaseSceneWebView::onExit() {
  CCNode::onExit();
  if (!webViewScene_) return;
  // The view is removed while the handle is still held, since the release may destroy it. Clearing
  // the pointer keeps the destructor from releasing it twice.
  webViewScene_->removeWebView();
  // A fresh handle is made should the scene be entered again.
  webViewScene_->release();
  webViewScene_ = nullptr;
}

void BaseSceneWebView::showPageOverContainer(const std::string& text) { showHtmlOverContainer(text, this); }
