// @file The answer record of a server-kept player setting and its reply description.
#pragma once

#include "Classes/Work/RecordLayout.h"
#include "data/user/IUserSettings.h"

namespace Work {

// The answer of "/user/setting/update": the stored setting as the cached row takes it.
struct APIUserSettingUpdate {
  IUserSettings userSetting;
};

template <>
struct ReplyRecordLayout<APIUserSettingUpdate> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIUserSettingUpdate", {
        rowField("userSetting", &APIUserSettingUpdate::userSetting),
    });
    return layout;
  }
};

}  // namespace Work
