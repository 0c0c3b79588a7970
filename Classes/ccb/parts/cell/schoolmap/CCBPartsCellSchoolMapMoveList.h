// @file One map of the map-move pop-up's list: pressing it names the map.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

// Declares a list entry that remembers which map it stands for and tells its delegate when
// pressed. The owner creates it from the layout, then sets the id and the delegate in either
// order, both before the first press. Setting the id changes no picture: the sprites are bound
// from the layout and not touched by setMapData.
class CCBPartsCellSchoolMapMoveListDelegate;
class CCBReader;
class CCControlButton;
class CCSprite;

// Read from "CCBPartsCellSchoolMapMoveList.ccbi" with the members "ccbControlImage",
// "ccbSpriteIcon", "ccbSpriteMapName" and the selector "pressedButton:"; its button is a
// "CCBPartsButtonSoundTap".
class CCBPartsCellSchoolMapMoveList : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // Names the layout for createFromCCB and must follow it if it is renamed.
  static constexpr const char* kLayout = "CCBPartsCellSchoolMapMoveList";

  static CCBPartsCellSchoolMapMoveList* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCellSchoolMapMoveList* createFromCCB();

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Kept as a plain pointer without a reference, so it has to be cleared before the delegate is
  // destroyed.
  void setDelegate(CCBPartsCellSchoolMapMoveListDelegate* delegate) { m_delegate = delegate; }
  void setMapData(int mapId) { m_mapId = mapId; }
  int getMapId() const { return m_mapId; }
  void pressedButton(CCObject* sender, CCControlEvent event);

  // Null until the layout load has bound "ccbControlImage".
  CCControlButton* getButton() const { return m_button.get(); }

 private:
  CCBPartsCellSchoolMapMoveListDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCSprite> m_icon;
  engine::RetainPtr<CCSprite> m_mapName;
  // Reported as 0 if a press comes before setMapData.
  int m_mapId { 0 };
};

class CCBPartsCellSchoolMapMoveListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellSchoolMapMoveListBuilderLoader, CCBPartsCellSchoolMapMoveList,
                                                   CCNodeLoader> {};
