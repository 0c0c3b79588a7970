// @file The battle preparation's line-ups: the player's and the opponent's teams and their
// mini-character icons. The wish event's rival battle shows it too.
#pragma once

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCSprite.h"

class CCBAnimationManager;
class CCBPartsPvpTeam;
class CCBPartsVothCharaCircleIcon;

class CCBPartsPvpPrepare : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpPrepare";

  static CCBPartsPvpPrepare* create(CCNode* parent, CCBReader* reader);

  ~CCBPartsPvpPrepare() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsPvpTeam" and "CCBPartsVothCharaCircleIcon"; keeps the timelines.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The player's name and active PvP deck with the ranked win and lose counts of the top answer,
  // and the chosen opponent with its cards and defence counts, from the PvP hand-over record.
  void initializeData();
  // The wish rival battle: no background; the player's power is the four strength numbers of the
  // offence deck, the rival's is given.
  void initializeDataForWishEvent(const Work::PvpTargetUser& rival, int rivalPower, int win, int lose);
  // "SceneIn" and both teams' "seiretu", or "SceneOut" and both teams' "Idle".
  void playAnimation(bool in);
  // The live mini characters of both sides in their round icons, the player's facing right and
  // the opponent's facing left.
  void setData(int ownCharacterId, int enemyCharacterId);
  void setCharaIconVisible(bool visible);

  CCBPartsPvpTeam* getUserTeam() const { return m_userTeam.get(); }
  CCBPartsPvpTeam* getEnemyTeam() const { return m_enemyTeam.get(); }
  CCBPartsVothCharaCircleIcon* getUserIcon() const { return m_userIcon.get(); }
  CCBPartsVothCharaCircleIcon* getEnemyIcon() const { return m_enemyIcon.get(); }
  CCSprite* getBackground() const { return m_background.get(); }

 private:
  void fillOwnTeam(int win, int lose);

  engine::RetainPtr<CCBPartsPvpTeam> m_userTeam;
  engine::RetainPtr<CCBPartsPvpTeam> m_enemyTeam;
  engine::RetainPtr<CCBPartsVothCharaCircleIcon> m_userIcon;
  engine::RetainPtr<CCBPartsVothCharaCircleIcon> m_enemyIcon;
  engine::RetainPtr<CCSprite> m_userIconBg;
  engine::RetainPtr<CCSprite> m_enemyIconBg;
  engine::RetainPtr<CCSprite> m_background;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
};

class CCBPartsPvpPrepareBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpPrepareBuilderLoader, CCBPartsPvpPrepare, CCNodeLoader> {};
