// @file The control button that plays the tap sound when it takes a touch.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCControlButtonLoader.h"
#include "engine/ui/CCControlButton.h"

// Made by the layout reader wherever a layout names "CCBPartsButtonSoundTap"; the part whose
// layout holds it registers the loader in its onLoadCCB.
class CCBPartsButtonSoundTap : public CCControlButton {
 public:
  static CCBPartsButtonSoundTap* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

  void setSoundFlag(bool on) { m_soundFlag = on; }
  bool getSoundFlag() const { return m_soundFlag; }

 private:
  bool m_soundFlag { true };
};

class CCBPartsButtonSoundTapBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsButtonSoundTapBuilderLoader, CCBPartsButtonSoundTap,
                                                   CCControlButtonLoader> {};
