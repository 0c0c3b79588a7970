// @file The scrolling school map.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMap.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/SchoolWork/SchoolMapViewRules.h"
#include "Classes/Work/SchoolWork/SchoolWork.h"
#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAreaIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceSelect.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeather.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeatherControl.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "middleware/sound/SimpleAudioEngine.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Work::SchoolMapViewRules;

namespace {

// Builds a horizontally scrolling map from image strips, area icons, weather and arrows, and
// animates it. Everything hangs under one root in the scroll view: a moving node carries a back
// layer and a front layer, so that zooming and panning affect the whole map together.
// createFirstViewMap comes first, createSecondViewMap then adds arrows and icon loops, and addMap
// with startChangeData cross-fades to other map data. Animations end in callbacks that tidy up the
// state and then tell the delegate, while update copies opacity and scale from helper nodes each
// frame.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMap";
const char* const kTapSe = "se_1000.mp3";
const char* const kWeatherCloudLayout = "CCBPartsSchoolMapWeatherCloud";
const char* const kBirdViewCloudLayout = "CCBPartsSchoolMapInCloud";
const char* const kArrowLoader = "CCBPartsArrow";
const char* const kArrowLeftLayout = "CCBPartsCommonArrowL";
const char* const kArrowRightLayout = "CCBPartsCommonArrowR";
// The tag that an arrow's press reports for the left side; any other value is taken as the right
// one.
constexpr int kLeftArrowKind = 1;

bool shortScreen() { return !ScreenConst::isTallScreen(); }

std::string imageName(const Data::PartsSchoolMapData& map, const char* fileSuffix, int n) {
  char name[320];
  // Path "a", suffix "b" and n = 2 give "a_b_2.jpg". A longer result than the buffer holds is cut
  // off, not overrun.
  std::snprintf(name, sizeof name, "%s_%s_%d.jpg", map.map.mapImagePath, fileSuffix, n);
  return name;
}

void remove(CCNode* node) {
  // Null is allowed because an image or a cloud may be missing. The cleanup flag also stops the
  // node's running actions.
  if (node) node->removeFromParentAndCleanup(true);
}

}  // namespace

CCBPartsSchoolMap* CCBPartsSchoolMap::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMap>(parent, reader);
}

CCBPartsSchoolMap* CCBPartsSchoolMap::createFromCCB(CCBPartsSchoolMapDelegate* delegate) {
  auto* map = dynamic_cast<CCBPartsSchoolMap*>(Util::loadCustomParts(kLayout, CCBPartsSchoolMapBuilderLoader::loader()));
  if (map) map->setDelegate(delegate);
  return map;
}

CCBPartsSchoolMap::CCBPartsSchoolMap() = default;

CCBPartsSchoolMap::~CCBPartsSchoolMap() {
  // The scroll view, icons and arrows hold plain pointers back to this map and may be kept alive
  // by others, so each is told to forget it.
  if (m_scrollView) m_scrollView->setDelegate(nullptr);
  forgetIcons(m_icons);
  forgetIcons(m_addedIcons);
  for (CCBPartsArrow* arrow : { m_arrowL.get(), m_arrowR.get() }) {
    if (arrow) arrow->setDelegate(nullptr);
  }
  m_delegate = nullptr;
}

void CCBPartsSchoolMap::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Lets the reader create the scroll view that is later bound as "ccbScrollView_".
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsScrollTemplateView",
                                                          CCBPartsScrollTemplateViewBuilderLoader::loader());
}

void CCBPartsSchoolMap::onEnter() {
  CCNode::onEnter();
  // The cross-fade and the bird view depend on update being called every frame.
  scheduleUpdate();
  if (!m_scrollView) return;
  m_scrollView->setDelegate(this);
  // Scrolling starts locked; setTouchEnable or the end of a return move opens it.
  m_scrollView->setTouchEnabled(false);
}

SEL_MenuHandler CCBPartsSchoolMap::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMap::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsSchoolMap::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

