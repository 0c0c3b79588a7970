// @file What the character list tells the room scene.
#pragma once

class CCBPartsVothCharaListDelegate {
 public:
  virtual ~CCBPartsVothCharaListDelegate() = default;
  virtual void endDeckSaveSuccessCharaList() {}
  // The edited deck held another character, now replaced.
  virtual void changeDeckNo(int /*deckNo*/) {}
  // The edited deck was empty.
  virtual void addDeckNo(int /*deckNo*/) {}
  virtual void endCharaAnim(const char* /*timelineName*/) {}
};
