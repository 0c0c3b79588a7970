// @file The roulette wheel: six prize segments and a needle turned once per drawn frame through
// two acceleration stages, stopped by a press once it cruises.
#pragma once

#include <vector>

#include "Classes/Work/Reward.h"
#include "Classes/Work/WishRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/WishRouletteWheel.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsWishQuestRouletteDelegate;
class CCControlButton;
class CCSprite;

// The control node's scale is the eased progress of an acceleration stage; the part reads it in
// its drawing hook, where it also turns the needle.
class CCBPartsWishQuestRoulette : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishQuestRoulette";
  static constexpr const char* kSegmentSound = "se_1000.mp3";
  static constexpr const char* kRotateJingle = "jingle_event_wish_roulette_rotate.mp3";
  static constexpr const char* kStartVoice = "SYSV_EV_CUTIN_0000.hca";
  static constexpr const char* kResultVoice = "SYSV_EV_LEVELUP_0000.hca";
  static constexpr float kButtonsBackSeconds = 2.2f;
  static constexpr float kBlinkSeconds = 0.75f;
  static constexpr float kResultVoiceSeconds = 0.9f;
  static constexpr float kEaseRate = 3.0f;
  static constexpr int kPrizeSprites = 3;
  enum ePhase { kPhaseNone = 0, kPhaseWait = 1, kPhaseSpin = 2, kPhaseResult = 4, kPhaseFinished = 5 };

  static CCBPartsWishQuestRoulette* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishQuestRoulette* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;
  void draw() override;

  // The first six prizes' pictures on their segments.
  void setData(const std::vector<Work::WishRouletteReward>& prizes);
  // Shows the wheel and plays "start_fade"; the prize pictures follow their segments' fade.
  void fadeIn();
  // Back to the start for another spin: still, needle at 0, full colours, "start_in".
  void restartReady();
  // Waiting for the first press.
  void startWait();
  void start();
  void stop();
  // The won prizes on the first three prize sprites, then "stop".
  void result(const std::vector<Work::Reward>& rewards);
  void pressedButton(CCObject* sender, CCControlEvent event);
  // One drawn frame of the needle.
  void rouletteAnim();

  void setDelegate(CCBPartsWishQuestRouletteDelegate* delegate) { m_delegate = delegate; }
  int getPhase() const { return m_phase; }
  const WishRouletteWheel& getWheel() const { return m_wheel; }
  // Tests and the development road place the needle directly.
  void setNeedleRotation(float rotation);
  CCNode* getNeedle() const { return m_needle.get(); }
  CCControlButton* getButton(int index) const { return m_buttons[index].get(); }
  CCSprite* getMassFlash(int index) const { return m_massFlashes[index].get(); }
  CCSprite* getPrizeImage(int index) const { return m_prizeImages[index].get(); }
  CCSprite* getMaterial(int index) const { return m_materials[index].get(); }

 private:
  void endRotateStart();
  void endRotateAccel();
  void enableStop();
  void enableButtons();
  void setButtonsEnabled(bool enabled);
  void easeControl(float seconds, SEL_CallFunc then);
  void after(float seconds, SEL_CallFunc then);
  void showSegment();
  void tintAll(GLubyte level, int except);
  void playVoice(const char* file);
  void playResultVoice();
  void runTimeline(const char* name);

  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCNode> m_wheelNode;
  engine::RetainPtr<CCNode> m_needle;
  engine::RetainPtr<CCNode> m_control;
  engine::RetainPtr<CCNode> m_flash;
  engine::RetainPtr<CCControlButton> m_buttons[2];
  engine::RetainPtr<CCSprite> m_masses[WishRouletteWheel::kSegments];
  engine::RetainPtr<CCSprite> m_massFlashes[WishRouletteWheel::kSegments];
  engine::RetainPtr<CCSprite> m_materials[kPrizeSprites];
  engine::RetainPtr<CCNode> m_massImages[WishRouletteWheel::kSegments];
  engine::RetainPtr<CCSprite> m_prizeImages[WishRouletteWheel::kSegments];
  std::vector<Work::WishRouletteReward> m_prizes;
  CCBPartsWishQuestRouletteDelegate* m_delegate { nullptr };  // not retained
  WishRouletteWheel m_wheel;
  WishRouletteWheel::Tuning m_tuning;
  int m_phase { kPhaseNone };
  bool m_fading { false };
};

class CCBPartsWishQuestRouletteBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishQuestRouletteBuilderLoader, CCBPartsWishQuestRoulette,
                                                   CCNodeLoader> {};
