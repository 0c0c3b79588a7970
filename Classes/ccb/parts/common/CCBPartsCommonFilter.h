// @file A row of filter buttons: each opens a drum-roll picker of its choices and shows the one chosen.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsCommonFilterBtnDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsCommonFilterBtn;
class CCBPartsCommonFilterDelegate;

class CCBPartsCommonFilter : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBPartsCommonFilterBtnDelegate,
                             public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate {
 public:
  static constexpr float kPickerRowHeight = 48;
  static constexpr float kPickerFontSize = 20;

  static CCBPartsCommonFilter* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsCommonFilter() override;
  bool init() override;
  // Registers "CCBPartsCommonFilterBtn".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // A filter of these choices; its button is read from "CCBPartsCommonFilterBtn", placed to the
  // right of the last and titled with the first choice. Answers the filter's index.
  int addFilter(const std::vector<std::string>& choices);
  // Titles the filter's button with its choice of that row (ignored out of range).
  void setBtnTitle(int filter, int row);
  void setDelegate(CCBPartsCommonFilterDelegate* delegate) { m_delegate = delegate; }
  int getFilterCount() const { return static_cast<int>(m_filters.size()); }
  CCBPartsCommonFilterBtn* getFilterButton(int filter) const;
  int getOpenFilter() const { return m_openFilter; }

  void filterButtonPressed(CCBPartsCommonFilterBtn* button) override;
  void pickerClose(CCString* value, int index) override;
  void pickerPressedCancel(CCObject* picker) override;

 private:
  struct Filter {
    std::vector<std::string> choices;
    CCBPartsCommonFilterBtn* button { nullptr };  // a child
  };
  std::vector<Filter> m_filters;
  int m_openFilter { -1 };
  CCBPartsCommonFilterDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsCommonFilterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCommonFilterBuilderLoader, CCBPartsCommonFilter, CCNodeLoader> {};
