// @file The full-size card art: the card's picture at an evolution stage, its display variant
// and an optional looping card movie.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/work/DetailCardData.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsCardFullDelegate;
class CCManaSpriteBatchNode;
class CCSprite;

class CCBPartsCardFull : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsCardFull* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCardFull"; null when it cannot be read.
  static CCBPartsCardFull* createFromCCB();
  // A full card of the record, placed and scaled; `flag` keeps the display variant of the
  // first look (variant 1) remembered.
  static CCBPartsCardFull* createUtil(const Data::DetailCardData* card, const CCPoint& position, float scale, bool flag);
  ~CCBPartsCardFull() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // A master card at that evolution stage; the last two arguments are display options not read.
  void createCardWithCardIdToDetailCardData(int cardId, int evolutionStep, int spare1, int spare2);
  void createCardWithUserCardIdToDetailCardData(const char* userCardId);
  // The player's card as the home page shows it.
  void createCardWithUserCardIdToDetailCardDataMypage(const char* userCardId);
  // The display variant; `remember` keeps it for the next card shown.
  void setVisibleType(int type, bool remember);
  int getVisibleType() const { return m_visibleType; }
  // A looping card movie over the picture; null path removes it.
  void createManaSprite(const char* path);
  void removeManaSprite();
  bool isDownloading() const { return m_downloading; }
  void setDelegate(CCBPartsCardFullDelegate* delegate) { m_delegate = delegate; }

  int getCardId() const { return m_cardId; }
  const std::string& getImageName() const { return m_imageName; }
  CCSprite* getCardSprite() const { return m_cardSprite; }
  CCManaSpriteBatchNode* getManaSprite() const { return m_mana; }

 private:
  void showEvolution(const MCardEvolution& evolution);

  CCSprite* m_cardSprite { nullptr };        // a child
  CCManaSpriteBatchNode* m_mana { nullptr };  // a child while shown
  std::string m_imageName;
  int m_cardId { 0 };
  int m_visibleType { 0 };
  int m_rememberedType { -1 };
  bool m_downloading { false };
  CCBPartsCardFullDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsCardFullBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCardFullBuilderLoader, CCBPartsCardFull, CCNodeLoader> {};
