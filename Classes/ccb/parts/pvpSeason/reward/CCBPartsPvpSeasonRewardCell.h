// @file One row of the season reward catalogue: a season rank's emblem or a crown count's badge,
// the rewards as lines of text with their pictures, and, for a season rank, its condition with a
// button that explains it.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/Reward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCScale9Sprite.h"

class CCBPartsPvpSeasonRewardCell : public CCNode, public CCBMemberVariableAssigner, public CCBSelectorResolver {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonRewardCell";
  static constexpr int kTitleNameTag = 10;
  static constexpr int kCrownTag = 11;
  static constexpr float kThumbScale = 1.3f;
  static constexpr float kThumbStep = 65;

  static CCBPartsPvpSeasonRewardCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonRewardCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  // Registers the tap-sound button's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*selectorName*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;

  void setIsCrownReward(bool crown) { m_crown = crown; }
  // A crown row: the badge (tag 11 in the rank node) with the count; a season row: the rank
  // emblem (tag 10). The condition button shows only on a season row.
  void setRankId(int rankId);
  // "階級報酬なし" centred without rewards; else one line per reward with its picture, the
  // background grown by one line per extra reward, and a season row's condition text.
  void setRewardList(const std::vector<Work::Reward>& rewards);
  // A crown row's badge reads cleared once the best count reaches the row's count.
  void setPvpMaxRatingCount(int best);

  // "conditionBtnClicked:": a "閉じる" popup whose body tells the rank's condition.
  void conditionBtnClicked(CCObject* sender, CCControlEvent event);

  bool isCrownReward() const { return m_crown; }
  int getRankId() const { return m_rankId; }
  CCLabelTTF* getContentLabel() const { return m_content.get(); }
  CCLabelTTF* getConditionLabel() const { return m_condition.get(); }
  CCNode* getItemListNode() const { return m_itemList.get(); }
  CCNode* getRankNode() const { return m_rank.get(); }
  CCNode* getButtonNode() const { return m_button.get(); }
  CCScale9Sprite* getBgCenter() const { return m_bgCenter.get(); }

 private:
  // The height of one line of the content label.
  float lineHeight();
  void keepLayoutSizes();
  void addRewardPicture(const Work::Reward& reward, int index);

  engine::RetainPtr<CCNode> m_bg;
  engine::RetainPtr<CCScale9Sprite> m_bgCenter;
  engine::RetainPtr<CCSprite> m_bgTop;
  engine::RetainPtr<CCScale9Sprite> m_contentBg;
  engine::RetainPtr<CCLabelTTF> m_content;
  engine::RetainPtr<CCNode> m_itemList;
  engine::RetainPtr<CCNode> m_rank;
  engine::RetainPtr<CCNode> m_button;
  engine::RetainPtr<CCLabelTTF> m_condition;
  bool m_crown { false };
  int m_rankId { 0 };
  bool m_sizesKept { false };
  CCSize m_bgCenterSize;
  CCSize m_contentBgSize;
  CCPoint m_contentAnchor;
  CCPoint m_contentPosition;
  CCTextAlignment m_contentAlignment { kCCTextAlignmentLeft };
};

class CCBPartsPvpSeasonRewardCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonRewardCellBuilderLoader,
                                                   CCBPartsPvpSeasonRewardCell, CCNodeLoader> {};
