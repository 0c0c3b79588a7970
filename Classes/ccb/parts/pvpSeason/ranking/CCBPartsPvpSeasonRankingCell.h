// @file One row of the season ranking: rank (a cup for the top three), title, partner card, name,
// level and crowns, with buttons to visit the player's mini room and to like them.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonUserBelongCrown.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/CCNodeLoaderListener.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

class CCBPartsPvpSeasonRankingCellDelegate;

class CCBPartsPvpSeasonRankingCell : public CCNode,
                                     public CCBMemberVariableAssigner,
                                     public CCBSelectorResolver,
                                     public CCNodeLoaderListener {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonRankingCell";

  static CCBPartsPvpSeasonRankingCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonRankingCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  // Registers the loaders of the card thumbnail, the tap-sound button, the title, the coin
  // counter and the crown badge.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*selectorName*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // A missing required member gives one assertion line.
  void onNodeLoaded(CCNode* node, CCNodeLoader* loader) override;

  void setIndex(int index) { m_index = index; }
  void setUserId(int userId) { m_userId = userId; }
  void setRankId(int seasonPvpRankId);
  // The partner's image in the frame of its attribute and rarity; the awakened frame once the
  // card's limit was broken.
  void setThumbnail(int attributeType, int rarityType, int limitBreakCount, const std::string& imagePath);
  // The rarity the frame is drawn for: the rarity's grade with step 2 after a limit break, else 1.
  static int frameRarity(int rarityType, int limitBreakCount) {
    return rarityType / 10 * 10 + (limitBreakCount > 0 ? 2 : 1);
  }
  void setName(const std::string& name);
  // "Lv." and the level.
  void setLevel(int level);
  // The own row hides both buttons and shows its marker.
  void setOwnFlag(bool own);
  // Ignored on the own row.
  void setEnableLikeBtn(bool enabled);
  void setCrown(int crowns);
  // Ranks 1 to 3 show the cup over the top node; a rank below 1 the no-rank node.
  void setRanking(int rank);
  void setDelegate(CCBPartsPvpSeasonRankingCellDelegate* delegate) { m_delegate = delegate; }
  // Loads the coin counter into the gold node and plays its animation with the coins earned.
  void showGetCoinAnimation(int coins);

  // "pressedGoMinivoth:" and "pressedSendBtn:".
  void pressedGoMinivoth(CCObject* sender, CCControlEvent event);
  void pressedSendBtn(CCObject* sender, CCControlEvent event);

  int getIndex() const { return m_index; }
  int getUserId() const { return m_userId; }
  bool isOwn() const { return m_own; }
  CCNode* getTopNode() const { return m_topNode.get(); }
  CCNode* getNormalRankNode() const { return m_normalRankNode.get(); }
  CCNode* getNoRankNode() const { return m_noRankNode.get(); }
  CCNode* getMySelfNode() const { return m_mySelfNode.get(); }
  CCSprite* getTopRankCup() const { return m_topRankCup.get(); }
  CCLabelTTF* getRankLabel() const { return m_rank.get(); }
  CCLabelTTF* getLevelLabel() const { return m_level.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCControlButton* getGoMinivothButton() const { return m_goMinivoth.get(); }
  CCControlButton* getSendButton() const { return m_send.get(); }
  CCBPartsCardThumbnail* getThumbnail() const { return m_thumbnail.get(); }
  CCNode* getGoldAnimNode() const { return m_goldAnim.get(); }
  const std::string& getCupImage() const { return m_cupImage; }

 private:
  engine::RetainPtr<CCNode> m_normalLine;
  engine::RetainPtr<CCNode> m_topNode;
  engine::RetainPtr<CCNode> m_mySelfNode;
  engine::RetainPtr<CCBPartsCardThumbnail> m_thumbnail;
  engine::RetainPtr<CCControlButton> m_goMinivoth;
  engine::RetainPtr<CCControlButton> m_send;
  engine::RetainPtr<Zorvik::CCBPartsPvpTitleName> m_title;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_level;
  engine::RetainPtr<CCNode> m_normalRankNode;
  engine::RetainPtr<CCNode> m_nodeRank;
  engine::RetainPtr<CCLabelTTF> m_rank;
  engine::RetainPtr<CCNode> m_noRankNode;
  engine::RetainPtr<CCSprite> m_topRankCup;
  engine::RetainPtr<CCNode> m_goldAnim;
  engine::RetainPtr<CCBPartsPvpSeasonUserBelongCrown> m_crown;
  CCBPartsPvpSeasonRankingCellDelegate* m_delegate { nullptr };
  int m_index { 0 };
  int m_userId { 0 };
  bool m_own { false };
  std::string m_cupImage;
};

class CCBPartsPvpSeasonRankingCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonRankingCellBuilderLoader,
                                                   CCBPartsPvpSeasonRankingCell, CCNodeLoader> {};
