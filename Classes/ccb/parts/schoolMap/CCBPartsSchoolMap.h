// @file The scrolling school map: three map images side by side with the area icons, the weather and the arrows to the neighbouring maps; zoom to an area and back, the bird's-eye opening and the cross-fade to a rebuilt map.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsArrowDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAreaIconDelegate.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCScrollView.h"

// Brings the scroll events, arrow presses and area icon presses of the map together in one node,
// which inherits the delegate interface of each and reports onward through the pointer given to
// setDelegate. The shown map and the added map are held as two matching sets of record, images and
// icons: createFirstViewMap is for the first, addMap for the second, and startChangeData moves on
// to the second. createSecondViewMap works on icons, so it belongs after createFirstViewMap. Each
// animated run has a public start method and a private end method.
class CCBPartsArrow;
class CCBPartsSchoolMapAreaIcon;
class CCBPartsSchoolMapDelegate;
class CCBPartsSchoolMapWeatherControl;
class CCBPartsScrollTemplateView;
class CCBReader;
class CCLayerColor;
class CCSprite;

// Read from "CCBPartsSchoolMap.ccbi" with the scroll view "ccbScrollView_". Only one of zoom,
// return, bird's-eye opening and change of data runs at a time; each ends in one delegate call.
class CCBPartsSchoolMap : public CCNode,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public CCScrollViewDelegate,
                          public CCBPartsArrowDelegate,
                          public CCBPartsSchoolMapAreaIconDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMap";
  // Fixes the size of both image arrays, so a map with another number of pictures needs this value
  // and the layout of the images changed together.
  static constexpr int kImageCount = 3;
  static constexpr int kBirdViewScaleTag = 100;
  static constexpr float kChangeDataSeconds = 1.0f;
  static constexpr float kBirdViewSeconds = 1.0f;
  static constexpr float kEaseRate = 3.0f;
  static constexpr float kScrollProperty = 0.2f;

  static CCBPartsSchoolMap* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsSchoolMap* createFromCCB(CCBPartsSchoolMapDelegate* delegate);
  CCBPartsSchoolMap();
  ~CCBPartsSchoolMap() override;

  // Sets up the bare node only; images, icons and weather wait for createFirstViewMap.
  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsSchoolMapDelegate* delegate) { m_delegate = delegate; }

  // Copies the map and builds its images, icons and weather (the flag: weather with its in-animation).
  void createFirstViewMap(const Data::PartsSchoolMapData* map, const char* fileSuffix, bool weatherIn);
  // Prepares the map shown after the next change of data, invisible behind the shown one.
  void addMap(const Data::PartsSchoolMapData* map, const char* fileSuffix);
  // Starts the icons' character loops and/or adds the arrows.
  void createSecondViewMap(bool startIconLoops, bool addArrows);
  void setScrollOffsetX(float x);
  void setScrollViewOffsetX(float x);
  void setTouchEnable(bool on);
  // The area is kept by value in m_moveArea, so a zoom need not depend on the caller's record
  // staying alive.
  void startMoveAnim(const Data::PartsSchoolMapAreaData* area);
  void startReturnMoveAnim();
  void startBirdViewAnim();
  void setBirdViewCloudAnim();
  void createMapWeather(bool weatherIn);
  void setChangeWeather(const char* name);
  void setWeatherAnimLoop();
  // Call addMap first: the cross-fade goes to the map prepared there.
  void startChangeData();

  void update(float dt) override;
  void scrollViewDidScroll(CCScrollView* view) override;
  // Empty because the scroll view's interface reports zooming too, and this class does nothing
  // with it.
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}
  void pressedArrowButton(int tag) override;
  // The pointer leads into the pressed icon's own m_area, so it is good only while that icon
  // exists. Copy the record before doing anything that drops the icons.
  void pressedAreaIcon(Data::PartsSchoolMapAreaData* area) override;

  // Refers to the member itself and is no snapshot: a caller that needs the old values after a
  // change of data must copy them.
  const Data::PartsSchoolMapData& getMapData() const { return m_map; }
  const Data::PartsSchoolMapData& getAddedMapData() const { return m_addedMap; }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  CCNode* getRootNode() const { return m_root.get(); }
  CCNode* getMoveNode() const { return m_moveNode.get(); }
  CCNode* getFrontNode() const { return m_frontNode.get(); }
  CCNode* getBackNode() const { return m_backNode.get(); }
  CCLayerColor* getOpacityDriver() const { return m_driver.get(); }
  // The index goes straight into the array, so it must be 0, 1 or 2. The result is null for a slot
  // that holds no image, and the map keeps its ownership.
  CCSprite* getImage(int index) const { return m_images[index].get(); }
  CCSprite* getAddedImage(int index) const { return m_addedImages[index].get(); }
  // Gives the live list; a caller must not keep iterators or references into it across a call that
  // rebuilds the icons.
  const std::vector<engine::RetainPtr<CCBPartsSchoolMapAreaIcon>>& getIcons() const { return m_icons; }
  const std::vector<engine::RetainPtr<CCBPartsSchoolMapAreaIcon>>& getAddedIcons() const { return m_addedIcons; }
  CCBPartsArrow* getArrowL() const { return m_arrowL.get(); }
  CCBPartsArrow* getArrowR() const { return m_arrowR.get(); }
  CCBPartsSchoolMapWeatherControl* getWeatherControl() const { return m_weather.get(); }
  CCNode* getBirdViewCloud() const { return m_birdViewCloud.get(); }
  bool isTouchEnable() const { return m_touchEnable; }
  bool isChangingData() const { return m_changingData; }
  bool isBirdViewRunning() const { return m_birdView; }

 private:
  using Images = engine::RetainPtr<CCSprite>[kImageCount];
  using Icons = std::vector<engine::RetainPtr<CCBPartsSchoolMapAreaIcon>>;

  void createMapNode(const char* fileSuffix);
  // Takes the target array by reference, so one method can serve both m_images and m_addedImages,
  // and the compiler accepts only arrays of exactly kImageCount entries.
  void createImages(const Data::PartsSchoolMapData& map, const char* fileSuffix, Images& images, CCNode* parent);
  // Like createImages, this can fill either the shown or the added list, as chosen by the caller.
  void createIcons(const Data::PartsSchoolMapData& map, const char* fileSuffix, Icons& icons, CCNode* parent,
                   bool miniRoomBottom);
  // An icon holds its delegate as a plain pointer and does not retain it. If something else keeps
  // an icon alive longer than this map, that pointer must be cleared before the map goes.
  void forgetIcons(Icons& icons);
  CCBPartsArrow* createArrow(const char* fileName, int mapId, const CCPoint& at);
  std::vector<float> imageWidths() const;
  bool dragging() const;
  void setScrollTouch(bool on);
  void endMoveAnim();
  void endReturnMoveAnim();
  void endBirdViewAnim();
  void endChangeData();

  CCBPartsSchoolMapDelegate* m_delegate { nullptr };  // not retained
  // The RetainPtr members hold a reference of their own, so removing such a node from its parent
  // does not free it; the member has to be reset as well.
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCNode> m_root;
  engine::RetainPtr<CCNode> m_moveNode;
  engine::RetainPtr<CCNode> m_backNode;
  engine::RetainPtr<CCNode> m_frontNode;
  engine::RetainPtr<CCLayerColor> m_driver;
  engine::RetainPtr<CCNode> m_weatherNode;
  engine::RetainPtr<CCBPartsSchoolMapWeatherControl> m_weather;
  engine::RetainPtr<CCNode> m_birdViewCloud;
  engine::RetainPtr<CCBPartsArrow> m_arrowL;
  engine::RetainPtr<CCBPartsArrow> m_arrowR;
  // Both records are full copies, so the data passed in may be released once the call that took it
  // has returned.
  Data::PartsSchoolMapData m_map;
  Data::PartsSchoolMapData m_addedMap;
  Images m_images;
  Images m_addedImages;
  Icons m_icons;
  Icons m_addedIcons;
  Data::PartsSchoolMapAreaData m_moveArea;
  // Starts false, so isTouchEnable reports false on a newly made map.
  bool m_touchEnable { false };
  // This flag and m_birdView mark two of the four exclusive runs; zoom and return have no flag of
  // their own here.
  bool m_changingData { false };
  bool m_birdView { false };
};

// Names itself as the first template argument so that the shared template can make a loader of
// exactly this type, which creates the part when a layout names it.
class CCBPartsSchoolMapBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapBuilderLoader, CCBPartsSchoolMap, CCNodeLoader> {};