void CCBPartsSchoolMap::createFirstViewMap(const Data::PartsSchoolMapData* map, const char* fileSuffix, bool weatherIn) {
  if (!map || !fileSuffix) {
    CCLog("Assert failed: FlontMap NULL");
    return;
  }
  // The data is copied, so later steps such as the arrows do not need the caller's object.
  m_map = *map;
  // Has to come first: it creates the front node that takes the icons and the moving node that
  // takes the weather.
  createMapNode(fileSuffix);
  createIcons(m_map, fileSuffix, m_icons, m_frontNode.get(), false);
  createMapWeather(weatherIn);
}

void CCBPartsSchoolMap::createMapNode(const char* fileSuffix) {
  // On a rebuild the old tree is detached and every reference into it dropped. The cleared weather
  // and arrow pointers matter most, since their creation is skipped while they are set.
  if (m_root) {
    remove(m_root.get());
    for (auto& image : m_images) image.reset();
    for (auto& image : m_addedImages) image.reset();
    forgetIcons(m_icons);
    forgetIcons(m_addedIcons);
    m_arrowL.reset();
    m_arrowR.reset();
    m_weatherNode.reset();
    m_weather.reset();
    m_birdViewCloud.reset();
    m_driver.reset();
    m_backNode.reset();
    m_frontNode.reset();
    m_moveNode.reset();
  }
  m_root.reset(CCNode::create());
  m_moveNode.reset(CCNode::create());
  m_backNode.reset(CCNode::create());
  m_frontNode.reset(CCNode::create());
  // Never drawn; it exists so that one fade action can run on it, whose opacity update then hands
  // to the old images and icons.
  m_driver.reset(CCLayerColor::create(ccc4(0, 0, 0, 255)));
  m_driver->setVisible(false);
  m_root->addChild(m_moveNode.get());
  m_root->addChild(m_driver.get());
  // The back layer lies behind the front one, so a map added there appears only as the front
  // fades.
  m_moveNode->addChild(m_backNode.get(), -1);
  m_moveNode->addChild(m_frontNode.get(), 0);
  createImages(m_map, fileSuffix, m_images, m_frontNode.get());
  const CCSize size = SchoolMapViewRules::contentSize(imageWidths());
  // The scroll range follows from the image widths, so the images have to exist by now.
  m_root->setContentSize(size);
  if (!m_scrollView) return;
  m_scrollView->setContainer(m_root.get());
  m_scrollView->setContentSize(size);
}

void CCBPartsSchoolMap::createImages(const Data::PartsSchoolMapData& map, const char* fileSuffix, Images& images,
                                     CCNode* parent) {
  std::vector<float> widths;
  for (int n = 0; n < kImageCount; ++n) {
    images[n].reset(CCSprite::create(imageName(map, fileSuffix, n + 1).c_str()));
    // A missing image counts as width 0 instead of being left out, which keeps widths and
    // positions on the same index as the images.
    widths.push_back(images[n] ? images[n]->getContentSize().width : 0.0f);
  }
  const std::vector<CCPoint> at = SchoolMapViewRules::imagePositions(widths, shortScreen());
  for (int n = 0; n < kImageCount; ++n) {
    if (!images[n]) continue;
    // With the anchor in the lower left corner, the computed position is where the image begins.
    images[n]->setAnchorPoint(ccp(0, 0));
    images[n]->setPosition(at[n]);
    parent->addChild(images[n].get());
  }
}

