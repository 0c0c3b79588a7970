// @file The drum of nodes of the scroll picker: ready-made nodes centred on their rows.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/list/CCBPartsListPickerDrum.h"
#include "engine/layout/CCLayerLoader.h"

class CCArray;
class CCBReader;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {

class CCBPartsListNodePickerDeleagate;

// Loaded as the container of a scroll view; tells its listener when the focused row changes.
class CCBPartsListNodePicker : public CCBPartsListPickerDrum {
 public:
  static CCBPartsListNodePicker* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);

  // Each node is tagged with its row index and centred on its row.
  void createList(CCArray* nodes, float rowHeight);
  // Stores the focused index and returns its node (null without rows).
  CCNode* getFocusNode();
  // Stores the focused index.
  void setFocusNode();
  int getFocusIndex() const { return m_focusIndex; }

  void setDelegate(CCBPartsListNodePickerDeleagate* delegate) { m_delegate = delegate; }

 protected:
  void afterUpdate() override;

 private:
  CCBPartsListNodePickerDeleagate* m_delegate { nullptr };  // not retained
  int m_focusIndex { 0 };
  int m_reportedIndex { 0 };
};

class CCBPartsListNodePickerBuilderLoader
    : public PartBuilderLoader<CCBPartsListNodePickerBuilderLoader, CCBPartsListNodePicker, CCLayerLoader> {};

}  // namespace List
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
