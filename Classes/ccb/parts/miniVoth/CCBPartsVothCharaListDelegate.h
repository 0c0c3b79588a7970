// @file What the character list tells the room scene.
#pragma once

class CCBPartsVothCharaListDelegate {
 public:
  virtual ~CCBPartsVothCharaListDelegate() = default;
  virtual void endDeckSaveSuccessCharaList() = 0;
  // The edited deck held another character, now replaced.
  virtual void changeDeckNo(int deckNo) = 0;
  // The edited deck was empty.
  virtual void addDeckNo(int deckNo) = 0;
  virtual void endCharaAnim(const char* timelineName) = 0;
};
