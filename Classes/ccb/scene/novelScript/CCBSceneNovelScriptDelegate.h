// @file What a screen that embeds the story scene hears of it.
#pragma once

class CCBSceneNovelScriptDelegate {
 public:
  virtual ~CCBSceneNovelScriptDelegate() = default;
  // The story has ended (the embedding screen decides what follows).
  virtual void EndNovel() = 0;
  // The story waits for the embedding screen until it calls runScript.
  virtual void playAnimation(const char* /*name*/) {}
  virtual void showPopup(const char* /*name*/) {}
  virtual void tutorialWaitTap(const char* /*name*/) {}
  // The story menu opened (true) or closed (false).
  virtual void popupCallBack(bool /*opened*/) {}
  virtual void noticeApiRequestNovelDownload() {}
  virtual void noticeApiCallbackNovelDownload() {}
};
