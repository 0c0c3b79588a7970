// @file One line-up of the battle preparation: the side's name, its cards, its win and lose
// counts, and the "seiretu" (line up) and "Idle" timelines.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"

class CCBAnimationManager;

class CCBPartsPvpTeam : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpTeam";

  // A card of the line-up.
  struct Card {
    int cardId { 0 };
    int limitBreakCount { 0 };
  };

  static CCBPartsPvpTeam* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  // Keeps the timelines.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setName(const char* name);
  void setCards(std::vector<Card> cards) { m_cards = std::move(cards); }
  // "%d" on both count labels.
  void setWinAndLose(int win, int lose);
  // The wish rival battle shows the side's power (digit-grouped) instead of its counts.
  void setAndAdjustForWish(long power, bool enemy);
  void playTimeline(const char* name);

  const std::vector<Card>& getCards() const { return m_cards; }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getWinLabel() const { return m_win.get(); }
  CCLabelTTF* getLoseLabel() const { return m_lose.get(); }
  CCLabelTTF* getPowerLabel() const { return m_power.get(); }
  const std::string& getLastTimeline() const { return m_lastTimeline; }
  bool isEnemy() const { return m_enemy; }

 private:
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_win;
  engine::RetainPtr<CCLabelTTF> m_lose;
  engine::RetainPtr<CCLabelTTF> m_power;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  std::vector<Card> m_cards;
  std::string m_lastTimeline;
  bool m_enemy { false };
};

class CCBPartsPvpTeamBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpTeamBuilderLoader, CCBPartsPvpTeam, CCNodeLoader> {};
