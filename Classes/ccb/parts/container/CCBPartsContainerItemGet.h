// @file Popup content: a consumable item got, with its picture, name and count.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;
class CCSprite;

class CCBPartsContainerItemGet : public CCNode, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsContainerItemGet() override;
  static CCBPartsContainerItemGet* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsContainerItemGet"; null when it cannot be read.
  static CCBPartsContainerItemGet* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The item's master name and picture and "×count"; a missing item is logged and shows no name.
  void setData(unsigned int itemId, int count);
  static std::string countText(int count);

  CCSprite* getSpriteIcon() const { return m_spriteIcon.get(); }
  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCLabelTTF* getLabelCount() const { return m_labelCount.get(); }

 private:
  engine::RetainPtr<CCSprite> m_spriteIcon;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelCount;
};

class CCBPartsContainerItemGetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerItemGetBuilderLoader, CCBPartsContainerItemGet,
                                                   CCNodeLoader> {};
