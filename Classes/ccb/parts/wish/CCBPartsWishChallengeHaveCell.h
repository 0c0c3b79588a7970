// @file One line of a material or reward the player holds or receives: picture, name and count.
#pragma once

#include "Classes/Work/Reward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;

class CCBPartsWishChallengeHaveCell : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishChallengeHaveCell";

  static CCBPartsWishChallengeHaveCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishChallengeHaveCell* createFromCCB();
  ~CCBPartsWishChallengeHaveCell() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The consume item's name and picture with the count ("%d"); an unknown item logs and shows nothing.
  void setData(int itemId, int count);
  // The reward's name and picture with the count ("× %d").
  void setReward(const Work::Reward& reward);

  CCNode* getItemNode() const { return m_item.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getCountLabel() const { return m_count.get(); }

 private:
  void show(const std::string& name, const std::string& picture, const std::string& count);

  engine::RetainPtr<CCNode> m_item;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_count;
};

class CCBPartsWishChallengeHaveCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishChallengeHaveCellBuilderLoader,
                                                   CCBPartsWishChallengeHaveCell, CCNodeLoader> {};
