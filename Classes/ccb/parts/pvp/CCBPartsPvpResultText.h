// @file The text row of the PvP result list: records, battle tickets, the way to the next
// promotion and the consecutive wins after a ranked or promotion battle; crowns, tickets and the
// season rank after a season battle.
#pragma once

#include <string>

#include "Classes/Work/PvpRecords.h"
#include "data/master/pvp/MPvpRank.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsBasicAnim;
class CCLabelTTF;

namespace Zorvik {

class CCBPartsPvpTitleName;

class CCBPartsPvpResultText : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpResultText";
  static constexpr int kProfileScene = 1003;
  static constexpr int kRankedBattle = 1;

  // What the promotion line shows.
  struct PromotionLine {
    bool changeText { false };  // false leaves the layout's text
    std::string text;
    bool numberVisible { false };
    std::string number;
    float fontSizeDelta { 0 };  // added to the text label's font size
  };
  // The line for the player's status after a battle of that type; `nextRank` is the master row of
  // the rank above, null when there is none.
  static PromotionLine promotionLine(const Work::PvpUser& user, int battleType, const MPvpRank* nextRank);
  // "rankUp" when the season rank rose (a smaller number), "rankDown" when it fell, "" when equal
  // or when no rank was stored before (-1).
  static std::string seasonArrowTimeline(int lastSeasonRank, int seasonPvpRank);

  static CCBPartsPvpResultText* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpResultText* createFromCCB();

  ~CCBPartsPvpResultText() override;
  bool init() override { return CCNode::init(); }
  // Registers the rank emblem, the animation part and the sound button.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setPvpUserAndBattleType(const Work::PvpUser& user, int battleType);
  void setSeasonResult(const Work::SeasonPvpResult& result, const Work::PvpUser& user, int lastSeasonRank);
  // An NPC opponent has no profile to open.
  void setIsNpc(bool npc);
  float getContentHeight(bool season) const;
  // Keeps the PvP record for the way back and opens the opponent's profile.
  void goUserDataClicked(CCObject* sender, CCControlEvent event);

  CCNode* getNormalNode() const { return m_normal.get(); }
  CCNode* getSeasonNode() const { return m_season.get(); }
  CCLabelTTF* getTotalWinLabel() const { return m_totalWin.get(); }
  CCLabelTTF* getTotalLoseLabel() const { return m_totalLose.get(); }
  CCLabelTTF* getAttackWinLabel() const { return m_attackWin.get(); }
  CCLabelTTF* getAttackLoseLabel() const { return m_attackLose.get(); }
  CCLabelTTF* getRankUpPointLabel() const { return m_rankUpPoint.get(); }
  CCLabelTTF* getRankUpTextLabel() const { return m_rankUpText.get(); }
  CCNode* getConsecutiveWinNode() const { return m_consecutiveNode.get(); }
  CCLabelTTF* getConsecutiveWinLabel() const { return m_consecutive.get(); }
  CCLabelTTF* getMedalBeforeLabel() const { return m_medalBefore.get(); }
  CCLabelTTF* getMedalAfterLabel() const { return m_medalAfter.get(); }
  CCNode* getShowUserDataNode() const { return m_showUserData.get(); }
  CCLabelTTF* getCrownBeforeLabel() const { return m_crownBefore.get(); }
  CCLabelTTF* getCrownAfterLabel() const { return m_crownAfter.get(); }
  CCLabelTTF* getSeasonMedalBeforeLabel() const { return m_seasonMedalBefore.get(); }
  CCLabelTTF* getSeasonMedalAfterLabel() const { return m_seasonMedalAfter.get(); }
  CCLabelTTF* getSeasonRankLabel() const { return m_seasonRank.get(); }
  CCBPartsBasicAnim* getSeasonArrow() const { return m_arrow.get(); }
  CCBPartsPvpTitleName* getTitleName() const { return m_titleName.get(); }
  CCLabelTTF* getSeasonWinLabel() const { return m_seasonWin.get(); }
  CCLabelTTF* getSeasonLoseLabel() const { return m_seasonLose.get(); }

 private:
  void showPromotionLine(const Work::PvpUser& user, int battleType);

  engine::RetainPtr<CCNode> m_normal;
  engine::RetainPtr<CCNode> m_totalNode;
  engine::RetainPtr<CCLabelTTF> m_totalWin;
  engine::RetainPtr<CCLabelTTF> m_totalLose;
  engine::RetainPtr<CCNode> m_attackNode;
  engine::RetainPtr<CCLabelTTF> m_attackWin;
  engine::RetainPtr<CCLabelTTF> m_attackLose;
  engine::RetainPtr<CCNode> m_rankUpNode;
  engine::RetainPtr<CCLabelTTF> m_rankUpPoint;
  engine::RetainPtr<CCLabelTTF> m_rankUpText;
  engine::RetainPtr<CCNode> m_consecutiveNode;
  engine::RetainPtr<CCLabelTTF> m_consecutive;
  engine::RetainPtr<CCLabelTTF> m_medalBefore;
  engine::RetainPtr<CCLabelTTF> m_medalAfter;
  engine::RetainPtr<CCNode> m_showUserData;
  engine::RetainPtr<CCNode> m_season;
  engine::RetainPtr<CCLabelTTF> m_crownBefore;
  engine::RetainPtr<CCLabelTTF> m_crownAfter;
  engine::RetainPtr<CCLabelTTF> m_seasonMedalBefore;
  engine::RetainPtr<CCLabelTTF> m_seasonMedalAfter;
  engine::RetainPtr<CCLabelTTF> m_seasonRank;
  engine::RetainPtr<CCBPartsBasicAnim> m_arrow;
  engine::RetainPtr<CCBPartsPvpTitleName> m_titleName;
  engine::RetainPtr<CCLabelTTF> m_seasonWin;
  engine::RetainPtr<CCLabelTTF> m_seasonLose;
};

class CCBPartsPvpResultTextBuilderLoader
    : public CCB::Parts::PartBuilderLoader<CCBPartsPvpResultTextBuilderLoader, CCBPartsPvpResultText, CCNodeLoader> {};

}  // namespace Zorvik
