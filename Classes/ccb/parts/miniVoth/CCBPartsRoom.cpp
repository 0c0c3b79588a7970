// @file The isometric room: placing, drawing order and the edit modes.
#include "Classes/ccb/parts/miniVoth/CCBPartsRoom.h"

#include <algorithm>
#include <cmath>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/SchoolWork/SchoolWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/Work/VothInteriorWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothMove.h"
#include "Classes/ccb/parts/miniVoth/VothWalkerRules.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/miniVoth/VothRoomLayoutNames.h"
#include "Classes/ccb/parts/miniVoth/VothRoomZOrder.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInterior.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorOther.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeather.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/sound/SoundManager.h"
#include "data/work/MiniVothDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/input/CCTouch.h"
#include "engine/platform/Random.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "engine/ui/CCScrollView.h"

using namespace Zorvik::CCB::Parts;

namespace {

const char* const kSource = "CCBPartsRoom";
constexpr int kMass = VothRoomGrid::kMass;
// Wall nodes work at half the scale of the grid check. A point on a wall is doubled before it goes
// to checkSelectedSpot, and on the right wall 2 * kWallSide = 480 is added to x, so both walls
// share one row of columns.
constexpr int kWallMass = 15;
constexpr int kFloorSide = 480;
constexpr int kWallSide = 240;
constexpr int kWallHeight = 120;
constexpr int kMapNumber = 1;  // the school map whose weather the room shows
constexpr int kWeatherAnimation = 1;
constexpr int kBlurColumns = 5;
constexpr int kBlurRows = 5;

// Turns a 1-based position into the low corner of its mass: position 1 gives 0 and position 2
// gives kMass. checkSelectedSpot does the reverse with px / kMass + 1.
int floorPoint(int position) { return kMass * (position - 1); }

// Null for a null object and for children that are not interiors, such as walkers and grid layers.
// Callers rely on this to pick the interiors out of a mixed child list.
CCBPartsVothInterior* asHolder(CCObject* object) { return dynamic_cast<CCBPartsVothInterior*>(object); }

// A sprite of the image stretched over the rectangle (x, y, width, height), from its low corner.
CCSprite* gridLine(float x, float y, float width, float height) {
  CCSprite* line = CCSprite::create();
  showLookedUpImage(line, CCBPartsRoom::kLineImage);
  line->setAnchorPoint(CCPoint(0, 0));
  line->setPosition(CCPoint(x, y));
  const CCSize size = line->getContentSize();
  // An image that did not load has size 0; the test avoids dividing by it and leaves the line
  // unscaled.
  if (size.width > 0 && size.height > 0) {
    line->setScaleX(width / size.width);
    line->setScaleY(height / size.height);
  }
  return line;
}

}  // namespace

CCBPartsRoom* CCBPartsRoom::create(CCNode* parent, CCBReader* reader) { return createPart<CCBPartsRoom>(parent, reader); }

CCBPartsRoom* CCBPartsRoom::createFromCCB() {
  return dynamic_cast<CCBPartsRoom*>(Util::loadCustomParts(kLayout, CCBPartsRoomBuilderLoader::loader()));
}

// Both arrays use -1 for "none". For m_absentMass 0 would not do, because 0 is a real cell number
// (column 0, row 0) and would read as a reservation.
bool CCBPartsRoom::init() {
  m_savedDress.fill(-1);
  m_absentMass.fill(-1);
  return CCNode::init();
}

void CCBPartsRoom::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsRoom::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsRoom::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsRoom::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  struct Member {
    const char* name;
    engine::RetainPtr<CCNode> CCBPartsRoom::*member;
  };
  // Ties each layout name to the member that keeps the node. A new layout node needs a row here; a
  // name without a row is reported as not handled. A node that stays unbound is null, which is why
  // the methods below test m_map, the walls and the others before use.
  static const Member kMembers[] = {
    { "ccbNodeWallLeft_", &CCBPartsRoom::m_wallLeft },     { "ccbNodeWallRight_", &CCBPartsRoom::m_wallRight },
    { "ccbNodeMap_", &CCBPartsRoom::m_map },               { "ccbNodeLandscape_", &CCBPartsRoom::m_landscape },
    { "ccbNodeInnerWall_", &CCBPartsRoom::m_innerWall },   { "ccbNodeOuterWall_", &CCBPartsRoom::m_outerWall },
    { "ccbNodeFloor_", &CCBPartsRoom::m_floor },           { "ccbNodeTree_", &CCBPartsRoom::m_tree },
    { "ccbNodeWeather_", &CCBPartsRoom::m_weather },       { "ccbNodeDecoration_", &CCBPartsRoom::m_decoration },
  };
  for (const Member& member : kMembers) {
    if (isMemberName(name, member.name)) return bindMember(this->*member.member, node, kSource);
  }
  return false;
}

// ---- opening

void CCBPartsRoom::onEnter() {
  // The timer for auto scrolling is started on each entry and stopped in onExit, so the two must
  // stay paired. The room itself is built once, because openRoom returns early on later entries.
  CCNode::onEnter();
  openRoom();
  schedule(schedule_selector(&CCBPartsRoom::updateAutoScroll), kAutoScrollInterval);
}

void CCBPartsRoom::onExit() {
  unschedule(schedule_selector(&CCBPartsRoom::updateAutoScroll));
  CCNode::onExit();
}

// Decides whose room this is and builds it. The order matters: interiors go into the grid first,
// then the free masses are listed, and only then are walkers created, since each new walker is put
// on a mass drawn from that list and is given m_interiorPosition. The drawing order is worked out
// last, when everything is in place.
void CCBPartsRoom::openRoom() {
  if (m_opened) return;
  m_opened = true;
  m_ownUserId = Work::MyUserWork::getUserId();
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  Data::MinivothGameData record;
  const bool held = manager->getMinivothGameData(&record);
  m_visit = false;
  if (manager->m_minivothVisitFlag) {
    m_roomUserId = held ? record.roomVisit.targetUserId : 0;
  } else {
    m_roomUserId = manager->getMinivothVisitUserId() > 0 ? manager->getMinivothVisitUserId() : manager->m_minivothVisitUserId;
  }
  // An id below 1 means nobody is being visited, and visiting oneself also counts as the own room.
  const bool ownRoom = m_roomUserId < 1 || m_roomUserId == m_ownUserId;
  if (ownRoom) {
    // Without a stored record the own room opens with no interiors, but its walkers still appear,
    // as they come from the deck rows and not from this record.
    if (held) initInteriorList(record.roomGet.interiorPositionList);
    resetFreeMass();
    // Must be set before initVothMove: createOwnWalker reads it to decide whether a character may
    // count as absent.
    m_tutorialComplete = Work::VothTutorialWork::isVothTutorialComplete();
    initVothMove();
  } else {
    m_visit = true;
    if (held) {
      initInteriorList(record.roomVisit.interiorPositionList);
      // Kept for the whole visit, because a change of dress later looks the deck up again through
      // visitDeck.
      m_visitDecks = record.roomVisit.minivothDeckList;
    }
    resetFreeMass();
    m_tutorialComplete = true;
    initVothMoveForVisit();
  }
  sortZorderFloor();
  m_playRule.loadThreshold();
}


// Builds an interior and makes the room its delegate, so its taps and drags arrive in the
// interiorBase methods. The holder is not yet in the scene: the caller adds it to the map or a
// wall. Null when the layout or the interior's base cannot be created; a holder that is returned
// has a base.
CCBPartsVothInterior* CCBPartsRoom::loadHolder(int minivothInteriorId, int positionType) {
  const bool wall = positionType == TInteriorData::kPositionWall;
  CCBPartsVothInterior* holder =
      CCBPartsVothInterior::createFromCCB(wall ? CCBPartsVothInterior::kWallLayout : CCBPartsVothInterior::kFloorLayout);
  if (!holder) {
    return engine::assertFailedReturn<CCBPartsVothInterior*>(
        nullptr, engine::formatLine("%s is not found !!!!!!", wall ? CCBPartsVothInterior::kWallLayout
                                                                   : CCBPartsVothInterior::kFloorLayout));
  }
  if (!holder->createInteriorBase(minivothInteriorId, positionType)) return nullptr;
  holder->getInteriorBase()->setInteriorPositionType(positionType);
  holder->setInteriorBaseDelegate(this);
  holder->updateContentSize();
  return holder;
}

// Places stored interiors. Wall and floor items get a holder and are written into the grid; other
// position types are decorations and go to placeInteriorOhter. Only floor items are copied into
// m_interiorPosition, the list that drawing order, blur and the walkers work from. An item that
// fails to load is skipped and the rest still go in.
void CCBPartsRoom::initInteriorList(const std::vector<Work::MinivothInteriorPosition>& groups) {
  for (const Work::MinivothInteriorPosition& group : groups) {
    for (const Work::MinivothInterior& interior : group.interiorList) {
      const int type = group.positionType;
      if (type != TInteriorData::kPositionWall && type != TInteriorData::kPositionFloor) {
        placeInteriorOhter(interior, type);
        continue;
      }
      CCBPartsVothInterior* holder = loadHolder(interior.minivothInteriorId, type);
      if (!holder) continue;
      CCBPartsInteriorBase* base = holder->getInteriorBase();
      base->setMinivothInterior(&interior);
      const int tag = base->getInteriorData().tag();
      if (type == TInteriorData::kPositionWall) {
        // Columns run on across both walls: those up to kWallColumnsPerSide belong to the left
        // wall, higher ones to the right.
        const bool left = interior.positionX <= VothRoomGrid::kWallColumnsPerSide;
        CCNode* wall = left ? m_wallLeft.get() : m_wallRight.get();
        if (!wall) continue;
        wall->addChild(holder, 0, tag);
        setInteriorPositionWall(holder, base->getInteriorData());
        writeWallInterior(base->getInteriorData(), true);
        continue;
      }
      if (!m_map) continue;
      // The tag is the key by which the item is found again. sortZorderFloor looks for 16 * x + y,
      // so an item at (2, 3) has to be the child with tag 35.
      m_map->addChild(holder, 0, tag);
      holder->setPosition(CCPoint(floorPoint(interior.positionX), floorPoint(interior.positionY)));
      MMinivothInterior master;
      // A missing master row is reported, but the interior is still listed and written to the
      // grid; it just cannot be recognised as a dressing room.
      if (!Data::MiniVothDataWork().getMMinivothInterior(interior.minivothInteriorId, &master)) {
        engine::assertFailed(engine::formatLine("getMMinivothInterior fail interiorItem.minivothInteriorId = %d",
                                                interior.minivothInteriorId));
      } else if (master.interiorType1 == kDressingRoomType) {
        m_dressingRooms.push_back(tag);
      }
      Work::MinivothInterior entry = interior;
      // The type is held by the group, so it is written into the copy that goes into the list.
      entry.positionType = type;
      m_interiorPosition.interiorList.push_back(entry);
      writeFloorInterior(base->getInteriorData(), true);
    }
  }
}

