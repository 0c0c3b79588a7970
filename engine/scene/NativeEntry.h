// @file The engine's native entry points, as plain C functions that the host (the Java side's stand-in) calls.
#pragma once

#include <functional>
#include <string>

extern "C" {

// One frame of the director's main loop, with the real elapsed time or a fixed delta.
void nativeRender();
void nativeRenderWithDelta(float dt);
// The app goes to the background: the delegate's applicationDidEnterBackground, then the
// notification "event_come_to_background".
void nativeOnPause();
// The app comes back: the delegate's applicationWillEnterForeground, then the notification
// "CCApplicationWillEnterForegroundNotification" unless the delegate posted it itself.
void nativeOnResume();
// Touches in frame pixels, forwarded to the GL view.
void nativeTouchesBegin(int id, float x, float y);
void nativeTouchesEnd(int id, float x, float y);
void nativeTouchesMove(int num, int ids[], float xs[], float ys[]);
void nativeTouchesCancel(int num, int ids[], float xs[], float ys[]);
// An Android key code; the back key (4) and the menu key (82) go to the keypad dispatcher.
// True when a delegate took it.
bool nativeKeyDown(int keyCode);
// Text typed into the soft keyboard, and its delete key, for the text-input handler.
void nativeInsertText(const char* text);
void nativeDeleteBackward();
// The text the Java edit dialog closed with.
void nativeSetEditTextDialogResult(const char* text);

}  // extern "C"

namespace engine {

constexpr int kAndroidKeyCodeBack = 4;
constexpr int kAndroidKeyCodeMenu = 82;

// Where the text entry points deliver: the edit box installs its handlers while it edits.
// Entry points with no handler do nothing.
class TextInputHooks {
 public:
  static void setInsertTextHandler(std::function<void(const std::string&)> handler);
  static void setDeleteBackwardHandler(std::function<void()> handler);
  static void setEditDialogResultHandler(std::function<void(const std::string&)> handler);
  // Removes all three.
  static void clear();

  static void insertText(const std::string& text);
  static void deleteBackward();
  static void editDialogResult(const std::string& text);

 private:
  struct Handlers {
    std::function<void(const std::string&)> insertText;
    std::function<void()> deleteBackward;
    std::function<void(const std::string&)> editDialogResult;
  };
  static Handlers& handlers();
};

}  // namespace engine
