// @file What the board list tells its owner: a pull to update, a request for older posts and a poster's tap.
#pragma once

class CCArray;

class CCBPartsListCommunityTopicBBSDelegate {
 public:
  virtual ~CCBPartsListCommunityTopicBBSDelegate() = default;
  // The list was pulled past its top and let go.
  virtual void updateRequest() {}
  // A drag brought the end of the list into view; `offset` is the content offset's y.
  virtual void moreLoadRequest(CCArray* /*rows*/, float /*offset*/) {}
  // The poster's card of row `index` was tapped.
  virtual void singleTapForThumb(int /*index*/, CCArray* /*rows*/, float /*offset*/) {}
};
