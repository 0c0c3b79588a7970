// @file The interfaces through which the mini-room resource works answer their callers.
#pragma once

#include <string>

namespace Work {

class MiniVothDownloadWorkDelegate {
 public:
  virtual ~MiniVothDownloadWorkDelegate() = default;
  // A result code the caller must handle: the code and the server's errorMessage.
  virtual void callbackApiError(int code, std::string message) = 0;
  // The transfer of a download type (2 interiors, 3 gimmicks, 4 characters, 5 the chain) has
  // ended, whether it succeeded or not.
  virtual void callbackResourceDownload(int downloadType) { (void)downloadType; }
};

class DownloadVothCharaWorkDelegate {
 public:
  virtual ~DownloadVothCharaWorkDelegate() = default;
  // The character's files were fetched (or their transfer failed: the versions stay).
  virtual void getResourceCharacterCallback(int characterId) { (void)characterId; }
  // The server has no resources for the character.
  virtual void getResourceCharacterCallbackError(int characterId) { (void)characterId; }
  virtual void callbackDownloadVothCharaWorkError(int code, std::string message) = 0;
};

}  // namespace Work
