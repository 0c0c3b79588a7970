// @file The content of the room deck's leader confirmation: the character's picture and "…を\nリーダーに設定しますか？".
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

// Read from "CCBPartsPopupContainerConfirmLeader".
class CCBPartsPopupContainerConfirmLeader : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPopupContainerConfirmLeader";
  // Goes into the question in place of the name, giving "名無しを\nリーダーに設定しますか？".
  static constexpr const char* kNoName = "名無し";

  static CCBPartsPopupContainerConfirmLeader* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsPopupContainerConfirmLeader* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // Claims a node only when this object is the target and the name is one of the two it knows;
  // otherwise it returns false.
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The character's sprite and master name ("名無し" without a master row).
  void setMinivothCharacterId(int minivothCharacterId);
  void setMinivothCharacterData(const Data::TVothCharaInfo& info);
  // Needs the layout's nodes to be bound to show anything; an unbound label or sprite is skipped
  // without an error.
  void setData(const std::string& spriteName, const std::string& name);

  // Null until the layout has bound the label. The part keeps its own reference, so the caller
  // gets a plain pointer that it does not own.
  CCLabelTTF* getSettingLabel() const { return m_setting.get(); }
  CCSprite* getCharaSprite() const { return m_charaSprite.get(); }

 private:
  // Both nodes are filled through onAssignCCBMemberVariable while the layout is read, and are null
  // before that or when the layout has no node of that name.
  engine::RetainPtr<CCLabelTTF> m_setting;
  engine::RetainPtr<CCSprite> m_charaSprite;
};

class CCBPartsPopupContainerConfirmLeaderBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupContainerConfirmLeaderBuilderLoader,
                                                   CCBPartsPopupContainerConfirmLeader, CCNodeLoader> {};
