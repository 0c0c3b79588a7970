// @file The battle field's background: its picture and the timelines of the replay's phases.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Read from "CCBPartsPvpBattleBG.ccbi"; "ccbNodeBG_" is its own picture.
class CCBPartsPvpBattleBG : public CCBPartsPvpTimelinePart {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpBattleBG";
  enum EAnimation {
    kOpening = 0,
    kBattleStart = 1,
    kPlayerBonus = 2,
    kEnemyBonus = 3,
    kPlayerSkill = 4,
    kEnemySkill = 5,
  };

  static CCBPartsPvpBattleBG* create(CCNode* parent, CCBReader* reader);
  // The timeline of an animation number; null for a number not listed.
  static const char* timelineFor(int number);

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // A number not listed is logged and plays nothing.
  void playAnimation(int number);
  void setVisibleBGNode(bool visible);
  CCNode* getBGNode() const { return m_bgNode.get(); }

 private:
  engine::RetainPtr<CCNode> m_bgNode;
};

class CCBPartsPvpBattleBGBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpBattleBGBuilderLoader, CCBPartsPvpBattleBG, CCNodeLoader> {};
