// @file The sound settings' registration: the player's sound switches and volumes for the platform bridge.
#include "data/local/SoundSettingsFeature.h"

#include <string>

#include "data/local/OtherDataManager.h"
#include "data/local/UserSettingData.h"
#include "engine/base/CCString.h"
#include "platform/FeatureServices.h"

namespace Data {

namespace {

// Answers outside questions about sound from the stored user settings. Registration hands over
// fill, which puts one lambda per question into FeatureServices; each lambda looks its setting up
// when called, so no value is fixed at registration.
OUserSettingData* settings() { return OtherDataManager::sharedManager()->getOUserSettingData(); }

void fill(FeatureServices& services) {
  services.soundSettingEnabled = [](const std::string& key) {
    const CCString* value = UserSettingData::getInstance()->getUserSettingDataForKey(key);
    // An absent key counts as enabled; a stored "0" reads as off and "1" as on.
    return !value || value->intValue() != 0;
  };
  services.naviVoiceEnabled = [] { return settings()->isNaviVoiceEnable(); };
  services.bgmVolume = [] { return settings()->getBgmVolume(); };
  services.seVolume = [] { return settings()->getSeVolume(); };
  services.voiceVolume = [] { return settings()->getVoiceVolume(); };
}

}  // namespace

void SoundSettingsFeature::registerFeature() { FeatureServices::get().addProvider(&fill); }

}  // namespace Data
