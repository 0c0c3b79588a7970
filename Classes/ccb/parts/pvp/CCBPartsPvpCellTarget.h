// @file An opponent row of the opponent choice: name, level, defence counts, rank emblem and
// leader card of a player, or the plate of a computer opponent; its button picks the opponent
// and its card tile opens the player's profile or the computer opponent's card.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCLabelTTF;
class CCSprite;
class CCBPartsThumb;
class CCBPartsPvpCellTargetDelegate;

class CCBPartsPvpCellTarget : public CCNode,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBPartsThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpCellTarget";
  static constexpr int kProfileScene = 1003;
  static constexpr int kCardDetailScene = 2300;

  static CCBPartsPvpCellTarget* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpCellTarget* createFromCCB();
  // The computer opponent's plate of its kind: "ui_pvp_list_001.png" (1), "ui_pvp_list_002.png"
  // (2); empty for another kind, which keeps the layout's plate.
  static std::string npcPlateImage(int npcType);

  ~CCBPartsPvpCellTarget() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setIndex(int index) { m_index = index; }
  void setWinAndLose(int win, int lose);
  void setTargetName(const char* name);
  void setCardIdAndLimitbreakCount(int cardId, int limitBreakCount, int belovedPoint, int maxBelovedPoint);
  void setLevel(int level);
  // Remembers the user and takes the card tile's taps.
  void setUserId(int userId);
  void setNpc(bool npc, int npcType);
  void setPvpRank(int rank);
  void setDelegate(CCBPartsPvpCellTargetDelegate* delegate) { m_delegate = delegate; }

  // "pressedBattle:".
  void pressedBattle(CCObject* sender, CCControlEvent event);
  // A player's tile opens the profile; a computer opponent's does nothing.
  void singleTapFromThumb(CCObject* sender) override;
  // A computer opponent's tile opens its card; a player's the profile.
  void longTapFromThumb(CCObject* sender) override;

  CCSprite* getBackground() const { return m_background.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getLevelLabel() const { return m_level.get(); }
  CCLabelTTF* getWinLabel() const { return m_win.get(); }
  CCLabelTTF* getLoseLabel() const { return m_lose.get(); }
  CCLabelTTF* getDefenseCaption() const { return m_caption.get(); }
  CCSprite* getRankSprite() const { return m_rank.get(); }
  CCSprite* getNpcSprite() const { return m_npcPlate.get(); }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }
  int getIndex() const { return m_index; }
  bool isNpc() const { return m_npc; }

 private:
  void openProfile();

  engine::RetainPtr<CCSprite> m_background;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_level;
  engine::RetainPtr<CCLabelTTF> m_win;
  engine::RetainPtr<CCLabelTTF> m_lose;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCLabelTTF> m_caption;
  engine::RetainPtr<CCSprite> m_rank;
  engine::RetainPtr<CCSprite> m_npcPlate;
  CCBPartsPvpCellTargetDelegate* m_delegate { nullptr };  // not owned
  int m_index { 0 };
  int m_userId { 0 };
  bool m_npc { false };
};

class CCBPartsPvpCellTargetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpCellTargetBuilderLoader, CCBPartsPvpCellTarget,
                                                   CCNodeLoader> {};
