// @file The room deck's content: the formation and growth tabs with one parameter cell per deck, the summed parameters, and the set, leader, release and stop actions with their popups and requests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MiniVothWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaParamCellDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeckContainerDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"

class CCBPartsTwoTabs;
class CCBPartsVothCharaParamCell;
class CCScrollView;

// Read from "CCBPartsVothDeckContainer", usually as the container of the deck part's scroll
// view. The cells are built when it first enters; it opens on the tab stored in the hand-over
// record. Every deck change sends all eight decks. Popups are told apart by their tags.
class CCBPartsVothDeckContainer : public CCNode,
                                  public CCBSelectorResolver,
                                  public CCBMemberVariableAssigner,
                                  public CCBPartsVothCharaParamCellDelegate,
                                  public CCBPartsPopupMasterDelegate,
                                  public CCBPartsTwoTabsDelegate,
                                  public Work::MiniVothWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothDeckContainer";
  static constexpr const char* kReleaseLayout = "CCBPartsPopupContainerConfirmDeck";
  enum ePopupTag { kPopupRelease = 10, kPopupStopCommu = 20, kPopupLeader = 30 };
  static constexpr const char* kReleasedText = "解除しました。";

  CCBPartsVothDeckContainer();
  ~CCBPartsVothDeckContainer() override;
  static CCBPartsVothDeckContainer* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothDeckContainer* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not owned.
  void setDelegate(CCBPartsVothDeckContainerDelegate* delegate) { m_delegate = delegate; }

  // Fills the cells of the current tab from the stored decks, then the summed labels.
  void updateContainer();
  // Trust, love, friendship and their total over the formation decks.
  void setParameterLabel();
  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  CCBPartsVothCharaParamCell* getCharaParamCell(int tag) const;
  CCBPartsVothCharaParamCell* getCharaParamCellGrowth(int tag) const;

  void pressedSetLeaderButton(int deckNo) override;
  void pressedSetCharacter(int deckNo) override;
  void pressedReleaseDeck(int deckNo) override;
  void pressedStopCommu(int minivothCharacterId) override;
  void pressedShowRoom(int deckNo) override;

  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void callbackApiDeckCharaEdit() override;
  void callbackApiCommunicationCancel() override;
  void callbackApiError(int code, std::string message) override;

  int getFrameType() const { return m_frameType; }
  int getPendingDeckNo() const { return m_deckNo; }
  float getFormationHeight() const { return m_formationHeight; }
  float getGrowthHeight() const { return m_growthHeight; }
  CCLabelTTF* getLabel(const char* member) const;
  CCNode* getEtcNode() const { return m_etcNode.get(); }
  CCNode* getFormationNode() const { return m_cellNode.get(); }
  CCNode* getGrowthNode() const { return m_cellNodeGrowth.get(); }
  CCBPartsTwoTabs* getTabs() const { return m_tabs.get(); }
  Work::MiniVothWork& getWork() { return *m_work; }

 private:
  void build();
  void buildStack(CCNode* stack, int cells, float* height);
  void showTab(int tab);
  CCScrollView* scrollView() const;
  void fill(CCNode* stack, int cells, const std::vector<Data::TVothDeckInfo>& decks);
  void sendDecks(const std::vector<Work::MinivothDeckRequestBean>& rows);
  void showStopConfirmation(int minivothCharacterId, const Data::TVothCharaInfo& info, long end);

  int m_deckNo { 0 };
  int m_minivothCharacterId { 0 };  // released, or whose communication is being stopped
  int m_frameType { 1 };
  float m_formationHeight { 0 };
  float m_growthHeight { 0 };
  bool m_built { false };
  std::vector<Data::TVothDeckInfo> m_formation;
  std::vector<Data::TVothDeckInfo> m_growth;
  std::unique_ptr<Work::MiniVothWork> m_work;
  CCBPartsVothDeckContainerDelegate* m_delegate { nullptr };

  engine::RetainPtr<CCNode> m_cellNode;
  engine::RetainPtr<CCNode> m_cellNodeGrowth;
  engine::RetainPtr<CCLabelTTF> m_growthNotice;
  engine::RetainPtr<CCNode> m_etcNode;
  engine::RetainPtr<CCLabelTTF> m_all;
  engine::RetainPtr<CCLabelTTF> m_love;
  engine::RetainPtr<CCLabelTTF> m_trust;
  engine::RetainPtr<CCLabelTTF> m_friendship;
  engine::RetainPtr<CCBPartsTwoTabs> m_tabs;
  engine::RetainPtr<CCLabelTTF> m_hint;
};

class CCBPartsVothDeckContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothDeckContainerBuilderLoader, CCBPartsVothDeckContainer,
                                                   CCNodeLoader> {};