// Maps a decoration type to the node that carries it. Null for wall and floor types, and also when
// the layout did not bind the node.
CCNode* CCBPartsRoom::getDecorationNode(int positionType) const {
  switch (positionType) {
    case TInteriorData::kPositionLandscape: return m_landscape.get();
    case TInteriorData::kPositionInnerWall: return m_innerWall.get();
    case TInteriorData::kPositionInnerFloor: return m_floor.get();
    case TInteriorData::kPositionOuterWall: return m_outerWall.get();
    case TInteriorData::kPositionTree: return m_tree.get();
    default: return nullptr;
  }
}

void CCBPartsRoom::placeInteriorOhter(const Work::MinivothInterior& interior, int positionType) {
  CCNode* target = getDecorationNode(positionType);
  if (!target) return;
  Data::SchoolMapTimeZoneData zone;
  // The layout name can depend on the time of day, so the zone is asked for at the moment of
  // placing; when it cannot be found an empty zone name is passed on.
  const std::string zoneName = Work::SchoolWork::getNowTimeZone(zone) ? zone.name : "";
  const std::string layout = VothRoomLayoutNames::decorationLayoutName(positionType, interior.minivothInteriorId, zoneName);
  CCBPartsVothInteriorOther* part = CCBPartsVothInteriorOther::createFromCCB(layout.c_str());
  if (!part) return;
  // Each decoration node holds one part. The old part is removed only now, after the new one has
  // loaded, so a failed load leaves the former decoration standing.
  target->removeAllChildren();
  target->addChild(part, 0, kDecorationTag);
}

// m_freeMasses is a snapshot of the grid. Call this after a change to the grid and before
// randomFreeMass, or a walker can be put on a mass that has since been taken.
void CCBPartsRoom::resetFreeMass() { m_freeMasses = m_grid.freeMasses(); }

// ---- the grid model of one interior

void CCBPartsRoom::writeFloorInterior(const TInteriorData& data, bool add) {
  // Updates the two floor maps together, the occupied masses and the gimmick masses. With add
  // false, pass the data the interior was written with (position, size, mirror), because the
  // masses to clear are worked out from it. That is why edits clear with m_beforeData.
  const int px = floorPoint(data.positionX);
  const int py = floorPoint(data.positionY);
  m_grid.createOrDeleteFloorInteriorMap(px, py, data, add);
  m_grid.createOrDeleteGimmikMass(px, py, data, add);
}

void CCBPartsRoom::writeWallInterior(const TInteriorData& data, bool add) {
  m_grid.createOrDeleteWallInteriorMap(floorPoint(data.positionX), floorPoint(data.positionY), data, add);
}

// Removes the first entry with this id and does nothing when there is none.
void CCBPartsRoom::removeFromInteriorList(const std::string& userMinivothInteriorId) {
  auto& list = m_interiorPosition.interiorList;
  auto found = std::find_if(list.begin(), list.end(), [&](const Work::MinivothInterior& entry) {
    return entry.userMinivothInteriorId == userMinivothInteriorId;
  });
  if (found != list.end()) list.erase(found);
}

// False as well when the master row is missing.
bool CCBPartsRoom::isDressingRoom(int minivothInteriorId) const {
  MMinivothInterior master;
  return Data::MiniVothDataWork().getMMinivothInterior(minivothInteriorId, &master) &&
         master.interiorType1 == kDressingRoomType;
}

void CCBPartsRoom::removeDressingRoom(int tag) {
  m_dressingRooms.erase(std::remove(m_dressingRooms.begin(), m_dressingRooms.end(), tag), m_dressingRooms.end());
}

// ---- drawing order

void CCBPartsRoom::sortZorderFloor() {
  // Gives every floor interior and walker its order on the map in two passes. The first sorts them
  // all together; the second lifts a walker that stands on an interior to that interior's order.
  // It reads m_interiorPosition and finds nodes by tag, so list, tags and positions must agree
  // before the call.
  if (!m_map) return;
  std::vector<VothRoomZOrder::Entry> entries;
  for (const Work::MinivothInterior& interior : m_interiorPosition.interiorList) {
    auto* holder = asHolder(m_map->getChildByTag(16 * interior.positionX + interior.positionY));
    if (!holder || !holder->getInteriorBase()) continue;
    const TInteriorData& data = holder->getInteriorBase()->getInteriorData();
    entries.push_back(VothRoomZOrder::interiorEntry(interior.positionX, interior.positionY, data.sizeX, data.sizeY,
                                                    data.mirror));
  }
  for (int deck = 1; deck <= 8; ++deck) {
    if (CCNode* walker = m_map->getChildByTag(kWalkerTagBase + deck)) {
      // The entry keeps the slot as deck - 1 and the lookup below adds 1 again: deck 3 is stored
      // as slot 2 and found under kWalkerTagBase + 3.
      entries.push_back(VothRoomZOrder::walkerEntry(walker->getPosition().x, walker->getPosition().y, deck - 1));
    }
  }
  CCNode* map = m_map.get();
  VothRoomZOrder::assignAll(&entries, [map](const VothRoomZOrder::Entry& e) -> CCNode* {
    if (CCNode* node = map->getChildByTag(16 * e.x + e.y)) return node;
    return map->getChildByTag(kWalkerTagBase + e.slot + 1);
  });
  // Has to come before the second pass, which reads the walkers' positions again and so sees a
  // moved walker on its new mass.
  moveOffAbsentMasses();
  // A walker standing on an interior's cell (using it) draws at that interior's order.
  for (int deck = 1; deck <= 8; ++deck) {
    CCNode* walker = map->getChildByTag(kWalkerTagBase + deck);
    if (!walker) continue;
    const int code = m_grid.floorCell(static_cast<int>(walker->getPosition().x) / kMass,
                                      static_cast<int>(walker->getPosition().y) / kMass);
    // A cell above kOccupiedCode holds that code plus the tag of the interior on it. For an
    // interior at (2, 3), tag 35, the cell reads kOccupiedCode + 35, and the subtraction below
    // gives the tag back.
    if (code <= VothRoomGrid::kOccupiedCode) continue;
    if (CCNode* used = map->getChildByTag(code - VothRoomGrid::kOccupiedCode)) walker->setZOrder(used->getZOrder());
  }
}

// ---- modes

void CCBPartsRoom::forEachInterior(const std::function<void(CCBPartsVothInterior*)>& visit) const {
  // Visits the interiors on the floor and on both walls. The loop runs over the live child arrays
  // by index, so the callback must not add or remove children of these nodes.
  for (CCNode* parent : { m_map.get(), m_wallLeft.get(), m_wallRight.get() }) {
    if (!parent || !parent->getChildren()) continue;
    CCArray* children = parent->getChildren();
    for (unsigned i = 0; i < children->count(); ++i) {
      if (auto* holder = asHolder(children->objectAtIndex(i))) visit(holder);
    }
  }
}

void CCBPartsRoom::setAllInteriorTouchEnable(bool on) {
  forEachInterior([on](CCBPartsVothInterior* holder) {
    if (holder->getInteriorBase() && holder->getInteriorBase()->getButton()) {
      holder->getInteriorBase()->getButton()->setEnabled(on);
    }
  });
}

void CCBPartsRoom::setAllCharaTapEnabled(bool on) {
  for (int slot = 1; slot <= kWalkerSlots; ++slot) {
    if (CCBPartsVothMove* walker = getVothMoveFromIndex(slot)) walker->setCharaTapEnabled(on);
  }
}

// Switches what the room reacts to. The edit modes expect m_selectedData to name a node already in
// the scene, because they reach the interior through selectedBase. They also delete the walkers,
// which kRoomNormal creates again.
void CCBPartsRoom::setRoomMode(int mode) {
  m_mode = mode;
  switch (mode) {
    case kRoomFloorEdit: {
      m_placeable = true;
      // Also saves each walker's costume, from which kRoomNormal can restore it in the own room.
      deleteAllVothMove();
      setAllInteriorTouchEnable(false);
      if (CCBPartsInteriorBase* base = selectedBase()) {
        base->setInteriorMode(CCBPartsInteriorBase::kModeEditPlaceable);
        // Lifts the edited item out of the sorted order while it is being moved; sortZorderFloor
        // gives it a regular place again in kRoomNormal.
        if (CCNode* node = getSelectedInterior()) node->setZOrder(kEditZOrder);
      }
      addFloorGrid();
      break;
    }
    case kRoomWallEdit:
      m_placeable = true;
      deleteAllVothMove();
      setAllInteriorTouchEnable(false);
      if (CCBPartsInteriorBase* base = selectedBase()) base->setInteriorMode(CCBPartsInteriorBase::kModeEditPlaceable);
      // The last vertical line starts at the wall's far edge and is 1 wide, so on the left wall
      // the horizontal lines are 1 longer, 241 in place of 240, and cover it.
      if (m_wallLeft) addWallGrid(m_wallLeft.get(), kLeftWallGridTag, kWallSide + 1);
      if (m_wallRight) addWallGrid(m_wallRight.get(), kRightWallGridTag, kWallSide);
      break;
    case kRoomNormal:
      removeGrids();
      setAllInteriorTouchEnable(true);
      // Leaving a mode that kept the walkers, such as kRoomTouchOff, must not build them a second
      // time. After a rebuild no walker is using anything, so every interior's capacity is reset
      // too.
      if (m_walkersDeleted) {
        recreateVothMove();
        forEachInterior([](CCBPartsVothInterior* holder) {
          if (holder->getInteriorBase()) holder->getInteriorBase()->resetUseCapacity();
        });
      }
      // Runs after the walkers exist again, so that they are sorted together with the interiors.
      sortZorderFloor();
      break;
    case kRoomInteriorSelected:
      if (CCBPartsInteriorBase* base = selectedBase()) base->setInteriorMode(CCBPartsInteriorBase::kModeSelected);
      break;
    case kRoomTouchOff:
      setAllInteriorTouchEnable(false);
      setAllCharaTapEnabled(false);
      break;
    default:
      break;
  }
}

