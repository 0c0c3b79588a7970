// @file The bond level-up animation read from the same layout, played by card id and type in one
// call, with a button over it that skips to the end.
#pragma once

#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnime.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnimeDelegate.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsCardBelovedUpAnimeZvDelegate;
class CCControlButton;

// "ccbCtlBtnSkip_" (selector "pressedSkip:") ends a running animation at once.
class CCBPartsCardBelovedUpAnimeZv : public CCBPartsCardBelovedUpAnime,
                                     public CCBSelectorResolver,
                                     private CCBPartsCardBelovedUpAnimeDelegate {
 public:
  static CCBPartsCardBelovedUpAnimeZv* create(CCNode* parent, CCBReader* reader);
  // Reads the layout of the plain form; null when it cannot be read.
  static CCBPartsCardBelovedUpAnimeZv* createFromCCB();
  ~CCBPartsCardBelovedUpAnimeZv() override;
  bool init() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;

  void setUserCardId(const char* userCardId);
  // Plays the timeline of the type (others as 0); a layout without it ends at once.
  void playBelovedUpAnim(int type);
  void setButtonTouchPriority(int priority);
  void pressedSkip(CCObject* sender, CCControlEvent event);
  void setZvDelegate(CCBPartsCardBelovedUpAnimeZvDelegate* delegate) { m_zvDelegate = delegate; }
  CCControlButton* getSkipButton() const { return m_skip.get(); }

 private:
  void endCardBelovedAnime() override;

  engine::RetainPtr<CCControlButton> m_skip;
  CCBPartsCardBelovedUpAnimeZvDelegate* m_zvDelegate { nullptr };  // not retained
};

class CCBPartsCardBelovedUpAnimeZvBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCardBelovedUpAnimeZvBuilderLoader,
                                                   CCBPartsCardBelovedUpAnimeZv, CCNodeLoader> {};