void CCBPartsSchoolMap::createIcons(const Data::PartsSchoolMapData& map, const char* fileSuffix, Icons& icons,
                                    CCNode* parent, bool miniRoomBottom) {
  const std::vector<int> zOrders = Work::SchoolWork::calcZOrderAreaList(map.areaList);
  // Starts at 0, so the result is never above 0: orders 3, -2 and 5 give -2, while 2 and 4 give 0.
  int lowest = 0;
  for (int z : zOrders) lowest = std::min(lowest, z);
  const int roomAreaId = Work::MiniVothWork::getMinivothRoomAreaId();
  for (size_t i = 0; i < map.areaList.size(); ++i) {
    const Data::PartsSchoolMapAreaData& area = map.areaList[i];
    CCBPartsSchoolMapAreaIcon* icon = CCBPartsSchoolMapAreaIcon::create(&area, fileSuffix);
    if (!icon) continue;
    icon->setDelegate(this);
    // Icons take over the current touch state, so those added while touch is off do not react
    // early.
    icon->setTouchEnable(m_touchEnable);
    icon->setPosition(SchoolMapViewRules::iconPosition(area.area.positionX, area.area.positionY, shortScreen()));
    int z = i < zOrders.size() ? zOrders[i] : 0;
    // Only addMap asks for this: in added data the mini room's icon is drawn at the lowest order
    // instead of its computed one.
    if (miniRoomBottom && area.area.areaId == roomAreaId) z = lowest;
    parent->addChild(icon, z);
    icons.emplace_back(icon);
  }
}

void CCBPartsSchoolMap::forgetIcons(Icons& icons) {
  // Delegates are cut before the references go, because an icon may still sit in the node tree.
  // Detaching it is left to the caller.
  for (const auto& icon : icons) icon->setDelegate(nullptr);
  icons.clear();
}

std::vector<float> CCBPartsSchoolMap::imageWidths() const {
  std::vector<float> widths;
  for (const auto& image : m_images) widths.push_back(image ? image->getContentSize().width : 0.0f);
  return widths;
}

void CCBPartsSchoolMap::createMapWeather(bool weatherIn) {
  // One weather node per map tree; it needs the moving node, and createMapNode clears it so that a
  // rebuild can make a new one.
  if (!m_moveNode || m_weatherNode) return;
  m_weatherNode.reset(CCNode::create());
  if (CCNode* cloud = Util::loadParts(kWeatherCloudLayout)) m_weatherNode->addChild(cloud);
  m_weather.reset(CCBPartsSchoolMapWeatherControl::create());
  m_weatherNode->addChild(m_weather.get());
  // Order 1 puts clouds and weather above both image layers, yet they still move and scale with
  // the map.
  m_moveNode->addChild(m_weatherNode.get(), 1);
  if (m_map.weatherAnimationPath.empty()) return;
  // The first weather either enters with its own animation or starts directly in its loop.
  if (weatherIn) {
    m_weather->setWeatherIn(m_map.weatherAnimationPath);
  } else {
    m_weather->setWeatherLoop(m_map.weatherAnimationPath);
  }
}

void CCBPartsSchoolMap::setChangeWeather(const char* name) {
  if (m_weather && name) m_weather->requestWeather(name);
}

void CCBPartsSchoolMap::setWeatherAnimLoop() {
  if (m_weather) m_weather->setAnimation(CCBPartsSchoolMapWeather::kAnimationLoop);
}

void CCBPartsSchoolMap::createSecondViewMap(bool startIconLoops, bool addArrows) {
  if (startIconLoops) {
    for (const auto& icon : m_icons) icon->startCharaIconLoop();
  }
  if (!addArrows || !m_moveNode) return;
  const CCPoint left(SchoolMapViewRules::kLeftArrowX, SchoolMapViewRules::kArrowY);
  // A map id of 0 means there is no neighbour on that side. An arrow that already exists is kept,
  // so repeated calls do not stack arrows.
  if (m_map.map.moveLeftMapId != 0 && !m_arrowL) {
    m_arrowL.reset(createArrow(kArrowLeftLayout, m_map.map.moveLeftMapId, left));
  }
  if (m_map.map.moveRightMapId != 0 && !m_arrowR) {
    // The right arrow's place depends on the total image widths, so the images must have been
    // created before.
    m_arrowR.reset(createArrow(kArrowRightLayout, m_map.map.moveRightMapId,
                               SchoolMapViewRules::rightArrowPosition(imageWidths())));
  }
}