// Draws the lines and lays one invisible-to-the-logic layer of buttons over the floor, one per
// mass.
void CCBPartsRoom::addFloorGrid() {
  if (!m_map) return;
  // Entering the mode twice would otherwise stack two grids.
  m_map->removeChildByTag(kFloorGridTag, true);
  CCNode* layer = CCNode::create();
  for (int i = 0; i <= VothRoomGrid::kFloorSize; ++i) {
    layer->addChild(gridLine(kMass * i, 0, 2, kFloorSide));
    layer->addChild(gridLine(0, kMass * i, kFloorSide, 2));
  }
  for (int i = 0; i < VothRoomGrid::kFloorSize; ++i) {
    for (int j = 0; j < VothRoomGrid::kFloorSize; ++j) {
      CCControlButton* button = CCControlButton::create(CCScale9Sprite::create(kButtonImage));
      button->setPreferredSize(CCSize(kMass, kMass));
      button->setAnchorPoint(CCPoint(0, 0));
      // The layer stands at the map's origin, so a button's position is also the map position of
      // its mass, and pressedOverMassBtn can hand it straight to the interior.
      button->setPosition(CCPoint(kMass * i, kMass * j));
      button->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBPartsRoom::pressedOverMassBtn),
                                                  CCControlEventTouchUpInside);
      // Each button carries the grid's tag, which is how pressedOverMassBtn tells a floor button
      // from one on the left or right wall.
      layer->addChild(button, 0, kFloorGridTag);
    }
  }
  m_map->addChild(layer, 0, kFloorGridTag);
}

// The wall version of addFloorGrid. The tag marks the layer, for removal, and each button in it,
// so that a press shows which wall it came from.
void CCBPartsRoom::addWallGrid(CCNode* wall, int tag, float horizontalWidth) {
  wall->removeChildByTag(tag, true);
  CCNode* layer = CCNode::create();
  for (int i = 0; i <= VothRoomGrid::kWallColumnsPerSide; ++i) layer->addChild(gridLine(kWallMass * i, 0, 1, kWallHeight));
  for (int j = 0; j <= VothRoomGrid::kWallRows; ++j) layer->addChild(gridLine(0, kWallMass * j, horizontalWidth, 1));
  for (int i = 0; i < VothRoomGrid::kWallColumnsPerSide; ++i) {
    for (int j = 0; j < VothRoomGrid::kWallRows; ++j) {
      CCControlButton* button = CCControlButton::create(CCScale9Sprite::create(kButtonImage));
      button->setPreferredSize(CCSize(kWallMass, kWallMass));
      button->setAnchorPoint(CCPoint(0, 0));
      button->setPosition(CCPoint(kWallMass * i, kWallMass * j));
      button->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBPartsRoom::pressedOverMassBtn),
                                                  CCControlEventTouchUpInside);
      layer->addChild(button, 0, tag);
    }
  }
  wall->addChild(layer, 0, tag);
}

void CCBPartsRoom::removeGrids() {
  if (m_map) m_map->removeChildByTag(kFloorGridTag, true);
  if (m_wallLeft) m_wallLeft->removeChildByTag(kLeftWallGridTag, true);
  if (m_wallRight) m_wallRight->removeChildByTag(kRightWallGridTag, true);
}

// ---- the selected interior

CCNode* CCBPartsRoom::getSelectedInterior() const {
  // Finds the node through the position in m_selectedData; no pointer is kept. The node's tag and
  // m_selectedData must therefore change together, or the selection is lost.
  const TInteriorData& data = m_selectedData;
  if (data.isDecoration()) {
    CCNode* target = getDecorationNode(data.positionType);
    return target ? target->getChildByTag(kDecorationTag) : nullptr;
  }
  if (data.isFloor()) return m_map ? m_map->getChildByTag(data.tag()) : nullptr;
  CCNode* left = m_wallLeft.get();
  CCNode* right = m_wallRight.get();
  // Position 0 means not yet placed: a new preview, or an item just moved to the other wall. Such
  // a node has tag 0. The right wall is searched first, then the left.
  if (data.positionX == 0) {
    CCNode* found = right ? right->getChildByTag(0) : nullptr;
    if (!found && left) found = left->getChildByTag(0);
    return found;
  }
  const bool onLeft = data.positionX <= VothRoomGrid::kWallColumnsPerSide;
  CCNode* named = onLeft ? left : right;
  CCNode* found = named ? named->getChildByTag(data.tag()) : nullptr;
  if (!found && m_newInterior) {
    CCNode* other = onLeft ? right : left;
    found = other ? other->getChildByTag(data.tag()) : nullptr;
  }
  return found;
}

// Null when nothing is selected and also for a decoration, whose node is not a
// CCBPartsVothInterior.
CCBPartsInteriorBase* CCBPartsRoom::selectedBase() const {
  auto* holder = asHolder(getSelectedInterior());
  return holder ? holder->getInteriorBase() : nullptr;
}

void CCBPartsRoom::interiorBaseClicked(TInteriorData data) { selectInterior(data, false); }

void CCBPartsRoom::interiorBaseLongTapped(TInteriorData data) { selectInterior(data, true); }

void CCBPartsRoom::interiorBaseControl(int /*type*/, unsigned int /*value*/) {}

void CCBPartsRoom::selectInterior(const TInteriorData& data, bool longTap) {
  // When the blocker says yes the tap is dropped before any state changes.
  if (m_tapBlocker && m_tapBlocker()) return;
  // Must be read before m_selectedData is overwritten, since the lookup depends on it. Tapping the
  // same interior again gives previous == tapped, and then its mode is not put back to normal.
  CCBPartsInteriorBase* previous = selectedBase();
  m_selectedData = data;
  CCBPartsInteriorBase* tapped = selectedBase();
  if (tapped) tapped->doTap();
  if (previous && previous != tapped) previous->setInteriorMode(CCBPartsInteriorBase::kModeNormal);
  // Keeps the state before the edit. Cancel restores it, and confirm uses it to clear the old
  // masses from the grid.
  m_beforeData = data;
  if (!m_delegate) return;
  if (longTap) {
    m_delegate->interiorLongTappedCallback(data);
  } else {
    m_delegate->interiorClickCallback(data);
  }
}

// Tests whether the selected interior fits at a spot and, if it does, makes that spot its
// position. The spot is in floor scale; wall points must already be doubled and shifted. The grid
// itself is not written here: that waits for confirmInteriorEdit, so a cancelled edit has nothing
// to undo there.
void CCBPartsRoom::checkSelectedSpot(const CCPoint& spot, bool wall, bool report) {
  CCBPartsInteriorBase* base = selectedBase();
  const int px = static_cast<int>(spot.x);
  const int py = static_cast<int>(spot.y);
  const TInteriorData& data = m_selectedData;
  // The grid still holds the interior where it stood before the edit, so the tag from m_beforeData
  // goes along to identify its own masses. For the floor a mirrored item swaps its sides: a 2 by 1
  // interior is tested as 1 by 2.
  const bool free = wall ? m_grid.checkFreeForWallInterior(px, py, data.sizeX, data.sizeY, m_beforeData.tag())
                         : m_grid.checkFreeForInterior(px, py, data.mirror ? data.sizeY : data.sizeX,
                                                       data.mirror ? data.sizeX : data.sizeY, data.mirror,
                                                       m_beforeData.tag());
  m_placeable = free;
  CCBPartsInteriorBase::eInteriorModeType mode = CCBPartsInteriorBase::kModeEditNotPlaceable;
  // On a refused spot only the mode changes. m_selectedData keeps the last spot that passed,
  // although the node may already stand on the refused one.
  if (free) {
    mode = CCBPartsInteriorBase::kModeEditPlaceable;
    // Fetched before the position changes, because the lookup uses the old position; afterwards
    // the node gets the new tag so that the next lookup finds it.
    CCNode* node = getSelectedInterior();
    m_selectedData.positionX = px / kMass + 1;
    m_selectedData.positionY = py / kMass + 1;
    if (node) node->setTag(m_selectedData.tag());
    if (base) {
      // The base keeps its own copy of the data, so the new position is written there as well,
      // with the other fields left alone.
      TInteriorData moved = base->getInteriorData();
      moved.positionX = m_selectedData.positionX;
      moved.positionY = m_selectedData.positionY;
      base->setInteriorData(moved);
    }
  }
  if (base) base->setInteriorMode(mode);
  if (report && m_delegate) m_delegate->interiorStatusChangeCallback(mode);
}

// Puts the selected interior on the pressed mass. Nothing happens when no interior is selected.
void CCBPartsRoom::pressedOverMassBtn(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  auto* holder = asHolder(getSelectedInterior());
  if (!button || !holder) return;
  const int tag = button->getTag();
  const bool wall = tag == kLeftWallGridTag || tag == kRightWallGridTag;
  if (wall) {
    const bool toRight = tag == kRightWallGridTag;
    const bool onRight = holder->getParent() == m_wallRight.get();
    // The change of wall comes first, because button positions are relative to the wall the button
    // is on.
    if (toRight != onRight) moveToWall(holder, toRight);
  }
  holder->setPosition(button->getPosition());
  SoundManager::sharedSoundManager()->playSe(kMoveSe, false);
  CCPoint spot = button->getPosition();
  if (wall) {
    // Example: the button at (45, 30) gives (90, 60) on the left wall and (570, 60) on the right.
    spot = CCPoint(2 * spot.x + (tag == kRightWallGridTag ? 2 * kWallSide : 0), 2 * spot.y);
  }
  checkSelectedSpot(spot, wall);
}

