// @file The travel of one poker card to and from its place on the table.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBReader;
class CCBPartsCasinoCard;

class CCBPartsCasinoCardMoveDelegate {
 public:
  virtual ~CCBPartsCasinoCardMoveDelegate() = default;
  // `kind`: 0 the card left, 1 it arrived, 3 another timeline ended.
  virtual void endAnimationCallbackCardMove(int /*tag*/, int /*kind*/) {}
};

// Read from "CCBPartsCasinoCardMove" with its card "ccbPartsCard_" (a CCBPartsCasinoCard). The
// timelines are "pokerChangeStart01" ... (leave), "pokerChangeEnd01" ... (arrive),
// "pokerChangeEndSlow01" ... and "pokerChangeKeep" (rest).
class CCBPartsCasinoCardMove : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate {
 public:
  enum eMoveAnime { kMoveStart = 0, kMoveEnd = 1, kMoveEndSlow = 2, kMoveKeep = 3 };
  enum eMoveKind { kKindLeft = 0, kKindArrived = 1, kKindOther = 3 };
  static constexpr const char* kLayout = "CCBPartsCasinoCardMove";

  static CCBPartsCasinoCardMove* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCasinoCardMove* createFromCCB();
  ~CCBPartsCasinoCardMove() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // The timeline of a move for the tag: "pokerChange<Start|End|EndSlow>%02d", or "pokerChangeKeep".
  static std::string timelineName(eMoveAnime anime, int tag);
  // What the end of a timeline reports.
  static int kindOfTimeline(const std::string& name);
  void playMoveAnime(eMoveAnime anime);

  void setDelegate(CCBPartsCasinoCardMoveDelegate* delegate) { m_delegate = delegate; }
  CCBPartsCasinoCard* getCard() const { return m_card.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsCasinoCardMoveDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCBPartsCasinoCard> m_card;
};

class CCBPartsCasinoCardMoveBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCasinoCardMoveBuilderLoader, CCBPartsCasinoCardMove,
                                                   CCNodeLoader> {};
