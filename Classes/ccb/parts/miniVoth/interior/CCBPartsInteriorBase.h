// @file One interior's own layout: its footprint, wall flags, gimmick masses and use capacity as layout data, its taps, long taps and drags, its edit look and its mirroring.
#pragma once

#include <vector>

#include "Classes/Work/MinivothRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsInteriorBaseDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/TInteriorData.h"
#include "engine/input/CCTouchDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

class CCBAnimationManager;

// Read from "CCBPartsVothInterior%d" (floor) or "CCBPartsVothInteriorWall%d" (wall) of the
// interior id. Every base takes every touch at priority 0 without swallowing it, so the room
// hears drags wherever they start; its button reports taps and long taps in mode 0 only.
class CCBPartsInteriorBase : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCTouchDelegate {
 public:
  enum eInteriorModeType {
    kModeNormal = 0,
    kModeButtonOff = 1,
    kModeSelected = 2,
    kModeEditPlaceable = 3,
    kModeEditNotPlaceable = 4,
  };
  static constexpr int kTouchPriority = 0;
  static constexpr float kLongTapInterval = 0.1f;
  static constexpr int kLongTapTicks = 3;  // the check fires once the held time passes 0.2 s
  static constexpr float kMoveSlop = 10;
  static constexpr int kArrowTag = 45311;
  static constexpr int kArrowZOrder = 4;
  static constexpr float kArrowScale = 0.5f;
  static constexpr float kEditLift = 4;
  static constexpr const char* kTapSe = "se_1000.mp3";
  static constexpr const char* kMassImage = "ui_minivoth_masu_001.png";
  static constexpr const char* kMassTakenImage = "ui_minivoth_masu_002.png";

  static CCBPartsInteriorBase* create(CCNode* parent, CCBReader* reader);
  // The layout of that name read as a base; null when it cannot be read.
  static CCBPartsInteriorBase* createFromCCB(const char* layoutName);

  bool init() override;
  void onEnter() override;
  void onExit() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* memberVariableName, CCBValue* value) override;

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

  void setDelegate(CCBPartsInteriorBaseDelegate* delegate) { m_delegate = delegate; }

  // Copies the layout's sizes, wall flags and use capacity into the data and collects the
  // gimmick masses (position / 15 and tag of each child of the gimmick list). Run on entering
  // the screen and by the holder right after loading.
  void readLayoutData();

  const TInteriorData& getInteriorData() const { return m_data; }
  void setInteriorData(const TInteriorData& data) { m_data = data; }
  // Mass, ids and mirror from the room's record.
  void setMinivothInterior(const Work::MinivothInterior* interior);
  void setInteriorPositionType(int type) { m_data.positionType = type; }
  // The anchor mass under the low corner (px, py).
  void updatePosXY(float px, float py);

  void setInteriorMode(int mode);
  int getInteriorMode() const { return m_mode; }
  // Floor interiors only: toggles the mirror.
  void setMirror();
  bool isMirror() const { return m_data.mirror; }
  // Wall interiors: the mirrored art on the left wall, the normal art on the right.
  void setWallMirror(bool leftWall);

  // A walker starts (true) or stops using the interior.
  void useInterior(bool using_);
  void resetUseCapacity() { m_data.useCapacity = m_useCapacity; }

  void doTap();
  void scaleAnim();
  // Fades every art sprite out (true) or in over 0.5 s.
  void startFadeInOut(bool out);
  void showAllSprite();
  // Runs a timeline of the layout.
  void playTimeline(const char* name);
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

  CCControlButton* getButton() const { return m_button.get(); }
  CCNode* getRuler() const { return m_ruler.get(); }
  CCNode* getReverseNode() const { return m_reverse.get(); }
  CCNode* getInteriorListNode() const { return m_interiorList.get(); }
  // The arrow part while in modes 3 and 4, else null.
  CCNode* getArrow() const;
  // The sprites of the art (the mirrored art's with `reverse`).
  std::vector<CCSprite*> artSprites(bool reverse) const;

 private:
  void interiorObjClicked(CCObject* sender, CCControlEvent event);
  void checkLongTap(float dt);
  void stopLongTapCheck();
  void setArrow(int mode);
  void removeArrow();
  void setSelectMass(int mode);
  void setSelectAction(int mode);
  std::vector<CCSprite*> allArtSprites() const;
  bool reverseShown() const;

  engine::RetainPtr<CCLayerColor> m_anchor;
  engine::RetainPtr<CCNode> m_ruler;
  engine::RetainPtr<CCNode> m_gimikList;
  engine::RetainPtr<CCNode> m_interiorList;
  engine::RetainPtr<CCSprite> m_interiorSprite;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCNode> m_arrowParent;
  engine::RetainPtr<CCNode> m_reverse;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the node's user object

  bool m_wallTop { false };
  bool m_wallLeft { false };
  bool m_wallRight { false };
  bool m_wallBottom { false };
  int m_massSizeX { 1 };
  int m_massSizeY { 1 };
  int m_massSizeH { 1 };
  int m_displayType { 0 };
  int m_useCapacity { 0 };

  TInteriorData m_data;
  bool m_wallMirror { false };
  int m_mode { kModeNormal };
  bool m_longTapArmed { false };
  bool m_longTapped { false };
  bool m_moved { false };
  int m_longTapTicksHeld { 0 };
  CCPoint m_touchStart;
  CCBPartsInteriorBaseDelegate* m_delegate { nullptr };
};

class CCBPartsInteriorBaseBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsInteriorBaseBuilderLoader, CCBPartsInteriorBase,
                                                   CCNodeLoader> {};
