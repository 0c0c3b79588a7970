// @file The invitation's content: the question with the price and the medals in hand, or the result.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

// Read from "CCBPartsVothShopCharaContainer": a check node and a result node, one shown at a time.
class CCBPartsVothShopCharaContainer : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothShopCharaContainer";

  static CCBPartsVothShopCharaContainer* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothShopCharaContainer* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The question, the price and the player's medals (shown even when they do not reach it).
  void setCheckData(const char* name, int characterId, int price, int medals);
  void setResultData(const char* name, int characterId);

  CCNode* getCheckNode() const { return m_checkNode.get(); }
  CCNode* getResultNode() const { return m_resultNode.get(); }
  CCLabelTTF* getTextLabel() const { return m_textLabel.get(); }
  CCLabelTTF* getMedalLabel() const { return m_medalLabel.get(); }
  CCLabelTTF* getUserMedalLabel() const { return m_userMedalLabel.get(); }
  CCSprite* getCharaSprite() const { return m_charaSprite.get(); }

 private:
  void showForm(bool check, const std::string& text, int characterId);

  engine::RetainPtr<CCNode> m_checkNode;
  engine::RetainPtr<CCNode> m_resultNode;
  engine::RetainPtr<CCLabelTTF> m_textLabel;
  engine::RetainPtr<CCLabelTTF> m_medalLabel;
  engine::RetainPtr<CCLabelTTF> m_userMedalLabel;
  engine::RetainPtr<CCSprite> m_charaSprite;
};

class CCBPartsVothShopCharaContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothShopCharaContainerBuilderLoader, CCBPartsVothShopCharaContainer, CCNodeLoader> {};
