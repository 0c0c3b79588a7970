// @file The engine's native entry points and the text-input hooks they deliver to.
#include "engine/scene/NativeEntry.h"

#include "engine/event/CCNotificationCenter.h"
#include "engine/input/CCKeypadDispatcher.h"
#include "engine/scene/CCApplication.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"

namespace {

// Passes the platform's calls on to the engine: frames to the director, touches to the view, back
// and menu keys to the keypad dispatcher, and pause and resume to the application and the
// notification centre. Typed text goes to handlers kept in one shared set, and is dropped while no
// handler is set.
constexpr const char* kComeToBackground = "event_come_to_background";
constexpr const char* kWillEnterForeground = "CCApplicationWillEnterForegroundNotification";

// Notices whether the delegate posts the foreground notification itself while it runs.
class PostWatcher : public CCObject {
 public:
  void heard(CCObject* /*object*/) { m_heard = true; }
  bool wasHeard() const { return m_heard; }

 private:
  bool m_heard { false };
};

}  // namespace

extern "C" {

void nativeRender() {
  CCDirector::sharedDirector()->mainLoop();
}

void nativeRenderWithDelta(float dt) {
  CCDirector::sharedDirector()->mainLoopWithDelta(dt);
}

void nativeOnPause() {
  // The application may be absent; the notification is posted either way, after the application
  // has been told.
  if (CCApplication* application = CCApplication::sharedApplication()) {
    application->applicationDidEnterBackground();
  }
  CCNotificationCenter::sharedNotificationCenter()->postNotification(kComeToBackground, nullptr);
}

void nativeOnResume() {
  CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
  auto* watcher = new PostWatcher();
  // Listens only while the delegate runs, to learn whether it posts the notification itself.
  center->addObserver(watcher, callfuncO_selector(&PostWatcher::heard), kWillEnterForeground, nullptr);
  if (CCApplication* application = CCApplication::sharedApplication()) {
    application->applicationWillEnterForeground();
  }
  // Removed before the post below, so the watcher is no longer registered when it is released.
  center->removeObserver(watcher, kWillEnterForeground);
  // Posts only when the delegate did not, so observers don't hear of one resume twice. With no
  // application this is the post they get.
  if (!watcher->wasHeard()) center->postNotification(kWillEnterForeground, nullptr);
  watcher->release();
}

void nativeTouchesBegin(int id, float x, float y) {
  // A single touch is passed as arrays of length one by taking the parameters' addresses, which
  // are valid only during this call.
  CCEGLView::sharedOpenGLView()->handleTouchesBegin(1, &id, &x, &y);
}

void nativeTouchesEnd(int id, float x, float y) {
  CCEGLView::sharedOpenGLView()->handleTouchesEnd(1, &id, &x, &y);
}

void nativeTouchesMove(int num, int ids[], float xs[], float ys[]) {
  CCEGLView::sharedOpenGLView()->handleTouchesMove(num, ids, xs, ys);
}

void nativeTouchesCancel(int num, int ids[], float xs[], float ys[]) {
  CCEGLView::sharedOpenGLView()->handleTouchesCancel(num, ids, xs, ys);
}

bool nativeKeyDown(int keyCode) {
  CCKeypadDispatcher* dispatcher = CCDirector::sharedDirector()->getKeypadDispatcher();
  switch (keyCode) {
    case engine::kAndroidKeyCodeBack:
      return dispatcher->dispatchKeypadMSG(kTypeBackClicked);
    case engine::kAndroidKeyCodeMenu:
      return dispatcher->dispatchKeypadMSG(kTypeMenuClicked);
    default:
      // Other keys are not dispatched and report false.
      return false;
  }
}

void nativeInsertText(const char* text) {
  // Null text is dropped here, whereas a null dialog result below becomes an empty string and
  // still reaches its handler.
  if (text) engine::TextInputHooks::insertText(text);
}

void nativeDeleteBackward() {
  engine::TextInputHooks::deleteBackward();
}

void nativeSetEditTextDialogResult(const char* text) {
  engine::TextInputHooks::editDialogResult(text ? text : "");
}

}  // extern "C"

namespace engine {

TextInputHooks::Handlers& TextInputHooks::handlers() {
  static Handlers instance;
  return instance;
}

void TextInputHooks::setInsertTextHandler(std::function<void(const std::string&)> handler) {
  // Replaces the previous handler; an empty function switches delivery off.
  handlers().insertText = std::move(handler);
}

void TextInputHooks::setDeleteBackwardHandler(std::function<void()> handler) {
  handlers().deleteBackward = std::move(handler);
}

void TextInputHooks::setEditDialogResultHandler(std::function<void(const std::string&)> handler) {
  handlers().editDialogResult = std::move(handler);
}

void TextInputHooks::clear() {
  // Assigning a fresh set empties all the handlers at once.
  handlers() = Handlers();
}

void TextInputHooks::insertText(const std::string& text) {
  // A copy: the handler may replace itself.
  auto handler = handlers().insertText;
  if (handler) handler(text);
}

void TextInputHooks::deleteBackward() {
  // Copied like the one in insertText, so a handler that calls clear does not destroy the function
  // it is running in.
  auto handler = handlers().deleteBackward;
  if (handler) handler();
}

void TextInputHooks::editDialogResult(const std::string& text) {
  auto handler = handlers().editDialogResult;
  if (handler) handler(text);
}

}  // namespace engine
