// @file The rescue raid's class party form (14508): three class tabs over the class's party panel, its hint and the three class totals.
#pragma once

#include "Classes/ccb/common/BaseSceneScrollView.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseDeckDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/layout/RetainPtr.h"

// Declares a scroll-view scene that listens to two parts at once: the class party panel and the
// composition picker. The panel is the scroll view's container and is looked up on demand through
// getContent(), so only the picker's parent node is held here. A choice in the picker ends in
// createList(), which redraws the panel.
class CCBPartsRaidReverseDeck;

class CCBSceneRaidReverseDeckForm : public BaseSceneScrollView,
                                    public CCBPartsRaidReverseDeckDelegate,
                                    public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate {
 public:
  // Also stored as the raid deck's return scene on entry, so it must match the id this scene is
  // registered under.
  static constexpr int kSceneId = 14508;
  static constexpr int kSceneRescueTop = 14500;
  static constexpr const char* kTitle = "クラス別パーティ編成";

  static CCBSceneRaidReverseDeckForm* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneRaidReverseDeckForm() override;

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  // The current class's panel again, with its total point.
  void createList();
  void onDeckAutoFormPicker(CCControlButton* button, int classAttribute) override;
  void pickerClose(CCString* value, int index) override;
  void backButtonClicked(CCObject* sender) override;

  // Null until the scroll view has a panel as its container.
  CCBPartsRaidReverseDeck* getContent() const;
  CCNode* getPickerNode() const { return m_pickerNode.get(); }

 private:
  // Bound while the layout loads; the picker is opened on this node.
  engine::RetainPtr<CCNode> m_pickerNode;
};

class CCBSceneRaidReverseDeckFormBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidReverseDeckFormBuilderLoader, CCBSceneRaidReverseDeckForm,
                                                   CCNodeLoader> {};
