// @file The PvP top's battle history: the player's win and lose totals, attacking and defending,
// and the win and lose counts of the current rank.
#pragma once

#include <string>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a layout node with three text labels, together with the loader that lets a layout file
// create it. The reader passes the labels in through onAssignCCBMemberVariable, after which
// setPvpUser can write to them. The labels are retained by the node, and their getters return null
// until the binding has happened.
class CCLabelTTF;

namespace Zorvik {

class CCBPartsPvpBattleHistory : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpBattleHistory";

  static CCBPartsPvpBattleHistory* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpBattleHistory* createFromCCB();
  // "%d勝 %d敗".
  static std::string winLoseText(int win, int lose);

  // Defined in the .cpp, where CCLabelTTF is a complete type; here it is only forward-declared,
  // while the RetainPtr members have to release it.
  ~CCBPartsPvpBattleHistory() override;
  bool init() override { return CCNode::init(); }
  // Registers no further loaders, unlike a part that nests another custom part.
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // Both resolvers return null because this part handles no menu item or control presses.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setPvpUser(const Work::PvpUser& user);

  CCLabelTTF* getOffenseLabel() const { return m_offense.get(); }
  CCLabelTTF* getDefenseLabel() const { return m_defense.get(); }
  CCLabelTTF* getRankLabel() const { return m_rank.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_offense;
  engine::RetainPtr<CCLabelTTF> m_defense;
  engine::RetainPtr<CCLabelTTF> m_rank;
};

// Passes itself as the first template argument so that the shared base can work with this concrete
// loader type.
class CCBPartsPvpBattleHistoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpBattleHistoryBuilderLoader, CCBPartsPvpBattleHistory,
                                                   CCNodeLoader> {};

}  // namespace Zorvik