CCBPartsArrow* CCBPartsSchoolMap::createArrow(const char* fileName, int mapId, const CCPoint& at) {
  auto* arrow = dynamic_cast<CCBPartsArrow*>(Util::loadCustomParts(kArrowLoader, fileName, CCBPartsArrowBuilderLoader::loader()));
  if (!arrow) {
    CCLog("%s: the arrow %s cannot be read", kSource, fileName);
    return nullptr;
  }
  arrow->setVisible(true);
  // The tag carries the target map's id, which pressedArrowButton reads back to tell the delegate
  // where to go.
  arrow->setTag(mapId);
  arrow->setPosition(at);
  arrow->setDelegate(this);
  // Arrows start disabled whatever m_touchEnable says; setTouchEnable(true) has to follow before
  // they can be pressed.
  arrow->setButtonEnable(false);
  m_moveNode->addChild(arrow);
  return arrow;
}

void CCBPartsSchoolMap::pressedArrowButton(int tag) {
  // A touch that is scrolling the map must not also count as a press.
  if (dragging()) return;
  // The incoming tag only names the side; the map id comes from the arrow's own tag.
  CCBPartsArrow* arrow = tag == kLeftArrowKind ? m_arrowL.get() : m_arrowR.get();
  if (!arrow || !m_delegate) return;
  m_delegate->pressedMoveMap(arrow->getTag());
}

void CCBPartsSchoolMap::pressedAreaIcon(Data::PartsSchoolMapAreaData* area) {
  // Checked before the sound, so a drag that ends on an icon stays silent.
  if (dragging()) return;
  SimpleAudioEngine::sharedEngine()->playEffect(kTapSe);
  if (m_delegate) m_delegate->pressedAreaIcon(area);
}

bool CCBPartsSchoolMap::dragging() const { return m_scrollView && m_scrollView->isDragging(); }

void CCBPartsSchoolMap::scrollViewDidScroll(CCScrollView* view) {
  if (!m_images[0] || !m_delegate || !view) return;
  // Despite the callee's name, this runs on every scroll step, not just when scrolling stops.
  m_delegate->endScroll(view->getContentOffset().x);
}

void CCBPartsSchoolMap::setScrollOffsetX(float x) {
  if (!m_scrollView) return;
  const float width = m_scrollView->getContentSize().width;
  // Keeps x within the content's range and puts y at 0, unlike setScrollViewOffsetX, which takes x
  // as given and keeps the current y.
  m_scrollView->setContentOffset(ccp(SchoolMapViewRules::clampScrollOffsetX(x, width), 0), false);
}

void CCBPartsSchoolMap::setScrollViewOffsetX(float x) {
  if (!m_scrollView) return;
  m_scrollView->setContentOffset(ccp(x, m_scrollView->getContentOffset().y), false);
}

void CCBPartsSchoolMap::setScrollTouch(bool on) {
  if (m_scrollView) m_scrollView->setTouchEnabled(on);
}

void CCBPartsSchoolMap::setTouchEnable(bool on) {
  // Remembered for icons created later by createIcons.
  m_touchEnable = on;
  setScrollTouch(on);
  for (CCBPartsArrow* arrow : { m_arrowL.get(), m_arrowR.get() }) {
    if (arrow) arrow->setButtonEnable(on);
  }
  for (const auto& icon : m_icons) icon->setTouchEnable(on);
  for (const auto& icon : m_addedIcons) icon->setTouchEnable(on);
}

