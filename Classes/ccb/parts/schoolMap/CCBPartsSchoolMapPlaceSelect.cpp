// @file The place select panel.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceSelect.h"

#include <cmath>
#include <cstdio>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceSelectDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/Util.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "middleware/sound/SimpleAudioEngine.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lays out the places of one area as icons and draws their students one icon after the other, then
// opens the panel for touches. Either createData stores its data and calls build, which makes the
// pictures, the icons and the arrows. Icons report back during that step, so drawing starts only
// once the grid is whole. From there drawNext and placeCharaDrawDelegate take turns until no icon
// is left, and the delegate is told. Taps on icons, arrows and the guard are filtered here before
// they are passed on.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceSelect";
const char* const kTapSe = "se_1000.mp3";
constexpr int kTagPrevious = 1;
constexpr float kMapNameScale = 0.68f;
constexpr float kMapNameY = 40.0f;
constexpr float kSingleNameY = -10.0f;
constexpr float kAdjustHeight = 44.0f;

// A pattern without %s simply leaves `key` unused, as snprintf ignores surplus arguments. The
// result is cut at 127 characters.
std::string format(const char* pattern, int id, const char* key = "") {
  char text[128];
  std::snprintf(text, sizeof text, pattern, id, key);
  return text;
}

void enable(CCControlButton* button, bool on) {
  if (!button) return;
  button->setEnabled(on);
  button->setTouchEnabled(on);
}

}  // namespace

// The first four places fill a 2 x 2 block row by row: (94, 194), (227, 194), (94, 65), (227, 65).
// From the fifth on, columns are filled top to bottom: place 4 is at x 94 + 2 * 133 = 360 in the
// upper row, place 5 right below it, and place 6 opens the next column at 493.
CCPoint CCBPartsSchoolMapPlaceSelect::placeIconPosition(int i) {
  CCPoint at(kFirstIconX, kFirstIconY);
  if (i == 1) at.x += kColumnWidth;
  if (i == 2) at.y -= kRowStep;
  if (i == 3) {
    at.x += kColumnWidth;
    at.y -= kRowStep;
  }
  if (i >= 4) {
    at.x += 2 * kColumnWidth + ((i - 4) / 2) * kColumnWidth;
    if (i % 2 == 1) at.y -= kRowStep;
  }
  return at;
}

float CCBPartsSchoolMapPlaceSelect::containerWidth(int places) {
  // The 2 x 2 block fits into the base width, so four places or fewer need no extra column.
  if (places <= 4) return kContainerWidth;
  return kContainerWidth + ((places - 4) / 2 + 1) * kColumnWidth;
}

CCBPartsSchoolMapPlaceSelect* CCBPartsSchoolMapPlaceSelect::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapPlaceSelect>(parent, reader);
}

CCBPartsSchoolMapPlaceSelect* CCBPartsSchoolMapPlaceSelect::createFromCCB(CCBPartsSchoolMapPlaceSelectDelegate* delegate) {
  auto* panel = dynamic_cast<CCBPartsSchoolMapPlaceSelect*>(
      Util::loadCustomParts(kLayout, CCBPartsSchoolMapPlaceSelectBuilderLoader::loader()));
  if (panel) panel->setDelegate(delegate);
  return panel;
}

CCBPartsSchoolMapPlaceSelect::~CCBPartsSchoolMapPlaceSelect() {
  // The scroll view and the icons call back into this panel and may be held by others, so both
  // links are cut before it goes.
  if (m_scrollView) m_scrollView->setDelegate(nullptr);
  for (const auto& icon : m_icons) icon->setDelegate(nullptr);
}

void CCBPartsSchoolMapPlaceSelect::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The reader can create a custom class only if a loader is registered under its name, so the
  // panel adds the ones for its scroll view, arrows and sound button.
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsArrow", CCBPartsArrowBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsSchoolMapPlaceSelect::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapPlaceSelect::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedArrow:")) return cccontrol_selector(&CCBPartsSchoolMapPlaceSelect::pressedArrow);
  if (isMemberName(name, "touchGuardtapped:")) return cccontrol_selector(&CCBPartsSchoolMapPlaceSelect::touchGuardtapped);
  return nullptr;
}

