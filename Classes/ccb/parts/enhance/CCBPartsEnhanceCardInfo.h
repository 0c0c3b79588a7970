// @file The base-card panel of the strengthening screens: the card's tile, rarity, name, bond
// gauge, experience, level, cost, attack, defence and skill; a tap chooses the base.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/enhance/CardSelectType.h"
#include "Classes/ccb/parts/enhance/SceneEvolutionCardMaterial.h"
#include "Classes/ccb/parts/popup/CCBPartsContainerNaviDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

// Declares a panel that shows one card, either as the base of a strengthening screen or as a
// material. The layout reader supplies its labels, sprites, gauges and button as named members,
// and the screen then sets the delegate and the select type and passes in a card id or a material
// record. A press on the choose button arrives at chooseBaseClicked, and the delegate interface
// receives the tile together with the material record. The tips popup reports its check box
// through the fourth base class.
class CCBPartsEnhanceCardInfoDelegate;
class CCBPartsGaugeBarSprite;
class CCBPartsGaugeCardBeloved;
class CCBPartsThumb;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// CCNode puts the panel in the scene tree. The other bases are interfaces: two let the layout
// reader look up handlers and hand over child nodes by name, the last receives the popup's check
// box.
class CCBPartsEnhanceCardInfo : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBPartsContainerNaviDelegate {
 public:
  static constexpr int kBaseSelectSceneId = 2001;
  // The check box state is stored under this name, so a renamed key no longer finds a choice saved
  // under the old one.
  static constexpr const char* kProtectTipsKey = "protectTipsEvolution";
  // Tells the player that a protected student cannot be picked as awakening partner until the
  // protection is lifted; the \n are line breaks in the displayed text.
  static constexpr const char* kProtectTips =
      "「保護」している生徒を覚醒相手に\n選択することはできません。\n保護解除を行うと、覚醒相手として\n選択できるようになります。";

  ~CCBPartsEnhanceCardInfo() override;
  static CCBPartsEnhanceCardInfo* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Stored as a raw pointer, so the delegate has to stay alive for as long as the panel may use
  // it.
  void setDelegate(CCBPartsEnhanceCardInfoDelegate* delegate) { m_delegate = delegate; }
  // Only records the type; a panel that is already filled is not redrawn by this call.
  void setCardInfoType(ZelvothCommon::eCARD_SELECT_TYPE type) { m_cardInfoType = type; }
  // The button and the tile.
  void setTouchPriority(int priority);
  void setNumberSprite(bool on);
  // The card as the base; an empty or unknown id changes nothing.
  void setUserCardId(const std::string& userCardId);
  // The card as a material.
  void setCardMaterial(const SceneEvolutionCardMaterial& material);
  void initializeCcb(const SceneEvolutionCardMaterial& material, bool asMaterial);
  // "chooseBaseClicked:".
  void chooseBaseClicked(CCObject* sender, CCControlEvent event);
  // The tips popup's check box: stores "protectTipsEvolution".
  void pressedCheck(bool checked) override;

  // Experience shown in percent: 100 at the maximum level, else total experience − 100 × level + 100.
  static int experiencePercent(int level, int maxLevel, int totalExp);

  // This and the getters below lend out the pointer without adding a reference, and give null for
  // a member the layout has not bound.
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }
  CCSprite* getSpriteChooseBase() const { return m_spriteChooseBase.get(); }
  CCNode* getNodeCardInfo() const { return m_nodeCardInfo.get(); }
  CCControlButton* getControlButton() const { return m_controlButton.get(); }
  CCLabelTTF* getLabelRarity() const { return m_labelRarity.get(); }
  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCLabelTTF* getLabelLevel() const { return m_labelLevel.get(); }
  CCLabelTTF* getLabelCost() const { return m_labelCost.get(); }
  CCLabelTTF* getLabelPercent() const { return m_labelPercent.get(); }
  CCLabelTTF* getLabelAttack() const { return m_labelAttack.get(); }
  CCLabelTTF* getLabelDefense() const { return m_labelDefense.get(); }
  CCLabelTTF* getLabelSkillLevelAndName() const { return m_labelSkillLevelAndName.get(); }
  CCSprite* getLeaderMark() const { return m_leaderMark.get(); }
  CCBPartsGaugeBarSprite* getExperienceBar() const { return m_gaugeBar.get(); }
  // Refers to the panel's own record, so copy it if it must outlast the panel or the next change
  // of card.
  const SceneEvolutionCardMaterial& getMaterial() const { return m_material; }

 private:
  void refuseProtected();

  // Each RetainPtr holds its own reference, which keeps the node alive even if it leaves the tree,
  // and drops it when the panel is destroyed.
  engine::RetainPtr<CCNode> m_nodeCardInfo;
  engine::RetainPtr<CCSprite> m_spriteChooseBase;
  engine::RetainPtr<CCControlButton> m_controlButton;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCLabelTTF> m_labelRarity;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCBPartsGaugeCardBeloved> m_gaugeBeloved;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_gaugeBar;
  engine::RetainPtr<CCLabelTTF> m_labelLevel;
  engine::RetainPtr<CCLabelTTF> m_labelCost;
  engine::RetainPtr<CCLabelTTF> m_labelPercent;
  engine::RetainPtr<CCLabelTTF> m_labelAttack;
  engine::RetainPtr<CCLabelTTF> m_labelDefense;
  engine::RetainPtr<CCLabelTTF> m_labelSkillLevelAndName;
  engine::RetainPtr<CCSprite> m_leaderMark;
  CCBPartsEnhanceCardInfoDelegate* m_delegate { nullptr };  // not retained
  ZelvothCommon::eCARD_SELECT_TYPE m_cardInfoType { ZelvothCommon::kCardSelectTypeNone };
  bool m_numberSprite { false };
  // Held by value, so the panel does not depend on the lifetime of the record it was given.
  SceneEvolutionCardMaterial m_material;
};

// Names itself as the first template argument and the panel as the second, so the shared base can
// build panels for the layout reader.
class CCBPartsEnhanceCardInfoBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEnhanceCardInfoBuilderLoader, CCBPartsEnhanceCardInfo,
                                                   CCNodeLoader> {};
