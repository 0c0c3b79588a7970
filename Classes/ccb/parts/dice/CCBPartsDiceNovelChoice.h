// @file One answer of a novel square: its letter, its line and its button ("CCBPartsDiceNovelChoice").
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/dicegame/MDicegameNovelChoiceAnimation.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControl.h"

// Declares a layout part that shows one answer and turns a tap on it into an answer number for its
// delegate. It is its own variable assigner, selector resolver and animation listener, so loading
// the layout, tapping and the end of a timeline all call back into the same object. An owner
// creates it, gives it a row and a delegate, adds it to the scene and then plays the scale-in
// timeline.
class CCBAnimationManager;
class CCBPartsDiceNovelChoiceDelegate;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// The button is off from the part's entry until "ScaleIn" ends, and off again once tapped.
class CCBPartsDiceNovelChoice : public CCNode,
                                public CCBMemberVariableAssigner,
                                public CCBSelectorResolver,
                                public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceNovelChoice";
  // The values are indexes into the timeline name table in the source file, so a new entry needs a
  // name at the same position there.
  enum eAnimType { kAnimNone = 0, kAnimScaleIn = 1, kAnimScaleOut = 2, kAnimSelected = 3 };

  static CCBPartsDiceNovelChoice* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsDiceNovelChoice* createFromCCB();
  // The letter picture of an answer number; null (logged) above 3.
  static const char* letterImage(int selectNo);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // The pointer is stored without being retained, so the delegate has to outlive this part or be
  // reset to null. Null is allowed: taps and timeline ends are then not reported.
  void setDelegate(CCBPartsDiceNovelChoiceDelegate* delegate) { m_delegate = delegate; }
  void setChoiceData(const MDicegameNovelChoiceAnimation* row);
  void playAnimation(eAnimType type);
  void setTouchEnabled(bool enabled);
  void choiced(CCObject* sender, CCControlEvent event);

  // Refers to the part's own copy, which the next setChoiceData overwrites. The answers' list
  // compares its selectNo to find the chosen answer.
  const MDicegameNovelChoiceAnimation& getChoiceData() const { return m_row; }
  CCControlButton* getButton() const { return m_button.get(); }
  CCLabelTTF* getLabel() const { return m_label.get(); }
  CCSprite* getLetter() const { return m_letter.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  // This sprite, the label and the button are bound by onAssignCCBMemberVariable while the layout
  // loads. Each stays null if the layout does not name it, which is why their uses check first.
  engine::RetainPtr<CCSprite> m_letter;
  engine::RetainPtr<CCLabelTTF> m_label;
  engine::RetainPtr<CCControlButton> m_button;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsDiceNovelChoiceDelegate* m_delegate { nullptr };
  MDicegameNovelChoiceAnimation m_row {};
};

// createFromCCB passes this class's loader to Util::loadCustomParts together with kLayout, so that
// the layout's root can be built as this part.
class CCBPartsDiceNovelChoiceBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceNovelChoiceBuilderLoader, CCBPartsDiceNovelChoice,
                                                   CCNodeLoader> {};
