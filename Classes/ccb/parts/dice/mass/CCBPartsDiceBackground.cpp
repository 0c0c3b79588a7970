// @file The dice board.
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceBackground.h"

#include <cstdio>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceComa.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceBackgroundDelegate.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMass.h"
#include "Classes/ccb/parts/dice/mass/DiceBoardRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/DicegameDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/scene/CCDrawNode.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScrollView.h"

namespace {
// Builds a board of squares, walks a piece over it one square at a time and keeps the camera on
// the piece. onEnter loads the data and builds the nodes; the piece follows when the transition
// finishes, because it is placed on a square from that data. A walk is a loop: progressMass stores
// the steps, goMasu starts one move, onStepArrived makes the target the current square, and
// arrivedMasu either calls goMasu again or hands over to the delegate. The current square, the
// target and the remaining steps carry the walk from one callback to the next.
constexpr int kDiceEventTopScene = 26000;
constexpr int kMoveActionTag = 6701;
constexpr const char* kDecorationTimeline = "Default Timeline";

// Checks a name before it is used to load a resource. On false the caller skips the tiles or the
// special road, while a decoration falls back to an empty node.
bool safeName(const char* name, const char* what) {
  if (Data::ResourceManager::isSafeFileName(name)) return true;
  return engine::errorLineReturn(false, engine::formatLine("dice board: unsafe %s name \"%s\" skipped", what, name));
}

// Returns null when no texture comes back. Tiles and road pieces are then left out, so callers
// must check the result.
CCSprite* databaseSprite(const std::string& name) {
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  return texture ? CCSprite::createWithTexture(texture) : nullptr;
}
}  // namespace

CCBPartsDiceBackground* CCBPartsDiceBackground::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceBackground>(parent, reader);
}

void CCBPartsDiceBackground::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

bool CCBPartsDiceBackground::onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) {
  return false;
}

SEL_MenuHandler CCBPartsDiceBackground::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsDiceBackground::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }
void CCBPartsDiceBackground::completedAnimationSequenceNamed(const char* /*name*/) {}
void CCBPartsDiceBackground::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* /*anim*/, const char* /*name*/) {}

bool CCBPartsDiceBackground::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !value || !Zorvik::CCB::Parts::isMemberName(name, "zoomInSpeed_")) return false;
  m_zoomInSpeed = value->getFloatValue();
  return true;
}

void CCBPartsDiceBackground::onEnter() {
  CCNode::onEnter();
  initParam();
}

void CCBPartsDiceBackground::onEnterTransitionDidFinish() {
  CCNode::onEnterTransitionDidFinish();
  initComa();
}

void CCBPartsDiceBackground::initParam() {
  // Entering again rebuilds the whole board, so the old children and the references held to them
  // go first. The piece goes with them, and m_coma stays null until initComa runs.
  removeAllChildren();
  m_masses.clear();
  m_roadLayer.reset();
  m_coma.reset();
  Data::GameDataManager::sharedManager()->getDiceGameData(&m_data);
  const Work::UserDicegameMass& user = m_data.mapGet.userDicegameMass;
  m_currentMapId = user.currentMapId;
  m_currentMassId = user.currentMassId;
  m_targetMassId = m_currentMassId;
  Data::DicegameDataWork work;
  for (const MDicegameMass& mass : work.getMDicegameMassListFromMapId(m_currentMapId)) m_masses[mass.massId] = mass;

  MDicegameEvent event {};
  const int eventId = Work::DicegameWork::getDicegameEventId();
  if (!work.getMDicegameEvent(eventId, &event)) {
    engine::assertFailed("MDicegameEventのデータに取得失敗しました。");
    // The early return leaves m_roadLayer null and the board without squares. addRoad and makeRoad
    // check for the missing layer, and getMass finds nothing.
    SceneManager::getInstance()->changeScene(kDiceEventTopScene, true);
    return;
  }
  buildTiles(event.bgImagePath, event.partitionNumberX, event.partitionNumberY);
  // The layer must exist before buildMasses, because addRoad puts its sprites into it and draws
  // nothing when it is null. It is added after the tiles, which share its z of 0, so that the
  // roads lie on top of them; squares follow at 1 and the piece at 3.
  m_roadLayer.reset(CCDrawNode::create());
  addChild(m_roadLayer.get(), 0, kRoadTag);
  buildMasses();
  for (const MDicegameMapDecoration& decoration : work.getMDicegameMapDecorationlList(eventId, m_currentMapId)) {
    addDecoration(decoration);
  }
  const auto current = m_masses.find(m_currentMassId);
  // The user's record may name another next square than the master data. If square 5 leads to 6
  // but the record says 9, a looping special road is drawn from 5 to 9. A 0 in the record means
  // there is nothing to draw.
  if (current != m_masses.end() && user.nextMassId != 0 && user.nextMassId != current->second.nextMassId) {
    makeRoad(user.nextMassId, kRoadLoop);
  }
  loadMapValues();
}