// Hangs the interior on the given wall and marks it as unplaced. The caller then sets its position
// and checks the spot.
void CCBPartsRoom::moveToWall(CCBPartsVothInterior* holder, bool rightWall) {
  CCNode* target = rightWall ? m_wallRight.get() : m_wallLeft.get();
  if (!target) return;
  // On the other wall the interior has no position until a spot there passes: tag 0.
  holder->retain();
  // Leaving the parent drops the parent's reference. The retain above keeps the holder alive until
  // the new wall has taken it, and the release after addChild balances it.
  holder->removeFromParentAndCleanup(false);
  target->addChild(holder, kEditZOrder, 0);
  holder->release();
  holder->setWallInteriorParent(!rightWall);
  // Has to match the tag 0 given above, or getSelectedInterior would no longer find the holder.
  m_selectedData.positionX = 0;
  m_selectedData.positionY = 0;
}

// Places by column and row in the wall's own coordinates. Column 3, row 2 on the left wall gives
// (30, 15). On the right wall the columns start at 17, so column 20, row 2 gives (300 - 255, 15) =
// (45, 15).
void CCBPartsRoom::setInteriorPositionWall(CCBPartsVothInterior* holder, const TInteriorData& data) {
  const bool left = data.positionX <= VothRoomGrid::kWallColumnsPerSide;
  if (left) {
    holder->setPosition(CCPoint(kWallMass * data.positionX - kWallMass, kWallMass * data.positionY - kWallMass));
  } else {
    holder->setPosition(CCPoint(kWallMass * data.positionX - 17 * kWallMass, kWallMass * data.positionY - kWallMass));
  }
  holder->setWallInteriorParent(left);
}

// ---- dragging

CCScrollView* CCBPartsRoom::parentScrollView() const {
  // Looks upwards through the parents for the nearest scroll view; null when the room is not
  // inside one.
  for (CCNode* node = getParent(); node; node = node->getParent()) {
    if (auto* view = dynamic_cast<CCScrollView*>(node)) return view;
  }
  return nullptr;
}

void CCBPartsRoom::interiorBaseMoved(int /*tag*/, CCTouch* touch) {
  // Drags count only while editing. The interior that moves is the selected one, whichever
  // interior sent the touch.
  if (m_mode != kRoomFloorEdit && m_mode != kRoomWallEdit) return;
  auto* holder = asHolder(getSelectedInterior());
  if (!holder || !touch) return;
  CCNode* parent = holder->getParent();
  if (!parent) return;
  const CCPoint local = parent->convertToNodeSpace(touch->getLocation());
  const bool wall = m_selectedData.isWall();
  // The first move must begin on the interior itself. Once the drag has begun this test is
  // skipped, so a finger that gets ahead of the interior does not lose it.
  if (!m_dragging) {
    const CCPoint offset(local.x - holder->getPosition().x, local.y - holder->getPosition().y);
    const bool onIt = wall ? VothRoomDragRules::startsOnWallInterior(m_selectedData, 2 * offset.x, 2 * offset.y)
                           : VothRoomDragRules::startsOnFloorInterior(m_selectedData, offset.x, offset.y);
    if (!onIt) return;
    m_dragging = true;
    m_dragStarted = true;
    // Otherwise the same finger would scroll the view as well. interiorBaseMoveEnded turns it on
    // again, but only when a drag had really begun.
    if (CCScrollView* view = parentScrollView()) view->setTouchEnabled(false);
  }
  // Kept in screen coordinates, so that updateInterior can convert it anew after the view has
  // scrolled under a finger at rest.
  m_lastDragLocation = touch->getLocation();
  const CCSize window = CCDirector::sharedDirector()->getWinSize();
  m_scrollDirection = VothRoomDragRules::autoScrollDirection(m_lastDragLocation, window.width);
  m_autoScroll = m_scrollDirection.x != 0 || m_scrollDirection.y != 0;
  if (wall) {
    dragWall(parent, local);
  } else {
    dragFloor(local);
  }
}

// Snaps the touch to a mass, keeps it within the limit for this interior and moves only when the
// result differs enough from the present position. Small finger movements therefore cause neither
// a sound nor a new check.
void CCBPartsRoom::dragFloor(const CCPoint& touch) {
  auto* holder = asHolder(getSelectedInterior());
  if (!holder) return;
  const VothRoomDragRules::Spot spot =
      VothRoomDragRules::clamp(VothRoomDragRules::snapFloor(m_selectedData, touch.x, touch.y),
                               VothRoomDragRules::floorDragLimit(m_selectedData));
  const VothRoomDragRules::Spot now { static_cast<int>(holder->getPosition().x), static_cast<int>(holder->getPosition().y) };
  if (!VothRoomDragRules::movesFrom(now, spot, VothRoomDragRules::kFloorMoveStep)) return;
  holder->setPosition(CCPoint(spot.x, spot.y));
  SoundManager::sharedSoundManager()->playSe(kMoveSe, false);
  checkSelectedSpot(CCPoint(spot.x, spot.y), false);
}

// Like dragFloor, but the target can lie on the other wall. The step test applies only within one
// wall: positions on different walls have different origins and cannot be compared.
void CCBPartsRoom::dragWall(CCNode* wall, const CCPoint& touch) {
  auto* holder = asHolder(getSelectedInterior());
  if (!holder) return;
  const bool onRight = wall == m_wallRight.get();
  const VothRoomDragRules::WallSpot target = VothRoomDragRules::wallDragTarget(m_selectedData, touch.x, touch.y, onRight);
  const VothRoomDragRules::Spot now { static_cast<int>(holder->getPosition().x), static_cast<int>(holder->getPosition().y) };
  if (target.rightWall == onRight && !VothRoomDragRules::movesFrom(now, target.spot, VothRoomDragRules::kWallMoveStep)) {
    return;
  }
  // Before setPosition, since the target spot is given in the coordinates of the wall it lies on.
  if (target.rightWall != onRight) moveToWall(holder, target.rightWall);
  holder->setPosition(CCPoint(target.spot.x, target.spot.y));
  SoundManager::sharedSoundManager()->playSe(kMoveSe, false);
  checkSelectedSpot(CCPoint(2 * target.spot.x + (target.rightWall ? 2 * kWallSide : 0), 2 * target.spot.y), true);
}

void CCBPartsRoom::interiorBaseMoveEnded(int /*tag*/, CCTouch* /*touch*/) {
  // Read before the flags are cleared; it tells whether this drag had switched scrolling off.
  const bool ran = m_dragStarted;
  m_dragging = false;
  m_dragStarted = false;
  m_autoScroll = false;
  m_scrollDirection = {};
  if (ran) {
    if (CCScrollView* view = parentScrollView()) view->setTouchEnabled(true);
  }
}

// Runs on the timer from onEnter and does something only during a drag near the edge. After the
// content has moved, the finger is over another part of the room, so the interior has to be placed
// again.
void CCBPartsRoom::updateAutoScroll(float /*dt*/) {
  if (!m_autoScroll || !m_dragging) return;
  if (CCScrollView* view = parentScrollView()) {
    view->setContentOffset(VothRoomDragRules::scrolledOffset(view->getContentOffset(), m_scrollDirection));
  }
  updateInterior();
}

// Places the interior under the last finger position. It stays on the wall it hangs on, and the
// check runs on every call, without the step test or the sound of the drag methods.
void CCBPartsRoom::updateInterior() {
  auto* holder = asHolder(getSelectedInterior());
  if (!holder || !holder->getParent()) return;
  const CCPoint local = holder->getParent()->convertToNodeSpace(m_lastDragLocation);
  if (m_selectedData.isWall()) {
    const VothRoomDragRules::Spot spot = VothRoomDragRules::clamp(VothRoomDragRules::snapWall(m_selectedData, local.x, local.y),
                                                                  VothRoomDragRules::wallDragLimit(m_selectedData));
    holder->setPosition(CCPoint(spot.x, spot.y));
    const bool right = holder->getParent() == m_wallRight.get();
    checkSelectedSpot(CCPoint(2 * spot.x + (right ? 2 * kWallSide : 0), 2 * spot.y), true);
    return;
  }
  const VothRoomDragRules::Spot spot = VothRoomDragRules::clamp(VothRoomDragRules::snapFloor(m_selectedData, local.x, local.y),
                                                                VothRoomDragRules::floorScrollLimit());
  holder->setPosition(CCPoint(spot.x, spot.y));
  checkSelectedSpot(CCPoint(spot.x, spot.y), false);
}

// ---- mirror, confirm, cancel, store

void CCBPartsRoom::selectedInteriorMirror() {
  // Only floor interiors can be mirrored; for others the call does nothing.
  auto* holder = asHolder(getSelectedInterior());
  if (!holder || !m_selectedData.isFloor()) return;
  CCBPartsInteriorBase* base = holder->getInteriorBase();
  base->setMirror();
  base->updatePosXY(holder->getPosition().x, holder->getPosition().y);
  // Copied before the check, which reads mirror from m_selectedData to decide which side is the
  // width. An interior that fitted before may no longer fit after turning.
  m_selectedData.mirror = base->isMirror();
  checkSelectedSpot(holder->getPosition(), false);
}

