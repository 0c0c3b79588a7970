// @file What the archive's page of events tells its scene, and what a banner tells the page.
#pragma once

class CCBPartsAllEventStoryTopCell;

class CCBPartsAllEventStoryTopDelegate {
 public:
  virtual ~CCBPartsAllEventStoryTopDelegate() = default;
  virtual void pressedPager(int /*page*/) {}
};

class CCBPartsAllEventStoryTopCellDelegate {
 public:
  virtual ~CCBPartsAllEventStoryTopCellDelegate() = default;
  virtual void pressedEventStory(CCBPartsAllEventStoryTopCell* /*cell*/) {}
};
