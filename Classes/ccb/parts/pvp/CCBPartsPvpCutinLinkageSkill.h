// @file The cooperation ("linkage") cut-in: the skill's name and effect, up to three cards and
// the side's effect parts.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

class CCBPartsPvpCutinLinkageSkillDelegate;

class CCBPartsPvpCutinLinkageSkill : public CCBPartsPvpTimelinePart {
 public:
  enum EPosition { kPositionLeft = 0, kPositionRight = 1, kPositionCenter = 2 };

  static CCBPartsPvpCutinLinkageSkill* create(CCNode* parent, CCBReader* reader);

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Any finished timeline goes to the delegate with the side of the last cut-in.
  void completedAnimationSequenceNamed(const char* name) override;

  // Both layers of the name and of the detail.
  void setSkillText(const char* name, const char* detail);
  // The card at the position, hidden until its image is found.
  void setCardThumb(int position, int cardId, int limitBreakCount);
  // "<side>_2Linkage" or "<side>_3Linkage" (an unknown count logs and plays "Player_2Linkage"),
  // then the side's two effect parts run "Enemy" or "Player".
  void playAnimation(int count, bool enemy);

  bool isEnemy() const { return m_enemy; }
  CCSprite* getCardSprite(int position) const;
  CCLabelTTF* getNameLabel() const { return m_nameWhite.get(); }
  CCLabelTTF* getDetailLabel() const { return m_detailBlack.get(); }

  // Written by the scene; not retained.
  CCBPartsPvpCutinLinkageSkillDelegate* delegate{ nullptr };

 private:
  bool m_enemy{ false };
  engine::RetainPtr<CCSprite> m_center;
  engine::RetainPtr<CCSprite> m_right;
  engine::RetainPtr<CCSprite> m_left;
  engine::RetainPtr<CCLabelTTF> m_nameWhite;
  engine::RetainPtr<CCLabelTTF> m_nameBlack;
  engine::RetainPtr<CCLabelTTF> m_detailWhite;
  engine::RetainPtr<CCLabelTTF> m_detailBlack;
  engine::RetainPtr<CCNode> m_red;
  engine::RetainPtr<CCNode> m_red2;
  engine::RetainPtr<CCNode> m_blue;
  engine::RetainPtr<CCNode> m_blue2;
};

class CCBPartsPvpCutinLinkageSkillBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpCutinLinkageSkillBuilderLoader,
                                                   CCBPartsPvpCutinLinkageSkill, CCNodeLoader> {};