void CCBPartsRoom::confirmInteriorEdit() {
  // Ends an edit by writing the result into the grid, the interior list and the node. Decorations
  // skip that part, as they have no masses; for them only the mode changes and the edit state is
  // cleared.
  SoundManager::sharedSoundManager()->playSe(kSettingSe, false);
  auto* holder = asHolder(getSelectedInterior());
  CCBPartsInteriorBase* base = holder ? holder->getInteriorBase() : nullptr;
  if (base && !m_selectedData.isDecoration()) {
    // Starts from the base's own copy and takes over just the fields the edit keeps current, so
    // everything else stays as the base has it.
    TInteriorData data = base->getInteriorData();
    data.positionX = m_selectedData.positionX;
    data.positionY = m_selectedData.positionY;
    data.positionType = m_selectedData.positionType;
    data.mirror = m_selectedData.mirror;
    data.minivothInteriorId = m_selectedData.minivothInteriorId;
    data.userMinivothInteriorId = m_selectedData.userMinivothInteriorId;
    m_selectedData = data;
    holder->setTag(m_selectedData.tag());
    base->setInteriorMode(CCBPartsInteriorBase::kModeNormal);
    if (m_newInterior) {
      Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
      Data::MinivothGameData record;
      if (!manager->getMinivothGameData(&record)) {
        engine::assertFailed("getMinivothGameData fail");
      } else {
        // A newly placed interior gets its user id from the stored record. The id is then cleared
        // and the record stored back, so that it is used for one interior only. When the record
        // cannot be read the id stays as it was.
        m_selectedData.userMinivothInteriorId = record.placeUserInteriorId;
        record.placeUserInteriorId.clear();
        manager->setMinivothGameData(&record);
      }
      base->setInteriorData(m_selectedData);
    }
    const bool wall = m_selectedData.isWall();
    // The old masses are cleared before the new ones are written. After a short move the two areas
    // can overlap, and clearing second could wipe masses just taken. A new interior has no old
    // masses.
    if (!m_newInterior) {
      if (wall) {
        writeWallInterior(m_beforeData, false);
      } else {
        writeFloorInterior(m_beforeData, false);
        removeDressingRoom(m_beforeData.tag());
        removeFromInteriorList(m_beforeData.userMinivothInteriorId);
      }
    }
    if (wall) {
      writeWallInterior(m_selectedData, true);
      setInteriorPositionWall(holder, m_selectedData);
    } else {
      Work::MinivothInterior entry;
      entry.userMinivothInteriorId = m_selectedData.userMinivothInteriorId;
      entry.minivothInteriorId = m_selectedData.minivothInteriorId;
      entry.positionType = m_selectedData.positionType;
      entry.positionX = m_selectedData.positionX;
      entry.positionY = m_selectedData.positionY;
      entry.reverseFlg = m_selectedData.mirror;
      m_interiorPosition.interiorList.push_back(entry);
      writeFloorInterior(m_selectedData, true);
      if (isDressingRoom(m_selectedData.minivothInteriorId)) m_dressingRooms.push_back(m_selectedData.tag());
      // Brings the node to the accepted position, in case it was last dropped on a spot that was
      // refused.
      holder->setPosition(CCPoint(floorPoint(m_selectedData.positionX), floorPoint(m_selectedData.positionY)));
      sortZorderFloor();
      base->resetUseCapacity();
    }
  }
  // Must come before setRoomMode, which creates the walkers again and draws their masses from this
  // list.
  resetFreeMass();
  setRoomMode(kRoomNormal);
  // Last, because the steps before it still find the interior through m_selectedData.
  clearEdit();
}

void CCBPartsRoom::clearEdit() {
  m_selectedData = TInteriorData {};
  m_beforeData = TInteriorData {};
  m_newInterior = false;
  m_placeable = false;
}

void CCBPartsRoom::cancelInteriorEdit() {
  // Undoes an edit. The grid was not touched while editing, so only the node and its data need
  // restoring: a new interior is removed, an existing one goes back to m_beforeData, and a
  // decoration preview makes way for the one in use.
  auto* holder = asHolder(getSelectedInterior());
  if (m_selectedData.isWall() && holder) {
    if (m_newInterior) {
      holder->removeFromParent();
    } else if (m_beforeData.positionX > 0) {
      const bool beforeRight = m_beforeData.positionX > VothRoomGrid::kWallColumnsPerSide;
      // Compares the wall it hangs on now with the one it came from. moveToWall leaves tag 0
      // behind, so the old tag has to be set after it.
      if ((holder->getParent() == m_wallRight.get()) != beforeRight) moveToWall(holder, beforeRight);
      holder->getInteriorBase()->setInteriorMode(CCBPartsInteriorBase::kModeNormal);
      holder->getInteriorBase()->setInteriorData(m_beforeData);
      holder->setTag(m_beforeData.tag());
      holder->setZOrder(0);
      setInteriorPositionWall(holder, m_beforeData);
    }
  } else if (m_selectedData.isFloor() && holder) {
    if (m_newInterior) {
      holder->removeFromParent();
    } else {
      CCBPartsInteriorBase* base = holder->getInteriorBase();
      // setMirror flips the present state and takes no value, so it is called only when the state
      // differs from the one before the edit.
      if (base->isMirror() != m_beforeData.mirror) base->setMirror();
      holder->setPosition(CCPoint(floorPoint(m_beforeData.positionX), floorPoint(m_beforeData.positionY)));
      base->setInteriorMode(CCBPartsInteriorBase::kModeNormal);
      base->setInteriorData(m_beforeData);
      holder->setTag(m_beforeData.tag());
      base->resetUseCapacity();
    }
  } else if (m_selectedData.isDecoration() && m_selectedData.userMinivothInteriorId.empty()) {
    if (CCNode* target = getDecorationNode(m_selectedData.positionType)) target->removeChildByTag(kDecorationTag, true);
    placeDecorationInUse(m_selectedData.positionType);
  }
  setRoomMode(kRoomNormal);
  clearEdit();
}

// Puts back the user's own decoration of this type. positionX 0 marks an owned item that is not
// placed. The first match is used; without one the node stays empty.
void CCBPartsRoom::placeDecorationInUse(int positionType) {
  Data::MiniVothDataWork work;
  for (const IUserMinivothInterior& owned : work.getIUserMinivothInteriorList(m_ownUserId)) {
    MMinivothInterior master;
    if (owned.positionX == 0 || !work.getMMinivothInterior(owned.minivothInteriorId, &master)) continue;
    if (master.interiorPositionType != positionType) continue;
    Work::MinivothInterior interior;
    interior.minivothInteriorId = owned.minivothInteriorId;
    interior.userMinivothInteriorId = owned.userMinivothInteriorId;
    interior.positionX = owned.positionX;
    interior.positionY = owned.positionY;
    interior.positionType = positionType;
    placeInteriorOhter(interior, positionType);
    return;
  }
}

void CCBPartsRoom::stockInterior() { stockInterior(m_selectedData); }

// Takes a wall or floor interior out of the room: node, grid and, for the floor, the lists.
// Decorations are refused with an assertion, as they can only be replaced.
void CCBPartsRoom::stockInterior(const TInteriorData& data) {
  if (!data.isWall() && !data.isFloor()) {
    engine::assertFailed("壁と床以外のインテリアは片付けできません。");
    return;
  }
  if (data.isFloor()) {
    if (m_map) m_map->removeChildByTag(data.tag(), true);
    writeFloorInterior(data, false);
    removeDressingRoom(data.tag());
    removeFromInteriorList(data.userMinivothInteriorId);
  } else {
    CCNode* wall = data.positionX <= VothRoomGrid::kWallColumnsPerSide ? m_wallLeft.get() : m_wallRight.get();
    if (wall) wall->removeChildByTag(data.tag(), true);
    writeWallInterior(data, false);
  }
  resetFreeMass();
  // Must stay last. The overload without arguments passes m_selectedData by reference, so clearing
  // it also empties data, which the lines above still need.
  clearEdit();
}

// ---- previews from the shop and the item list

void CCBPartsRoom::addShopInterior(const MMinivothInterior& interior, int positionType) {
  // The empty user id marks the item as not owned yet; cancelInteriorEdit depends on this for
  // decorations.
  addPreview(interior.minivothInteriorId, "", positionType, true);
}

void CCBPartsRoom::addInterior(const IUserMinivothInterior& interior, int positionType) {
  addPreview(interior.minivothInteriorId, interior.userMinivothInteriorId, positionType, false);
}

// Shows an interior that is not placed yet and starts its edit. Wall and floor items enter the
// scene with position 0 and tag 0, the pair getSelectedInterior expects, and get a real position
// when a spot passes the check. Decorations replace the current one at once.
void CCBPartsRoom::addPreview(int minivothInteriorId, const std::string& userMinivothInteriorId, int positionType,
                              bool fromShop) {
  m_newInterior = true;
  const bool wall = positionType == TInteriorData::kPositionWall;
  if (wall || positionType == TInteriorData::kPositionFloor) {
    CCNode* parent = wall ? m_wallRight.get() : m_map.get();
    CCBPartsVothInterior* holder = parent ? loadHolder(minivothInteriorId, positionType) : nullptr;
    if (!holder) return;
    CCBPartsInteriorBase* base = holder->getInteriorBase();
    TInteriorData data = base->getInteriorData();
    data.positionX = data.positionY = 0;
    data.mirror = false;
    data.userMinivothInteriorId = userMinivothInteriorId;
    base->setInteriorData(data);
    // Data and child must both be in place before setRoomMode, which reaches the new interior
    // through selectedBase.
    m_selectedData = m_beforeData = data;
    parent->addChild(holder, kEditZOrder, 0);
    if (wall) {
      holder->setPosition(CCPoint(90, 45));
      holder->setWallInteriorParent(false);
      setRoomMode(kRoomWallEdit);
      // The same spot in the scale of the check: x is 2 * 90 + 480 = 660 on the right wall and y
      // is 2 * 45 = 90.
      checkSelectedSpot(CCPoint(660, 90), true);
      return;
    }
    holder->setPosition(CCPoint(240, 240));
    base->setInteriorMode(CCBPartsInteriorBase::kModeEditPlaceable);
    setRoomMode(kRoomFloorEdit);
    // A preview from the shop does not report its first check to the delegate; one from the item
    // list does.
    checkSelectedSpot(CCPoint(240, 240), false, !fromShop);
    return;
  }
  setRoomMode(kRoomTouchOff);
  Work::MinivothInterior decoration;
  decoration.minivothInteriorId = minivothInteriorId;
  decoration.userMinivothInteriorId = userMinivothInteriorId;
  placeInteriorOhter(decoration, positionType);
  TInteriorData record;
  record.minivothInteriorId = minivothInteriorId;
  record.userMinivothInteriorId = userMinivothInteriorId;
  record.positionType = positionType;
  record.positionX = 1;
  record.positionY = 1;
  m_selectedData = m_beforeData = record;
  // A decoration has no masses to test, so it can be confirmed straight away.
  m_placeable = true;
}

// ---- blur, tree, weather

