// @file Random UUIDs (version 4) from the operating system's cryptographic random source.
#include "platform/RandomUuid.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace {

// Collects 16 random bytes, stamps the version and variant bits into them and prints them as text.
// A failed read is logged and ends in an empty string, so callers must check for that.
bool fillRandom(uint8_t* bytes, size_t count) {
  size_t done = 0;
  while (done < count) {
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop asks
    // for the remainder.
    ssize_t got = getrandom(bytes + done, count - done, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(got);
  }
  return true;
}

}  // namespace

std::string RandomUuid::generate() {
  uint8_t bytes[16];
  if (!fillRandom(bytes, sizeof bytes)) {
    engine::errorLine(engine::formatLine("RandomUuid: the system gave no random bytes (errno %d)", errno));
    return std::string();
  }
  // The masks keep the random low bits: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes
  // 0xBF.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  // 32 digits, 4 hyphens and the terminator.
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return text;
}
