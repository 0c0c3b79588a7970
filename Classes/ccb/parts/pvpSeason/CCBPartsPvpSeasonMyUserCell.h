// @file The own row of the season opponent list: partner card, name, level, title, season ranking,
// crowns and total power; its deck button opens the season deck editor and keeps the list to
// come back to.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCLabelTTF;
class CCBPartsThumb;
class CCBPartsPvpSeasonUserBelongCrown;
class CCBPartsPvpSeasonMyUserCellDelegate;
namespace Zorvik {
class CCBPartsPvpTitleName;
}

class CCBPartsPvpSeasonMyUserCell : public CCNode,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCBPartsThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonMyUserCell";
  static constexpr int kSeasonDeckScene = 2250;

  struct MyUserCell {
    std::string name;
    int userId { 0 };
    std::string partnerUserCardId;
    int level { 0 };
    int titleId { 0 };
    int totalPower { 0 };
    int seasonRanking { 0 };
    int crownCount { 0 };
  };

  static CCBPartsPvpSeasonMyUserCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonMyUserCell* createFromCCB();
  // The own row's values: the player, the season rank of the top answer, the active deck's power
  // and the ranking and crowns of the stored matching answer.
  static MyUserCell currentUser();

  ~CCBPartsPvpSeasonMyUserCell() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setData(const MyUserCell& data);
  void setDelegate(CCBPartsPvpSeasonMyUserCellDelegate* delegate) { m_delegate = delegate; }
  // Taps are ignored while the list is dragged.
  void setDragging(bool dragging) { m_dragging = dragging; }

  // "deckEditBtnClicked:".
  void deckEditBtnClicked(CCObject* sender, CCControlEvent event);
  void singleTapFromThumb(CCObject* /*sender*/) override {}
  void longTapFromThumb(CCObject* sender) override;

  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getLevelLabel() const { return m_level.get(); }
  CCLabelTTF* getRankingLabel() const { return m_ranking.get(); }
  CCLabelTTF* getPowerLabel() const { return m_power.get(); }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }
  CCBPartsPvpSeasonUserBelongCrown* getCrown() const { return m_crown.get(); }

 private:
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCBPartsPvpSeasonUserBelongCrown> m_crown;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_level;
  engine::RetainPtr<CCLabelTTF> m_ranking;
  engine::RetainPtr<CCLabelTTF> m_power;
  engine::RetainPtr<Zorvik::CCBPartsPvpTitleName> m_title;
  CCBPartsPvpSeasonMyUserCellDelegate* m_delegate { nullptr };  // not owned
  int m_userId { 0 };
  bool m_dragging { false };
};

class CCBPartsPvpSeasonMyUserCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonMyUserCellBuilderLoader,
                                                   CCBPartsPvpSeasonMyUserCell, CCNodeLoader> {};
