// @file The push-notification settings panel: the master switch and six kinds of local
// notification.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class CCSprite;

// The switches are user defaults (default on) that the notification schedulers read. The master
// switch is stored at each press (off cancels every pending notification at once); the kinds are
// stored when the panel leaves, and each kind then off has its pending notifications cancelled.
class CCBPartsChangeSettingPush : public CCLayer, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum Kind : int { kTalk, kCommunity, kAppointment, kQuestPoint, kBattlePoint, kRaidPoint, kKinds };
  static constexpr const char* kPushKey = "isPushOn";
  static constexpr int kTagPushOn = 15;

  // A kind's user-default key and the local-notification type its switch cancels.
  struct KindInfo {
    const char* selector;
    const char* key;
    int notificationType;
  };
  static const KindInfo& kindInfo(int kind);

  static CCBPartsChangeSettingPush* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  // Registers the sound-tap buttons' loader.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onExit() override;

  void setPushStatus(bool on);
  bool isPushOn() const { return m_pushOn; }
  bool isKindOn(int kind) const { return kind >= 0 && kind < kKinds && m_kindOn[kind]; }
  CCControlButton* getOnButton(int kind) const;
  CCControlButton* getOffButton(int kind) const;
  CCControlButton* getPushOn() const { return ccbPushOn_.get(); }
  CCControlButton* getPushOff() const { return ccbPushOff_.get(); }

  void pressedVothAtSetting(CCObject* /*sender*/, CCControlEvent /*event*/) { flipKind(kTalk); }
  void pressedCommunitySetting(CCObject* /*sender*/, CCControlEvent /*event*/) { flipKind(kCommunity); }
  void pressedAppointmentSetting(CCObject* /*sender*/, CCControlEvent /*event*/) { flipKind(kAppointment); }
  void pressedQuestPSetting(CCObject* /*sender*/, CCControlEvent /*event*/) { flipKind(kQuestPoint); }
  void pressedBPSetting(CCObject* /*sender*/, CCControlEvent /*event*/) { flipKind(kBattlePoint); }
  void pressedRPSetting(CCObject* /*sender*/, CCControlEvent /*event*/) { flipKind(kRaidPoint); }
  void pressedPushSetting(CCObject* sender, CCControlEvent event);

 private:
  void flipKind(int kind);
  void showKind(int kind);

  bool m_pushOn { false };
  bool m_kindOn[kKinds] {};
  engine::RetainPtr<CCControlButton> m_on[kKinds];
  engine::RetainPtr<CCControlButton> m_off[kKinds];
  engine::RetainPtr<CCControlButton> ccbPushOn_;
  engine::RetainPtr<CCControlButton> ccbPushOff_;
  engine::RetainPtr<CCNode> ccbPushNode_;
  engine::RetainPtr<CCNode> ccbNodeAdjustNode_;
  engine::RetainPtr<CCSprite> ccbSpriteBG_;
};

class CCBPartsChangeSettingPushBuilderLoder
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsChangeSettingPushBuilderLoder, CCBPartsChangeSettingPush,
                                                   CCLayerLoader> {};
