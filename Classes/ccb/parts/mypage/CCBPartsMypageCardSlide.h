// @file The home screen's card slide: the partner and the deck's cards one at a time as full card art, flicked left and right.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsCardFullDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsCardFull;

// Kept by the home manager between visits; every entry into a scene rebuilds its cards from
// the partner and the deck source and shows the first. The after part shows the current card,
// the before part the card flicked away.
class CCBPartsMypageCardSlide : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBAnimationManagerDelegate,
                                public CCBPartsCardFullDelegate {
 public:
  static constexpr const char* kLayoutName = "CCBPartsMypageCardSlide";
  static constexpr int kCardVariant = 2;

  static CCBPartsMypageCardSlide* create(CCNode* parent, CCBReader* reader);
  static CCBPartsMypageCardSlide* createFromCCB();
  ~CCBPartsMypageCardSlide() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;

  // The cards shown: the partner first, then the deck's cards without it.
  static std::vector<std::string> cardOrder(const std::string& partnerUserCardId, const std::vector<std::string>& deck);

  // The shown userCardId; empty when there is none.
  std::string getCurrentUserCardId() const;
  // The new index; 0, and nothing moves, with fewer than two cards or while a picture loads.
  int flickedCardSlide(bool toLeft);
  void setCardData();
  void setManaSprite(const std::string& userCardId);
  void removeManaSprite();
  void downloadComplete(int cardId) override;

  const std::vector<std::string>& getUserCardIds() const { return m_userCardIds; }
  int getIndex() const { return m_index; }
  CCBPartsCardFull* getBeforeCard() const { return m_before.get(); }
  CCBPartsCardFull* getAfterCard() const { return m_after.get(); }

 private:
  void play(const char* timeline);
  static void play(CCBPartsCardFull* card, const char* timeline);
  static void show(CCBPartsCardFull* card, const std::string& userCardId);

  std::vector<std::string> m_userCardIds;
  int m_index { 0 };
  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCBPartsCardFull> m_before;
  engine::RetainPtr<CCBPartsCardFull> m_after;
};

class CCBPartsMypageCardSlideBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMypageCardSlideBuilderLoader, CCBPartsMypageCardSlide,
                                                   CCNodeLoader> {};
