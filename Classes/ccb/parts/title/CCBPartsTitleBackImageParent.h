// @file The title's background pictures: one of the layout's "child..." nodes, drawn by lot, shows.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Read from "CCBPartsTitleBackImageParent.ccbi". Every member whose name begins with "child" is
// one picture; on entering, the presentation lottery picks one and the others are hidden.
class CCBPartsTitleBackImageParent : public CCNode, public CCBMemberVariableAssigner {
 public:
  static CCBPartsTitleBackImageParent* create(CCNode* parent, CCBReader* reader);
  // Reads the layout with the part's loader; null when it is missing.
  static CCBPartsTitleBackImageParent* createFromCCB();

  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onExit() override;

  const std::vector<engine::RetainPtr<CCNode>>& getChildrenImages() const { return m_children; }
  // The picture shown of `count`, for a lottery draw.
  static size_t shownIndex(int draw, size_t count) { return count == 0 ? 0 : static_cast<size_t>(draw) % count; }

 private:
  std::vector<engine::RetainPtr<CCNode>> m_children;
};

class CCBPartsTitleBackImageParentBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsTitleBackImageParentBuilderLoader,
                                                   CCBPartsTitleBackImageParent, CCNodeLoader> {};
