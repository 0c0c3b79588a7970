// @file The interior purchase question's content: the deadline, the description, the category badges, the thumbnail, the price and the coins in hand.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;
class CCSprite;
struct MShopArticle;

// Read from "CCBPartsVothInteriorBuyContainer". GL thread.
class CCBPartsVothInteriorBuyContainer : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothInteriorBuyContainer";
  static constexpr int kCategorySlots = 3;
  static constexpr float kThumbWidth = 65.0f;
  // Without a deadline the content is shorter.
  static constexpr float kShortBgWidth = 264.0f;
  static constexpr float kShortBgHeight = 170.0f;
  static constexpr float kShortInfoY = -158.0f;
  static constexpr float kShortCoinY = 36.0f;

  static CCBPartsVothInteriorBuyContainer* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothInteriorBuyContainer* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Fills the content from the article's master rows and the player's mini coins; an unknown
  // article logs one line and leaves the layout as read.
  void setData(int shopArticleId);

  CCNode* getMember(const char* name) const;
  CCLabelTTF* getLabel(const char* name) const;
  CCSprite* getCategorySprite(int slot) const;
  CCSprite* getInteriorBg() const { return m_interiorBg.get(); }
  CCSprite* getThumb() const { return m_thumb.get(); }

 private:
  void showDeadline(const MShopArticle& article);
  void showCategories(int shopArticleId);
  void showThumb(const char* imagePath);
  void showCoins(int price);

  engine::RetainPtr<CCNode> m_nodeInterior;
  engine::RetainPtr<CCNode> m_nodeThumb;
  engine::RetainPtr<CCNode> m_nodeRange;
  engine::RetainPtr<CCNode> m_nodeInfo;
  engine::RetainPtr<CCNode> m_nodeCoin;
  engine::RetainPtr<CCSprite> m_interiorBg;
  engine::RetainPtr<CCLabelTTF> m_labelRange;
  engine::RetainPtr<CCLabelTTF> m_labelInteriorInfo;
  engine::RetainPtr<CCSprite> m_category[kCategorySlots];
  engine::RetainPtr<CCLabelTTF> m_labelNeedCoin;
  engine::RetainPtr<CCLabelTTF> m_labelHaveCoinTitle;
  engine::RetainPtr<CCLabelTTF> m_labelHaveCoin;
  engine::RetainPtr<CCLabelTTF> m_labelNonCoin;
  engine::RetainPtr<CCSprite> m_thumb;
};

class CCBPartsVothInteriorBuyContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorBuyContainerBuilderLoader,
                                                   CCBPartsVothInteriorBuyContainer, CCNodeLoader> {};
