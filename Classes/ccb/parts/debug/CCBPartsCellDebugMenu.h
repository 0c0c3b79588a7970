// @file The row of the debug menu's popup list: the entry's label.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCDictionary;
class CCLabelTTF;

// Loaded from the layout "CCBPartsCellDebugMenu"; its text label is bound as "ccbLabelMenu_".
class CCBPartsCellDebugMenu : public CCLayer, public CCBMemberVariableAssigner {
 public:
  // The entry key of the text shown (the entries are a label and a scene id).
  static constexpr const char* kLabelKey = "label";

  static CCBPartsCellDebugMenu* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Shows the entry's "label"; an entry without one shows an empty text.
  void setData(CCDictionary* data);

  CCLabelTTF* getMenuLabel() const { return m_menuLabel.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_menuLabel;
};

class CCBPartsCellDebugMenuBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellDebugMenuBuilderLoader, CCBPartsCellDebugMenu,
                                                   CCLayerLoader> {};
