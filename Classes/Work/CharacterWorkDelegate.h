// @file What the character work tells its owner while it downloads a list of characters.
#pragma once

namespace Work {

class CharacterWorkDelegate {
 public:
  virtual ~CharacterWorkDelegate() = default;
  // One character of the list is done (downloaded or failed).
  virtual void callBackDownloadCharacterList(int characterId) { (void)characterId; }
  // Every character of the list is done.
  virtual void callBackDownloadCharacterListComplete() {}
};

}  // namespace Work