void CCBPartsDiceBackground::buildTiles(const char* prefix, int columns, int rows) {
  setContentSize(CCSize(0, 0));
  if (!safeName(prefix, "tile")) return;
  for (int i = 1; i <= columns; ++i) {
    for (int j = 1; j <= rows; ++j) {
      char name[320];
      // The column comes before the row: prefix "map" with i = 2 and j = 3 gives "map_2_3.jpg".
      std::snprintf(name, sizeof name, "%s_%d_%d.jpg", prefix, i, j);
      CCSprite* tile = databaseSprite(name);
      if (!tile) continue;
      const CCSize size = tile->getContentSize();
      tile->setAnchorPoint(CCPoint(0.5f, 0.5f));
      tile->setPosition(DiceBoardRules::tileCentre(i, j, size.width, size.height));
      addChild(tile);
      // The board's size is worked out from this one tile's size, together with the column and row
      // counts. If this tile is not reached or not loaded, the size stays at the 0 x 0 set above.
      if (i == DiceBoardRules::kBoardTiles && j == DiceBoardRules::kBoardTiles) {
        setContentSize(DiceBoardRules::boardSize(columns, rows, size.width, size.height));
      }
    }
  }
}

void CCBPartsDiceBackground::buildMasses() {
  for (const auto& [massId, mass] : m_masses) {
    CCBPartsDiceMass* part = CCBPartsDiceMass::createMass(mass.massEventType);
    // A square whose part cannot be created also gets no road of its own, though roads from other
    // squares may still lead to its position.
    if (!part) continue;
    part->setAnchorPoint(CCPoint(0.5f, 0.5f));
    part->setPosition(CCPoint(mass.massX, mass.massY));
    part->setEffectValue(mass.massEventValue);
    addChild(part, 1, massId + kMassTagBase);
    // A goal ends the map, so no road leads on from it.
    if (mass.massEventType != DiceMassKind::kMassGoal) addRoad(mass);
  }
}

// Draws the plain road from a square to its next one. A next id that is not on this map draws
// nothing.
void CCBPartsDiceBackground::addRoad(const MDicegameMass& mass) {
  const auto next = m_masses.find(mass.nextMassId);
  if (next == m_masses.end() || !m_roadLayer) return;
  const DiceBoardRules::RoadPlacement placement =
      DiceBoardRules::roadPlacement(CCPoint(mass.massX, mass.massY), CCPoint(next->second.massX, next->second.massY));
  CCSprite* road = databaseSprite(kRoadImage);
  CCSprite* arrow = databaseSprite(kArrowImage);
  // Road and arrow share the position and the mirroring and differ only in rotation. The arrow
  // comes second so that it is drawn over the road.
  const std::pair<CCSprite*, float> pieces[] = { { road, placement.roadRotation }, { arrow, placement.arrowRotation } };
  for (const auto& [sprite, rotation] : pieces) {
    if (!sprite) continue;
    sprite->setFlipX(placement.mirrored);
    sprite->setRotation(rotation);
    sprite->setPosition(placement.position);
    m_roadLayer->addChild(sprite);
  }
}

void CCBPartsDiceBackground::addDecoration(const MDicegameMapDecoration& decoration) {
  CCNode* node = nullptr;
  const bool known = decoration.resourceType >= 1 && decoration.resourceType <= 3;
  if (!known) engine::assertFailed("Map装飾の生成に失敗");
  if (known && safeName(decoration.resourceId, "decoration")) {
    if (decoration.resourceType == 1) node = databaseSprite(decoration.resourceId);
    if (decoration.resourceType == 2) node = Util::loadParts(decoration.resourceId);
    if (decoration.resourceType == 3) {
      auto* anim = dynamic_cast<CCBPartsBasicAnim*>(
          Util::loadCustomParts("CCBPartsBasicAnim", decoration.resourceId, CCBPartsBasicAnimBuilderLoader::loader()));
      if (anim) {
        anim->setDelegate(this);
        anim->playAnimation(kDecorationTimeline);
      }
      node = anim;
    }
  }
  // An unknown type, a rejected name or a failed load ends here with an empty node, so the
  // positioning below needs no null check.
  if (!node) node = CCNode::create();
  node->setAnchorPoint(CCPoint(0.5f, 0.5f));
  node->setPosition(CCPoint(decoration.massX, decoration.massY));
  addChild(node);
}

