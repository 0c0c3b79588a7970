// @file The native handle of the overlay web view.
#include "libs/webview/ZYWebView.h"

#include "engine/scene/CCDirector.h"
#include "libs/webview/ZYWebViewDelegate.h"
#include "libs/webview/ZYWebView_Handler_Android.h"
#include "platform/JavaBridgeJNI.h"

namespace {

// The Java side measures from the top-left corner, the GL view from the bottom-left.
int topFromBottom(float y, float height) {
  // With a window height of 1000, a view at y 100 and 200 high has its top edge at 300 from the
  // bottom, so 700 is sent to Java.
  return static_cast<int>(CCDirector::sharedDirector()->getWinSize().height - (y + height));
}

}  // namespace

ZYWebView::ZYWebView() {
  // The handler keeps a plain pointer to this handle, so the destructor must take it off the list
  // again.
  ZYWebView_Handler_Android::GetInstance()->addHandlerArray(this);
  defaultDelegate = new ZYWebViewDelegate();
  delegate = defaultDelegate;
  setVisible(true);
}

ZYWebView::~ZYWebView() {
  ZYWebView_Handler_Android::GetInstance()->subHandlerArray(this);
  // Only the built-in delegate is owned here; one given to setDelegate() is left to its owner.
  if (delegate == defaultDelegate && !defaultDelegateReleased) delete defaultDelegate;
}

bool ZYWebView::init(bool /*flag*/) { return true; }

void ZYWebView::showWebView(const char* url, float x, float y, float width, float height) {
  displayWebViewJNI(static_cast<int>(x), topFromBottom(y, height), static_cast<int>(width), static_cast<int>(height));
  updateURL(url);
}

void ZYWebView::updateURL(const char* url) {
  m_page.loadAddress(url ? url : "");
  // Set before the load is sent to Java, because push() marks each reported URL with the handle
  // shown at that moment.
  ZYWebView_Handler_Android::GetInstance()->setShownView(this);
  updateURLJNI(url);
}

void ZYWebView::showHTMLString(const char* text, float /*x*/, float /*y*/, float /*width*/, float /*height*/) {
  // Position and size are ignored, so the view stays where it was last displayed.
  updateHTMLString(text);
}

void ZYWebView::updateHTMLString(const char* text) {
  m_page.loadGameText();
  ZYWebView_Handler_Android::GetInstance()->setShownView(this);
  updateURLJNI(text);
}

void ZYWebView::stringByEvaluatingJavaScriptFromString(const char* script) {
  std::string url = std::string("javascript:") + (script ? script : "");
  // The script runs in the page already shown, so neither m_page nor the shown handle changes.
  updateURLJNI(url.c_str());
}

void ZYWebView::removeWebView() { removeWebViewJNI(); }
void ZYWebView::setVisible(bool visible) { setWebViwewVisibleJNI(visible); }
// Does the same as setVisible(), since both act on the one Java view.
void ZYWebView::setAllVisible(bool visible) { setWebViwewVisibleJNI(visible); }

void ZYWebView::setDelegate(ZYWebViewDelegate* newDelegate) {
  // True only until the first replacement, so the built-in delegate is deleted once and later
  // calls leave the earlier delegate alone.
  if (delegate == defaultDelegate && !defaultDelegateReleased) {
    delete defaultDelegate;
    defaultDelegate = nullptr;
    defaultDelegateReleased = true;
  }
  delegate = newDelegate;
}

