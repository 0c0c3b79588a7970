// @file The drum of strings of the scroll picker: one centred label per row.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/list/CCBPartsListPickerDrum.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCLayerLoader.h"

class CCArray;
class CCBReader;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {

// Loaded as the container of a scroll view.
class CCBPartsListPicker : public CCBPartsListPickerDrum, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kFontName = "Helvetica-Bold";

  static CCBPartsListPicker* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsListPicker() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // One label per string (CCString objects), tagged with its row index.
  void createList(CCArray* texts, float rowHeight, float fontSize);
  // Stores the focused row's text and index.
  void setFocusValue();
  const std::string& getFocusValue() const { return m_focusValue; }
  int getFocusIndex() const { return m_focusIndex; }
  CCNode* getScrollContent() const { return m_scrollContent.get(); }

 private:
  engine::RetainPtr<CCNode> m_scrollContent;
  std::string m_focusValue;
  int m_focusIndex { 0 };
};

class CCBPartsListPickerBuilderLoader
    : public PartBuilderLoader<CCBPartsListPickerBuilderLoader, CCBPartsListPicker, CCLayerLoader> {};

}  // namespace List
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
