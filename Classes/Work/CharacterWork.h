// @file The character work: whether a stand image is on the device, downloads of a list of characters, the partner character.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/CharacterWorkDelegate.h"
#include "Classes/Work/NovelWorkCallBack.h"
#include "engine/layout/RetainPtr.h"

class CCArray;

namespace Work {

class NovelWork;

// Downloads the characters of a list one after another through the story data service, telling
// its delegate after each and once at the end; a failed character does not stop the list.
// GL thread only.
class CharacterWork : public NovelWorkCallBack {
 public:
  CharacterWork();
  ~CharacterWork() override;
  CharacterWork(const CharacterWork&) = delete;
  CharacterWork& operator=(const CharacterWork&) = delete;

  // Whether the character's stand-image row exists and its sheet is among the downloaded files.
  static bool isStandImageExist(int characterId, int costumeType, int poseType);
  // `list`: dictionaries with the texts characterId, costumeType and poseType.
  void ApiRequestDownloadCharacterList(CCArray* list);
  // The character of the player's partner card; 0 when there is none.
  static int getPartnerCharacterId();

  // Not owned.
  CharacterWorkDelegate* delegate { nullptr };

 private:
  void downloadNext();
  void characterDownloaded(NovelWorkCBInfo info);

  std::unique_ptr<NovelWork> m_novelWork;
  engine::RetainPtr<CCArray> m_list;
  unsigned m_index { 0 };
  int m_currentCharacterId { 0 };
};

}  // namespace Work