void CCBPartsRoom::setBlurInterior(bool on, int slot) {
  // Changes the blur of interiors near one walker. The slot counts from 0 here, while the other
  // walker methods count from 1: slot 0 is the walker tagged kWalkerTagBase + 1.
  if (!m_map) return;
  m_blurOn = on;
  CCNode* walker = m_map->getChildByTag(kWalkerTagBase + slot + 1);
  if (!walker) return;
  const int column = static_cast<int>(walker->getPosition().x) / kMass;
  const int row = static_cast<int>(walker->getPosition().y) / kMass;
  for (const Work::MinivothInterior& interior : m_interiorPosition.interiorList) {
    const int x = interior.positionX - 1;
    const int y = interior.positionY - 1;
    // Tests the interior's base position only, not its size. With the walker at column 4, row 7,
    // interiors in columns 4 to 8 and rows 2 to 7 are changed, all counted from 0.
    if (x < column || x >= column + kBlurColumns || y > row || y < row - kBlurRows || y < 0) continue;
    if (auto* holder = asHolder(m_map->getChildByTag(16 * interior.positionX + interior.positionY))) {
      holder->setInteriorBaseBlur(on);
    }
  }
}

// Goes through all interiors on the map without regard to distance, so it also reaches those that
// are no longer near the walker.
void CCBPartsRoom::setBlurOffInterior() {
  m_blurOn = false;
  if (!m_map || !m_map->getChildren()) return;
  CCArray* children = m_map->getChildren();
  for (unsigned i = 0; i < children->count(); ++i) {
    if (auto* holder = asHolder(children->objectAtIndex(i))) holder->setInteriorBaseBlurOff();
  }
}

void CCBPartsRoom::updateTreeDistance(float distance) {
  // Acts only when the node holds exactly one child, as placeInteriorOhter leaves it.
  if (!m_tree || !m_tree->getChildren() || m_tree->getChildren()->count() != 1) return;
  if (auto* tree = dynamic_cast<CCBPartsVothInteriorOther*>(m_tree->getChildren()->objectAtIndex(0))) {
    tree->updateDistance(distance);
  }
}

// Shows the weather of school map kMapNumber for the current time. When any lookup on the way
// fails, the room just stays without weather.
void CCBPartsRoom::initWeather() {
  if (!m_weather) return;
  MMapWeather mapWeather;
  if (!Work::SchoolWork::getMapWeather(kMapNumber, ZelvothTime::sharedTime()->getNowTimeJST(), &mapWeather)) return;
  MWeather weather;
  if (!Data::SchoolDataWork().getMWeather(&weather, mapWeather.weatherId)) return;
  const std::string layout = VothRoomLayoutNames::weatherLayoutName(weather.animationPath);
  if (layout.empty()) return;
  CCBPartsSchoolMapWeather* part = CCBPartsSchoolMapWeather::createFromCCB(layout);
  if (!part) return;
  m_weather->addChild(part);
  part->playAnimetion(kWeatherAnimation);
}

// ---- walkers: creating, placing, deleting

bool CCBPartsRoom::checkSlot(int slot, const char* operation) {
  // For methods that must be called with a slot from 1 to kWalkerSlots: a wrong slot is reported,
  // and the false result stops the caller before it indexes the per-slot arrays.
  if (slot >= 1 && slot <= kWalkerSlots) return true;
  engine::assertFailed(engine::formatLine("%s index is 1 ~ 5", operation));
  return false;
}

// The quiet counterpart of checkSlot: a wrong slot and an empty slot both give null. Walkers are
// found by tag, so a null result also means that the slot is free.
CCBPartsVothMove* CCBPartsRoom::getVothMoveFromIndex(int slot) const {
  if (!m_map || slot < 1 || slot > kWalkerSlots) return nullptr;
  return dynamic_cast<CCBPartsVothMove*>(m_map->getChildByTag(kWalkerTagBase + slot));
}

int CCBPartsRoom::getVothMoveMapNumber(int slot) const {
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  return walker ? Work::VothInteriorWork::getMassNumberFromPosition(walker->getPosition()) : -1;
}

// Tag 0 stands for "no interior" in m_usedInterior and for an item not yet placed, so it never
// leads to a holder here.
CCBPartsVothInterior* CCBPartsRoom::floorHolder(int tag) const {
  return m_map && tag > 0 ? asHolder(m_map->getChildByTag(tag)) : nullptr;
}

// The pointer leads into m_visitDecks and is valid only as long as that list is not changed.
const Work::MinivothDeck* CCBPartsRoom::visitDeck(int deckNo) const {
  for (const Work::MinivothDeck& deck : m_visitDecks) {
    if (deck.deckNo == deckNo) return &deck;
  }
  return nullptr;
}

// Leaves out other users' rows, deck numbers outside the walker slots and decks without a
// character. The numbers returned can be used as slots directly.
std::vector<int> CCBPartsRoom::ownDeckNumbers() const {
  std::vector<int> decks;
  for (const IUserMinivothDeck& row : Data::MiniVothDataWork().getIUserMinivothDeckListAll()) {
    if (row.userId != m_ownUserId || row.deckNo < 1 || row.deckNo > kWalkerSlots || row.minivothCharacterId < 1) continue;
    decks.push_back(row.deckNo);
  }
  return decks;
}

void CCBPartsRoom::initVothMove() {
  // Costume -1 means that none was saved, as in m_savedDress.
  for (int deckNo : ownDeckNumbers()) createOwnWalker(deckNo, -1);
}

void CCBPartsRoom::initVothMoveForVisit() {
  for (const Work::MinivothDeck& deck : m_visitDecks) {
    if (deck.deckNo < 1 || deck.deckNo > kWalkerSlots || deck.minivothCharacter.minivothCharacterId < 1) continue;
    const int characterId = deck.minivothCharacter.minivothCharacterId;
    CCBPartsVothMove* walker =
        setVothMove(deck.deckNo, characterId, MiniVothUtil::isAbsentCharacter(characterId), true);
    if (walker) walker->updateEnableGimmickMapForVisit(&deck, &m_interiorPosition);
  }
}

void CCBPartsRoom::setDeck(int deckNo) {
  if (deckNo < 1 || deckNo > kWalkerSlots) {
    engine::assertFailed("iUserMinivothDeck.deckNo is invalid");
    return;
  }
  createOwnWalker(deckNo, -1);
}

// Reads the deck row and creates the walker, or updates the one already in the slot. Null, with an
// assertion, when the row is missing or the character cannot be shown.
CCBPartsVothMove* CCBPartsRoom::createOwnWalker(int deckNo, int costume) {
  IUserMinivothDeck row;
  if (!Data::MiniVothDataWork().getIUserMinivothDeck(m_ownUserId, deckNo, &row)) {
    return engine::assertFailedReturn<CCBPartsVothMove*>(
        nullptr, engine::formatLine("getIUserMinivothDeck fail. deckNo = %d", deckNo));
  }
  // Until the tutorial is complete nobody counts as absent in the own room, so every deck
  // character walks about.
  const bool absent = m_tutorialComplete && MiniVothUtil::isAbsentCharacter(row.minivothCharacterId);
  CCBPartsVothMove* walker = setVothMove(deckNo, row.minivothCharacterId, absent, false);
  if (walker) walker->updateEnableGimmickMap(&m_interiorPosition, costume);
  return walker;
}

// Updates the walker in the slot or creates one. An existing walker stays where it stands unless
// its new character is absent; a new one is put on a random free mass.
CCBPartsVothMove* CCBPartsRoom::setVothMove(int deckNo, int minivothCharacterId, bool absent, bool visit) {
  if (!m_map) return nullptr;
  if (CCBPartsVothMove* walker = getVothMoveFromIndex(deckNo)) {
    // The slot may still hold a mass reserved for an absent predecessor, so that is given back
    // before the character changes.
    deleteMoveVothAbsent(deckNo);
    walker->setCharacter(minivothCharacterId, absent, visit);
    if (absent) setMoveVothAbsent(deckNo);
    return walker;
  }
  if (!MiniVothUtil::isCharaResourceExist(minivothCharacterId)) {
    return engine::assertFailedReturn<CCBPartsVothMove*>(
        nullptr, engine::formatLine("キャラリソースがありません。deck->minivothCharacterId = %d", minivothCharacterId));
  }
  CCBPartsVothMove* walker = CCBPartsVothMove::createFromCCB();
  if (!walker) return engine::assertFailedReturn<CCBPartsVothMove*>(nullptr, "CCBPartsVothMove is not found");
  walker->setDelegate(this);
  walker->setVothMoveIndex(deckNo);
  // The walker must be a child under its tag, and must know whether it is absent, before
  // setMoveVothMapNum, which looks it up by slot and treats absent walkers differently.
  m_map->addChild(walker, 0, kWalkerTagBase + deckNo);
  walker->setCharacter(minivothCharacterId, absent, visit);
  setMoveVothMapNum(deckNo, randomFreeMass());
  return walker;
}

// Gives back what the walker holds, a reserved mass and a place in an interior, before the node
// goes. Otherwise both would stay taken with nobody left to release them.
void CCBPartsRoom::deleteDeck(int deckNo) {
  if (!checkSlot(deckNo, "deleteDeck")) return;
  deleteMoveVothAbsent(deckNo);
  endUse(deckNo);
  if (m_map) m_map->removeChildByTag(kWalkerTagBase + deckNo, true);
  m_commands[index(deckNo)] = WalkerCommand {};
}

void CCBPartsRoom::deleteAllVothMove() {
  for (int slot = 1; slot <= kWalkerSlots; ++slot) {
    CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
    // Read before deleteDeck, since the costume is known only to the walker's character.
    m_savedDress[index(slot)] = walker && walker->getVothChara() ? walker->getVothChara()->getCostume() : -1;
    if (walker) deleteDeck(slot);
  }
  m_walkersDeleted = true;
}

// Brings back the walkers that deleteAllVothMove removed. In the own room each gets its saved
// costume; on a visit they are set up from the visited decks again.
void CCBPartsRoom::recreateVothMove() {
  if (m_visit) {
    initVothMoveForVisit();
  } else {
    for (int deckNo : ownDeckNumbers()) {
      if (!createOwnWalker(deckNo, m_savedDress[index(deckNo)])) {
        engine::assertFailed("deckがあるのにchildが生成されていません。");
      }
    }
  }
  // The saved costumes serve for one rebuild; -1 keeps an old one from being given to another
  // character later.
  m_savedDress.fill(-1);
  m_walkersDeleted = false;
}

// Returns a cell number, or -1 when no mass is free. It draws from the snapshot, so call
// resetFreeMass first if the grid has changed.
int CCBPartsRoom::randomFreeMass() const {
  if (m_freeMasses.empty()) return -1;
  return m_freeMasses[engine::arc4random() % m_freeMasses.size()];
}

