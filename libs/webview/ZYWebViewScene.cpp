// @file The native handle of the scene web view.
#include "libs/webview/ZYWebViewScene.h"

#include "engine/scene/CCDirector.h"
#include "libs/webview/ZYWebViewScene_Handler_Android.h"
#include "platform/JavaBridgeJNI.h"

namespace {

// Drives the Java side's scene web view through JNI calls and keeps the native page record in step
// with it. The handle joins the scene handler on construction and leaves it on destruction. For a
// load, the page record changes first, then the handler learns which handle is on show, and the
// JNI call goes out last.
int topFromBottom(float y, float height) {
  // In a window 960 high, y 100 and height 200 give a top of 960 - 300 = 660.
  return static_cast<int>(CCDirector::sharedDirector()->getWinSize().height - (y + height));
}

}  // namespace

ZYWebViewScene::ZYWebViewScene() { ZYWebViewScene_Handler_Android::GetInstance()->addHandlerArray(this); }

ZYWebViewScene::~ZYWebViewScene() { ZYWebViewScene_Handler_Android::GetInstance()->subHandlerArray(this); }

bool ZYWebViewScene::init(bool /*flag*/) { return initWebViewSceneJNI(); }

void ZYWebViewScene::showWebView(const char* url, float x, float y, float width, float height) {
  displayWebViewSceneJNI(static_cast<int>(x), topFromBottom(y, height), static_cast<int>(width),
                         static_cast<int>(height));
  updateURL(url);
}

void ZYWebViewScene::updateURL(const char* url) {
  // A null address is recorded as an empty one.
  m_page.loadAddress(url ? url : "");
  ZYWebViewScene_Handler_Android::GetInstance()->setShownView(this);
  updateURLSceneJNI(url);
}

void ZYWebViewScene::showHTMLString(const char* text, float x, float y, float width, float height) {
  displayWebViewSceneJNI(static_cast<int>(x), topFromBottom(y, height), static_cast<int>(width),
                         static_cast<int>(height));
  updateHTMLString(text);
}

void ZYWebViewScene::updateHTMLString(const char* text) {
  // Text and addresses leave through the same JNI call, so this record is what tells them apart on
  // the native side.
  m_page.loadGameText();
  ZYWebViewScene_Handler_Android::GetInstance()->setShownView(this);
  updateURLSceneJNI(text);
}

void ZYWebViewScene::stringByEvaluatingJavaScriptFromString(const char* script) {
  // The script goes to the scene web view's own page.
  std::string url = std::string("javascript:") + (script ? script : "");
  // The page record stays as it is, since a script is not a page load.
  updateURLSceneJNI(url.c_str());
}

void ZYWebViewScene::removeWebView() { removeWebViewSceneJNI(); }
void ZYWebViewScene::setVisible(bool visible) { setWebViwewVisibleSceneJNI(visible); }
bool ZYWebViewScene::setAllVisible(bool visible) { return setWebViwewVisibleSceneJNI(visible); }

