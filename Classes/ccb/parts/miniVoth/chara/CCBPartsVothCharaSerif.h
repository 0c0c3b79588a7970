// @file A mini character's speech balloon: a small one-line balloon or a large one sized to its text.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/common/CCBPartsMessageTextDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaSerifDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCScale9Sprite.h"

class CCBAnimationManager;

// Read from "CCBPartsVothCharaSerif" with its timelines "in" and "out". While shown the text
// takes the background's opacity each frame.
class CCBPartsVothCharaSerif : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate,
                               public CCBPartsMessageTextDelegate {
 public:
  enum eType { kTypeSmall = 0, kTypeLarge = 1 };
  static constexpr const char* kLayout = "CCBPartsVothCharaSerif";
  static constexpr const char* kIn = "in";
  static constexpr const char* kOut = "out";

  static CCBPartsVothCharaSerif* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothCharaSerif* createFromCCB();
  ~CCBPartsVothCharaSerif() override;

  bool init() override;
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void update(float delta) override;
  // CCBPartsMessageTextDelegate
  void endMessage() override;

  void setDelegate(CCBPartsVothCharaSerifDelegate* delegate) { m_delegate = delegate; }
  // Lays the balloon out for the type and starts typing the text.
  void setText(const std::string& text, eType type);
  // Unless forced, "in" is skipped while shown and "out" while hidden or hiding.
  void playAnime(const char* name, bool force);

  bool isShown() const { return m_state == State::Shown || m_state == State::Showing; }
  CCScale9Sprite* getBackground() const { return m_bg.get(); }
  CCBPartsMessageText* getMessageText() const { return m_message.get(); }

 private:
  enum class State { Hidden, Showing, Shown, Hiding };

  engine::RetainPtr<CCScale9Sprite> m_bg;
  engine::RetainPtr<CCBPartsMessageText> m_message;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root
  CCBPartsVothCharaSerifDelegate* m_delegate { nullptr };
  State m_state { State::Hidden };
  eType m_type { kTypeSmall };
};

class CCBPartsVothCharaSerifBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothCharaSerifBuilderLoader, CCBPartsVothCharaSerif,
                                                   CCNodeLoader> {};