void CCBPartsDiceBackground::loadMapValues() {
  MDicegameMap map {};
  if (!Data::DicegameDataWork().getMDicegameMap(m_currentMapId, &map)) {
    engine::assertFailed(engine::formatLine("MDicegameMap取得に失敗しました。currentMapId_ = %d", m_currentMapId));
    return;
  }
  m_rankingPtPerStep = map.rankingPoint;
  // Until setMassValue gives separate numbers, the points for a square equal the points per step.
  // If the map row cannot be read, all three values stay as they were.
  m_massRankingPt = map.rankingPoint;
  m_raiseExp = map.raiseExp;
}

CCBPartsDiceMass* CCBPartsDiceBackground::getMass(int massId) const {
  return dynamic_cast<CCBPartsDiceMass*>(getChildByTag(massId + kMassTagBase));
}

// An id that is not on the map gives the default point instead of an error, so callers that need a
// real square check getMass first.
CCPoint CCBPartsDiceBackground::massPosition(int massId) const {
  const auto found = m_masses.find(massId);
  return found == m_masses.end() ? CCPoint() : CCPoint(found->second.massX, found->second.massY);
}

// The road starts at m_currentMassId, so call this before the piece's current square changes. The
// animation name picks the timeline of the loaded layout, for example kRoadLoop.
void CCBPartsDiceBackground::makeRoad(int targetMassId, const char* animation) {
  if (!m_roadLayer || !safeName(kSpecialRoadLayout, "road")) return;
  CCNode* road = Util::loadParts(kSpecialRoadLayout);
  if (!road) return;
  const DiceBoardRules::SpecialRoadPlacement placement =
      DiceBoardRules::specialRoadPlacement(massPosition(m_currentMassId), massPosition(targetMassId));
  road->setPosition(placement.position);
  road->setRotation(placement.rotation);
  // A layout without an animation manager as its user object is still shown, just without a
  // timeline.
  if (auto* manager = dynamic_cast<CCBAnimationManager*>(road->getUserObject())) {
    manager->runAnimationsForSequenceNamed(animation);
  }
  m_roadLayer->addChild(road);
}

void CCBPartsDiceBackground::initComa() {
  CCBPartsDiceComa* coma = CCBPartsDiceComa::createFromCCB();
  if (!coma) return;
  // The piece must be stored and positioned before zoomInStart or resetPosition, since both return
  // without it and aim the camera at its position.
  m_coma.reset(coma);
  coma->setPosition(massPosition(m_currentMassId));
  addChild(coma, 3, kComaTag);
  const auto current = m_masses.find(m_currentMassId);
  if (current != m_masses.end() && current->second.massEventType == DiceMassKind::kMassStart) {
    zoomInStart();
    if (m_delegate) m_delegate->showStartAnim();
    return;
  }
  resetPosition();
}

// ---- camera ----

CCScrollView* CCBPartsDiceBackground::scrollView() const {
  // Null when no view was set and the parent is not a scroll view; each camera method checks for
  // this and does nothing.
  return m_scrollView ? m_scrollView : dynamic_cast<CCScrollView*>(getParent());
}

bool CCBPartsDiceBackground::isTallScreen() const { return ScreenConst::isTallScreen(); }

// Puts the camera on the piece at full scale. The scale is applied first, and the offset is then
// computed for a zoom of 1.
void CCBPartsDiceBackground::resetPosition() {
  CCScrollView* view = scrollView();
  if (!view || !m_coma) return;
  m_zoom = 1.0f;
  view->setZoomScale(m_zoom);
  view->setContentOffset(DiceBoardRules::cameraOffset(view->maxContainerOffset(), m_coma->getPosition(), isTallScreen(), 1.0f));
}

// Scheduled only while a step is moving, so the camera follows the piece frame by frame.
void CCBPartsDiceBackground::updateContentOffset(float /*dt*/) { resetPosition(); }

void CCBPartsDiceBackground::zoomInStart() {
  CCScrollView* view = scrollView();
  if (!view || !m_coma) return;
  m_zoom = view->getMinScale();
  view->setZoomScale(m_zoom);
  const CCSize size = getContentSize();
  m_cameraPosition = CCPoint(size.width / 2.0f, size.height / 2.0f);
  const CCPoint piece = m_coma->getPosition();
  // The step is signed: with the board's centre at x 1000 and the piece at 400, the camera has
  // -600 to cover, divided by kCameraSteps. Each axis has its own step, so both are due to arrive
  // together.
  m_cameraStep = CCPoint((piece.x - m_cameraPosition.x) / DiceBoardRules::kCameraSteps,
                         (piece.y - m_cameraPosition.y) / DiceBoardRules::kCameraSteps);
  view->setContentOffset(DiceBoardRules::cameraOffset(view->maxContainerOffset(), m_cameraPosition, isTallScreen(), m_zoom));
  // The delay and the frames are two separate schedules: the first runs once and then starts the
  // second.
  scheduleOnce(schedule_selector(&CCBPartsDiceBackground::startZoomFrames), DiceBoardRules::kZoomInDelay);
}