bool CCBPartsSchoolMapPlaceSelect::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbLayerColor_")) return bindMember(m_layerColor, node, kSource);
  if (isMemberName(name, "ccbNodeArrow_")) return bindMember(m_nodeArrow, node, kSource);
  if (isMemberName(name, "ccbNodeArea_")) return bindMember(m_nodeArea, node, kSource);
  if (isMemberName(name, "ccbPartsArrowR_")) return bindMember(m_arrowR, node, kSource);
  if (isMemberName(name, "ccbPartsArrowL_")) return bindMember(m_arrowL, node, kSource);
  if (isMemberName(name, "ccbButtonL_")) return bindMember(m_buttonL, node, kSource);
  if (isMemberName(name, "ccbButtonR_")) return bindMember(m_buttonR, node, kSource);
  return false;
}

const Data::PartsSchoolMapAreaData* CCBPartsSchoolMapPlaceSelect::currentArea() const {
  if (!m_mapMode) return &m_singleArea;
  // An index outside the list gives null, which the build steps treat as an area without pictures
  // and places.
  if (m_areaIndex < 0 || m_areaIndex >= static_cast<int>(m_map.areaList.size())) return nullptr;
  return &m_map.areaList[m_areaIndex];
}

void CCBPartsSchoolMapPlaceSelect::createData(const Data::PartsSchoolMapAreaData& area, const std::string& timeZoneKey) {
  m_mapMode = false;
  m_singleArea = area;
  m_timeZoneKey = timeZoneKey;
  build();
}

void CCBPartsSchoolMapPlaceSelect::createData(const Data::PartsSchoolMapData& map, int areaIndex,
                                              const std::string& timeZoneKey) {
  m_mapMode = true;
  // The whole map is copied, which ends the life of any area pointer handed out earlier through
  // selectedArea.
  m_map = map;
  m_areaIndex = areaIndex;
  m_timeZoneKey = timeZoneKey;
  build();
}

void CCBPartsSchoolMapPlaceSelect::build() {
  m_state = kStateBuilding;
  m_readyReported = false;
  m_building = true;
  // The order matters: buildAreaPictures moves the state to kStateIcons, and without that
  // placeIconDrawDelegate would ignore the reports that arrive during buildPlaces.
  buildAreaPictures();
  buildPlaces();
  buildArrows();
  m_building = false;
  // Icons report ready while they are made; drawing waits for the whole grid.
  if (m_readyReported) startDrawing();
}

void CCBPartsSchoolMapPlaceSelect::buildAreaPictures() {
  if (m_nodeArea) m_nodeArea->removeAllChildren();
  m_areaPicture.reset();
  m_areaName.reset();
  const Data::PartsSchoolMapAreaData* area = currentArea();
  if (area && m_nodeArea) {
    const int areaId = area->area.areaId;
    if (m_mapMode) {
      // The picture depends on the time zone as well as on the area, while the name below depends
      // on the area alone. Single mode shows only the name.
      m_areaPicture.reset(CCSprite::create(format("schoolmapAreaIcon%d_%s.png", areaId, m_timeZoneKey.c_str()).c_str()));
      if (m_areaPicture) m_nodeArea->addChild(m_areaPicture.get());
    }
    m_areaName.reset(CCSprite::create(format("schoolmapAreaNameIcon%d.png", areaId).c_str()));
    if (m_areaName) {
      if (m_mapMode) m_areaName->setScale(kMapNameScale);
      // In map mode the name is shrunk and raised to share the node with the picture; alone it
      // keeps full size and sits slightly below the origin.
      m_areaName->setPositionY(m_mapMode ? kMapNameY : kSingleNameY);
      m_nodeArea->addChild(m_areaName.get());
    }
  }
  m_state = kStateIcons;
}

