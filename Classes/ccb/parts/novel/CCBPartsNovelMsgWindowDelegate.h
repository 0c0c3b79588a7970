// @file What the story's message window tells the part that embeds it.
#pragma once

class CCBPartsNovelMsgWindowDelegate {
 public:
  virtual ~CCBPartsNovelMsgWindowDelegate() = default;
  // The current text is fully shown.
  virtual void endNovelMsgWindow() = 0;
  // A window timeline has ended.
  virtual void endAnimation(const char* /*name*/) {}
};
