// @file The place select panel: one area's picture and its places as icons in a scrolling grid, with arrows through the areas of the map.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceIconDelegate.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/base/CCGeometry.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCScrollView.h"

// Keeps a copy of the data it shows, either one area or a whole map with an index into it, and
// builds a container of place icons from that copy. The layout provides the scroll view, arrows
// and buttons, while the container, the icons and the area pictures are made at run time. An owner
// calls createFromCCB, then one of the createData methods, and waits for its delegate to hear that
// drawing has ended. Calling createData again replaces the content in the same panel.
class CCBPartsArrow;
class CCBPartsSchoolMapPlaceIcon;
class CCBPartsSchoolMapPlaceSelectDelegate;
class CCBPartsScrollTemplateView;
class CCBReader;
class CCControlButton;
class CCLayerColor;
class CCSprite;

// Read from "CCBPartsSchoolMapPlaceSelect.ccbi"; the arrow buttons "ccbButtonL_" (tag 1) and
// "ccbButtonR_" (tag 2) call "pressedArrow:", the guard "touchGuardtapped:".
class CCBPartsSchoolMapPlaceSelect : public CCNode,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCScrollViewDelegate,
                                    public CCBPartsSchoolMapPlaceIconDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapPlaceSelect";
  // The values follow the order of a build: pictures first, then icons, then the students, then
  // open for touches. Reports and touch requests that come in the wrong state are ignored.
  enum eState { kStateBuilding = 0, kStateIcons = 1, kStateDrawing = 2, kStateReady = 3 };
  static constexpr float kContainerWidth = 320.0f;
  static constexpr float kContainerHeight = 260.0f;
  // Distance between neighbouring columns, and also the width by which the container grows for
  // each added column.
  static constexpr float kColumnWidth = 133.0f;
  // Subtracted from y for the lower row, as y grows upwards: 194 - 129 = 65.
  static constexpr float kRowStep = 129.0f;
  static constexpr float kFirstIconX = 94.0f;
  static constexpr float kFirstIconY = 194.0f;
  // From this number of icons on, the grid no longer fits the base width, so touch scrolling and
  // scroll reports are switched on.
  static constexpr int kScrollingPlaces = 5;
  static constexpr float kGuardTapDistance = 5.0f;
  // Only handed out through getAreaIconPosY; the panel does not place its own nodes by it.
  static constexpr float kAreaIconPosY = 345.0f;

  // Where place i of the grid stands, and the width of a container of `places` places.
  static CCPoint placeIconPosition(int i);
  static float containerWidth(int places);

  static CCBPartsSchoolMapPlaceSelect* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapPlaceSelect* createFromCCB(CCBPartsSchoolMapPlaceSelectDelegate* delegate);
  ~CCBPartsSchoolMapPlaceSelect() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The pointer is not retained and is not cleared by the panel, so the delegate must outlive it
  // or set null here first.
  void setDelegate(CCBPartsSchoolMapPlaceSelectDelegate* delegate) { m_delegate = delegate; }
  // Single mode: one area.
  void createData(const Data::PartsSchoolMapAreaData& area, const std::string& timeZoneKey);
  // Map mode: the map's area at `areaIndex`, with arrows through the others.
  void createData(const Data::PartsSchoolMapData& map, int areaIndex, const std::string& timeZoneKey);

  // Unless forced, touches are not turned on before the panel is ready.
  void setTouchEnable(bool on, bool force);
  void startFadeOut();
  void adjustPlace();
  float getAreaIconPosY() const { return kAreaIconPosY; }

  // Place icons.
  void placeIconDrawDelegate() override;
  void placeCharaDrawDelegate(int placeId) override;
  void pressedPlaceIcon(Data::SchoolMapPlaceData* place) override;

  void pressedArrow(CCObject* sender, CCControlEvent event);
  void touchGuardtapped(CCObject* sender, CCControlEvent event);

  void scrollViewDidScroll(CCScrollView* view) override;
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  // Holds one of the eState values.
  int getState() const { return m_state; }
  int getAreaIndex() const { return m_areaIndex; }
  CCNode* getContainer() const { return m_container.get(); }
  const std::vector<engine::RetainPtr<CCBPartsSchoolMapPlaceIcon>>& getIcons() const { return m_icons; }
  CCNode* getArrowNode() const { return m_nodeArrow.get(); }
  CCControlButton* getButtonL() const { return m_buttonL.get(); }
  CCControlButton* getButtonR() const { return m_buttonR.get(); }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  // Overrides the distance by which touchGuardtapped tells a tap from a scroll.
  void setLastScrollDistance(const CCPoint& distance) { m_lastScrollDistance = distance; }

 private:
  // The pointer leads into m_singleArea or m_map and goes stale with the next createData.
  const Data::PartsSchoolMapAreaData* currentArea() const;
  void build();
  void buildAreaPictures();
  void buildPlaces();
  void buildArrows();
  void startDrawing();
  void drawNext();

  // May be null; each call through it is checked.
  CCBPartsSchoolMapPlaceSelectDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCLayerColor> m_layerColor;
  engine::RetainPtr<CCNode> m_nodeArrow;
  engine::RetainPtr<CCNode> m_nodeArea;
  engine::RetainPtr<CCBPartsArrow> m_arrowR;
  engine::RetainPtr<CCBPartsArrow> m_arrowL;
  engine::RetainPtr<CCControlButton> m_buttonL;
  engine::RetainPtr<CCControlButton> m_buttonR;
  engine::RetainPtr<CCSprite> m_areaPicture;
  engine::RetainPtr<CCSprite> m_areaName;
  engine::RetainPtr<CCNode> m_container;
  // Icons in place order, without those that could not be created.
  std::vector<engine::RetainPtr<CCBPartsSchoolMapPlaceIcon>> m_icons;
  // Runs parallel to m_icons, one entry per icon: true once its students are drawn. Both lists
  // must be cleared and extended together.
  std::vector<bool> m_done;
  Data::PartsSchoolMapAreaData m_singleArea;
  Data::PartsSchoolMapData m_map;
  // Decides which of the two records above is in use; the other one may still hold data from an
  // earlier call.
  bool m_mapMode { false };
  int m_areaIndex { 0 };
  std::string m_timeZoneKey;
  int m_state { kStateBuilding };
  // True while build runs, when icon reports are only noted in m_readyReported instead of starting
  // the drawing.
  bool m_building { false };
  bool m_readyReported { false };
  // Index into m_icons of the icon whose answer is awaited, or -1 when none is drawing.
  int m_drawingIndex { -1 };
  // Distance of the latest scroll, kept after the finger is lifted so that the guard can judge the
  // touch that follows.
  CCPoint m_lastScrollDistance;
};

class CCBPartsSchoolMapPlaceSelectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapPlaceSelectBuilderLoader,
                                                   CCBPartsSchoolMapPlaceSelect, CCNodeLoader> {};
