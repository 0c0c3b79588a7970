// @file The communication's result box: the success grade, the ranking points got and in total,
// the special card's points and, with rewards, the button to their list.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControl.h"

class CCBPartsProduceEventResultBoxDelegate;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

class CCBPartsProduceEventResultBox : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsProduceEventResultBox* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsProduceEventResultBox() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Not owned; may be null.
  void setDelegate(CCBPartsProduceEventResultBoxDelegate* delegate) { m_delegate = delegate; }
  void setHasRewards(bool hasRewards) { m_hasRewards = hasRewards; }
  // "成功", "大成功" or "超大成功" for grades 0, 1, 2.
  void setResultStatusText(int grade);
  void setGetRankingPoint(int points);
  void setTotalRankingPoint(unsigned long points);
  // "+%dpt"; 0 hides the card-point line.
  void setCardPoint(int points);
  // Lays the status and card-point lines out centred, shows the reward label and button only
  // with rewards and places the top node and the total.
  void setCentering();
  void checkRewardClicked(CCObject* sender, CCControlEvent event);

  static const char* gradeText(int grade);
  // The width of the labels' texts joined by single spaces, in the bold font at the first
  // label's size; each label is placed after the other (anchor 0, 0.5) so the line is centred on x 0.
  static float layOutLine(const std::vector<CCLabelTTF*>& labels);

  CCNode* getTopNode() const { return m_top.get(); }
  CCLabelTTF* getResultStatus() const { return m_resultStatus.get(); }
  CCLabelTTF* getResultStatusConcat() const { return m_resultStatusConcat.get(); }
  CCLabelTTF* getRankingPointGet() const { return m_rankingPointGet.get(); }
  CCLabelTTF* getTotalRankingPoint() const { return m_totalRankingPoint.get(); }
  CCLabelTTF* getCardPoint() const { return m_cardPoint.get(); }
  CCLabelTTF* getCardPoint2() const { return m_cardPoint2.get(); }
  CCLabelTTF* getCheckReward() const { return m_checkReward.get(); }
  CCControlButton* getCheckRewardButton() const { return m_checkRewardButton.get(); }

 private:
  engine::RetainPtr<CCNode> m_top;
  engine::RetainPtr<CCLabelTTF> m_resultStatus;
  engine::RetainPtr<CCLabelTTF> m_resultStatusConcat;
  engine::RetainPtr<CCLabelTTF> m_rankingPointGet;
  engine::RetainPtr<CCLabelTTF> m_rankingPointGetConcat;
  engine::RetainPtr<CCLabelTTF> m_rankingPointGetConcat2;
  engine::RetainPtr<CCLabelTTF> m_totalRankingPoint;
  engine::RetainPtr<CCLabelTTF> m_cardPoint;
  engine::RetainPtr<CCLabelTTF> m_cardPoint2;
  engine::RetainPtr<CCLabelTTF> m_checkReward;
  engine::RetainPtr<CCSprite> m_rankingPtBG;
  engine::RetainPtr<CCControlButton> m_checkRewardButton;
  CCBPartsProduceEventResultBoxDelegate* m_delegate { nullptr };
  bool m_hasRewards { false };
};

class CCBPartsProduceEventResultBoxBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceEventResultBoxBuilderLoader,
                                                   CCBPartsProduceEventResultBox, CCNodeLoader> {};
