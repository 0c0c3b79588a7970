// @file What a card icon tells its owner.
#pragma once

class CCBPartsThumbnail;

class CCBPartsThumbnailDelegate {
 public:
  virtual ~CCBPartsThumbnailDelegate() = default;
  virtual void singleTapFromThumbnail(CCBPartsThumbnail* thumbnail) = 0;
  virtual void longTapFromThumbnail(CCBPartsThumbnail* thumbnail) = 0;
};
