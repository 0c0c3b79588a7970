// @file The answers of a novel square, one under another ("CCBPartsDiceNovelChoices").
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelChoiceDelegate.h"
#include "data/master/dicegame/MDicegameNovelChoiceAnimation.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsDiceNovelChoicesDelegate;

// Only the first tapped answer is passed on; later taps before the answer send nothing.
class CCBPartsDiceNovelChoices : public CCNode,
                                 public CCBMemberVariableAssigner,
                                 public CCBPartsDiceNovelChoiceDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceNovelChoices";
  static constexpr float kChoiceGap = 70;

  static CCBPartsDiceNovelChoices* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceNovelChoices* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setDelegate(CCBPartsDiceNovelChoicesDelegate* delegate) { m_delegate = delegate; }
  // Row i stands at (0, -70 i) and scales in; the holder is put at (0, 35 n) for n rows.
  void createChoices(const std::vector<MDicegameNovelChoiceAnimation>& rows);
  // "Selected" on the chosen answer, "ScaleOut" on the others, every button off.
  void hideChoices(int selectNo);

  // CCBPartsDiceNovelChoiceDelegate
  void pressedChoice(int selectNo) override;
  void endChoicedAnim(MDicegameNovelChoiceAnimation /*row*/, CCBPartsDiceNovelChoice* /*choice*/) override {}

  CCNode* getChoicesNode() const { return m_choicesNode.get(); }
  const std::vector<engine::RetainPtr<CCBPartsDiceNovelChoice>>& getChoices() const { return m_choices; }
  bool isChoiced() const { return m_choiced; }

 private:
  engine::RetainPtr<CCNode> m_choicesNode;
  std::vector<engine::RetainPtr<CCBPartsDiceNovelChoice>> m_choices;
  CCBPartsDiceNovelChoicesDelegate* m_delegate { nullptr };
  bool m_choiced { false };
};

class CCBPartsDiceNovelChoicesBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceNovelChoicesBuilderLoader, CCBPartsDiceNovelChoices,
                                                   CCNodeLoader> {};
