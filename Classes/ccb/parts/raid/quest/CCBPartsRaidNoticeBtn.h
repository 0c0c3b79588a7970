// @file The raid badge button: tells of an appeared boss or a waiting relief request and leads to the boss list.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCControlButton;

// Shown on the home menu and on the raid quest screens. On entering it hides and reads the raid
// hand-over state 0.4 s later; a finished raid event keeps it hidden, and an encounter image that
// cannot be found hides it as a whole.
class CCBPartsRaidNoticeBtn : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum eMODE {
    eMODE_NONE = 0,
    eMODE_BOSS = 1,
    eMODE_NEW_BOSS = 2,
    eMODE_RELIEF = 3,
    eMODE_NEW_RELIEF = 4,
  };
  static constexpr float kStatusDelay = 0.4f;
  static constexpr int kSceneBossList = 14006;
  static constexpr int kSceneReverseBossList = 14506;
  static constexpr const char* kReverseReliefImage = "ui_rescue_event_badge_bossappear_001.png";

  static CCBPartsRaidNoticeBtn* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsRaidNoticeBtn"; null when it cannot be read.
  static CCBPartsRaidNoticeBtn* createFromCCB();
  // A boss comes before a relief request.
  static int modeFor(bool bossAppear, bool newBoss, bool reliefRequest, bool newReliefRequest);
  // "event_%d_raid_encount_%d.png", or the rescue raid's "event_%d_rescue_encount_%d.png".
  static std::string encounterImage(int eventId, int bossId, bool reverse);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The mode from the hand-over state, then the view.
  void setStatus(float dt = 0);
  void setMode();
  void setView();
  void playInOutAnimation(bool in);
  // The found image on every state of the button; none found hides the part.
  void setBossImage(const char* path);
  // "pressBtn:".
  void pressBtn(CCObject* sender, CCControlEvent event);
  void pressButton();
  void setPressEnabled(bool enabled) { m_pressEnabled = enabled; }

  int getMode() const { return m_mode; }
  CCControlButton* getButton() const { return m_button.get(); }
  CCNode* getNewBadge() const { return m_newBadge.get(); }
  const std::string& getBossImage() const { return m_bossImage; }

 private:
  void showButton(bool newBadge);

  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCNode> m_newBadge;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  int m_mode { eMODE_NONE };
  bool m_pressEnabled { true };
  std::string m_bossImage;
};

class CCBPartsRaidNoticeBtnBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidNoticeBtnBuilderLoader, CCBPartsRaidNoticeBtn,
                                                   CCNodeLoader> {};
