// @file The guild battle's oracle: three face-down cards, one pick paid with quest points, and
// the BP the server gives for it.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItemDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsGaugeBarSprite;
class CCBPartsOracleDelegate;
class CCControlButton;
class CCLabelTTF;
class CCSprite;
class GvgItemUse;
namespace Work {
class GvgWork;
}

// Read from "CCBPartsOracle.ccbi": per card ("Left", "Center", "Right") "ccbCardOpen<Card>_",
// "ccbCardReverse<Card>_" and "ccbCardTouch<Card>_" (the button calling "pressedCard:", tagged 100,
// 200 or 300), "ccbTouchGuard_", "ccbSpriteGaugeQuestPoint_", "ccbQuestPointLabel_", the navigation
// label "ccbLabelNavi_" and its button "ccbBtnNavi_" ("pressedButton:"). One pick per opening:
// the lock taken with the request stays even when the request is refused.
class CCBPartsOracle : public CCNode,
                       public CCBSelectorResolver,
                       public CCBMemberVariableAssigner,
                       public CCBAnimationManagerDelegate,
                       public CCBPartsPopupMasterDelegate,
                       public CCBPartsContainerQuestSelectItemDelegate,
                       public Work::GvgWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsOracle";
  static constexpr int kLeftTag = 100;
  static constexpr int kCenterTag = 200;
  static constexpr int kRightTag = 300;
  // Below this many quest points a pick opens the quest-point item popup.
  static constexpr int kPickQuestPoints = 20;
  static constexpr int kSceneEventTop = 16000;
  static constexpr const char* kChooseText = "3枚のカードから好きなカードを1枚選ぼう！";

  CCBPartsOracle();
  ~CCBPartsOracle() override;
  static CCBPartsOracle* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read.
  static CCBPartsOracle* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void pressedCard(CCObject* sender, CCControlEvent event);
  void pressedButton(CCObject* sender, CCControlEvent event);
  void callbackGvgOracle(Work::APIGvgOracleParam param) override;
  void callbackGvgError(int resultCode, std::string message) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void selectUseItemId(int itemId, int count) override;
  // Not retained.
  void setOwner(CCBPartsOracleDelegate* owner) { m_owner = owner; }

  int getChosenTag() const { return m_chosenTag; }
  bool isLocked() const { return m_locked; }
  CCSprite* getOpenCard(int tag) const;
  CCControlButton* getCardButton(int tag) const;
  CCLabelTTF* getNaviLabel() const { return m_naviLabel.get(); }
  CCLabelTTF* getQuestPointLabel() const { return m_questPointLabel.get(); }
  Work::GvgWork* getWork() const { return m_work.get(); }

 private:
  struct Card {
    engine::RetainPtr<CCSprite> open;
    engine::RetainPtr<CCSprite> reverse;
    engine::RetainPtr<CCControlButton> touch;
  };
  static int indexOf(int tag);
  void showQuestPoints();
  void setNavi(const char* text, const char* button);
  void close();

  std::unique_ptr<Work::GvgWork> m_work;
  std::unique_ptr<GvgItemUse> m_items;
  Card m_cards[3];
  engine::RetainPtr<CCControlButton> m_touchGuard;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_questGauge;
  engine::RetainPtr<CCLabelTTF> m_questPointLabel;
  engine::RetainPtr<CCLabelTTF> m_naviLabel;
  engine::RetainPtr<CCControlButton> m_naviButton;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  CCBPartsOracleDelegate* m_owner { nullptr };
  int m_chosenTag { 0 };
  int m_turnedTag { 0 };
  bool m_locked { false };
  bool m_closing { false };
};

class CCBPartsOracleBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsOracleBuilderLoader, CCBPartsOracle, CCNodeLoader> {};