void CCBPartsDiceBackground::startZoomFrames(float /*dt*/) {
  schedule(schedule_selector(&CCBPartsDiceBackground::zoomInFrame));
}

void CCBPartsDiceBackground::zoomInFrame(float /*dt*/) {
  CCScrollView* view = scrollView();
  if (!view || !m_coma) return unschedule(schedule_selector(&CCBPartsDiceBackground::zoomInFrame));
  // The zoom comes first, with the camera resting on the board's centre. Only once the scale has
  // reached 1 does the camera move towards the piece, from the following frame on.
  if (m_zoom < 1.0f) {
    m_zoom = DiceBoardRules::zoomInFrame(m_zoom);
    view->setZoomScale(m_zoom);
  } else {
    m_cameraPosition = DiceBoardRules::stepTowards(m_cameraPosition, m_coma->getPosition(), m_cameraStep);
  }
  view->setContentOffset(DiceBoardRules::cameraOffset(view->maxContainerOffset(), m_cameraPosition, isTallScreen(), m_zoom));
  const CCPoint piece = m_coma->getPosition();
  // The end is an exact match on both axes, so it relies on stepTowards landing on the piece's
  // position itself. Until then this method keeps running each frame.
  if (m_zoom >= 1.0f && m_cameraPosition.x == piece.x && m_cameraPosition.y == piece.y) {
    unschedule(schedule_selector(&CCBPartsDiceBackground::zoomInFrame));
    if (m_delegate) m_delegate->endStartZoomIn();
  }
}

void CCBPartsDiceBackground::skipStartScroll() {
  // Either schedule may be pending, depending on whether the delay has passed, so both are stopped
  // before the camera jumps to the piece. The delegate gets no endStartZoomIn on this path.
  unschedule(schedule_selector(&CCBPartsDiceBackground::startZoomFrames));
  unschedule(schedule_selector(&CCBPartsDiceBackground::zoomInFrame));
  resetPosition();
}

// ---- walking ----

void CCBPartsDiceBackground::progressMass(int steps, int nextMassId) {
  // The count is stored before goMasu, which takes one off at once. With 3 steps the rest reads 2,
  // 1 and 0 during the three moves, and the arrival with 0 left ends the walk.
  m_restSteps = steps;
  if (m_coma) {
    m_coma->setRankingPtPerStep(m_rankingPtPerStep);
    m_coma->setRaiseExp(m_raiseExp);
    m_coma->startMoveCount(steps);
  }
  goMasu(nextMassId);
}

void CCBPartsDiceBackground::goMasu(int target) {
  resetPosition();
  --m_restSteps;
  if (m_coma) m_coma->updateMoveCount(m_restSteps);
  const auto current = m_masses.find(m_currentMassId);
  int next = target;
  // A target of 0 means "follow the master data". Only the first step of a walk may carry a chosen
  // square; arrivedMasu passes 0 for the later ones.
  if (next == 0 && current != m_masses.end()) next = current->second.nextMassId;
  if (!getMass(next)) {
    // Nothing to walk to: the walk ends where the piece stands.
    m_targetMassId = m_currentMassId;
    return;
  }
  m_targetMassId = next;
  if (!m_coma) return;
  m_moving = true;
  CCAction* move = CCSequence::createWithTwoActions(
      CCMoveTo::create(kStepSeconds, massPosition(next)),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsDiceBackground::onStepArrived)));
  // The tag sits on the whole sequence, so stopping it by tag in jumpMass also cancels the arrival
  // callback. Otherwise the same step would arrive twice.
  move->setTag(kMoveActionTag);
  m_coma->runAction(move);
  schedule(schedule_selector(&CCBPartsDiceBackground::updateContentOffset));
}

void CCBPartsDiceBackground::onStepArrived() {
  // All of this must come before arrivedMasu, which may start the next step through goMasu. Done
  // afterwards, it would stop the new step's camera updates and clear its m_moving flag, and
  // arrivedMasu would look up the square just left.
  unschedule(schedule_selector(&CCBPartsDiceBackground::updateContentOffset));
  m_moving = false;
  m_currentMassId = m_targetMassId;
  arrivedMasu();
}

