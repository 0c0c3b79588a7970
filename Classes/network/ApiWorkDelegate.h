// @file What the pre-call gate tells its connection: the call may go out now.
#pragma once

namespace Network {

class ApiWorkDelegate {
 public:
  virtual ~ApiWorkDelegate() = default;
  // `refresh` is true when the gate re-authorised or downloaded first, so the waiting body
  // needs the new session key and token.
  virtual void endApiWorkUpdate(bool refresh) = 0;
};

}  // namespace Network
