// @file The body of the question before an item is taken off its deck character: the character's picture and the question text.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/user/IUserMinivothDeck.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

// Read from "CCBPartsVothItemRemoveConfirmContainer". The label's layout text takes the
// character's and the item's names in its two "%s"; it is never used as a printf format.
class CCBPartsVothItemRemoveConfirmContainer : public CCNode,
                                               public CCBSelectorResolver,
                                               public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothItemRemoveConfirmContainer";

  static CCBPartsVothItemRemoveConfirmContainer* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothItemRemoveConfirmContainer* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Reads the deck that holds the item, the owned rows and both master rows; each missing one is
  // logged and the rest is still shown.
  void createRemoveItemContainer(const std::string& userMinivothItemId);

  const std::string& getUserMinivothItemId() const { return m_userMinivothItemId; }
  const IUserMinivothDeck& getDeck() const { return m_deck; }
  CCLabelTTF* getRemoveLabel() const { return m_removeLabel.get(); }
  CCSprite* getCharaSprite() const { return m_charaSprite.get(); }

 private:
  std::string m_userMinivothItemId;
  IUserMinivothDeck m_deck {};
  engine::RetainPtr<CCSprite> m_charaSprite;
  engine::RetainPtr<CCLabelTTF> m_removeLabel;
};

class CCBPartsVothItemRemoveConfirmContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothItemRemoveConfirmContainerBuilderLoader,
                                                   CCBPartsVothItemRemoveConfirmContainer, CCNodeLoader> {};
