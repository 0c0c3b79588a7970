// @file The chat or appointment mark over a student at a place, with its chip.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBReader;
class CCSprite;

// Read from "CCBPartsSchoolMapChatIcon.ccbi" with the sprites "ccbSpriteIconChat",
// "ccbSpriteIconAppointment", "ccbSpriteChip" and the timelines "chatFadeIn", "chatFadeOut",
// "appointmentFadeIn", "appointmentFadeOut".
class CCBPartsSchoolMapChatIcon : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum eAnimeType { kChatFadeIn = 1, kChatFadeOut = 2, kAppointmentFadeIn = 3, kAppointmentFadeOut = 4 };
  static constexpr const char* kLayout = "CCBPartsSchoolMapChatIcon";

  static CCBPartsSchoolMapChatIcon* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapChatIcon* createFromCCB();

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // 2: the chat mark comes in; 3, 4: the appointment mark; the chip as `withChip` says. Any
  // other status hides all three.
  void setChatIconType(int status, bool withChip);
  void playAnimation(eAnimeType type);
  void chipFadeTo(unsigned char opacity);

  bool hasChip() const { return m_withChip; }
  CCSprite* getChatSprite() const { return m_chat.get(); }
  CCSprite* getAppointmentSprite() const { return m_appointment.get(); }
  CCSprite* getChipSprite() const { return m_chip.get(); }

 private:
  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCSprite> m_chat;
  engine::RetainPtr<CCSprite> m_appointment;
  engine::RetainPtr<CCSprite> m_chip;
  bool m_withChip { false };
};

class CCBPartsSchoolMapChatIconBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapChatIconBuilderLoader, CCBPartsSchoolMapChatIcon,
                                                   CCNodeLoader> {};
