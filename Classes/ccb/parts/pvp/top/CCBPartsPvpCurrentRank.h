// @file The PvP top's panel of the player's rank: its emblem and its bonuses.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
namespace Zorvik {
class CCBPartsPvpTitleName;
}

// Reads the rank of the player's status in the PvP hand-over record on entering.
class CCBPartsPvpCurrentRank : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpCurrentRank";

  static CCBPartsPvpCurrentRank* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpCurrentRank* createFromCCB();

  ~CCBPartsPvpCurrentRank() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  CCLabelTTF* getBonusLabel() const { return m_bonusLabel.get(); }
  Zorvik::CCBPartsPvpTitleName* getEmblem() const { return m_emblem.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_bonusLabel;
  engine::RetainPtr<Zorvik::CCBPartsPvpTitleName> m_emblem;
};

class CCBPartsPvpCurrentRankBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpCurrentRankBuilderLoader, CCBPartsPvpCurrentRank,
                                                   CCNodeLoader> {};
