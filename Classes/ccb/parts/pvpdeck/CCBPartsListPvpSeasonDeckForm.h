// @file The paged list of the five season PvP decks: season pages 320 × 440, paging arrows, and crown lock taps passed on to the owner.
#pragma once

#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpSeasonDeckForm.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsListPvpDeckForm.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsListPvpDeckFormDelegate.h"

// The season screen's list delegate: the deck list's slots, then a crown lock tap.
class CCBPartsListPvpSeasonDeckFormDelegate : public Zorvik::CCB::Parts::List::CCBPartsListPvpDeckFormDelegate {
 public:
  virtual void pressedCrownLock(int /*lockNumber*/) {}
};

// Read from "CCBPartsListPvpSeasonDeckForm.ccbi": the deck list's members and the arrows
// ccbPartsArrowL_ and ccbPartsArrowR_.
class CCBPartsListPvpSeasonDeckForm : public Zorvik::CCB::Parts::List::CCBPartsListPvpDeckForm,
                                      public CCBPartsCellPvpSeasonDeckFormDelegate {
 public:
  static constexpr const char* kSeasonLayout = "CCBPartsListPvpSeasonDeckForm";
  static constexpr float kSeasonPageHeight = 440.0f;

  static CCBPartsListPvpSeasonDeckForm* create(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void setSeasonDelegate(CCBPartsListPvpSeasonDeckFormDelegate* delegate);

  // 1 one page left, any other value one page right.
  void pressedArrowButton(int direction);
  // The left arrow shows unless the focus is on the first page, the right one unless on the last.
  void setArrow();
  CCNode* getArrowLeft() const { return m_arrowLeft.get(); }
  CCNode* getArrowRight() const { return m_arrowRight.get(); }

  void pressedCrownLock(int lockNumber) override;
  void onDeckAutoFormPicker(CCControlButton* button) override { CCBPartsListPvpDeckForm::onDeckAutoFormPicker(button); }
  void updateDeckName(int deckNo, const std::string& name) override { CCBPartsListPvpDeckForm::updateDeckName(deckNo, name); }
  void pressedListFrameThumbnailTap(int formation, int deckNo, int group) override {
    CCBPartsListPvpDeckForm::pressedListFrameThumbnailTap(formation, deckNo, group);
  }
  void pressedListFrameThumbnailLongTap(int formation, const std::string& userCardId) override {
    CCBPartsListPvpDeckForm::pressedListFrameThumbnailLongTap(formation, userCardId);
  }

 protected:
  float pageHeight() const override { return kSeasonPageHeight; }
  CCBPartsCellPvpDeckForm* makeCell() override;

 private:
  engine::RetainPtr<CCNode> m_arrowLeft;
  engine::RetainPtr<CCNode> m_arrowRight;
  CCBPartsListPvpSeasonDeckFormDelegate* m_seasonDelegate { nullptr };  // not retained
};

class CCBPartsListPvpSeasonDeckFormBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsListPvpSeasonDeckFormBuilderLoader,
                                                   CCBPartsListPvpSeasonDeckForm, CCLayerLoader> {};