void CCBPartsSchoolMapPlaceSelect::buildPlaces() {
  const Data::PartsSchoolMapAreaData* area = currentArea();
  const int places = area ? static_cast<int>(area->placeList.size()) : 0;
  // Old icons may still be loading students. They are cut off first, so that a late answer cannot
  // mark a place of the new grid as done.
  for (const auto& icon : m_icons) icon->setDelegate(nullptr);
  m_icons.clear();
  m_done.clear();
  m_container.reset(CCNode::create());
  m_container->setContentSize(CCSizeMake(containerWidth(places), kContainerHeight));
  for (int i = 0; i < places; ++i) {
    CCBPartsSchoolMapPlaceIcon* icon = CCBPartsSchoolMapPlaceIcon::createIcon(&area->placeList[i], this);
    // An icon that cannot be made is skipped but its slot stays empty, since the position follows
    // the place's index. An index into m_icons can therefore be smaller than the one in placeList.
    if (!icon) continue;
    icon->setPosition(placeIconPosition(i));
    m_container->addChild(icon);
    m_icons.emplace_back(icon);
    m_done.push_back(false);
  }
  if (m_scrollView) m_scrollView->setContainer(m_container.get());
}

void CCBPartsSchoolMapPlaceSelect::buildArrows() {
  // Arrows make sense only with another area to go to, so a map with a single area hides them just
  // as single mode does.
  const bool arrows = m_mapMode && m_map.areaList.size() >= 2;
  for (CCNode* node : { static_cast<CCNode*>(m_nodeArrow.get()), static_cast<CCNode*>(m_arrowL.get()),
                        static_cast<CCNode*>(m_arrowR.get()), static_cast<CCNode*>(m_buttonL.get()),
                        static_cast<CCNode*>(m_buttonR.get()) }) {
    if (node) node->setVisible(arrows);
  }
  // The scroll link of an earlier build is dropped here; startDrawing sets it again if the new
  // grid is large enough to scroll.
  if (m_scrollView) m_scrollView->setDelegate(nullptr);
  setTouchEnable(false, true);
}

void CCBPartsSchoolMapPlaceSelect::placeIconDrawDelegate() {
  if (m_state != kStateIcons) return;
  if (m_building) {
    // One flag is enough for any number of reports, because build starts the drawing just once at
    // its end.
    m_readyReported = true;
    return;
  }
  startDrawing();
}

void CCBPartsSchoolMapPlaceSelect::startDrawing() {
  m_state = kStateDrawing;
  // Counts the icons that were really made, not the places of the area: with five or more the
  // panel follows the scrolling.
  if (m_icons.size() >= kScrollingPlaces && m_scrollView) m_scrollView->setDelegate(this);
  drawNext();
}

void CCBPartsSchoolMapPlaceSelect::drawNext() {
  // Only one icon draws at a time; an index of 0 or more means that its answer is still awaited.
  if (m_state != kStateDrawing || m_drawingIndex >= 0) return;
  for (size_t i = 0; i < m_icons.size(); ++i) {
    if (m_done[i]) continue;
    // Noted before the call, since an answer given at once resets it to -1 and enters drawNext
    // again from inside startDrawChara. Set afterwards, it would overwrite that reset and block
    // the queue.
    m_drawingIndex = static_cast<int>(i);
    // The icon answers through placeCharaDrawDelegate, at once when it has nobody to draw.
    m_icons[i]->startDrawChara();
    return;
  }
  // The state has to change first: the unforced setTouchEnable below is ignored in any other
  // state.
  m_state = kStateReady;
  setTouchEnable(true, false);
  if (m_delegate) m_delegate->placeSelectDrawEnd();
}

void CCBPartsSchoolMapPlaceSelect::placeCharaDrawDelegate(int placeId) {
  for (size_t i = 0; i < m_icons.size(); ++i) {
    // The answer carries only a place id, so ids must be unique within an area. With a duplicate,
    // one answer marks both icons as done.
    if (m_icons[i]->getPlace().place.placeId == placeId) m_done[i] = true;
  }
  m_drawingIndex = -1;
  drawNext();
}

