// @file One student row of the election's ranking and student lists: the rank-change badge, the rank, the votes, the name, the icon and the heart.
#pragma once

#include <string>

#include "Classes/Work/ElectionRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsCellElectionCharacterDelegate;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// Loaded from the layout "CCBPartsCellElectionCharacter": the badge "ccbSpriteBadge_", the labels
// "ccbLabelRank_", "ccbLabelVote_", "ccbLabelName_" and "ccbLabelBefore_" (the day before's
// rank), the icon holder "ccbNodeIcon_", the grey cover "ccbNodeGray_" and the heart button
// "ccbButtonHeart_" ("pressedHeart:").
class CCBPartsCellElectionCharacter : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsCellElectionCharacter";
  // 0 the overall list, 1 the student list, 2 the daily list.
  enum eViewType { kViewRank = 0, kViewSort = 1, kViewDaily = 2 };
  static constexpr const char* kHeartResult = "ui_sousenkyo_btn_detail_001.png";
  static constexpr const char* kHeartVote = "ui_sousenkyo_btn_vote_s_001.png";
  static constexpr float kSortNameFontSize = 14.0f;

  static CCBPartsCellElectionCharacter* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCellElectionCharacter* createFromCCB();
  ~CCBPartsCellElectionCharacter() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The overall row: badge from (rank, beforeRank), "%d位", "現在%d票" or "現在???票", name, icon.
  void setCellData(const ElectionCommon::ElectionCellCharacter& row, bool hideVotes);
  // The daily row: badge and "(前日%d位)" only with a rank the day before, "%d位" with dailyRank.
  void setDailyCellData(const ElectionCommon::ElectionCellCharacter& row, bool showHeart);
  // Greyed past rank 20.
  void setRankView();
  // The student list: badge, rank and votes hidden, the name smaller.
  void setSortView();
  // The heart image, and no badge once the result is announced.
  void setResult(bool announced);
  void setDelegate(CCBPartsCellElectionCharacterDelegate* delegate) { m_delegate = delegate; }
  void pressedHeart(CCObject* sender, CCControlEvent event);

  const Work::CharacterRanking& getRow() const { return m_row; }
  const std::string& getBadgeImage() const { return m_badgeImage; }
  const std::string& getHeartImage() const { return m_heartImage; }
  bool isGreyed() const;
  CCSprite* getBadge() const { return m_spriteBadge.get(); }
  CCLabelTTF* getRankLabel() const { return m_labelRank.get(); }
  CCLabelTTF* getVoteLabel() const { return m_labelVote.get(); }
  CCLabelTTF* getNameLabel() const { return m_labelName.get(); }
  CCLabelTTF* getBeforeLabel() const { return m_labelBefore.get(); }
  CCControlButton* getHeartButton() const { return m_buttonHeart.get(); }

 private:
  void showBadge(int rank, int before);
  void showCommon(const ElectionCommon::ElectionCellCharacter& row);

  Work::CharacterRanking m_row;
  std::string m_badgeImage;
  std::string m_heartImage;
  CCBPartsCellElectionCharacterDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCSprite> m_spriteBadge;
  engine::RetainPtr<CCLabelTTF> m_labelRank;
  engine::RetainPtr<CCLabelTTF> m_labelVote;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelBefore;
  engine::RetainPtr<CCNode> m_nodeIcon;
  engine::RetainPtr<CCNode> m_nodeGray;
  engine::RetainPtr<CCControlButton> m_buttonHeart;
};

class CCBPartsCellElectionCharacterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellElectionCharacterBuilderLoader,
                                                   CCBPartsCellElectionCharacter, CCNodeLoader> {};
