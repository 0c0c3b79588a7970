// @file The three-card board of one front group: the cards, their attack and defence sums, the
// cooperation skills they trigger and a cancel mark per filled slot.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsDeckContainerInterface.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckCardDelegate.h"
#include "data/user/IUserCard.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsThumbnailDeckCard;
class CCBReader;
class CCLabelTTF;
class CCSprite;

// Read from "CCBPartsDeckContainer.ccbi". Slots are 1 to 3; any other slot logs an assertion
// line and yields nothing.
class CCBPartsDeckContainer : public CCBPartsDeckContainerInterface,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBPartsThumbnailDeckCardDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDeckContainer";
  static constexpr int kSlots = 3;
  static constexpr int kSkillLabels = 4;

  static CCBPartsDeckContainer* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsDeckContainer() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDespNumber(int number) override;
  int getDespNumber() const { return m_despNumber; }
  void setDelegate(CCBPartsDeckContainerDelegate* delegate) override { m_delegate = delegate; }
  std::string getTargetUserCardId(int slot) override;
  bool isDownloading(int slot) override;
  // Empties the slot, then shows the card (a card id of 0 leaves it empty) and recomputes.
  void setUserCardThumb(int slot, const std::string& userCardId, int cardId) override;
  bool isHaveCard() override;

  CCBPartsThumbnailDeckCard* getDeckCardThumb(int slot);
  CCLabelTTF* getSkillLabel(int index);
  CCNode* getCancelNode(int slot);
  bool isFullCardSetted();
  // Empties the slot holding that card.
  void removeCardList(const std::string& userCardId);
  void resetUserCardThumb(int slot) { setUserCardThumb(slot, "", 0); }
  // The skills, then the attack and defence sums of the placed cards.
  void setParameterLabel();
  // The names of the cooperation skills the placed cards trigger.
  void setCurrentSkillList();
  // Empties all four skill labels, then shows up to four names.
  void showSkillNames(const std::vector<std::string>& names);
  const std::vector<IUserCard>& getCardList() const { return m_cards; }
  CCLabelTTF* getAttackLabel() const { return m_attackLabel.get(); }
  CCLabelTTF* getDefenceLabel() const { return m_defenceLabel.get(); }

  void presseHelp(CCObject* sender, CCControlEvent event);
  void presseCancelButton(CCObject* sender, CCControlEvent event);
  void onDeckCardTouchBegin(CCBPartsThumbnailDeckCard* thumb) override;
  void onDeckCardLongTap(CCBPartsThumbnailDeckCard* thumb) override;

 private:
  bool isSlot(int slot, const char* message) const;

  engine::RetainPtr<CCSprite> m_displayNumber;
  engine::RetainPtr<CCLabelTTF> m_attackLabel;
  engine::RetainPtr<CCLabelTTF> m_defenceLabel;
  std::array<engine::RetainPtr<CCLabelTTF>, kSkillLabels> m_skillLabels;
  std::array<engine::RetainPtr<CCBPartsThumbnailDeckCard>, kSlots> m_thumbs;
  std::array<engine::RetainPtr<CCNode>, kSlots> m_cancelNodes;
  std::vector<IUserCard> m_cards;
  int m_despNumber { 0 };
  CCBPartsDeckContainerDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsDeckContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDeckContainerBuilderLoader, CCBPartsDeckContainer,
                                                   CCNodeLoader> {};
