// @file The fever gauge of the guild-battle screen: the fever value against its maximum, the fever
// count-down and the wait after it, each ticking once a second.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/render/CCTexture2D.h"

class CCBAnimationManager;
class CCBPartsGaugeBarSprite;
class CCBPartsGvgFeverGaugeDelegate;
class CCBReader;
class CCLabelBMFont;
class CCSprite;

// Read from "CCBPartsGvgFeverGauge.ccbi": "ccbSpriteFeverGauge_" (the bar), "ccbSpriteFeverOverGauge_"
// (its frame), "ccbSpriteWaitTime_" (the count-down or full-gauge text), "ccbLabelBMFontFeverRestTime_"
// and "ccbLabelBMFontWaitRestTime_". The normal look is the bar's and frame's layout images.
class CCBPartsGvgFeverGauge : public CCNode, public CCBMemberVariableAssigner {
 public:
  enum eFeverModeType { eFeverModeNormal = 0, eFeverModeFever = 1, eFeverModeWait = 2 };
  static constexpr const char* kLayout = "CCBPartsGvgFeverGauge";
  static constexpr float kTickSeconds = 1.0f;
  // The bar moves to a new value after this delay.
  static constexpr float kValueDelay = 0.5f;

  static CCBPartsGvgFeverGauge* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read.
  static CCBPartsGvgFeverGauge* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;
  void onExit() override;

  void setFeverMaxValue(int max);
  void setFeverValue(int value, bool waiting);
  void setFeverMode(int durationSeconds, int secondsLeft);
  void setFeverWaitTime(int secondsLeft);
  void updateModeStatus(eFeverModeType mode);
  // Not retained.
  void setDelegate(CCBPartsGvgFeverGaugeDelegate* delegate) { m_delegate = delegate; }

  eFeverModeType getMode() const { return m_mode; }
  int getFeverSecondsLeft() const { return m_feverLeft; }
  int getWaitSecondsLeft() const { return m_waitLeft; }
  CCBPartsGaugeBarSprite* getGauge() const { return m_gauge.get(); }
  CCSprite* getOverGauge() const { return m_overGauge.get(); }
  CCSprite* getWaitSprite() const { return m_waitSprite.get(); }
  CCLabelBMFont* getFeverLabel() const { return m_feverLabel.get(); }
  CCLabelBMFont* getWaitLabel() const { return m_waitLabel.get(); }

 private:
  void feverTick(float dt);
  void waitTick(float dt);
  void stopTicks();
  bool isFull() const { return m_value >= 1 && m_value >= m_max; }
  void showImages(const char* gauge, const char* over);
  void showLayoutImages();
  // The wait sprite with the image, or hidden for a null name.
  void showText(const char* image);

  engine::RetainPtr<CCBPartsGaugeBarSprite> m_gauge;
  engine::RetainPtr<CCSprite> m_overGauge;
  engine::RetainPtr<CCSprite> m_waitSprite;
  engine::RetainPtr<CCLabelBMFont> m_feverLabel;
  engine::RetainPtr<CCLabelBMFont> m_waitLabel;
  engine::RetainPtr<CCTexture2D> m_gaugeTexture;
  engine::RetainPtr<CCTexture2D> m_overTexture;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  CCBPartsGvgFeverGaugeDelegate* m_delegate { nullptr };
  int m_value { 0 };
  int m_max { 0 };
  int m_feverDuration { 0 };
  int m_feverLeft { 0 };
  int m_waitLeft { 0 };
  bool m_feverTicking { false };
  bool m_waitTicking { false };
  eFeverModeType m_mode { eFeverModeNormal };
};

class CCBPartsGvgFeverGaugeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgFeverGaugeBuilderLoader, CCBPartsGvgFeverGauge,
                                                   CCNodeLoader> {};
