// @file The rescue raid's class party panel: the raid party panel for one class, over the class's background.
#pragma once

#include "Classes/ccb/parts/raid/deck/CCBPartsRaidCellDeckForm.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidCellDeckFormDelegate.h"

class CCSprite;

// The panel reports to the same delegate as the plain one (the composition picker and a front tap).
using CCBPartsRaidReverseCellDeckFormDelegate = CCBPartsRaidCellDeckFormDelegate;

// Read from "CCBPartsRaidReverseCellDeckForm.ccbi".
class CCBPartsRaidReverseCellDeckForm : public CCBPartsRaidCellDeckForm {
 public:
  static constexpr const char* kLayout = "CCBPartsRaidReverseCellDeckForm";
  static constexpr int kSceneSkillList = 14509;

  static CCBPartsRaidReverseCellDeckForm* create(CCNode* parent, CCBReader* reader);

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Groups, figures and background of the class's saved party, then the stored thumbnail status.
  void setDeckData(int classAttribute);
  void updateList(int classAttribute);
  // The class's background (1 to 3); another value changes nothing.
  void changeBG(int classAttribute);
  CCSprite* getBackground() const { return m_background.get(); }

 protected:
  const char* sourceName() const override { return "CCBPartsRaidReverseCellDeckForm.cpp"; }
  int skillListScene() const override { return kSceneSkillList; }

 private:
  engine::RetainPtr<CCSprite> m_background;
};

class CCBPartsRaidReverseCellDeckFormBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidReverseCellDeckFormBuilderLoader,
                                                   CCBPartsRaidReverseCellDeckForm, CCNodeLoader> {};
