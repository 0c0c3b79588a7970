// @file The layout names of the room's decorations and weather.
#include "Classes/ccb/parts/miniVoth/VothRoomLayoutNames.h"

#include "Classes/ccb/parts/miniVoth/interior/TInteriorData.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCFileUtils.h"

namespace {

// The layout base of a decoration type and whether it has time-zone variants.
struct DecorationBase {
  const char* base;
  bool zoned;
};

// When it returns false, *out is left untouched, so the result must be tested before base is read;
// that member has no initial value.
bool decorationBase(int positionType, DecorationBase* out) {
  switch (positionType) {
    case TInteriorData::kPositionLandscape: *out = { "CCBPartsVothInteriorLandscape", true }; return true;
    case TInteriorData::kPositionOuterWall: *out = { "CCBPartsVothInteriorOuterWall", true }; return true;
    case TInteriorData::kPositionTree: *out = { "CCBPartsVothInteriorTree", true }; return true;
    case TInteriorData::kPositionInnerWall: *out = { "CCBPartsVothInteriorInnerWall", false }; return true;
    case TInteriorData::kPositionInnerFloor: *out = { "CCBPartsVothInteriorFloor", false }; return true;
    default: return false;
  }
}

}  // namespace

// The ".." test matches anywhere, so "a..b" is refused as well. An empty name passes;
// decorationLayoutName deals with that case before it calls this.
bool VothRoomLayoutNames::isPlainName(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

std::string VothRoomLayoutNames::decorationLayoutName(int positionType, int minivothInteriorId,
                                                      const std::string& timeZoneName) {
  DecorationBase base;
  if (!decorationBase(positionType, &base)) return {};
  // Tree with id 12 gives "CCBPartsVothInteriorTree12", which is also the fallback for a refused
  // zone or an absent variant.
  const std::string plain = base.base + std::to_string(minivothInteriorId);
  // Inner walls and floors leave here, so their zone name is neither checked nor logged.
  if (!base.zoned || timeZoneName.empty()) return plain;
  if (!isPlainName(timeZoneName)) {
    return engine::errorLineReturn(plain, "refused time zone name \"" + timeZoneName + "\" for " + plain);
  }
  // Zone "night" makes this "CCBPartsVothInteriorTree12_night"; ".ccbi" is added for the lookup
  // only, and the returned name carries no extension.
  const std::string zoned = plain + "_" + timeZoneName;
  // The variant is looked up where the layout reader looks.
  return CCFileUtils::sharedFileUtils()->isFileExist(zoned + ".ccbi") ? zoned : plain;
}

std::string VothRoomLayoutNames::weatherLayoutName(const std::string& animationPath) {
  if (animationPath.empty()) return {};
  // The path is checked before the suffix is added, and a refusal returns the same empty string as
  // no weather.
  if (!Data::ResourceManager::isSafeFileName(animationPath)) {
    return engine::errorLineReturn(std::string(), "refused weather layout name \"" + animationPath + "\"");
  }
  return animationPath + kWeatherSuffix;
}
