// @file The player's piece on the dice board: the event's own piece image when it is on the
// device, the step counter above it, its jump and its emotion bubble.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsDiceComaEmotion;
class CCBPartsDiceMinicharaMoji;
class CCBPartsDiceMoveCount;
class CCSprite;

// Read from "CCBPartsDiceComa.ccbi".
class CCBPartsDiceComa : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceComa";
  static constexpr const char* kJumpTimeline = "comaJump";
  static constexpr const char* kEmotionSound = "se_event_growth_piece_emotion.mp3";

  static CCBPartsDiceComa* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceComa* createFromCCB();
  // "ui_sugoroku_event_piece_<event>_001.png".
  static std::string pieceImage(int eventId);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // Takes the running dice event's piece image when that file exists.
  void onEnter() override;

  // The counter shows n + 1 and the piece jumps.
  void startMoveCount(int n);
  void updateMoveCount(int n);
  void endMoveCount();
  // Plays the emotion sound and "Heart" (success) or "Cranky".
  void showEmotion(bool success);

  // Adds the points pop-up above the piece with the step's points and flags; `stop` (the square
  // where the walk ends) also shows the raise experience. Null without the holder or the layout.
  CCBPartsDiceMinicharaMoji* showPtAnim(bool stop);

  // What the points banner above the piece shows at each step.
  void setRankingPtPerStep(int points) { m_rankingPtPerStep = points; }
  void setRaiseExp(int exp) { m_raiseExp = exp; }
  void setFeverMode(bool on) { m_fever = on; }
  void setSpecialCard(bool on) { m_specialCard = on; }
  void setSpecialDice(bool on) { m_specialDice = on; }
  int getRankingPtPerStep() const { return m_rankingPtPerStep; }
  int getRaiseExp() const { return m_raiseExp; }
  bool isFeverMode() const { return m_fever; }
  bool isSpecialCard() const { return m_specialCard; }
  bool isSpecialDice() const { return m_specialDice; }

  CCSprite* getSpriteComa() const { return m_coma.get(); }
  CCNode* getNodeMinicharaMoji() const { return m_minicharaMoji.get(); }
  CCBPartsDiceMoveCount* getMoveCount() const { return m_moveCount.get(); }
  CCBPartsDiceComaEmotion* getEmotion() const { return m_emotion.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void loadPieceImage();
  void jump();

  engine::RetainPtr<CCBPartsDiceMoveCount> m_moveCount;
  engine::RetainPtr<CCNode> m_minicharaMoji;
  engine::RetainPtr<CCBPartsDiceComaEmotion> m_emotion;
  engine::RetainPtr<CCSprite> m_coma;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  int m_rankingPtPerStep { 0 };
  int m_raiseExp { 0 };
  bool m_fever { false };
  bool m_specialCard { false };
  bool m_specialDice { false };
};

class CCBPartsDiceComaBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceComaBuilderLoader, CCBPartsDiceComa, CCNodeLoader> {};
