// @file What an item icon tells its owner.
#pragma once

class CCBPartsThumbnailEnhance;

class CCBPartsThumbnailEnhanceDelegate {
 public:
  virtual ~CCBPartsThumbnailEnhanceDelegate() = default;
  virtual void singleTapFromThumbnail(CCBPartsThumbnailEnhance* thumbnail) = 0;
  virtual void longTapFromThumbnail(CCBPartsThumbnailEnhance* thumbnail) = 0;
};
