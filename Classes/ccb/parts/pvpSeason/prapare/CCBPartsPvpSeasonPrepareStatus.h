// @file One status plate of the versus panel: a season player's name and crowns, a wish battle's
// name, strength and record, or the guild-battle look.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

class CCBPartsPvpSeasonPrepareStatus : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonPrepareStatus";
  static constexpr const char* kGvgEnemyPlate = "ui_pvp_vs_plate_battle_status_enemy.png";
  static constexpr const char* kGvgOwnPlate = "ui_pvp_vs_plate_battle_status_oneself.png";
  // How far the guild look moves the name: left for the enemy, right for the player.
  static constexpr float kGvgNameShift = 30;

  static CCBPartsPvpSeasonPrepareStatus* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonPrepareStatus* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The status node with the name and the crowns ("-" when negative); the wish node hidden.
  void setNameAndCrown(const std::string& name, int crowns);
  // The wish node with the name and the three numbers; the status node hidden.
  void setWishInfo(const std::string& name, int totalPower, int wins, int losses);
  // The guild plate of the side, the crowns hidden, the name moved 30 away from the centre line.
  void setGvgInfo(bool enemy);

  CCNode* getStatusNode() const { return m_status.get(); }
  CCNode* getWishNode() const { return m_wish.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getCrownLabel() const { return m_crown.get(); }
  CCLabelTTF* getWishNameLabel() const { return m_wishName.get(); }
  CCLabelTTF* getTotalPowerLabel() const { return m_totalPower.get(); }
  CCLabelTTF* getWinCountLabel() const { return m_winCount.get(); }
  CCLabelTTF* getLoseCountLabel() const { return m_loseCount.get(); }
  CCSprite* getBackground() const { return m_background.get(); }

 private:
  engine::RetainPtr<CCNode> m_status;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_crown;
  engine::RetainPtr<CCNode> m_wish;
  engine::RetainPtr<CCLabelTTF> m_wishName;
  engine::RetainPtr<CCLabelTTF> m_totalPower;
  engine::RetainPtr<CCLabelTTF> m_winCount;
  engine::RetainPtr<CCLabelTTF> m_loseCount;
  engine::RetainPtr<CCSprite> m_background;
};

class CCBPartsPvpSeasonPrepareStatusBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonPrepareStatusBuilderLoader,
                                                   CCBPartsPvpSeasonPrepareStatus, CCNodeLoader> {};
