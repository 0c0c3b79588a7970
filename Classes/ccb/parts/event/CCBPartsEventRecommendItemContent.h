// @file One recommended shop article of the PvP event: image, title and the time left; a press
// opens the shop list unless the page is being dragged.
#pragma once

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares the row node for one recommended article and the loader that creates it from its
// layout. The node serves as the layout's owner: it resolves the press selector and takes the
// child nodes offered by name, keeping them for setEventRecommendArticleInfo to fill. Creation
// through createFromCCB therefore comes before filling.
class CCLabelTTF;
class CCSprite;

// Filled once per article by the list part, which also places it; the row does not set its own
// position.
class CCBPartsEventRecommendItemContent : public CCNode,
                                          public CCBSelectorResolver,
                                          public CCBMemberVariableAssigner,
                                          public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsEventRecommendItemContent";
  // Handed to the game data on a press, before the scene change.
  static constexpr int kShopType = 1;
  // Scene number passed to SceneManager on a press.
  static constexpr int kShopListScene = 10110;

  static CCBPartsEventRecommendItemContent* create(CCNode* parent, CCBReader* reader);
  static CCBPartsEventRecommendItemContent* createFromCCB();

  ~CCBPartsEventRecommendItemContent() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // The row has no menu items; its press arrives through the control selector below.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // An empty `reminingTime` leaves the remaining label as laid out.
  void setEventRecommendArticleInfo(const Work::EventRecommendArticleInfo& info);
  void pressedItemCell(CCObject* sender, CCControlEvent event);

  // This getter and the two after it return null until the layout has bound the member.
  CCSprite* getItemSprite() const { return m_item.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getRemainLabel() const { return m_remain.get(); }

 private:
  // The bound nodes are retained here, so the pointers stay valid even if a node is removed from
  // the row.
  engine::RetainPtr<CCSprite> m_item;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_remain;
};

// Passed to Util::loadCustomParts by createFromCCB, so that the layout's root is created as this
// class.
class CCBPartsEventRecommendItemContentBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventRecommendItemContentBuilderLoader,
                                                   CCBPartsEventRecommendItemContent, CCNodeLoader> {};
