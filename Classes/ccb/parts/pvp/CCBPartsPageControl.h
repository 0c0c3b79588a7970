// @file The page dots of a card viewer: up to five dots, the current page's lit.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCSprite;

class CCBPartsPageControl : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr unsigned kMaxPages = 5;
  static constexpr const char* kLayout = "CCBPartsPageControl";
  static constexpr const char* kDotOff = "ui_deck_select_point_off.png";
  static constexpr const char* kDotOn = "ui_deck_select_point_on.png";

  static CCBPartsPageControl* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPageControl* createFromCCB();

  ~CCBPartsPageControl() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // A count above five is logged ("Assert failed: setPageSize over %d") and five is used.
  void setPageSize(unsigned count);
  void changeCurrentPage(unsigned index);
  // The first `count` dots shown off, the current page's on; the others hidden.
  void updatePageControl();

  unsigned getPageSize() const { return m_pageSize; }
  unsigned getCurrentPage() const { return m_currentPage; }
  CCSprite* getDot(unsigned index) const { return index < kMaxPages ? m_dots[index].get() : nullptr; }
  // The image last given to a dot ("" before any).
  const char* getDotImage(unsigned index) const { return index < kMaxPages ? m_dotImages[index] : ""; }

 private:
  engine::RetainPtr<CCSprite> m_dots[kMaxPages];
  const char* m_dotImages[kMaxPages] { "", "", "", "", "" };
  unsigned m_pageSize { 0 };
  unsigned m_currentPage { 0 };
};

class CCBPartsPageControlBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPageControlBuilderLoader, CCBPartsPageControl, CCNodeLoader> {
};
