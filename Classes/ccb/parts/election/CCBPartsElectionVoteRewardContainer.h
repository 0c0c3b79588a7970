// @file The panel of the present a vote brought: a card as its thumbnail, any other reward as its picture, and "<name>x<count>".
#pragma once

#include <string>

#include "Classes/Work/ElectionRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsCardThumbnail;
class CCLabelTTF;
class CCSprite;

class CCBPartsElectionVoteRewardContainer : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kNameFormat = "%sx%d";

  static CCBPartsElectionVoteRewardContainer* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsElectionVoteRewardContainer".
  static CCBPartsElectionVoteRewardContainer* createFromCCB();
  ~CCBPartsElectionVoteRewardContainer() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the first reward of the list; an empty list shows nothing.
  void setData(const Work::VoteReward& reward);

  CCBPartsCardThumbnail* getCardThumbnail() const { return m_cardThumb.get(); }
  CCSprite* getItemSprite() const { return m_spriteItem.get(); }
  CCLabelTTF* getNameLabel() const { return m_labelName.get(); }

 private:
  engine::RetainPtr<CCBPartsCardThumbnail> m_cardThumb;
  engine::RetainPtr<CCSprite> m_spriteItem;
  engine::RetainPtr<CCLabelTTF> m_labelName;
};

class CCBPartsElectionVoteRewardContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsElectionVoteRewardContainerBuilderLoader,
                                                   CCBPartsElectionVoteRewardContainer, CCNodeLoader> {};
