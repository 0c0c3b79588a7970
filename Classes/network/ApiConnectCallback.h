// @file The base of every work object, so that a connection can keep its reply members.
#pragma once

#include <string>

class CCDictionary;

namespace Network {

// Empty: work objects derive from it and hand the connection their own members, cast with the
// selector helpers below.
class ApiConnectCallback {
 public:
  virtual ~ApiConnectCallback() = default;
};

using SEL_ApiConnect = void (ApiConnectCallback::*)();
using SEL_ApiConnectData = void (ApiConnectCallback::*)(std::string* text);
using SEL_ApiConnectError = void (ApiConnectCallback::*)(int code, CCDictionary* message);

template <class T>
SEL_ApiConnect apiconnect_selector(void (T::*member)()) {
  return static_cast<SEL_ApiConnect>(member);
}
template <class T>
SEL_ApiConnectData apiconnectdata_selector(void (T::*member)(std::string*)) {
  return static_cast<SEL_ApiConnectData>(member);
}
template <class T>
SEL_ApiConnectError apiconnecterror_selector(void (T::*member)(int, CCDictionary*)) {
  return static_cast<SEL_ApiConnectError>(member);
}

}  // namespace Network