void CCBPartsSchoolMap::startMoveAnim(const Data::PartsSchoolMapAreaData* area) {
  if (!area) {
    CCLog("Assert failed: pAreaData NULL");
    return;
  }
  if (!m_moveNode) return;
  // startReturnMoveAnim works out its way back from this area, so a zoom in has to come before it.
  m_moveArea = *area;
  // Stays locked after the zoom: the offset that the target was computed from must not change
  // until the return.
  setScrollTouch(false);
  const float offsetX = m_scrollView ? m_scrollView->getContentOffset().x : 0.0f;
  const SchoolMapViewRules::Move move = SchoolMapViewRules::zoomMove(
      area->area.positionX, area->area.positionY, offsetX, CCBPartsSchoolMapPlaceSelect::kAreaIconPosY,
      m_moveNode->getPosition(), shortScreen());
  // Move and scale run side by side over the same duration. The callback sits behind the move and
  // a further short delay, so the delegate hears of the end after both.
  m_moveNode->runAction(CCSequence::create(
      CCEaseInOut::create(CCMoveTo::create(move.duration, move.target), kEaseRate),
      CCDelayTime::create(SchoolMapViewRules::kMinDuration),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsSchoolMap::endMoveAnim)), nullptr));
  m_moveNode->runAction(
      CCEaseInOut::create(CCScaleTo::create(move.duration, SchoolMapViewRules::kZoomScale), kEaseRate));
}

void CCBPartsSchoolMap::endMoveAnim() {
  if (m_delegate) m_delegate->endAreaIconMoveAnim();
}

void CCBPartsSchoolMap::startReturnMoveAnim() {
  if (!m_moveNode) return;
  setScrollTouch(false);
  const SchoolMapViewRules::Move move =
      SchoolMapViewRules::returnMove(m_moveArea.area.positionX, m_moveNode->getPosition());
  m_moveNode->runAction(CCSequence::create(
      CCEaseInOut::create(CCMoveTo::create(move.duration, move.target), kEaseRate),
      CCDelayTime::create(SchoolMapViewRules::kMinDuration),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsSchoolMap::endReturnMoveAnim)), nullptr));
  m_moveNode->runAction(CCEaseInOut::create(CCScaleTo::create(move.duration, 1.0f), kEaseRate));
}

void CCBPartsSchoolMap::endReturnMoveAnim() {
  if (m_scrollView) {
    // Folds the node's remaining shift into the scroll offset so the picture does not jump: an
    // offset of -300 with the node at 40 becomes -260 with the node at 0.
    const float x = m_scrollView->getContentOffset().x + m_moveNode->getPositionX();
    m_scrollView->setContentOffset(ccp(x, 0), false);
  }
  setScrollTouch(true);
  m_moveNode->setPositionX(0);
  m_moveNode->setScale(1.0f);
  // The same delegate call as after zooming in; the delegate has to know which of the two moves it
  // started.
  if (m_delegate) m_delegate->endAreaIconMoveAnim();
}

void CCBPartsSchoolMap::setBirdViewCloudAnim() {
  if (m_birdViewCloud || !m_root) return;
  m_birdViewCloud.reset(Util::loadParts(kBirdViewCloudLayout));
  // Added to the root rather than the moving node, so the cloud is drawn over the map and is not
  // scaled along with it.
  if (m_birdViewCloud) m_root->addChild(m_birdViewCloud.get(), 1);
}

void CCBPartsSchoolMap::startBirdViewAnim() {
  if (!m_moveNode) return;
  setScrollTouch(false);
  setBirdViewCloudAnim();
  // Takes the first scale at once, so the map is not drawn at its old size before update begins to
  // follow the cloud's tagged child.
  if (CCNode* scaled = m_birdViewCloud ? m_birdViewCloud->getChildByTag(kBirdViewScaleTag) : nullptr) {
    m_moveNode->setScale(scaled->getScale());
  }
  m_moveNode->runAction(CCSequence::create(CCDelayTime::create(kBirdViewSeconds),
                                           CCDelayTime::create(SchoolMapViewRules::kMinDuration),
                                           CCCallFunc::create(this, callfunc_selector(&CCBPartsSchoolMap::endBirdViewAnim)),
                                           nullptr));
  m_moveNode->setPositionX(0);
  m_birdView = true;
}

