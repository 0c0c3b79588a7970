// @file What the basic settings panel tells the settings screen.
#pragma once

class CCBPartsChangeSettingDelegate {
 public:
  virtual ~CCBPartsChangeSettingDelegate() = default;
  // A button of "pressedButton:" (100 name change, 800-802 download).
  virtual void pressedSettingButton(int buttonTag) { (void)buttonTag; }
  // A level chosen on the bar tagged `barTag`.
  virtual void changeSoundVolume(int barTag, int level) {
    (void)barTag;
    (void)level;
  }
  virtual void pressedNaviVoiceButton(bool on) { (void)on; }
};
