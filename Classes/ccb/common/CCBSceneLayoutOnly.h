// @file The base of the scenes that open on their layout alone: common header, footer, inner
// header and the way back.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

// A scene whose screen is still to come shows its layout and nothing more. Its reader knows the
// common header, the footer and the inner header; the scene binds them when the layout holds
// them, and the inner header's back button changes, through the scene manager, to the scene
// left last (home when none has been left yet). Each such scene is a class of its own name
// derived from this one; its feature replaces the body later and keeps the name.
class CCBSceneLayoutOnly : public CCLayer, public CCBMemberVariableAssigner, public CCBPartsInnerHeaderDelegate {
 public:
  ~CCBSceneLayoutOnly() override;

  bool init() override;
  // Registers the loaders of the footer, the common header and the inner header with the reader.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The header, footer and inner header under the member names scene layouts give them.
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Takes the inner header's back presses.
  void onEnter() override;
  void backButtonClicked(CCObject* sender) override;

  Zorvik::CCB::Parts::CCBScenePartsHeader* getHeader() const { return m_header.get(); }
  Zorvik::CCB::Parts::CCBScenePartsFooter* getFooter() const { return m_footer.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }

 private:
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsHeader> m_header;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsFooter> m_footer;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
};
