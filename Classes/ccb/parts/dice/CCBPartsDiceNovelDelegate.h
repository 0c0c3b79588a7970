// @file What the novel square tells the dice board screen.
#pragma once

#include "Classes/ccb/parts/dice/CCBPartsDiceNovel.h"

class CCBPartsDiceNovelDelegate {
 public:
  virtual ~CCBPartsDiceNovelDelegate() = default;
  // The player chose an answer: the screen sends it to the server.
  virtual void sendNovelChioce(int selectNo) = 0;
  // The part has closed and removed itself, with the server's verdict.
  virtual void endDiceNovel(CCBPartsDiceNovel::eSuccessType success) = 0;
};