void CCBPartsRoom::setMoveVothMapNum(int slot, int cellNumber) {
  if (!checkSlot(slot, "setMoveVothMapNum")) return;
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  if (!walker) return;
  // An absent walker ignores the given cell and draws its own, because its mass also has to be
  // reserved.
  if (walker->isAbsent()) return setMoveVothAbsent(slot);
  if (cellNumber < 0) return engine::errorLine("CCBPartsRoom: no free mass left for a walker");
  // Cell numbers are column * kFloorSize + row, counted from 0. With 16 masses a side, cell 37 is
  // column 2, row 5.
  walker->setPosition(VothWalkerRules::massCentre(cellNumber / VothRoomGrid::kFloorSize,
                                                  cellNumber % VothRoomGrid::kFloorSize));
  walker->updateMoveVothMapNum();
}

// Puts an absent walker on a free mass and reserves that mass in the grid. The old reservation is
// released first, so a slot holds one at most.
void CCBPartsRoom::setMoveVothAbsent(int slot) {
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  if (!walker) return;
  deleteMoveVothAbsent(slot);
  resetFreeMass();
  const int cell = randomFreeMass();
  // Without a free mass the walker stays where it is and nothing is reserved.
  if (cell < 0) return engine::errorLine("CCBPartsRoom: no free mass left for an absent walker");
  const int column = cell / VothRoomGrid::kFloorSize;
  const int row = cell % VothRoomGrid::kFloorSize;
  walker->setPosition(VothWalkerRules::massCentre(column, row));
  walker->updateMoveVothMapNum();
  m_grid.reserveAbsentMass(column, row, true);
  m_absentMass[index(slot)] = cell;
  // The mass just reserved must leave the list, or the next walker could be placed on it.
  resetFreeMass();
}

void CCBPartsRoom::deleteMoveVothAbsent(int slot) {
  // A reference, so that setting cell to -1 below also clears the slot's entry. Calling this for a
  // slot without a reservation does nothing.
  int& cell = m_absentMass[index(slot)];
  if (cell < 0) return;
  m_grid.reserveAbsentMass(cell / VothRoomGrid::kFloorSize, cell % VothRoomGrid::kFloorSize, false);
  cell = -1;
  resetFreeMass();
}

// Starts a walker afresh on a free mass, for instance when it has ended up outside the room.
void CCBPartsRoom::resetVothMovePosition(int slot) {
  if (!checkSlot(slot, "resetVothMovePosition")) return;
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  if (!walker) return;
  walker->stopGimmickRullet();
  // A step still running would go on moving the walker after it has been placed, so the actions
  // are stopped first.
  walker->stopAllActions();
  resetFreeMass();
  setMoveVothMapNum(slot, randomFreeMass());
  vothMoveStart(slot);
  walker->startGimmickRullet(false);
}

// A walker on the mass of another walker whose character is absent moves to a free mass.
void CCBPartsRoom::moveOffAbsentMasses() {
  for (int slot = 1; slot <= kWalkerSlots; ++slot) {
    CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
    if (!walker || walker->isAbsent()) continue;
    const int cell = getVothMoveMapNumber(slot);
    for (int other = 1; other <= kWalkerSlots; ++other) {
      if (other == slot || m_absentMass[index(other)] != cell) continue;
      // Refreshed so that the reserved masses are not among the ones drawn from.
      resetFreeMass();
      setMoveVothMapNum(slot, randomFreeMass());
      // The walker has left the mass that cell describes, so comparing it with further slots would
      // make no sense.
      break;
    }
  }
}

// ---- walkers: taps, starts and idles

void CCBPartsRoom::charaClicked(int slot) {
  // Has to come before m_selectedData is cleared, as selectedBase depends on it.
  if (CCBPartsInteriorBase* base = selectedBase()) base->setInteriorMode(CCBPartsInteriorBase::kModeNormal);
  m_selectedData = TInteriorData {};
  m_playRule.clear();
  if (m_delegate) m_delegate->charaClickCallback(slot);
}

// Takes one random step. The draw prefers nothing here by itself: it is given the present
// direction and the wall test, and 0 means that no step is possible. Then a walker that has just
// finished a step starts its lottery, and any other stands idle.
void CCBPartsRoom::randomStep(int slot, bool fromStepEnd) {
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  if (!walker) return;
  const CCPoint at = walker->getPosition();
  const int direction =
      VothWalkerRules::drawStepDirection(walker->getDirection(), [&](int d) { return m_grid.checkWall(at, d); });
  if (direction == 0) {
    if (fromStepEnd) return walker->startGimmickRullet(false);
    return walker->idle(false);
  }
  if (direction == walker->getDirection()) return walker->move(direction);
  // A new direction is first stored and carried out after kTurnDelay; only a step straight ahead
  // starts at once.
  walker->stockNextMoveDirection(direction, kTurnDelay);
}

void CCBPartsRoom::walkAndRestartLottery(int slot) {
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  if (!walker) return;
  randomStep(slot, false);
  walker->startGimmickRullet(false);
}

// The walker walks on at once and draws again after the lottery delay.
void CCBPartsRoom::restartLottery(int slot) {
  if (CCBPartsVothMove* walker = getVothMoveFromIndex(slot)) walker->startGimmickRullet(true);
}

void CCBPartsRoom::vothMoveStart(int slot) {
  if (!checkSlot(slot, "vothMoveStart")) return;
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  if (!walker) return;
  // vothMoveIdle may have hidden the walker, so it is shown before it sets off.
  if (!walker->isVisible()) walker->showNow();
  randomStep(slot, false);
}

// Sets the walkers going again after a pause, such as that made by vothMoveIdleAll. Those on a
// route, walking or changing dress are left alone, so their sequence is not broken off.
void CCBPartsRoom::vothMoveStartAll() {
  for (int slot = 1; slot <= kWalkerSlots; ++slot) {
    CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
    if (!walker) continue;
    const int upper = walker->getUpperStatus();
    if (upper == CCBPartsVothMove::kUpperRoute || upper == CCBPartsVothMove::kUpperWalk ||
        upper == CCBPartsVothMove::kUpperDress) {
      continue;
    }
    // The step that follows ends the use, so the place in the interior is given back first.
    if (upper == CCBPartsVothMove::kUpperUsing) endUse(slot);
    vothMoveStart(slot);
    walker->startGimmickRullet(false);
  }
}

// Halts one walker. The selected one is shown, the others are hidden, after kHideDelay or at once.
void CCBPartsRoom::vothMoveIdle(int slot, bool selected, bool delayed) {
  if (!checkSlot(slot, "vothMoveIdle")) return;
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  if (!walker) return;
  // A walker that is held or changing dress keeps its present state, but its visibility and
  // lottery are still handled below.
  if (walker->getStatus() != CCBPartsVothMove::kStatusHold && walker->getUpperStatus() != CCBPartsVothMove::kUpperDress) {
    walker->idle(false);
  }
  if (selected) {
    walker->showNow();
  } else if (walker->isVisible()) {
    walker->setDelayVisible(delayed ? kHideDelay : 0);
  }
  walker->stopGimmickRullet();
}

void CCBPartsRoom::vothMoveIdleAll(int selectedSlot, bool delayed) {
  for (int slot = 1; slot <= kWalkerSlots; ++slot) {
    if (getVothMoveFromIndex(slot)) vothMoveIdle(slot, slot == selectedSlot, delayed);
  }
}

// Finds the next walker in the wanted direction that can be selected, passing over empty slots and
// walkers in the middle of a dress change.
int CCBPartsRoom::getVothMoveIndex(int deckNo, bool forward) {
  return VothWalkerRules::findSlot(deckNo, forward, [this](int slot) {
    CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
    return walker && walker->getUpperStatus() != CCBPartsVothMove::kUpperDress;
  });
}

// ---- walkers: routes and gimmicks

bool CCBPartsRoom::searchRoadToTargetMapNum(int slot, int targetMapNumber) {
  // Looks for a way to the target mass and stores it for the slot without starting it; startRoute
  // does that. When there is no way the old route is cleared as well, so that it cannot be started
  // by mistake.
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  if (!walker) return false;
  int column = 0;
  int row = 0;
  VothWalkerRules::massOfPoint(walker->getPosition(), &column, &row);
  std::vector<int> route;
  WalkerCommand& command = m_commands[index(slot)];
  // 16·tx + ty with ty in 1..16: read through n − 1 so that ty = 16 does not spill into tx.
  const int tx = (targetMapNumber - 1) / VothRoomGrid::kFloorSize;
  const int ty = (targetMapNumber - 1) % VothRoomGrid::kFloorSize + 1;
  if (!VothWalkerRules::searchRoute(m_grid, column, row, tx, ty, &route)) {
    command.route.clear();
    return false;
  }
  command.counter = 0;
  command.route = route;
  return true;
}

void CCBPartsRoom::startRoute(int slot) {
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  WalkerCommand& command = m_commands[index(slot)];
  if (!walker || command.route.empty()) return restartLottery(slot);
  walker->route(command.route.front());
  // The first direction is already under way, so stepRoute goes on with the second.
  command.counter = 1;
}

