// @file The guild battle's grade and area entry (scene 16009).
#pragma once

#include "Classes/ccb/parts/common/CCBPartsHintMessageDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares the grade selection scene, which takes its three parts from the layout by member name
// and listens to two of them, the header for back and the hint for help. The parts are held by
// retaining pointers, and a flag keeps the tall-screen shift from being applied twice. The builder
// loader at the end lets the layout reader create the scene.
class CCBPartsGvgSelectGrade;
class CCBPartsHintMessage;
class CCBPartsInnerHeader;

// The inner header, the hint with its help page, and the grade part. Back leads to the hub.
class CCBSceneGvgSelectGrade : public CCNode,
                               public CCBMemberVariableAssigner,
                               public CCBPartsInnerHeaderDelegate,
                               public CCBPartsHintMessageDelegate {
 public:
  static constexpr int kSceneId = 16009;
  static constexpr int kSceneIdEventTop = 16000;
  // Passed as the page kind when the help address is asked for.
  static constexpr int kWebKindHelp = 383;
  static constexpr const char* kTitle = "階級選択";
  // Key of the hint text in the message master data.
  static constexpr const char* kHintKey = "gvg_select_area_hint";
  static constexpr const char* kHelpTitle = "ヘルプ";

  ~CCBSceneGvgSelectGrade() override;
  static CCBSceneGvgSelectGrade* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void backButtonClicked(CCObject* sender) override;
  // The help page in a web-view popup.
  void onHintButtonClicked() override;

  // This getter and the two below return null until the layout has bound the part.
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCBPartsHintMessage* getHint() const { return m_hint.get(); }
  CCBPartsGvgSelectGrade* getGrades() const { return m_grades.get(); }

 private:
  // Retained, so the destructor can still detach its delegate from the header and the hint.
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsHintMessage> m_hint;
  engine::RetainPtr<CCBPartsGvgSelectGrade> m_grades;
  // Set at the first entry on every screen size, tall or not.
  bool m_laidOut { false };
};

class CCBSceneGvgSelectGradeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGvgSelectGradeBuilderLoader, CCBSceneGvgSelectGrade,
                                                   CCNodeLoader> {};
