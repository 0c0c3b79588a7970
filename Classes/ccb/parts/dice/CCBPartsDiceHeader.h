// @file The dice board's header: the raise card's icon, level and experience gauge counting in
// gains frame by frame, the unspent raise points and the map name.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/dice/DiceExpGauge.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsDiceHeaderDelegate;
class CCBPartsGauge;
class CCLabelTTF;
class CCSprite;

// Read from "CCBPartsDiceHeader.ccbi".
class CCBPartsDiceHeader : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceHeader";
  static constexpr const char* kLevelUpTimeline = "LevelUp";
  static constexpr const char* kGainSound = "se_event_growth_gain_exp.mp3";

  CCBPartsDiceHeader();
  static CCBPartsDiceHeader* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceHeader* createFromCCB();
  // "ui_sugoroku_event_header_card_<card>_<limit breaks + 1>.png".
  static std::string iconImage(int cardId, int limitbreakCount);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onExit() override;
  // One frame of the experience count.
  void update(float delta) override;

  void setDelegate(CCBPartsDiceHeaderDelegate* delegate) { m_delegate = delegate; }
  // The icon image from the database textures when that file exists; otherwise the icon stays.
  void setCardIdAndLimitbreakCount(int cardId, int limitbreakCount);
  void setMapName(const std::string& text);
  void setRaiseCardLevel(int level);
  // 1 or more shows the point node with the number; otherwise it is hidden.
  void setRestRaiseCardPoint(int points);
  void setRaiseLevelMax(int maxLevel) { m_gauge.setMaxLevel(maxLevel); }
  // Shows a level and total at once ("LevelUp" when a shown level rose).
  void setRaiseCardLevelAndExp(int level, int totalExp);
  // Counts towards a new total; an equal one (or the largest level) is reported at once.
  void updateTotalCardExp(int totalExp);
  // Counts a gain in, frame by frame, carrying into the next levels.
  void addRaiseCardExp(int gain);

  const DiceExpGauge& getExpGauge() const { return m_gauge; }
  CCSprite* getSpriteRaiseCardIcon() const { return m_icon.get(); }
  CCLabelTTF* getLabelRaiseCardLevel() const { return m_level.get(); }
  CCBPartsGauge* getGauge() const { return m_gaugePart.get(); }
  CCNode* getNodeRestRaisePoint() const { return m_restNode.get(); }
  CCLabelTTF* getLabelRaiseCardRestPoint() const { return m_restLabel.get(); }
  CCLabelTTF* getLabelMapName() const { return m_mapName.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void menuBtnClicked(CCObject* sender, CCControlEvent event);
  void raiseCardBtnClicked(CCObject* sender, CCControlEvent event);
  void raiseCardIconBtnClicked(CCObject* sender, CCControlEvent event);
  void startCount(bool counting);
  void showGauge();
  void showLevel();
  void playLevelUp();
  void reportEnd();

  DiceExpGauge m_gauge;
  engine::RetainPtr<CCSprite> m_icon;
  engine::RetainPtr<CCLabelTTF> m_level;
  engine::RetainPtr<CCBPartsGauge> m_gaugePart;
  engine::RetainPtr<CCNode> m_restNode;
  engine::RetainPtr<CCLabelTTF> m_restLabel;
  engine::RetainPtr<CCNode> m_mapNameNode;
  engine::RetainPtr<CCLabelTTF> m_mapName;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsDiceHeaderDelegate* m_delegate { nullptr };
  int m_cardId { 0 };
  int m_limitbreakCount { 0 };
  int m_restPoint { 0 };
};

class CCBPartsDiceHeaderBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceHeaderBuilderLoader, CCBPartsDiceHeader, CCNodeLoader> {};
