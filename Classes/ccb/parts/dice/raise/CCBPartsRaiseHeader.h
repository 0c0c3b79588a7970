// @file The raise screen's card header: the raise card's picture, name and rarity, the raise experience gauge and the raise level.
#pragma once

#include "Classes/Work/DicegameWork/RaiseParameterPlan.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/user/IUserDicegame.h"
#include "data/user/IUserRaiseCard.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsGaugeBarSprite;
class CCBPartsPopupMaster;
class CCBPartsThumbnail;
class CCLabelTTF;

// Loaded from the layout "CCBPartsRaiseHeader" (`createFromCCB`). The card shows in its evolved
// form once the card's second copy is handed out at the player's raise level.
class CCBPartsRaiseHeader : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaiseHeader";
  static constexpr int kFormBase = 0;
  static constexpr int kFormEvolved = 1;
  static constexpr int kCardPopupTag = 9989;

  static CCBPartsRaiseHeader* create(CCNode* parent, CCBReader* reader);
  static CCBPartsRaiseHeader* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The card, the gauge and the level of the selected card and the player's dice row.
  void setDiceGameData(const IUserRaiseCard& card, const IUserDicegame& user);
  void updateView() {}
  int getForm() const { return m_form; }
  const Work::RaiseHeaderGauge& gauge() const { return m_gauge; }

  // A popup without buttons holding the card's full picture.
  void pressedCard(CCObject* sender, CCControlEvent event);
  // The popup the last press opened (null before); it belongs to the running scene.
  CCBPartsPopupMaster* getCardPopup() const { return m_cardPopup; }

  CCLabelTTF* getLabelName() const { return m_name.get(); }
  CCLabelTTF* getLabelRarity() const { return m_rarity.get(); }
  CCLabelTTF* getLabelExp() const { return m_exp.get(); }
  CCLabelTTF* getLabelLevel() const { return m_level.get(); }
  CCLabelTTF* getLabelMaxLevel() const { return m_maxLevel.get(); }
  CCLabelTTF* getLabelMax() const { return m_max.get(); }
  CCNode* getNodeLevel() const { return m_levelNode.get(); }

 private:
  void setCard();
  void setGauge();
  void setLevel();

  IUserRaiseCard m_card {};
  IUserDicegame m_user {};
  int m_form { kFormBase };
  Work::RaiseHeaderGauge m_gauge;
  CCBPartsPopupMaster* m_cardPopup { nullptr };
  engine::RetainPtr<CCBPartsThumbnail> m_thumb;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_gaugeBar;
  engine::RetainPtr<CCNode> m_levelNode;
  engine::RetainPtr<CCLabelTTF> m_exp;
  engine::RetainPtr<CCLabelTTF> m_rarity;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_level;
  engine::RetainPtr<CCLabelTTF> m_maxLevel;
  engine::RetainPtr<CCLabelTTF> m_max;
};

class CCBPartsRaiseHeaderBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaiseHeaderBuilderLoader, CCBPartsRaiseHeader, CCNodeLoader> {};
