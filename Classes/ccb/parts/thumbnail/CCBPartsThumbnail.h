// @file A card icon on a layer, built from a card record as card art or as a shrunken full card.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/work/DetailCardData.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"

class CCBPartsCardThumbnail;
class CCBPartsThumbnailDelegate;
class CCDictionary;
class CCScrollView;
class CCSprite;

class CCBPartsThumbnail : public CCLayer,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public CCBAnimationManagerDelegate {
 public:
  static constexpr int kIconTag = 100;
  static constexpr float kSmallWidth = 50;
  static constexpr float kLargeWidth = 65;

  static CCBPartsThumbnail* create(CCNode* parent, CCBReader* reader);
  // Loads "CCBPartsThumbnail" (or the named layout), places it and shows the card.
  static CCBPartsThumbnail* createUtil(const Data::DetailCardData* card, const CCPoint& position, int sizeMode,
                                       CCBPartsThumbnailDelegate* delegate);
  static CCBPartsThumbnail* createUtilWithCcbiName(const Data::DetailCardData* card, const CCPoint& position,
                                                   int sizeMode, CCBPartsThumbnailDelegate* delegate,
                                                   const char* layoutName);
  ~CCBPartsThumbnail() override;

  bool init() override;
  // Registers "CCBPartsCardThumbnail" before the layout's children are read.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // Null only removes the picture.
  void setDetailCardData(const Data::DetailCardData* card, int sizeMode);
  // Size mode 1 scales the picture by 1.3.
  void setCardIcon(const char* path, int sizeMode);
  void setDark(bool dark);
  void clearCardImage();
  void setUserCardId(const char* userCardId);
  // From the card dictionary; logged and empty without one.
  const char* getUserCardId() const;
  int getCardId() const;
  void setCardDictionary(CCDictionary* card);
  // On adds the touch handler at that priority, not swallowing; off removes it.
  void setTouchDispatcher(bool on, int priority);
  void setTouchEnable(bool enabled) { m_touchEnabled = enabled; }
  void setDelegate(CCBPartsThumbnailDelegate* delegate) { m_delegate = delegate; }
  // The scroll view the icon lives in: its offset moves the hit rectangle.
  void setScrollView(CCScrollView* view) { m_scrollView = view; }
  bool hasIcon() const { return m_hasIcon; }
  CCNode* getIcon() const;
  const Data::DetailCardData& getShownCard() const { return m_card; }

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
  void updateTapHold(float dt);

  CCSprite* getThumbnailSprite() const { return m_thumbnailSprite.get(); }

  // Selects the full-card look.
  bool fullCard { false };

 private:
  void stopHold();
  void placeIcon(CCNode* icon);

  engine::RetainPtr<CCSprite> m_thumbnailSprite;
  engine::RetainPtr<CCBPartsCardThumbnail> m_cardThumbnail;
  CCBPartsThumbnailDelegate* m_delegate { nullptr };  // not retained
  CCScrollView* m_scrollView { nullptr };             // not retained
  float m_holdTime { 0 };
  bool m_touchEnabled { true };
  engine::RetainPtr<CCDictionary> m_cardDictionary;
  Data::DetailCardData m_card;
  bool m_hasIcon { false };
  CCPoint m_touchStart;
  bool m_moved { false };
};

class CCBPartsThumbnailBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsThumbnailBuilderLoader, CCBPartsThumbnail, CCLayerLoader> {};
