// @file The win or lose panel of the PvP result list: both names, the player's partner card, the
// opponent's leader card, the win or lose word and the side shaded by the result.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsCardFull;
class CCLabelTTF;
class CCLayerColor;
class CCSprite;

namespace Zorvik {

class CCBPartsPvpResult : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpResult";
  static constexpr const char* kWinBackground = "ui_pvp_bg_result_win.jpg";
  static constexpr const char* kLoseBackground = "ui_pvp_bg_result_lose.jpg";

  static CCBPartsPvpResult* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpResult* createFromCCB();

  ~CCBPartsPvpResult() override;
  bool init() override { return CCNode::init(); }
  // Registers the full card.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setWinLose(bool win, bool hideBackground);
  void setName(const char* ownName, const char* opponentName);
  void setResultBGVisible(bool visible);
  // From the PvP hand-over record.
  void InitializeData();
  // From the wish event's hand-over data: its rival battle.
  void initializeDataForWishEvent();

  CCLabelTTF* getTargetNameLabel() const { return m_targetName.get(); }
  CCLabelTTF* getUserNameLabel() const { return m_userName.get(); }
  CCNode* getWinWord() const { return m_win.get(); }
  CCNode* getLoseWord() const { return m_lose.get(); }
  CCLayerColor* getEnemyShade() const { return m_enemyShade.get(); }
  CCLayerColor* getPlayerShade() const { return m_playerShade.get(); }
  CCBPartsCardFull* getPlayerCard() const { return m_playerCard.get(); }
  CCBPartsCardFull* getEnemyCard() const { return m_enemyCard.get(); }
  CCSprite* getBackground() const { return m_background.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_targetName;
  engine::RetainPtr<CCLabelTTF> m_userName;
  engine::RetainPtr<CCNode> m_win;
  engine::RetainPtr<CCNode> m_lose;
  engine::RetainPtr<CCLayerColor> m_enemyShade;
  engine::RetainPtr<CCLayerColor> m_playerShade;
  engine::RetainPtr<CCBPartsCardFull> m_playerCard;
  engine::RetainPtr<CCBPartsCardFull> m_enemyCard;
  engine::RetainPtr<CCSprite> m_background;
};

class CCBPartsPvpResultBuilderLoader
    : public CCB::Parts::PartBuilderLoader<CCBPartsPvpResultBuilderLoader, CCBPartsPvpResult, CCNodeLoader> {};

}  // namespace Zorvik