void CCBPartsSchoolMap::endBirdViewAnim() {
  m_birdView = false;
  // Taken away once the view ends; the empty pointer lets setBirdViewCloudAnim load a new cloud
  // next time.
  remove(m_birdViewCloud.get());
  m_birdViewCloud.reset();
  if (m_delegate) m_delegate->endBirdViewAnim();
}

void CCBPartsSchoolMap::addMap(const Data::PartsSchoolMapData* map, const char* fileSuffix) {
  if (!map || !fileSuffix) {
    CCLog("Assert failed: pNewMapData NULL");
    return;
  }
  if (!m_backNode) return;
  m_addedMap = *map;
  // A map that was added earlier but never shown is dropped first, so calling this twice does not
  // pile up nodes.
  for (auto& image : m_addedImages) {
    remove(image.get());
    image.reset();
  }
  for (const auto& icon : m_addedIcons) remove(icon.get());
  forgetIcons(m_addedIcons);
  createImages(m_addedMap, fileSuffix, m_addedImages, m_backNode.get());
  createIcons(m_addedMap, fileSuffix, m_addedIcons, m_backNode.get(), true);
  for (const auto& image : m_addedImages) {
    // Everything is loaded ahead but kept hidden, so startChangeData only has to switch it on.
    if (image) image->setVisible(false);
  }
  for (const auto& icon : m_addedIcons) icon->setVisible(false);
}

void CCBPartsSchoolMap::startChangeData() {
  if (!m_driver) return;
  setScrollTouch(false);
  // A previous fade left the driver at 0, so it is set back to full before fading again.
  m_driver->setOpacity(255);
  m_driver->runAction(CCSequence::create(CCFadeOut::create(kChangeDataSeconds),
                                         CCDelayTime::create(SchoolMapViewRules::kMinDuration),
                                         CCCallFunc::create(this, callfunc_selector(&CCBPartsSchoolMap::endChangeData)),
                                         nullptr));
  setChangeWeather(m_addedMap.weatherAnimationPath.c_str());
  for (const auto& image : m_addedImages) {
    // The new map becomes visible at full opacity behind the old one and is uncovered as that
    // fades.
    if (image) image->setVisible(true);
  }
  for (const auto& icon : m_addedIcons) icon->setVisible(true);
  m_changingData = true;
}

void CCBPartsSchoolMap::endChangeData() {
  // Cleared first, so update does not put the driver's final opacity of 0 on the new images once
  // they take the place of the old.
  m_changingData = false;
  for (int n = 0; n < kImageCount; ++n) {
    remove(m_images[n].get());
    // The reference is handed over before the added slot is cleared. The image itself stays in the
    // back layer and is not moved to the front.
    m_images[n] = m_addedImages[n];
    m_addedImages[n].reset();
  }
  for (const auto& icon : m_icons) remove(icon.get());
  forgetIcons(m_icons);
  // m_icons was just emptied, so the swap also leaves the added list empty, ready for the next
  // addMap.
  m_icons.swap(m_addedIcons);
  m_map = m_addedMap;
  m_addedMap = Data::PartsSchoolMapData {};
  if (m_delegate) m_delegate->endChangeDataAnim();
}

void CCBPartsSchoolMap::update(float /*dt*/) {
  if (m_changingData && m_driver) {
    // Halfway through the fade the driver stands at about 127, and each old image and icon gets
    // the same value, so they fade in step.
    const GLubyte opacity = m_driver->getOpacity();
    for (const auto& image : m_images) {
      if (image) image->setOpacity(opacity);
    }
    for (const auto& icon : m_icons) icon->setOpacity(opacity);
  }
  if (m_birdView && m_birdViewCloud && m_moveNode) {
    // The cloud layout's own timeline sets the pace: whatever scale its tagged child has in this
    // frame is copied to the map.
    if (CCNode* scaled = m_birdViewCloud->getChildByTag(kBirdViewScaleTag)) m_moveNode->setScale(scaled->getScale());
  }
}