// Acts on the result of the lottery. Interior and dress gimmicks need a walk first and continue in
// arriveAtRoute; other gimmicks play on the spot when the play rule allows it. Every way out that
// starts nothing calls restartLottery, as the walker would otherwise stand without a next action.
void CCBPartsRoom::playGimmick(const TLotteryGimmick& gimmick, int slot) {
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  if (!walker) return;
  if (gimmick.minivothGimmickId < 1) return restartLottery(slot);
  const int category = MiniVothUtil::getGimmickCategoryType(gimmick.minivothGimmickCategoryId);
  if (category == CCBPartsVothMove::kInteriorCategoryType) {
    // For this category mapNumber is the tag of the interior on the map. The interior may have
    // been removed since the draw, hence the test below.
    CCBPartsVothInterior* holder = floorHolder(gimmick.mapNumber);
    if (!holder || !holder->getInteriorBase()) return restartLottery(slot);
    const TInteriorData& data = holder->getInteriorBase()->getInteriorData();
    for (const TInteriorGimmick& entry : data.gimmickList) {
      int tx = 0;
      int ty = 0;
      if (!VothWalkerRules::gimmickTargetMass(data.positionX, data.positionY, entry.offsetX, entry.offsetY, data.mirror,
                                              false, &tx, &ty)) {
        return restartLottery(slot);
      }
      // The first gimmick mass that can be reached wins; when none can, the lottery starts again.
      if (searchRoadToTargetMapNum(slot, VothRoomGrid::kFloorSize * tx + ty)) return startRoute(slot);
    }
    return restartLottery(slot);
  }
  if (category == CCBPartsVothMove::kDressCategoryType) {
    if (m_dressingRooms.empty()) return restartLottery(slot);
    const int tag = m_dressingRooms[engine::arc4random() % m_dressingRooms.size()];
    // Remembered on the walker, because arriveAtRoute and the dress states in vothMoveEndCallback
    // need to find the same room later.
    walker->setDressRoomTag(tag);
    CCBPartsVothInterior* holder = floorHolder(tag);
    if (!holder || !holder->getInteriorBase()) return restartLottery(slot);
    const TInteriorData& data = holder->getInteriorBase()->getInteriorData();
    if (data.gimmickList.size() != 1) return restartLottery(slot);
    int tx = 0;
    int ty = 0;
    const TInteriorGimmick& entry = data.gimmickList.front();
    if (!VothWalkerRules::gimmickTargetMass(data.positionX, data.positionY, entry.offsetX, entry.offsetY, data.mirror,
                                            true, &tx, &ty) ||
        !searchRoadToTargetMapNum(slot, VothRoomGrid::kFloorSize * tx + ty)) {
      return restartLottery(slot);
    }
    return startRoute(slot);
  }
  if (!m_playRule.checkGimmickPlayable(gimmick.minivothGimmickId)) return restartLottery(slot);
  walker->playGimikAnimation(gimmick, false);
}

void CCBPartsRoom::playVothMoveGimik(int slot, int code, bool mirror) {
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  if (!walker) return;
  const VothWalkerRules::MassGimmick mass = VothWalkerRules::decodeMassGimmick(code, mirror);
  walker->playMassGimmickAnimation(mass.gimmickId, mass.first, mass.second, 0, false);
}

// Called after each step of a route. The next direction is tested against the walls from where the
// walker stands now, since the room may have changed since the route was found.
void CCBPartsRoom::stepRoute(int slot) {
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  if (!walker) return;
  WalkerCommand& command = m_commands[index(slot)];
  const CCPoint at = walker->getPosition();
  int direction = 0;
  switch (VothWalkerRules::nextRouteStep(command.route, command.counter,
                                         [&](int d) { return m_grid.checkWall(at, d); }, &direction)) {
    case VothWalkerRules::kRouteWalk:
      walker->route(direction);
      ++command.counter;
      return;
    case VothWalkerRules::kRouteBackToRandom:
      // At the step limit the route is dropped; below it, the stored route and counter stay while
      // the walker goes back to random steps.
      if (command.counter >= VothWalkerRules::kMaxRouteSteps) command = WalkerCommand {};
      return walkAndRestartLottery(slot);
    case VothWalkerRules::kRouteArrived:
      command = WalkerCommand {};
      return arriveAtRoute(slot);
  }
}

// The walker has reached its target and tries to use it. Capacity is checked here and not only at
// the draw, because another walker may have taken the last place in the meantime. If anything
// fails the walker walks on.
void CCBPartsRoom::arriveAtRoute(int slot) {
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  const TLotteryGimmick gimmick = walker->getLotteryGimmick();
  const int category = MiniVothUtil::getGimmickCategoryType(gimmick.minivothGimmickCategoryId);
  if (category == CCBPartsVothMove::kDressCategoryType) {
    CCBPartsVothInterior* room = floorHolder(walker->getDressRoomTag());
    if (!room || !room->getInteriorBase() || room->getInteriorBase()->getInteriorData().useCapacity <= 0) {
      return walkAndRestartLottery(slot);
    }
    const bool mirrored = room->getInteriorBase()->isMirror();
    walker->dressIdle(mirrored ? MiniVothUtil::kMoveLeft : MiniVothUtil::kMoveUp);
    room->useInterior();
    // Records the use so that endUse can give it back, whether the sequence finishes or the walker
    // is deleted midway.
    m_usedInterior[index(slot)] = walker->getDressRoomTag();
    room->playInteriorAnimation(true);
    return;
  }
  CCBPartsVothInterior* holder = floorHolder(gimmick.mapNumber);
  CCBPartsInteriorBase* base = holder ? holder->getInteriorBase() : nullptr;
  const CCPoint at = walker->getPosition();
  // The gimmick is read from the mass under the walker, so it is the one at the spot it actually
  // reached.
  const TInteriorGimmick* mass =
      m_grid.gimmickAt(VothRoomGrid::massKey(static_cast<int>(at.x), static_cast<int>(at.y)));
  if (!base || !mass || base->getInteriorData().useCapacity <= 0 ||
      !m_playRule.checkGimmickPlayable(gimmick.minivothGimmickId)) {
    return walkAndRestartLottery(slot);
  }
  holder->useInterior();
  m_usedInterior[index(slot)] = gimmick.mapNumber;
  playVothMoveGimik(slot, mass->code, base->isMirror());
}

// Gives back the use the walker holds, if any.
void CCBPartsRoom::endUse(int slot) {
  int& tag = m_usedInterior[index(slot)];
  // Makes repeated calls harmless: a place is given back once, even when both a finished gimmick
  // and a deletion call this.
  if (tag == 0) return;
  // The interior may be gone by now; the slot's entry is cleared all the same.
  if (CCBPartsVothInterior* holder = floorHolder(tag)) holder->endUseInterior();
  tag = 0;
}

// ---- walkers: what comes after each action

void CCBPartsRoom::vothMoveEndCallback(int slot, int status) {
  // Called by a walker when an action ends; the status says which, and each case starts what comes
  // next. A dress change runs through arrive, in, change and out. In a mirrored dressing room left
  // and right take the place of up and down.
  if (slot < 1 || slot > kWalkerSlots) {
    engine::assertFailed(engine::formatLine("vothMoveIndex = %d is must be 1 ~ 5", slot));
    return;
  }
  CCBPartsVothMove* walker = getVothMoveFromIndex(slot);
  if (!walker || !walker->getVothChara()) return;
  const CCPoint raw = walker->getPosition();
  // Removes small float errors left by the movement: 119.95 would be cut to 119, a different
  // point, while adding 0.1 first gives 120.
  walker->setPosition(CCPoint(static_cast<int>(raw.x + 0.1f), static_cast<int>(raw.y + 0.1f)));
  // A finished step can put the walker in front of or behind something else, so the order is
  // renewed each time.
  sortZorderFloor();
  // Read again, because sorting can move a walker away from the mass of an absent one.
  const CCPoint at = walker->getPosition();
  if (at.x < 0 || at.x > kFloorSide || at.y < 0 || at.y > kFloorSide) {
    engine::assertFailed(engine::formatLine("pos.x = %f, pos.y = %f", at.x, at.y));
    return resetVothMovePosition(slot);
  }
  CCBPartsVothInterior* dressRoom = floorHolder(walker->getDressRoomTag());
  const bool mirrored = dressRoom && dressRoom->getInteriorBase() && dressRoom->getInteriorBase()->isMirror();
  switch (status) {
    case CCBPartsVothMove::kStatusReady: {
      // Without a callback the view counts as 0, so the walker keeps walking.
      const int view = m_viewType ? m_viewType() : 0;
      if (view == 0 || view == 10 || view == 12) return randomStep(slot, true);
      return walker->idle(false);
    }
    case CCBPartsVothMove::kStatusIdle:
    case CCBPartsVothMove::kStatusGimmickEnd: {
      // Kept before walkAndRestartLottery, which begins a new lottery; the play rule must be told
      // about the gimmick that has just ended.
      const int gimmickId = walker->getLotteryGimmick().minivothGimmickId;
      endUse(slot);
      walkAndRestartLottery(slot);
      m_playRule.updateGimmickPlayableFlg(gimmickId);
      return;
    }
    case CCBPartsVothMove::kStatusGimmickDrawn: return playGimmick(walker->getLotteryGimmick(), slot);
    case CCBPartsVothMove::kStatusRestart: return walkAndRestartLottery(slot);
    case CCBPartsVothMove::kStatusRoute: return stepRoute(slot);
    case CCBPartsVothMove::kStatusDressArrive:
      return walker->dressMove(mirrored ? MiniVothUtil::kMoveLeft : MiniVothUtil::kMoveUp, mirrored);
    case CCBPartsVothMove::kStatusDressIn:
      walker->dressIdle(mirrored ? MiniVothUtil::kMoveRight : MiniVothUtil::kMoveDown);
      // Hides the walker at once while it is inside; kStatusDressChange shows it again.
      walker->setDelayVisible(0);
      if (dressRoom) dressRoom->playInteriorAnimation(false);
      return;
    case CCBPartsVothMove::kStatusDressChange:
      walker->dressChange();
      walker->dressIdle(mirrored ? MiniVothUtil::kMoveRight : MiniVothUtil::kMoveDown);
      walker->showNow();
      if (m_visit) {
        walker->updateEnableGimmickMapForVisit(visitDeck(slot), &m_interiorPosition);
      } else {
        // The item drawn in the lottery is passed as the costume, in the place where a rebuild
        // passes the saved one.
        walker->updateEnableGimmickMap(&m_interiorPosition, walker->getLotteryGimmick().minivothItemId);
      }
      if (dressRoom) {
        dressRoom->playInteriorAnimation(true);
        // Inside the room the walker draws at the room's order, whatever the sort above gave it.
        walker->setZOrder(dressRoom->getZOrder());
      }
      return;
    case CCBPartsVothMove::kStatusDressOut:
      if (dressRoom) dressRoom->endInteriorAnimation();
      // Gives back the place taken in arriveAtRoute, so that the next walker can use the room.
      endUse(slot);
      walker->dressMove(mirrored ? MiniVothUtil::kMoveRight : MiniVothUtil::kMoveDown, mirrored);
      if (dressRoom) walker->setZOrder(dressRoom->getZOrder());
      walker->startGimmickRullet(false);
      return;
    default: return;
  }
}
