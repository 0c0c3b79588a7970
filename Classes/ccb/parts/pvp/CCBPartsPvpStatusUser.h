// @file A side's status panel on the replay field: the player's name and the side's total
// attack value, with the rising bonus or falling penalty of a bonus phase or a skill.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsPvpStatusNum;
class CCBReader;
class CCLabelTTF;

class CCBPartsPvpStatusUser : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  enum EBonusType { kBonusDefault = 0, kBonusChange = 1 };
  enum EStatusType { kStatusOpening = 40, kStatusLineUp = 41 };

  static CCBPartsPvpStatusUser* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  // Registers the number block's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Every finished timeline runs "Default" again.
  void completedAnimationSequenceNamed(const char* name) override;

  void setName(const char* text);
  void setEnemy(bool enemy);
  bool isEnemy() const { return m_enemy; }
  void setAttackPoint(long long value);
  long long getAttackPoint() const { return m_attackPoint; }
  // 0: "Default"; 1: the number block counts the change, then "penalty" below 0, else "bonus".
  void playPlayerStatusAnimation(int type, long long delta);
  // 40: "opening"; 41: "seiretu".
  void playSatusUpdateAnimation(int type);

  CCBPartsPvpStatusNum* getNumber() const { return m_number.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  bool m_enemy{ false };
  long long m_attackPoint{ 0 };
  CCBAnimationManager* m_animationManager{ nullptr };  // the reader's, not retained
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCBPartsPvpStatusNum> m_number;
};

class CCBPartsPvpStatusUserBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpStatusUserBuilderLoader, CCBPartsPvpStatusUser,
                                                   CCNodeLoader> {};
