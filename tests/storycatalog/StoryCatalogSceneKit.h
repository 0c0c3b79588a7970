// @file What the story catalogue screen tests share: the development layouts and popups written,
// the scene tables made, master tables and rows, and the popups of the running scene.
#pragma once

#include <cstdio>
#include <string>

#include "tests/api/ApiTestSupport.h"

class CCBPartsPopupMaster;
class CCNode;
class CCNodeLoader;

namespace storycatalog {

// A text field of a row record, cut to its size.
template <size_t N>
void setText(char (&field)[N], const std::string& text) {
  std::snprintf(field, N, "%s", text.c_str());
}

class CatalogSceneTest : public apitest::ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reads the layout named after the class with its loader and adds it to the running scene.
  CCNode* open(const char* className, CCNodeLoader* loader);
  // The popup of the running scene with that tag (the last added); null when none.
  CCBPartsPopupMaster* popupTagged(int tag) const;
  size_t popupCount() const;
  // Taps the open popup's positive or negative button and lets it close.
  static void answer(bool positive);
  int nextScene() const;
};

}  // namespace storycatalog
