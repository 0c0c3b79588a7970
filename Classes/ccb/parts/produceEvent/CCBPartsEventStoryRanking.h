// @file The main-story tab's ranking box: the player's ranking points and what is still missing
// for the next episode.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

// A display-only layout part: the owner pushes numbers in, and the part formats them straight into
// its two labels without storing them. It resolves no selectors, so it sends nothing back. The
// message's text and its visibility are set by separate calls, and neither implies the other.
class CCLabelTTF;

class CCBPartsEventStoryRanking : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsEventStoryRanking() override;
  static CCBPartsEventStoryRanking* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // "%d pt".
  void setRankingPoint(unsigned points);
  // "あと %d ptで第%d話ゲット！".
  void setNextReward(unsigned points, int number);
  // Lets the owner hide the message, for instance when there is no further episode to announce.
  void setNextRewardVisible(bool visible);

  // Static, so the wording can be obtained without a loaded layout.
  static std::string nextRewardText(unsigned points, int number);

  CCLabelTTF* getRankingPointLabel() const { return m_rankingPointLabel.get(); }
  CCLabelTTF* getNextNovelMessage() const { return m_nextNovelMessage.get(); }

 private:
  // Null until the layout assigns it; the retained reference then keeps the label alive as long as
  // this part.
  engine::RetainPtr<CCLabelTTF> m_rankingPointLabel;
  engine::RetainPtr<CCLabelTTF> m_nextNovelMessage;
};

class CCBPartsEventStoryRankingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventStoryRankingBuilderLoader, CCBPartsEventStoryRanking,
                                                   CCNodeLoader> {};
