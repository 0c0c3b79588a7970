// @file Popup content: an event reward reached (PvP event points, dice-game goal or ranking points).
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/DicegameRankPointCompReward.h"
#include "Classes/Work/DicegameReward.h"
#include "Classes/Work/PvpEventReward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsThumb;
class CCLabelTTF;
class CCSprite;

class CCBPartsContainerRewardGet : public CCNode, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsContainerRewardGet() override;
  static CCBPartsContainerRewardGet* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  // Registers "CCBPartsThumb", which the layout holds.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // PvP event-point rewards: the first is shown, the point line is the last one's points.
  void setRankingReward(std::vector<Work::PvpEventReward> rewards, bool allObtained);
  // Dice-game goal rewards of a map.
  void setGoalReward(std::vector<Work::DicegameReward> rewards, int mapNumber);
  // A dice-game ranking-point reward.
  void setRankingReward(Work::DicegameRankPointCompReward reward);

  // The reward line: "name×count", or with further rewards the first and how many more.
  static std::string rewardLine(const std::string& name, int count, int further);

  CCNode* getNodeRoot() const { return m_nodeRoot.get(); }
  CCSprite* getSpriteTitle() const { return m_spriteTitle.get(); }
  CCSprite* getSpriteThumb() const { return m_spriteThumb.get(); }
  CCLabelTTF* getLabelTitle() const { return m_labelTitle.get(); }
  CCLabelTTF* getLabelPoint() const { return m_labelPoint.get(); }
  CCLabelTTF* getLabelReward() const { return m_labelReward.get(); }
  CCNode* getNodeAllGet() const { return m_nodeAllGet.get(); }
  CCBPartsThumb* getPartsThumb() const { return m_partsThumb.get(); }

 private:
  // The first reward's picture: the card thumbnail for a card, else the item sprite.
  void showRewardImage(int rewardType, int rewardId, const std::string& imagePath);
  void setTitleImage(const char* name);
  void setTexts(const std::string& title, const std::string& pointLine, const std::string& rewardLine);

  engine::RetainPtr<CCNode> m_nodeRoot;
  engine::RetainPtr<CCSprite> m_spriteTitle;
  engine::RetainPtr<CCSprite> m_spriteThumb;
  engine::RetainPtr<CCLabelTTF> m_labelTitle;
  engine::RetainPtr<CCLabelTTF> m_labelPoint;
  engine::RetainPtr<CCLabelTTF> m_labelReward;
  engine::RetainPtr<CCNode> m_nodeAllGet;
  engine::RetainPtr<CCBPartsThumb> m_partsThumb;
};

class CCBPartsContainerRewardGetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerRewardGetBuilderLoader, CCBPartsContainerRewardGet,
                                                   CCNodeLoader> {};
