// @file The player status header at the top of most screens.
#pragma once

#include <memory>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsGauge;
class CCBPartsGaugePvp;
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;

namespace Work {
class MyUserWork;
}

namespace Zorvik {
namespace CCB {
namespace Parts {

// Level, gold, coins, the experience and quest-point gauges and the PvP battle points with
// their recovery timers, read from the player's work object on every entry and every return to
// the foreground. Screens place it at tag 900 and may drive update(float) each frame; the
// header schedules nothing itself. Read from the layout "CCBScenePartsHeader".
class CCBScenePartsHeader : public CCLayer, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // The screens from which the player data screen keeps the PvP hand-over data.
  static constexpr int kPvpTargetSceneId = 6004;
  static constexpr int kPvpPrepareSceneId = 6001;
  static constexpr int kPvpResultSceneId = 6002;
  static constexpr int kPvpSeasonTopSceneId = 6050;
  static constexpr int kPlayerDataSceneId = 1003;

  ~CCBScenePartsHeader() override;
  static CCBScenePartsHeader* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Takes the priority just behind the topmost popup, reads every value and starts listening
  // for the return to the foreground.
  void onEnter() override;
  // Stops listening.
  void onExit() override;

  void setLevel(unsigned int level);
  // Gold and coins with a comma before every group of three digits.
  void setGoldValue(unsigned int gold);
  void setCoinValue(unsigned int coin);
  void setExpPoint(unsigned int now, unsigned int next);
  void setQuestPoint(unsigned int now, unsigned int max);
  void setPvpPoint(unsigned int points);
  // While false a press of the level button does nothing.
  void setEnable(bool enable) { m_enable = enable; }
  bool isEnable() const { return m_enable; }
  void showShadow(bool show);
  // Every direct child that is a control button takes this priority.
  void setTouchPriority(int priority) override;

  // Gauge and timer ("あと%d:%02d" minutes and seconds, or the full mark) of one point kind.
  void updateQuestPoint();
  void updatePvpPoint();
  // Both of them; also the foreground notification's handler.
  void refresh(CCObject* sender = nullptr);
  // Gold (free and paid) and coins again, after a purchase or a sale.
  void updateCoinGoldStatus();
  // The per-frame update of the timers.
  void update(float delta) override;

  // The level button: to the player data screen.
  void pressed(CCObject* sender, CCControlEvent event);

 private:
  Work::MyUserWork* userWork();
  // "あと%d:%02d" for `seconds` left on `label`, or the full mark when none are left.
  static void showTimer(long seconds, CCLabelBMFont* label, CCSprite* fullMark);

  engine::RetainPtr<CCLabelBMFont> m_ccbLabelLevel;
  engine::RetainPtr<CCLabelTTF> m_ccbLabelGoldPoint;
  engine::RetainPtr<CCBPartsGauge> m_ccbPartsGaugeQuest;
  engine::RetainPtr<CCBPartsGauge> m_ccbPartsGaugeExp;
  engine::RetainPtr<CCBPartsGaugePvp> m_ccbPartsGaugePvp;
  engine::RetainPtr<CCSprite> m_ccbSpriteShadow;
  engine::RetainPtr<CCLabelTTF> m_ccbLabelCoin;
  engine::RetainPtr<CCSprite> m_ccbBpMaxSprite;
  engine::RetainPtr<CCSprite> m_ccbQuestPMaxSprite;
  engine::RetainPtr<CCLabelBMFont> m_ccbBpRecoveryLabel;
  engine::RetainPtr<CCLabelBMFont> m_ccbQuestPRecoveryLabel;
  engine::RetainPtr<CCControlButton> m_ccbLevelButton;
  bool m_enable { true };
  std::unique_ptr<Work::MyUserWork> m_userWork;
};

class CCBScenePartsHeaderBuilderLoader
    : public PartBuilderLoader<CCBScenePartsHeaderBuilderLoader, CCBScenePartsHeader, CCLayerLoader> {};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
