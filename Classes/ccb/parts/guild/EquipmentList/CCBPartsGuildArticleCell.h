// @file The base of the facility cells: picture, name, level and explanation of a guild article.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "data/master/shop/MShopArticle.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsThumb;
class CCBReader;
class CCLabelTTF;

// Binds "ccbThumb_", "ccbLabelName_", "ccbLabelExplanation_" and "ccbLabelLevel_"; the picture's
// taps do nothing.
class CCBPartsGuildArticleCell : public CCNode, public CCBMemberVariableAssigner, public CCBPartsThumbDelegate {
 public:
  ~CCBPartsGuildArticleCell() override;
  bool init() override { return CCNode::init(); }
  // Registers the picture's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void singleTapFromThumb(CCObject* /*sender*/) override {}
  void longTapFromThumb(CCObject* /*sender*/) override {}

  float getCellHeight() const { return getContentSize().height; }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }
  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCLabelTTF* getLabelExplanation() const { return m_labelExplanation.get(); }
  CCLabelTTF* getLabelLevel() const { return m_labelLevel.get(); }

 protected:
  void fillArticle(const MShopArticle& article);

 private:
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelExplanation;
  engine::RetainPtr<CCLabelTTF> m_labelLevel;
};
