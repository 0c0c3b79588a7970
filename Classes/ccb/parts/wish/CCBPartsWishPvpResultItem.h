// @file One won material's icon in the drop grid of the rival battle result.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCSprite;

class CCBPartsWishPvpResultItem : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishPvpResultItem";

  static CCBPartsWishPvpResultItem* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishPvpResultItem() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The picture of the consume item with that id.
  void setItem(int itemId);
  int getItemId() const { return m_itemId; }
  CCSprite* getThumb() const { return m_thumb.get(); }

 private:
  engine::RetainPtr<CCSprite> m_thumb;
  int m_itemId { 0 };
};

class CCBPartsWishPvpResultItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishPvpResultItemBuilderLoader, CCBPartsWishPvpResultItem,
                                                   CCNodeLoader> {};