void CCBPartsSchoolMapPlaceSelect::setTouchEnable(bool on, bool force) {
  // Turning touches off works in any state; only turning them on has to wait or be forced.
  if (on && !force && m_state != kStateReady) return;
  enable(m_buttonL.get(), on);
  enable(m_buttonR.get(), on);
  for (const auto& icon : m_icons) icon->setTouchEnable(on);
  // A grid of fewer than five icons does not scroll by touch, so its scroll view is left as it is.
  if (m_icons.size() >= kScrollingPlaces && m_scrollView) m_scrollView->setTouchEnabled(on);
}

void CCBPartsSchoolMapPlaceSelect::startFadeOut() {
  // Everything is hidden in one step, without an animation; the arrows and the guard keep their
  // state.
  if (m_areaPicture) m_areaPicture->setVisible(false);
  if (m_areaName) m_areaName->setVisible(false);
  for (const auto& icon : m_icons) icon->setVisible(false);
}

void CCBPartsSchoolMapPlaceSelect::adjustPlace() {
  // The shift is relative, so each call adds to the last: two calls move both nodes by 88.
  if (m_nodeArea) m_nodeArea->setPositionY(m_nodeArea->getPositionY() + kAdjustHeight);
  if (m_scrollView) m_scrollView->setPositionY(m_scrollView->getPositionY() + kAdjustHeight);
}

void CCBPartsSchoolMapPlaceSelect::pressedPlaceIcon(Data::SchoolMapPlaceData* place) {
  // A finger lifted from an icon at the end of a drag is not a choice, so it makes no sound and
  // selects nothing.
  if (m_scrollView && m_scrollView->isDragging()) return;
  SimpleAudioEngine::sharedEngine()->playEffect(kTapSe);
  if (m_delegate) m_delegate->selectedPlace(place);
}

void CCBPartsSchoolMapPlaceSelect::pressedArrow(CCObject* sender, CCControlEvent /*event*/) {
  const int count = static_cast<int>(m_map.areaList.size());
  if (!m_mapMode || count == 0) return;
  CCNode* button = dynamic_cast<CCNode*>(sender);
  // Any sender without the previous tag, even one that is not a node, counts as the next arrow.
  const int step = button && button->getTag() == kTagPrevious ? -1 : 1;
  const int roomAreaId = Data::CommonDataWork::getMConfigValueInt("SCHOOL_MAP_TO_ROOM_AREA_ID");
  int index = m_areaIndex;
  // At most one full turn: a map of room links only stays where it is.
  for (int tried = 0; tried < count; ++tried) {
    // Adding count keeps the left side from going negative: from index 0 of 4 areas, a step back
    // gives (0 - 1 + 4) % 4 = 3.
    index = (index + step + count) % count;
    if (m_map.areaList[index].area.areaId != roomAreaId) break;
  }
  if (m_map.areaList[index].area.areaId == roomAreaId) return;
  m_areaIndex = index;
  // Only the index moves here; the panel goes on showing the old area until createData is called
  // again.
  if (m_delegate) m_delegate->selectedArea(&m_map.areaList[index]);
}

void CCBPartsSchoolMapPlaceSelect::touchGuardtapped(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_state != kStateReady) return;
  // Both axes must stay below 5: a distance of (3, -4) is still a tap, (0, 5) already a scroll.
  const bool still = std::fabs(m_lastScrollDistance.x) < kGuardTapDistance &&
                     std::fabs(m_lastScrollDistance.y) < kGuardTapDistance;
  if (still) {
    if (m_delegate) m_delegate->touchGuardTapped();
    return;
  }
  // A scroll uses up this touch, and clearing the distance lets the next one count as a tap.
  m_lastScrollDistance = CCPointZero;
}

void CCBPartsSchoolMapPlaceSelect::scrollViewDidScroll(CCScrollView* view) {
  // Runs only while the panel is the scroll view's delegate, so a small grid leaves the distance
  // untouched.
  if (view) m_lastScrollDistance = view->getScrollDistance();
}
