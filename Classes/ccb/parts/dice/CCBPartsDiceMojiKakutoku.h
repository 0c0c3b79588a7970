// @file The gain banners: raise points, ranking points, or a won card.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares a banner that shows one gain at a time, either as a row of digits or as a card, and
// reports its end with the kind of gain. The reader binds the layout's nodes to the retained
// members, and the play methods then work on them. The two rows add plain pointers to the same
// nodes along with their original places, which lets a number be drawn again from the same start.
// The play methods need the nodes bound first, and the delegate is a plain pointer that must be
// cleared or stay alive while timelines run.
class CCBAnimationManager;
class CCBPartsCardFull;
class CCBPartsDiceMojiKakutokuDelegate;
class CCSprite;

// Read from "CCBPartsDiceMojiKakutoku.ccbi".
class CCBPartsDiceMojiKakutoku : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceMojiKakutoku";
  static constexpr const char* kSheet = "sugoroku_material.plist";
  // The digit limits go to the drawing helper with each row; the raise row and the ranking row
  // differ in this and in their frame name format.
  static constexpr int kRaiseDigits = 4;
  static constexpr int kRankingDigits = 6;
  // Set by each play method and passed to the delegate, which can tell from it which banner ended.
  enum eKakutokuType { kKakutokuNone = 0, kKakutokuRaise = 1, kKakutokuRanking = 2, kKakutokuCard = 3 };

  CCBPartsDiceMojiKakutoku();
  // Defined in the .cpp, where CCBPartsCardFull is a complete type; here it is only declared, and
  // m_card has to release it.
  ~CCBPartsDiceMojiKakutoku() override;
  static CCBPartsDiceMojiKakutoku* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceMojiKakutoku* createFromCCB();

  bool init() override { return CCNode::init(); }
  // Registers the card view's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBPartsDiceMojiKakutokuDelegate* delegate) { m_delegate = delegate; }
  // Up to four digits, then "ikuseikakutoku".
  void playGainRaiseExp(int exp);
  // Up to six digits, then "rankinngukakutoku".
  void playGainRankingPt(int points);
  // The card of that id on the card view, then "ikuseiLvTassei".
  void playCardGain(int cardId);

  eKakutokuType getKakutokuType() const { return m_type; }
  CCSprite* getSpriteRaisePlus() const { return m_raisePlus.get(); }
  CCSprite* getSpriteRaiseNumber() const { return m_raiseOnes.get(); }
  CCNode* getNodeRaisePoint() const { return m_raiseNode.get(); }
  CCNode* getNodeRankingPt() const { return m_rankingNode.get(); }
  CCSprite* getSpriteRankingPlus() const { return m_rankingPlus.get(); }
  CCSprite* getSpriteRankingPtNumber() const { return m_rankingOnes.get(); }
  CCBPartsCardFull* getCardFull() const { return m_card.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  // One number's nodes and the places the layout gave them. The pointers own nothing.
  struct Row {
    CCNode* node;
    CCSprite* plus;
    CCSprite* ones;
    CCPoint nodeRest, plusRest, onesRest;
  };
  // Fills both rows on the first call and does nothing after that.
  void takeRests();
  // Puts the row back to its rest places before it draws, so the result does not depend on the
  // number shown before.
  void drawRow(Row& row, const char* format, int maxDigits, int value);
  void play(eKakutokuType type, const char* timeline);

  engine::RetainPtr<CCSprite> m_raisePlus;
  engine::RetainPtr<CCSprite> m_raiseExp;
  engine::RetainPtr<CCSprite> m_raiseOnes;
  engine::RetainPtr<CCNode> m_raiseNode;
  engine::RetainPtr<CCNode> m_rankingNode;
  engine::RetainPtr<CCSprite> m_rankingPlus;
  engine::RetainPtr<CCSprite> m_rankingOnes;
  engine::RetainPtr<CCSprite> m_rankingPt;
  engine::RetainPtr<CCBPartsCardFull> m_card;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsDiceMojiKakutokuDelegate* m_delegate { nullptr };
  Row m_raise {};
  Row m_ranking {};
  // Set on the first number banner of either kind, since both rows are taken together.
  bool m_restsTaken { false };
  eKakutokuType m_type { kKakutokuNone };
};

class CCBPartsDiceMojiKakutokuBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMojiKakutokuBuilderLoader, CCBPartsDiceMojiKakutoku,
                                                   CCNodeLoader> {};
