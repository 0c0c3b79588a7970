// @file Where a sprite-sheet character asks whether its sheet is present and has it downloaded.
#pragma once

#include <functional>
#include <memory>
#include <string>

class CCArray;

// The story player's work object (Work::NovelWork: isResouceExist, setCallback,
// ApiRequestCharaResouceDownload) and the cards' stand-image check
// (Work::CharacterWork::isStandImageExist) will fill this in. Until they are linked in, a sheet
// counts as present when its property list can be found through the file utilities, and a
// download reports failure at once with a logged line. Tests put their own in through setFactory.
class CCBPartsSSCharaDownloader {
 public:
  // What a finished download reports: its success and the server's message.
  struct Result {
    bool success { false };
    std::string message;
  };
  using Completion = std::function<void(const Result& result)>;
  using Factory = std::function<std::unique_ptr<CCBPartsSSCharaDownloader>()>;

  virtual ~CCBPartsSSCharaDownloader() = default;

  // A fresh work object from the current factory.
  static std::unique_ptr<CCBPartsSSCharaDownloader> create();
  // Null puts the default back.
  static void setFactory(Factory factory);

  // Whether the stand-image files of the character are recorded as present.
  virtual bool isStandImageExist(int characterId, int costumeType, int poseType);
  // Whether the character's sheet files are present.
  virtual bool isResouceExist(int characterId, int costumeType, int poseType);
  // Downloads the sheets of the listed entries {"characterId", "costumeType", "poseType"} and
  // calls `completion` once when done.
  virtual void requestCharaResouceDownload(CCArray* list, bool showIndicator, Completion completion);

 private:
  static Factory& factory();
};
