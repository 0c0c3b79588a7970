// @file The interface through which the mini-room work object answers its owner.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/MinivothRecords.h"

namespace Work {

// Every answer does nothing unless the owner overrides it, except the error, which by default
// shows the server's message and returns to the title.
class MiniVothWorkDelegate {
 public:
  virtual ~MiniVothWorkDelegate() = default;
  virtual void callbackApiRoomGet() {}
  virtual void callbackApiRoomVisit() {}
  virtual void callbackApiRoomEdit() {}
  // The deck number the edit was sent for.
  virtual void callbackApiDeckItemEdit(int deckNo) { (void)deckNo; }
  virtual void callbackApiDeckCharaEdit() {}
  virtual void callbackApiCommunicationExec() {}
  virtual void callbackApiCommunicationClear(std::vector<CommunicationResult> results) { (void)results; }
  virtual void callbackApiCommunicationCancel() {}
  virtual void callbackApiBoardUpdate(ApiMinivothBoardUpdate answer) { (void)answer; }
  virtual void callbackApiItemSell(ApiMinivothItemSell answer) { (void)answer; }
  virtual void callbackApiInteriorSell(ApiMinivothInteriorSell answer) { (void)answer; }
  virtual void callbackApiBoardCheck() {}
  // A result code the owner must show: the code and the server's errorMessage.
  virtual void callbackApiError(int code, std::string message);
};

}  // namespace Work
