// @file Where a sprite-sheet character asks whether its sheet is present and has it downloaded.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/Work/NovelWorkCallBack.h"

class CCArray;

namespace Work {
class NovelWork;
}

// The sheet check and the download go through the story data service (Work::NovelWork), the
// stand-image check through the character work (Work::CharacterWork). Tests put their own in
// through setFactory.
class CCBPartsSSCharaDownloader : public Work::NovelWorkCallBack {
 public:
  // What a finished download reports: its success and the server's message.
  struct Result {
    bool success { false };
    std::string message;
  };
  using Completion = std::function<void(const Result& result)>;
  using Factory = std::function<std::unique_ptr<CCBPartsSSCharaDownloader>()>;

  CCBPartsSSCharaDownloader();
  ~CCBPartsSSCharaDownloader() override;
  CCBPartsSSCharaDownloader(const CCBPartsSSCharaDownloader&) = delete;
  CCBPartsSSCharaDownloader& operator=(const CCBPartsSSCharaDownloader&) = delete;

  // A fresh work object from the current factory.
  static std::unique_ptr<CCBPartsSSCharaDownloader> create();
  // Null puts the default back.
  static void setFactory(Factory factory);

  // Whether the stand-image files of the character are recorded as present.
  virtual bool isStandImageExist(int characterId, int costumeType, int poseType);
  // Whether the character's sheet is recorded as downloaded.
  virtual bool isResouceExist(int characterId, int costumeType, int poseType);
  // Downloads the sheets of the listed entries {"characterId", "costumeType", "poseType"} and
  // calls `completion` once when done.
  virtual void requestCharaResouceDownload(CCArray* list, bool showIndicator, Completion completion);

 private:
  static Factory& factory();
  void downloaded(Work::NovelWorkCBInfo info);

  std::unique_ptr<Work::NovelWork> m_novelWork;
  Completion m_completion;
};
