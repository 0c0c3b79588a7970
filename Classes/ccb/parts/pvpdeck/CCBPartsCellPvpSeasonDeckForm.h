// @file The page of one season PvP deck: the deck page with the season front group (support cards
// and crown locks), plain numbers and no cooperation-bonus label.
#pragma once

#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckForm.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckFormDelegate.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpSeasonDeckFrontGroupDelegate.h"

class CCBPartsCellPvpSeasonDeckForm;

// The season page's delegate: the page's own slots, then a crown lock tap.
class CCBPartsCellPvpSeasonDeckFormDelegate : public CCBPartsCellPvpDeckFormDelegate {
 public:
  virtual void pressedCrownLock(int /*lockNumber*/) {}
};

// Read from "CCBPartsCellPvpSeasonDeckForm.ccbi".
class CCBPartsCellPvpSeasonDeckForm : public CCBPartsCellPvpDeckForm, public CCBPartsPvpSeasonDeckFrontGroupDelegate {
 public:
  static constexpr const char* kSeasonLayout = "CCBPartsCellPvpSeasonDeckForm";

  static CCBPartsCellPvpSeasonDeckForm* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsCellPvpSeasonDeckForm* createFromCCB();

  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void updateList() override;
  void setSeasonDelegate(CCBPartsCellPvpSeasonDeckFormDelegate* delegate);

  void onSingleTap(int group) override { CCBPartsCellPvpDeckForm::onSingleTap(group); }
  void pressedCrownLock(int lockNumber) override;

 protected:
  std::string numberText(int value) const override { return std::to_string(value); }
  // The season page steps from the status kept in the game-data manager.
  int currentStatusType() const override;

 private:
  CCBPartsCellPvpSeasonDeckFormDelegate* m_seasonDelegate { nullptr };  // not retained
};

class CCBPartsCellPvpSeasonDeckFormBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellPvpSeasonDeckFormBuilderLoader,
                                                   CCBPartsCellPvpSeasonDeckForm, CCNodeLoader> {};