void CCBPartsDiceBackground::arrivedMasu() {
  resetPosition();
  // The walk depends on the delegate: without one it stops here, even with steps left.
  if (!m_delegate) return;
  const auto current = m_masses.find(m_currentMassId);
  const int kind = current == m_masses.end() ? 0 : current->second.massEventType;
  const bool stopsWalk = kind == DiceMassKind::kMassBranch || kind == DiceMassKind::kMassGoal;
  const bool stepsLeft = m_restSteps > 0;
  // A branch or a goal interrupts the walk. With steps left, the delegate takes over and
  // m_restSteps keeps the remainder; reached on the last step, the square is handled like any
  // other final one.
  if (stopsWalk) {
    if (m_coma) {
      m_coma->endMoveCount();
      m_coma->showPtAnim(!stepsLeft);
    }
    if (!stepsLeft) return doMassAction();
    if (kind == DiceMassKind::kMassBranch) return m_delegate->showBranchChallenge();
    return m_delegate->showNextMapPopup();
  }
  if (stepsLeft) {
    if (m_coma) {
      m_coma->showPtAnim(false);
      m_coma->updateMoveCount(m_restSteps);
    }
    // The current square is already the one just reached, so 0 leads on to that square's own next
    // one.
    goMasu(0);
    SoundManager::sharedSoundManager()->playSe(kMoveSound, false);
    return;
  }
  if (m_coma) {
    m_coma->showPtAnim(true);
    m_coma->endMoveCount();
  }
  doMassAction();
}

// Ends a walk on its final square. Growth and ranking squares have their own report to the
// delegate; every other kind, including an unknown square read as 0, reports endMove.
void CCBPartsDiceBackground::doMassAction() {
  SoundManager::sharedSoundManager()->playSe(kMoveSound, false);
  const auto current = m_masses.find(m_currentMassId);
  const int kind = current == m_masses.end() ? 0 : current->second.massEventType;
  if (m_delegate) {
    if (kind == DiceMassKind::kMassGrowth) {
      m_delegate->showRaiseExp(0);
    } else if (kind == DiceMassKind::kMassRanking) {
      m_delegate->showRankingPt();
    } else {
      m_delegate->endMove();
    }
  }
  playMassAnim(true);
}

// Finishes the step under way at once and then arrives as usual. It skips one step only: with
// steps left, arrivedMasu starts the next move, which needs another call. Between moves it does
// nothing.
void CCBPartsDiceBackground::jumpMass() {
  if (!m_coma || !m_moving) return;
  m_coma->stopActionByTag(kMoveActionTag);
  unschedule(schedule_selector(&CCBPartsDiceBackground::updateContentOffset));
  m_coma->setPosition(massPosition(m_targetMassId));
  m_moving = false;
  m_currentMassId = m_targetMassId;
  arrivedMasu();
}

// Sends the piece straight to a square outside a walk. The new square counts as current at once,
// before the half-second move ends, and no arrival follows: the steps, m_moving and the delegate
// are untouched.
void CCBPartsDiceBackground::moveMass(int massId) {
  if (!getMass(massId)) return engine::assertFailed("masu is null");
  if (m_coma) m_coma->runAction(CCMoveTo::create(kStepSeconds, massPosition(massId)));
  m_currentMassId = massId;
  m_targetMassId = massId;
}

void CCBPartsDiceBackground::setSpecialEffectType(bool dice, bool card, bool fever) {
  if (!m_coma) return;
  m_coma->setSpecialDice(dice);
  m_coma->setSpecialCard(card);
  m_coma->setFeverMode(fever);
}

void CCBPartsDiceBackground::setMassValue(int perStep, int squarePoints, int experience) {
  m_rankingPtPerStep = perStep;
  m_massRankingPt = squarePoints;
  // An experience of 0 or less means the map's own value. With a map value of 50, (10, 30, 0)
  // gives 10 per step, 30 for the square and 50 experience; if the map cannot be read, the old
  // experience stays.
  if (experience > 0) {
    m_raiseExp = experience;
    return;
  }
  MDicegameMap map {};
  if (Data::DicegameDataWork().getMDicegameMap(m_currentMapId, &map)) m_raiseExp = map.raiseExp;
}

void CCBPartsDiceBackground::playMassAnim(bool success) {
  if (m_coma) m_coma->showEmotion(success);
}

void CCBPartsDiceBackground::showItemPopup() {
  if (m_delegate) m_delegate->endMove();
}

void CCBPartsDiceBackground::showNovelEvent() {
  if (m_delegate) m_delegate->endMove();
}
