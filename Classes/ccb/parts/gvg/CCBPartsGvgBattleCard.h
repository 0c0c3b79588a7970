// @file A circle's card on the guild-battle screen: the representative or acting member's card
// image and name, its action timelines and its neutral look.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgBattleTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsGvgBattleCardDelegate;
class CCLabelTTF;
class CCSprite;

// Read from "CCBPartsGvgBattleCard.ccbi": "ccbSpriteCard_", "ccbLabelName_" and "ccbNodeNeutral_"
// (shown in the neutral look). An action pair (group, type) runs the timeline "Action<group>_<type>",
// whose end is reported to the delegate; its callbacks "teropText0:" to "teropText4:" ask the
// delegate for the terop texts of this card's side.
class CCBPartsGvgBattleCard : public GvgBattleTimelinePart {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleCard";

  static CCBPartsGvgBattleCard* create(CCNode* parent, CCBReader* reader);

  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setEnemy(bool enemy) { m_enemy = enemy; }
  bool isEnemy() const { return m_enemy; }
  // Not retained.
  void setDelegate(CCBPartsGvgBattleCardDelegate* delegate) { m_delegate = delegate; }

  // The card's image; a card without a stage row keeps the image shown.
  void setCardImage(int cardId, int limitBreakCount);
  void setName(const std::string& name);
  void setNeutral(bool neutral);
  void playAction(int group, int type);
  static std::string actionTimeline(int group, int type);

  CCSprite* getCardSprite() const { return m_card.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCNode* getNeutralNode() const { return m_neutral.get(); }

 protected:
  void timelineEnded(const std::string& name) override;

 private:
  void teropText(int type);
  void teropText0(CCNode*) { teropText(0); }
  void teropText1(CCNode*) { teropText(1); }
  void teropText2(CCNode*) { teropText(2); }
  void teropText3(CCNode*) { teropText(3); }
  void teropText4(CCNode*) { teropText(4); }

  engine::RetainPtr<CCSprite> m_card;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCNode> m_neutral;
  CCBPartsGvgBattleCardDelegate* m_delegate { nullptr };
  bool m_enemy { false };
};

class CCBPartsGvgBattleCardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleCardBuilderLoader, CCBPartsGvgBattleCard,
                                                   CCNodeLoader> {};
