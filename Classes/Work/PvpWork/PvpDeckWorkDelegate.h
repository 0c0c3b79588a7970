// @file What the PvP deck work object tells the screen that asked: deck saves and card protection.
#pragma once

#include <vector>

#include "Classes/Work/UserCard.h"

class CCDictionary;

namespace Work {

// Every operation has an empty default body.
class PvpDeckWorkDelegate {
 public:
  virtual ~PvpDeckWorkDelegate() = default;
  virtual void onApiCallback() {}
  virtual void onErrorApiCallback(CCDictionary* /*answer*/) {}
  virtual void onApiConnectFailed() {}
  // The protection change is done; the server's updated cards.
  virtual void ApiCallBackCardProtect(std::vector<UserCard> /*cards*/) {}
  // The server refused the protection change.
  virtual void ApiCallBackErrorCardProtect() {}
};

// One protection change of the request.
struct ProtectUserCard {
  std::string userCardId;
  bool protectionFlg { false };
};

}  // namespace Work
