// @file The popup after a card's bond points rose: the card, old and new points and bonuses, the
// gauge, the animated "+n" and a message about what comes next.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBPartsCardThumbnail;
class CCBPartsGaugeCardBeloved;
class CCLabelTTF;
class CCSprite;

class CCBPartsContainerCardBelovedUp : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kNumberLayout = "CCBPartsCardBelovedPopUpNumber";
  static constexpr const char* kNumberSheet = "shinaido_number.plist";
  static constexpr int kDigitHolderTag = 1;
  static constexpr int kDigitCount = 3;
  // The "+n" has three digits: a larger rise shows 999.
  static constexpr int kMostShownRise = 999;
  static const ccColor3B kMessageColor;
  static const ccColor3B kLimitColor;

  ~CCBPartsContainerCardBelovedUp() override;
  static CCBPartsContainerCardBelovedUp* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;

  void setData(const char* userCardId, int titleIndex, int oldPoint, int newPoint, int maxPoint, int finalMaxPoint,
               int oldOffenseBonus, int newOffenseBonus, int oldDefenseBonus, int newDefenseBonus);
  void setWarningMessage(const char* text, const ccColor3B& color);
  // Loads the digits into the up-value node: each decimal digit of the rise from its frame "d.png".
  void setUpValueAnime(int value);

  // The title picture of a title index (others as 0).
  static const char* titleImage(int titleIndex);
  // The message and whether the bond reached its limit (the second colour).
  static std::string message(const char* userCardId, int newPoint, int finalMaxPoint, bool* atLimit);
  // The digits shown for a rise, least significant first.
  static std::vector<int> shownDigits(int value);

  CCLabelTTF* getLabelTitle() const { return m_labelTitle.get(); }
  CCLabelTTF* getLabelWarning() const { return m_labelWarning.get(); }
  CCLabelTTF* getLabelLovedOld() const { return m_labelLovedOld.get(); }
  CCLabelTTF* getLabelLovedNow() const { return m_labelLovedNow.get(); }
  CCLabelTTF* getLabelAttackOld() const { return m_labelAttackOld.get(); }
  CCLabelTTF* getLabelAttackNow() const { return m_labelAttackNow.get(); }
  CCLabelTTF* getLabelDefenseOld() const { return m_labelDefenseOld.get(); }
  CCLabelTTF* getLabelDefenseNow() const { return m_labelDefenseNow.get(); }
  CCNode* getNodeTitle() const { return m_nodeTitle.get(); }
  CCNode* getNodeCard() const { return m_nodeCard.get(); }
  CCNode* getNodeUpValue() const { return m_nodeUpValue.get(); }
  CCBPartsGaugeCardBeloved* getGauge() const { return m_gauge.get(); }
  CCBPartsCardThumbnail* getThumbnail() const { return m_thumbnail.get(); }
  const std::string& getTitleImageName() const { return m_titleImage; }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelTitle;
  engine::RetainPtr<CCLabelTTF> m_labelWarning;
  engine::RetainPtr<CCLabelTTF> m_labelLovedOld;
  engine::RetainPtr<CCLabelTTF> m_labelLovedNow;
  engine::RetainPtr<CCLabelTTF> m_labelAttackOld;
  engine::RetainPtr<CCLabelTTF> m_labelAttackNow;
  engine::RetainPtr<CCLabelTTF> m_labelDefenseOld;
  engine::RetainPtr<CCLabelTTF> m_labelDefenseNow;
  engine::RetainPtr<CCNode> m_nodeTitle;
  engine::RetainPtr<CCNode> m_nodeCard;
  engine::RetainPtr<CCNode> m_nodeUpValue;
  engine::RetainPtr<CCBPartsGaugeCardBeloved> m_gauge;
  engine::RetainPtr<CCBPartsCardThumbnail> m_thumbnail;
  std::string m_titleImage;
};

class CCBPartsContainerCardBelovedUpBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerCardBelovedUpBuilderLoader,
                                                   CCBPartsContainerCardBelovedUp, CCNodeLoader> {};
