// @file Tests of the keypad dispatcher: the newest delegate gets the key, delegates are held.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/CCObject.h"
#include "engine/input/CCKeypadDelegate.h"
#include "engine/input/CCKeypadDispatcher.h"

namespace {

// Logs each key as "<name>.back" or "<name>.menu". The log is borrowed and must outlive the
// listener.
class KeyListener : public CCObject, public CCKeypadDelegate {
 public:
  KeyListener(std::vector<std::string>* log, std::string name) : m_log(log), m_name(std::move(name)) {}

  void keyBackClicked() override {
    m_log->push_back(m_name + ".back");
    // Runs after logging, since the step may drop the last outside reference to this listener.
    if (m_onKey) m_onKey();
  }
  void keyMenuClicked() override { m_log->push_back(m_name + ".menu"); }

  std::function<void()> m_onKey;

 private:
  std::vector<std::string>* m_log;
  std::string m_name;
};

TEST(KeypadDispatcherTest, LastAddedDelegateGetsTheKeys) {
  std::vector<std::string> log;
  CCKeypadDispatcher dispatcher;
  // With no delegate nobody takes the key, and the result says so.
  EXPECT_FALSE(dispatcher.dispatchKeypadMSG(kTypeBackClicked));

  auto* scene = new KeyListener(&log, "scene");
  auto* popup = new KeyListener(&log, "popup");
  dispatcher.addDelegate(scene);
  dispatcher.addDelegate(popup);
  dispatcher.addDelegate(scene);  // already registered: stays behind the popup
  EXPECT_EQ(dispatcher.delegateCount(), 2u);

  EXPECT_TRUE(dispatcher.dispatchKeypadMSG(kTypeBackClicked));
  EXPECT_TRUE(dispatcher.dispatchKeypadMSG(kTypeMenuClicked));
  dispatcher.removeDelegate(popup);
  EXPECT_TRUE(dispatcher.dispatchKeypadMSG(kTypeBackClicked));
  EXPECT_EQ(log, (std::vector<std::string> { "popup.back", "popup.menu", "scene.back" }));

  // Gives up the references that came from new. The popup was already removed, so this was its
  // last one; the dispatcher still holds the scene.
  scene->release();
  popup->release();
}

TEST(KeypadDispatcherTest, DelegateMayRemoveItselfWhileHandlingTheKey) {
  std::vector<std::string> log;
  CCKeypadDispatcher dispatcher;
  auto* popup = new KeyListener(&log, "popup");
  dispatcher.addDelegate(popup);
  // One reference comes from new, the other from the dispatcher.
  EXPECT_EQ(popup->retainCount(), 2u);
  popup->release();  // only the dispatcher holds it now
  // Removal happens inside keyBackClicked, while this very function object is running. The
  // dispatcher must therefore keep the popup alive until the call returns.
  popup->m_onKey = [&] { dispatcher.removeDelegate(popup); };

  EXPECT_TRUE(dispatcher.dispatchKeypadMSG(kTypeBackClicked));
  EXPECT_EQ(dispatcher.delegateCount(), 0u);
  // The log lives outside the popup, so it can be read after the popup has been removed.
  EXPECT_EQ(log, (std::vector<std::string> { "popup.back" }));
}

}  // namespace
