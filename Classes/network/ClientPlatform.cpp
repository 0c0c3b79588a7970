// @file What the server client needs of the screens and of the phone.
#include "Classes/network/ClientPlatform.h"

namespace Network {

ClientPlatform& ClientPlatform::get() {
  static ClientPlatform platform;
  return platform;
}

}  // namespace Network
