// @file An opponent row of the season opponent list: a player's card, name, level, title and
// crowns, or a computer opponent's card over its plate, or the "not found" placeholder. Its
// button picks the opponent; a long press on the card opens the profile or the card.
#pragma once

#include <string>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCLabelTTF;
class CCBPartsThumb;
class CCBPartsPvpSeasonUserBelongCrown;
class CCBPartsPvpSeasonTargetUserCellDelegate;
namespace Zorvik {
class CCBPartsPvpTitleName;
}

class CCBPartsPvpSeasonTargetUserCell : public CCNode,
                                        public CCBSelectorResolver,
                                        public CCBMemberVariableAssigner,
                                        public CCBPartsThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonTargetUserCell";
  static constexpr float kNpcThumbY = 65;

  struct TargetUserCell {
    std::string name;
    std::string userCardId;
    int cardId { 0 };
    int limitBreakCount { 0 };
    int level { 0 };
    int pvpRank { 0 };
    int ratingCount { 0 };
    bool empty { true };
    int userId { 0 };
    bool npc { false };
  };

  static CCBPartsPvpSeasonTargetUserCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonTargetUserCell* createFromCCB();
  // The row's values from a matched opponent; the card is the first of its main cards.
  static TargetUserCell copyTargetUserParam(const Work::PvpTargetUser& user);

  // The loaders both season rows read: the sound-tap button, the card tile, the title and the
  // crown badge.
  static void registerRowLoaders(CCBReader* reader);

  ~CCBPartsPvpSeasonTargetUserCell() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* reader) { registerRowLoaders(reader); }
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setData(const TargetUserCell& data, int index);
  void setDelegate(CCBPartsPvpSeasonTargetUserCellDelegate* delegate) { m_delegate = delegate; }

  // "pressedBattle:".
  void pressedBattle(CCObject* sender, CCControlEvent event);
  void singleTapFromThumb(CCObject* /*sender*/) override {}
  void longTapFromThumb(CCObject* sender) override;

  int getIndex() const { return m_index; }
  const TargetUserCell& getData() const { return m_data; }
  CCNode* getCellNode() const { return m_cellNode.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getLevelLabel() const { return m_level.get(); }
  CCLabelTTF* getNotFoundLabel() const { return m_notFound.get(); }
  CCNode* getNpcBack() const { return m_npcBack.get(); }
  CCNode* getRankNode() const { return m_rankNode.get(); }
  CCNode* getNpcNode() const { return m_npcNode.get(); }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }
  CCBPartsPvpSeasonUserBelongCrown* getCrown() const { return m_crown.get(); }

 private:
  engine::RetainPtr<CCNode> m_cellNode;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCBPartsPvpSeasonUserBelongCrown> m_crown;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_level;
  engine::RetainPtr<Zorvik::CCBPartsPvpTitleName> m_title;
  engine::RetainPtr<CCLabelTTF> m_notFound;
  engine::RetainPtr<CCNode> m_npcBack;
  engine::RetainPtr<CCNode> m_rankNode;
  engine::RetainPtr<CCNode> m_npcNode;
  CCBPartsPvpSeasonTargetUserCellDelegate* m_delegate { nullptr };  // not owned
  TargetUserCell m_data;
  int m_index { 0 };
};

class CCBPartsPvpSeasonTargetUserCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonTargetUserCellBuilderLoader,
                                                   CCBPartsPvpSeasonTargetUserCell, CCNodeLoader> {};
