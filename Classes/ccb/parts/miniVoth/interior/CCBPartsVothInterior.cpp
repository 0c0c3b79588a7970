// @file One piece of furniture in the room: the holder of the interior's own layout.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInterior.h"

#include <string>

#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Holds one interior base, loaded by id, and passes use, animation, blur and wall calls on to it.
// createInteriorBase has to succeed first; until then the forwarding calls do nothing. For the
// "out2" timeline the holder registers itself with the base's animation manager, and the end
// callback lifts the blur lock and unregisters it.
const char* const kSource = "CCBPartsVothInterior";
}  // namespace

CCBPartsVothInterior* CCBPartsVothInterior::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInterior>(parent, reader);
}

CCBPartsVothInterior* CCBPartsVothInterior::createFromCCB(const char* layoutName) {
  return dynamic_cast<CCBPartsVothInterior*>(
      Util::loadCustomParts("CCBPartsVothInterior", layoutName, CCBPartsVothInteriorBuilderLoader::loader()));
}

// The manager keeps a plain link to its delegate, so the holder withdraws before it goes. m_base
// is still alive in the destructor's body.
CCBPartsVothInterior::~CCBPartsVothInterior() { stopListening(); }

bool CCBPartsVothInterior::init() { return CCNode::init(); }

void CCBPartsVothInterior::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsVothInterior::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothInterior::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsVothInterior::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeInteriorSkew_")) return bindMember(m_skew, node, kSource);
  if (isMemberName(name, "ccbNodeInteriorParent_")) return bindMember(m_parent, node, kSource);
  return false;
}

bool CCBPartsVothInterior::createInteriorBase(int minivothInteriorId, int positionType) {
  const char* format = positionType == TInteriorData::kPositionWall ? "CCBPartsVothInteriorWall%d" : "CCBPartsVothInterior%d";
  const std::string name = engine::formatLine(format, minivothInteriorId);
  CCBPartsInteriorBase* base = CCBPartsInteriorBase::createFromCCB(name.c_str());
  // The new base is loaded before the old one is removed, so a failed load leaves the current base
  // in place.
  if (!base) return engine::assertFailedReturn(false, engine::formatLine("%s is not found !!!!!!", name.c_str()));
  if (m_base) m_base->removeFromParent();
  m_base.reset(base);
  base->setInteriorPositionType(positionType);
  base->readLayoutData();
  // The copy is taken after readLayoutData because setInteriorData replaces the whole record; an
  // earlier copy would wipe the sizes just read. The new base has no delegate yet, so
  // setInteriorBaseDelegate and updateContentSize must follow this method.
  TInteriorData data = base->getInteriorData();
  data.minivothInteriorId = minivothInteriorId;
  base->setInteriorData(data);
  CCNode* parent = m_parent ? m_parent.get() : static_cast<CCNode*>(this);
  parent->addChild(base);
  return true;
}

void CCBPartsVothInterior::setInteriorBaseDelegate(CCBPartsInteriorBaseDelegate* delegate) {
  if (m_base) m_base->setDelegate(delegate);
}

void CCBPartsVothInterior::updateContentSize() {
  if (m_base) setContentSize(m_base->getContentSize());
}

void CCBPartsVothInterior::useInterior() {
  if (m_base) m_base->useInterior(true);
}

void CCBPartsVothInterior::endUseInterior() {
  if (m_base) m_base->useInterior(false);
}

std::vector<TInteriorGimmick> CCBPartsVothInterior::getGimikDataList() const {
  return m_base ? m_base->getInteriorData().gimmickList : std::vector<TInteriorGimmick> {};
}

void CCBPartsVothInterior::playInteriorAnimation(bool forward) {
  if (m_base) m_base->playTimeline(forward ? "in" : "out");
}

void CCBPartsVothInterior::endInteriorAnimation() {
  if (!m_base) return;
  // Set before the timeline starts and cleared only by the end callback, which is why the holder
  // registers first.
  m_outAnimation = true;
  if (CCBAnimationManager* manager = m_base->getAnimationManager()) manager->setDelegate(this);
  m_base->playTimeline("out2");
}

void CCBPartsVothInterior::completedAnimationSequenceNamed(const char* name) {
  // Null is tested first because std::string cannot be built from it. The ends of "in" and "out"
  // are ignored.
  if (!name || std::string(name) != "out2") return;
  m_outAnimation = false;
  stopListening();
}

void CCBPartsVothInterior::stopListening() {
  if (!m_base) return;
  CCBAnimationManager* manager = m_base->getAnimationManager();
  // Another delegate that has taken the place since is left registered.
  if (manager && manager->getDelegate() == this) manager->setDelegate(nullptr);
}

void CCBPartsVothInterior::setInteriorBaseBlur(bool on) {
  // A fade during "out2" would work on the same sprites. setInteriorBaseBlurOff has no such lock.
  if (m_outAnimation || !m_base) return;
  m_base->startFadeInOut(on);
}

void CCBPartsVothInterior::setInteriorBaseBlurOff() {
  if (m_base) m_base->showAllSprite();
}

void CCBPartsVothInterior::setWallInteriorParent(bool leftWall) {
  if (!m_base) return;
  const TInteriorData& data = m_base->getInteriorData();
  if (m_skew) m_skew->setScaleX(leftWall ? -1 : 1);
  if (leftWall) {
    // A base of 2 by 3 masses goes to (-30, 15) on the left wall. The sizes come from the layout
    // data, so the base must have read it before.
    m_base->setPosition(CCPoint(-15.0f * data.sizeX, 15.0f * (data.sizeY - data.sizeX)));
  } else {
    m_base->setPosition(CCPoint(0, 0));
  }
  m_base->setWallMirror(leftWall);
}
