// @file The item-detail panel of a popup: the item's picture, name, description and count.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCDictionary;
class CCLabelTTF;
class CCSprite;

// Layout members: "ccbSpriteItem", "ccbLabelName", "ccbLabelComment", "ccbLabelCount".
class CCBPartsPopupItemDetailContainer : public CCLayer, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsPopupItemDetailContainer() override;
  static CCBPartsPopupItemDetailContainer* create();
  static CCBPartsPopupItemDetailContainer* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Reads "count", "comment", "imagePath" and "name"; a missing key leaves its member as it was.
  void setData(CCDictionary* item);

  CCSprite* getItemImage() const { return m_itemImage.get(); }
  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }
  CCLabelTTF* getCommentLabel() const { return m_commentLabel.get(); }
  CCLabelTTF* getCountLabel() const { return m_countLabel.get(); }

 private:
  engine::RetainPtr<CCSprite> m_itemImage;
  engine::RetainPtr<CCLabelTTF> m_nameLabel;
  engine::RetainPtr<CCLabelTTF> m_commentLabel;
  engine::RetainPtr<CCLabelTTF> m_countLabel;
};

class CCBPartsPopupItemDetailContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupItemDetailContainerBuilderLoader,
                                                   CCBPartsPopupItemDetailContainer, CCLayerLoader> {};
