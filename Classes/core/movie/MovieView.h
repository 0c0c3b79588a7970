// @file The native face of the full-screen movie player that the Java side shows.
#pragma once

#include "engine/base/CCObject.h"

// Skip and end handling of the full-screen movie live on the Java side.
class MovieViewDelegate {
 public:
  virtual ~MovieViewDelegate() = default;
};

class MovieView : public CCObject {
 public:
  bool init() { return true; }
  void setDelegate(MovieViewDelegate* /*delegate*/) {}
  void setSkipEnable(bool /*enable*/) {}
  void showMovieView(const char* path, const char* text);
  void removeMovieView();
};
