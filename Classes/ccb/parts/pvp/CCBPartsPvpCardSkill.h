// @file The plate that slides in when a card uses its battle or support skill: the card image,
// the skill name with its level, the effect texts, the support caption and the line marker.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PvpWork/BattleExecuteParam.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

class CCBPartsPvpCardSkillDelegate;

class CCBPartsPvpCardSkill : public CCBPartsPvpTimelinePart {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpCardSkill";
  static constexpr int kNoLine = -1;
  // Rarity types above this get the rare plate.
  static constexpr int kLastNormalRarity = 20;

  static CCBPartsPvpCardSkill* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpCardSkill* createFromCCB();
  // "%s Lv.%d".
  static std::string skillTitle(const char* name, int level);
  // The marker timeline "e1".."e5" or "p1".."p5"; "" for -1; "" after the assertion line for
  // another value.
  static std::string lineTimeline(bool enemy, int lineNo);

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Any finished timeline goes to the delegate.
  void completedAnimationSequenceNamed(const char* name) override;

  // `lineNo` is the acting card's slot (1..5), or -1 for no marker.
  void skillInvocate(const UserCardInfo& info, int lineNo);
  // The support skill's level is the card's converge count.
  void supportSkillInvocate(const UserCardInfo& info, int lineNo);

  CCSprite* getCardSprite() const { return m_card.get(); }
  CCLabelTTF* getDetailLabel() const { return m_detailWhite.get(); }
  CCLabelTTF* getNameLabel() const { return m_nameWhite.get(); }
  CCNode* getRareEffect() const { return m_rareEffect.get(); }
  CCNode* getLineMarker() const { return m_lineMarker.get(); }
  CCSprite* getSupportCaption() const { return m_supportCaption.get(); }
  const std::string& getSupportCaptionImage() const { return m_captionImage; }

  // Written by the raid scenes; not retained.
  CCBPartsPvpCardSkillDelegate* delegate{ nullptr };

 private:
  void setTexts(const std::string& title, const std::string& detail);
  void markLine(bool enemy, int lineNo);

  std::string m_captionImage;
  engine::RetainPtr<CCSprite> m_card;
  engine::RetainPtr<CCLabelTTF> m_detailBlack;
  engine::RetainPtr<CCLabelTTF> m_detailWhite;
  engine::RetainPtr<CCLabelTTF> m_nameBlack;
  engine::RetainPtr<CCLabelTTF> m_nameWhite;
  engine::RetainPtr<CCNode> m_rareEffect;
  engine::RetainPtr<CCNode> m_lineMarker;
  engine::RetainPtr<CCSprite> m_supportCaption;
};

class CCBPartsPvpCardSkillBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpCardSkillBuilderLoader, CCBPartsPvpCardSkill,
                                                   CCNodeLoader> {};
