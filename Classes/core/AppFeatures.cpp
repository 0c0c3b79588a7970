// @file The app entry's one list of feature registrations.
#include "Classes/core/AppFeatures.h"

#include "Classes/ccb/parts/common/CommonPartsFeature.h"
#include "Classes/network/ServerClientFeature.h"
#include "Classes/popup/PopupFeature.h"
#include "data/local/SoundSettingsFeature.h"
#include "data/user/PlayerDataFeature.h"
#include "platform/ClientPlatformFeature.h"

namespace {

using Registration = void (*)();

// Bottom floor first; a new feature folder adds its registration at the end.
constexpr Registration kRegistrations[] = {
  &Data::PlayerDataFeature::registerFeature,
  &Data::SoundSettingsFeature::registerFeature,
  &Network::ServerClientFeature::registerFeature,
  &ClientPlatformFeature::registerFeature,
  &CommonPartsFeature::registerFeature,
  &PopupFeature::registerFeature,
};

[[maybe_unused]] const bool kRegisteredAtLoad = [] {
  AppFeatures::registerAll();
  return true;
}();

}  // namespace

void AppFeatures::registerAll() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  for (Registration registration : kRegistrations) registration();
}
