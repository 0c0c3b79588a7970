// @file The home menu's daily mission button: the state of today's mission, handed to the home screen on a tap.
#pragma once

#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares the daily mission button of the home menu and its layout loader. The button keeps a
// kind and a mission side by side: the kind chooses the badge, and both go to the delegate on a
// tap.
class CCBPartsMypageDailyMissionButtonDelegate;
class CCControlButton;
class CCSprite;

class CCBPartsMypageDailyMissionButton : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // The first three values serve as mission statuses and as indexes into markImageName. kNone
  // equals kMarkCount, so it falls just outside the table.
  enum eType : int { kNotAccepted = 0, kInProgress = 1, kAchieved = 2, kNone = 3 };
  static constexpr int kMarkCount = 3;
  static const char* const markImageName[kMarkCount];

  static CCBPartsMypageDailyMissionButton* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsMypageDailyMissionButton() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The kind of a daily mission: its status 0 to 2 when it has an id, else kNone.
  static int kindOf(const Work::Mission& mission);
  // The kind is taken as given and not checked against the mission, so callers should pass the
  // result of kindOf for the same mission.
  void setData(int kind, const Work::Mission& mission);
  void pressedDailyMissionButton(CCObject* sender, CCControlEvent event);

  void setDelegate(CCBPartsMypageDailyMissionButtonDelegate* delegate) { m_delegate = delegate; }
  int getKind() const { return m_kind; }
  CCSprite* getIcon() const { return m_spriteIcon.get(); }
  CCControlButton* getButton() const { return m_button.get(); }

 private:
  engine::RetainPtr<CCSprite> m_spriteIcon;
  engine::RetainPtr<CCControlButton> m_button;
  // Until setData is called a tap reports kNone.
  int m_kind { kNone };
  // A copy, so the caller's record may change or go away after setData.
  Work::Mission m_mission;
  // Not owned; a listener that goes away first has to clear it through setDelegate.
  CCBPartsMypageDailyMissionButtonDelegate* m_delegate { nullptr };
};

class CCBPartsMypageDailyMissionButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMypageDailyMissionButtonBuilderLoader,
                                                   CCBPartsMypageDailyMissionButton, CCNodeLoader> {};
