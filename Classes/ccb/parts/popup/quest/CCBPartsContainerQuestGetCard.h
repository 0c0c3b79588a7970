// @file The notice of a card obtained on a quest: its name and thumbnail, and the overflow note.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a node that is at once the root of its layout and the receiver of that layout's named
// nodes and selectors. The loader at the end lets the layout reader build it, the assigner
// interface fills the private pointers, and setData then fills in the card. Both selector
// resolvers answer null, so the panel handles no presses of its own.
class CCLabelTTF;
class CCScale9Sprite;
class CCSprite;

class CCBPartsContainerQuestGetCard : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr float kIconScale = 0.75f;

  static CCBPartsContainerQuestGetCard* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsContainerQuestGetCard() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // With `overflow` the note is shown and the parts move to the taller arrangement.
  void setData(unsigned int cardId, bool overflow);

  // This getter and those below lend the pointer without passing ownership, and give null while
  // the layout has not bound the node.
  CCNode* getNodeIcon() const { return m_nodeIcon.get(); }
  CCNode* getNodeTitle() const { return m_nodeTitle.get(); }
  CCLabelTTF* getLabelGetName() const { return m_labelGetName.get(); }
  CCLabelTTF* getLabelOverName() const { return m_labelOverName.get(); }
  CCSprite* getSpriteMessageBg() const { return m_spriteMessageBg.get(); }
  CCScale9Sprite* getScaleSpriteMessageBg() const { return m_scaleSpriteMessageBg.get(); }

 private:
  engine::RetainPtr<CCNode> m_nodeIcon;
  engine::RetainPtr<CCNode> m_nodeTitle;
  engine::RetainPtr<CCLabelTTF> m_labelGetName;
  engine::RetainPtr<CCLabelTTF> m_labelOverName;
  engine::RetainPtr<CCSprite> m_spriteMessageBg;
  engine::RetainPtr<CCScale9Sprite> m_scaleSpriteMessageBg;
};

// Passes itself as the first template argument, so the shared base can work with this concrete
// loader type.
class CCBPartsContainerQuestGetCardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerQuestGetCardBuilderLoader,
                                                   CCBPartsContainerQuestGetCard, CCNodeLoader> {};
