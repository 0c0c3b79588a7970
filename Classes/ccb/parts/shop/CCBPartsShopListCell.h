// @file One row of the shop screens' lists: a title, and for an article its image, price, held
// amount and rest count.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;
class CCSprite;
class CCTexture2D;

// Loaded from the layout "CCBPartsShopListCell". Every label is optional in the layout; the texts
// given are shown as they are.
class CCBPartsShopListCell : public CCNode, public CCBMemberVariableAssigner {
 public:
  static CCBPartsShopListCell* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsShopListCell() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setTitle(const char* text);
  // The article's texts; a row of a shop (no article) leaves them empty.
  void setArticleTexts(const char* price, const char* held, const char* rest);
  void setImage(CCTexture2D* texture);

  CCLabelTTF* getTitleLabel() const { return m_title.get(); }
  CCLabelTTF* getPriceLabel() const { return m_price.get(); }
  CCLabelTTF* getHeldLabel() const { return m_held.get(); }
  CCLabelTTF* getRestLabel() const { return m_rest.get(); }
  CCSprite* getImage() const { return m_image.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_title;
  engine::RetainPtr<CCLabelTTF> m_price;
  engine::RetainPtr<CCLabelTTF> m_held;
  engine::RetainPtr<CCLabelTTF> m_rest;
  engine::RetainPtr<CCSprite> m_image;
};

class CCBPartsShopListCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsShopListCellBuilderLoader, CCBPartsShopListCell,
                                                   CCNodeLoader> {};
