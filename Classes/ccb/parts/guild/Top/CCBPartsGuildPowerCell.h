// @file One row of the guild top's power and investment rankings: rank, the member's card, level and name, and the ranked value.
#pragma once

#include "Classes/Work/GuildRankingRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsCardThumbnail;
class CCBReader;
class CCLabelTTF;
class CCSprite;

// Read from "CCBPartsGuildPowerCell.ccbi". The top three ranks are drawn in red with the ranking
// mark and the background child tagged 20; the others in the dark colour with the child tagged 10.
class CCBPartsGuildPowerCell : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildPowerCell";
  static constexpr int kPlainBackgroundTag = 10;
  static constexpr int kTopRankBackgroundTag = 20;
  static constexpr int kTopRanks = 3;
  static const ccColor3B kTopRankColor;
  static const ccColor3B kRankColor;

  static CCBPartsGuildPowerCell* create(CCNode* parent, CCBReader* reader);
  // The cell in its loading look; null when the layout cannot be read.
  static CCBPartsGuildPowerCell* createFromCCB(int rank);
  // The same, filled with the row.
  static CCBPartsGuildPowerCell* createFromCCB(const Work::TGuildRankingData& row, int rank, bool isInvest);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setUserData(const Work::TGuildRankingData& row, int rank, bool isInvest);
  // The height of the cell's background (0 without one).
  float getCellHeight() const;

  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCLabelTTF* getLabelPower() const { return m_labelPower.get(); }
  CCLabelTTF* getRankLabel() const { return m_rankLabel.get(); }
  CCSprite* getRankingMark() const { return m_rankingMark.get(); }
  CCBPartsCardThumbnail* getCardThumb() const { return m_cardThumb.get(); }

 private:
  void setLoading(int rank);
  void setRank(int rank);

  engine::RetainPtr<CCNode> m_node;
  engine::RetainPtr<CCBPartsCardThumbnail> m_cardThumb;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelPower;
  engine::RetainPtr<CCLabelTTF> m_rankLabel;
  engine::RetainPtr<CCSprite> m_rankingMark;
  engine::RetainPtr<CCNode> m_backGroundImage;
};

class CCBPartsGuildPowerCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildPowerCellBuilderLoader, CCBPartsGuildPowerCell,
                                                   CCNodeLoader> {};
