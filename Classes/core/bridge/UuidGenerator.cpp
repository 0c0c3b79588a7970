// @file The holder of the player's UUID and the maker of new UUIDs.
#include "Classes/core/bridge/UuidGenerator.h"

#include "engine/base/CCString.h"
#include "platform/JavaBridgeJNI.h"
#include "platform/OSPluginManager.h"

namespace Zorvik {
namespace information {

UuidGenerator* UuidGenerator::sharedUuidGenerator() {
  static UuidGenerator* generator = new UuidGenerator();
  return generator;
}

std::string UuidGenerator::generateUuid() { return getUUIDJNI(); }

CCString* UuidGenerator::getUuid() {
  CCString* uuid = new CCString(OSPluginManager::getUuid());
  CC_SAFE_RELEASE(m_uuid);
  m_uuid = uuid;
  return m_uuid;
}

void UuidGenerator::setUuid(const char* uuid) { setSecureStringJNI("uuid", uuid ? uuid : ""); }

}  // namespace information
}  // namespace Zorvik
