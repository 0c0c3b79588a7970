// @file One side of the guild-battle versus panel: the team's name and its deck's cards as thumbnails.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/GvgRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsThumb;
class CCLabelTTF;

// Read from "CCBPartsGvgTeam.ccbi": "ccbLabelTeamName_" and "ccbCardNode_", the node the card
// thumbnails are laid in from left to right.
class CCBPartsGvgTeam : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgTeam";
  // The gap between two card thumbnails.
  static constexpr float kCardGap = 4.0f;

  static CCBPartsGvgTeam* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setTeamName(const std::string& name);
  // One thumbnail per card, in deck order; the earlier thumbnails go.
  void setCardList(const std::vector<Work::GvgBattleCard>& cards);

  CCLabelTTF* getTeamNameLabel() const { return m_teamName.get(); }
  // The thumbnails shown, in deck order.
  std::vector<CCBPartsThumb*> getThumbs() const;

 private:
  engine::RetainPtr<CCLabelTTF> m_teamName;
  engine::RetainPtr<CCNode> m_cardNode;
};

class CCBPartsGvgTeamBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgTeamBuilderLoader, CCBPartsGvgTeam, CCNodeLoader> {};
