// @file The produce play's header: the memory level, its gauge with the level-up run, the
// add-point counter and the menu button.
#pragma once

#include <functional>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSpriteDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceAddpointDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControl.h"

class CCBAnimationManager;
class CCBPartsBasicAnim;
class CCBPartsGaugeBarSprite;
class CCBPartsProduceAddpoint;
class CCBPartsProduceEventGlobalHeaderDelegate;
class CCControlButton;
class CCLabelTTF;

class CCBPartsProduceEventGlobalHeader : public CCNode,
                                         public CCBSelectorResolver,
                                         public CCBMemberVariableAssigner,
                                         public CCBPartsGaugeBarSpriteDelegate,
                                         public CCBPartsProduceAddpointDelegate {
 public:
  static constexpr float kGaugeSeconds = 1.0f;
  static constexpr int kLevelRunMax = 100;
  // The gauge maximum of a memory level (-1 without its row).
  using LevelMax = std::function<int(int level)>;

  static CCBPartsProduceEventGlobalHeader* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsProduceEventGlobalHeader() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void endHpAnimation() override;
  void endAddPointAnimetion(CCBPartsProduceAddpoint* part) override;

  // Not owned; may be null.
  void setDelegate(CCBPartsProduceEventGlobalHeaderDelegate* delegate) { m_delegate = delegate; }
  // The quest's highest memory level.
  void setMaxLevel(int maxLevel) { m_maxLevel = maxLevel; }
  // Reads the gauge maximum of the next levels during a level-up run (the work's look-up by default).
  void setLevelMax(LevelMax levelMax) { m_levelMax = std::move(levelMax); }

  // Below the highest level "%d" and "%d/%d" with the bar at gauge of gaugeMax; at it "MAX", no
  // gauge text and a full bar.
  void setNowStatus(int level, int gauge, int gaugeMax);
  // Runs the bar from the old values to the new ones over 1 s, through every level gained; a
  // positive delay waits first. Nothing when both levels are at the highest.
  void setGaugeAnimetion(float delay, int level, int gauge, int gaugeMax, int fromLevel, int fromGauge,
                         int fromGaugeMax, bool levelUp);
  // Shows the points on the add-point counter (one at a time); it goes when its timeline ends.
  void playAddPointAnimetion(int points);
  void pressedButton(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getLevelLabel() const { return m_level.get(); }
  CCLabelTTF* getGaugeLabel() const { return m_gaugeValue.get(); }
  CCBPartsGaugeBarSprite* getGauge() const { return m_gauge.get(); }
  CCNode* getAddAnimeNode() const { return m_addAnime.get(); }
  CCBPartsProduceAddpoint* getAddPoint() const { return m_addPoint.get(); }
  CCControlButton* getButton() const { return m_button.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  int getShownLevel() const { return m_shownLevel; }

 private:
  struct Run {
    int level { 0 };
    int gauge { 0 };
    int gaugeMax { 0 };
    int fromLevel { 0 };
    int fromGauge { 0 };
    int fromGaugeMax { 0 };
    bool levelUp { false };
  };
  void writeLabels(int level, int gauge, int gaugeMax);
  void startRun();
  void startDelayedRun();
  void countUp();
  void removeAddPoint();
  void runBar(int from, int to, int max);

  engine::RetainPtr<CCNode> m_addAnime;
  engine::RetainPtr<CCLabelTTF> m_gaugeValue;
  engine::RetainPtr<CCLabelTTF> m_level;
  engine::RetainPtr<CCLabelTTF> m_nextLevel;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_gauge;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCBPartsBasicAnim> m_heart;
  engine::RetainPtr<CCBPartsProduceAddpoint> m_addPoint;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsProduceEventGlobalHeaderDelegate* m_delegate { nullptr };
  LevelMax m_levelMax;
  Run m_run;
  bool m_counting { false };  // a level-up run waits for its full bar
  int m_maxLevel { 0 };
  int m_shownLevel { 0 };
};

class CCBPartsProduceEventGlobalHeaderBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceEventGlobalHeaderBuilderLoader,
                                                   CCBPartsProduceEventGlobalHeader, CCNodeLoader> {};
