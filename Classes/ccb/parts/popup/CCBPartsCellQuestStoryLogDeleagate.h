// @file What a line of the story log tells the list that holds it.
#pragma once

class CCNode;

class CCBPartsCellQuestStoryLogDeleagate {
 public:
  virtual ~CCBPartsCellQuestStoryLogDeleagate() = default;
  virtual void storyLogPressedPlay(CCNode* /*sender*/) {}
  virtual void storyLogPressedStop(CCNode* /*sender*/) {}
};
