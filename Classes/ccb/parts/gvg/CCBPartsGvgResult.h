// @file One finished guild-battle match of the circle: win or loss, both circles' points, the
// opponent, the time, and the points ranking of the match shown a few rows at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/GvgRecords.h"
#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

// Declares the result part, which is at once a layout node, the receiver of its own button presses
// and the delegate of the request, the thumbnail and the popups it opens. The layout reader fills
// the retained node members by name; the answer to the request then fills the texts, the
// opponent's id and the ranking. m_ranking and m_shownRows together decide what updateRankingList
// draws, and pressing for more changes just the second. The node getters may return null when the
// layout has no node of that name.
class CCBPartsThumb;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

namespace Work {
class GvgWork;
}

// Read from "CCBPartsGvgResult.ccbi" as the scroll view's container of the result scene. Entering
// asks for the match the record list left in the game-data manager.
class CCBPartsGvgResult : public CCNode,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public CCBAnimationManagerDelegate,
                          public Work::GvgWorkDelegate,
                          public CCBPartsThumbDelegate,
                          public CCBPartsPopupMasterDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgResult";
  // Target of the event top button and also of a failed request.
  static constexpr int kSceneIdEventTop = 16000;
  static constexpr int kSceneIdGuildBoard = 12005;
  static constexpr const char* kErrorTitle = "エラー";
  static constexpr const char* kHistoryTitle = "戦歴";
  static constexpr const char* kCloseText = "閉じる";

  static CCBPartsGvgResult* create(CCNode* parent, CCBReader* reader);
  // Defined in the .cpp together with the destructor, because GvgWork is only forward declared
  // here and unique_ptr needs the complete type to delete it.
  CCBPartsGvgResult();
  ~CCBPartsGvgResult() override;

  bool init() override { return CCNode::init(); }
  // Registers the loader for the nested thumbnail, which the reader needs before it builds this
  // layout's nodes.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // The layout's buttons are control buttons, so they resolve through the control selector below
  // and no menu item is answered.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // The end of a timeline has no effect on this part; the empty body just satisfies the interface.
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void callbackGvgHistoryResult(Work::APIGvgHistoryResultParam param) override;
  // Leaves the scene with the message instead of showing it over the part.
  void callbackGvgError(int resultCode, std::string message) override;
  // The opponent's thumbnail opens the opponent circle's top page.
  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* sender) override;

  void pressedBattleHistory(CCObject* sender, CCControlEvent event);
  void pressedEventTop(CCObject* sender, CCControlEvent event);
  void pressedGuildBBS(CCObject* sender, CCControlEvent event);
  // Raises the number of shown rows by the step GvgResultRules gives, and hides the more node when
  // that step says so.
  void pressedMoreShow(CCObject* sender, CCControlEvent event);

  // Lays the shown rows of the ranking out again and keeps the scroll view's place.
  void updateRankingList();

  size_t getShownRows() const { return m_shownRows; }
  const std::string& getEnemyGuildId() const { return m_enemyGuildId; }
  CCSprite* getEventBanner() const { return m_eventBanner.get(); }
  CCLabelTTF* getOpponentNameLabel() const { return m_opponentName.get(); }
  CCLabelTTF* getMyPointLabel() const { return m_myPoint.get(); }
  CCLabelTTF* getOpponentPointLabel() const { return m_opponentPoint.get(); }
  CCLabelTTF* getMatchTimeLabel() const { return m_matchTime.get(); }
  CCControlButton* getMoreButton() const { return m_moreButton.get(); }
  CCControlButton* getEventTopButton() const { return m_eventTopButton.get(); }
  CCControlButton* getGuildBoardButton() const { return m_guildBoardButton.get(); }
  CCControlButton* getCampaignsDetailButton() const { return m_detailButton.get(); }
  CCBPartsThumb* getOpponentThumb() const { return m_opponentThumb.get(); }
  CCNode* getRankingNode() const { return m_rankingNode.get(); }
  CCNode* getRankingCellNode() const { return m_rankingCellNode.get(); }
  CCNode* getMoreNode() const { return m_moreNode.get(); }
  Work::GvgWork* getWork() const { return m_work.get(); }

 private:
  // The bound nodes are retained, so these pointers stay valid even if a node is taken out of the
  // tree. They are null until the reader binds them.
  engine::RetainPtr<CCSprite> m_eventBanner;
  engine::RetainPtr<CCLabelTTF> m_opponentName;
  engine::RetainPtr<CCLabelTTF> m_myPoint;
  engine::RetainPtr<CCLabelTTF> m_opponentPoint;
  engine::RetainPtr<CCLabelTTF> m_matchTime;
  engine::RetainPtr<CCControlButton> m_detailButton;
  engine::RetainPtr<CCControlButton> m_eventTopButton;
  engine::RetainPtr<CCControlButton> m_guildBoardButton;
  engine::RetainPtr<CCControlButton> m_moreButton;
  engine::RetainPtr<CCBPartsThumb> m_opponentThumb;
  engine::RetainPtr<CCNode> m_rankingNode;
  // Parent of the ranking cells. Its children are thrown away and rebuilt on each layout, so
  // nothing else should be added to it; its height also serves as the old height when the scroll
  // offset is corrected.
  engine::RetainPtr<CCNode> m_rankingCellNode;
  engine::RetainPtr<CCNode> m_moreNode;
  // Owned here, while it points back at this part as its delegate; the destructor cuts that link
  // first.
  std::unique_ptr<Work::GvgWork> m_work;
  // Empty until the answer arrives.
  std::string m_enemyGuildId;
  // Holds all rows received, including those not shown yet, so showing more needs no new request.
  std::vector<Work::GvgPtRanking> m_ranking;
  // A limit, not the number of cells on screen: it starts at kFirstShownRows even while m_ranking
  // is still empty.
  size_t m_shownRows;
};

class CCBPartsGvgResultBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgResultBuilderLoader, CCBPartsGvgResult, CCNodeLoader> {};
