// @file The holder of the player's UUID and the maker of new UUIDs.
#pragma once

#include <string>

class CCString;

namespace Zorvik {
namespace information {

class UuidGenerator {
 public:
  static UuidGenerator* sharedUuidGenerator();

  // A new UUID text from the Java side.
  std::string generateUuid();
  // The player's UUID as an engine string the holder keeps (empty when none is stored).
  CCString* getUuid();
  // Stores the UUID in the secure store under "uuid" (never in the plain user defaults).
  void setUuid(const char* uuid);

 private:
  UuidGenerator() = default;

  CCString* m_uuid{ nullptr };
};

}  // namespace information
}  // namespace Zorvik
