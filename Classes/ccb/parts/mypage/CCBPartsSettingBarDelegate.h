// @file What a level bar tells its owner.
#pragma once

class CCBPartsSettingBarDelegate {
 public:
  virtual ~CCBPartsSettingBarDelegate() = default;
  // The button of `level` (0-5) was pressed on the bar tagged `barTag`.
  virtual void pressedSettingButton(int barTag, int level) {
    (void)barTag;
    (void)level;
  }
};
