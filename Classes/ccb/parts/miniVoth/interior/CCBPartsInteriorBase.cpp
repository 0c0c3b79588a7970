// @file One interior's own layout: layout data, touches, edit look and mirroring.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsInteriorBase.h"

#include <algorithm>
#include <cmath>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorArrow.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/LogGuard.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/scene/CCDirector.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Turns one interior's layout into TInteriorData and drives how the interior looks and answers
// touches. The reader binds nodes and custom properties first, then readLayoutData copies them
// into m_data, the record handed to the delegate on taps and long taps. Two inputs meet here: the
// button's control events arm the long-tap count, while the raw touches tell whether the finger
// moved and when the hold ends. setInteriorMode switches ruler, arrow, lift and tint together.
// Bounce, fade and tint all run as actions on the same sprites, so the order in which they start
// and stop matters.
const char* const kSource = "CCBPartsInteriorBase";
constexpr float kBounceScale = 1.2f;
constexpr float kBounceUp = 0.1f;
constexpr float kBounceDown = 0.05f;
constexpr float kBounceRate = 0.8f;
constexpr float kTintSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

// Every sprite under `root` (itself included), skipping the subtree of `skip`.
void collectSprites(CCNode* root, CCNode* skip, std::vector<CCSprite*>* out) {
  // A null root ends the walk, so callers can pass nodes the layout did not bind. The skip test
  // comes before the push, which leaves out the skipped node itself as well as its children.
  // Hidden sprites are collected too.
  if (!root || root == skip) return;
  if (auto* sprite = dynamic_cast<CCSprite*>(root)) out->push_back(sprite);
  CCArray* children = root->getChildren();
  if (!children) return;
  for (unsigned i = 0; i < children->count(); ++i) collectSprites(dynamic_cast<CCNode*>(children->objectAtIndex(i)), skip, out);
}

}  // namespace

CCBPartsInteriorBase* CCBPartsInteriorBase::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsInteriorBase>(parent, reader);
}

CCBPartsInteriorBase* CCBPartsInteriorBase::createFromCCB(const char* layoutName) {
  // The cast gives null both when loading yields null and when the loaded root is another type, so
  // callers have a single result to test.
  return dynamic_cast<CCBPartsInteriorBase*>(
      Util::loadCustomParts("CCBPartsInteriorBase", layoutName, CCBPartsInteriorBaseBuilderLoader::loader()));
}

bool CCBPartsInteriorBase::init() { return CCNode::init(); }

void CCBPartsInteriorBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader the manager stays null, and playTimeline then does nothing.
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
}

SEL_MenuHandler CCBPartsInteriorBase::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsInteriorBase::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "interiorObjClicked:")) return cccontrol_selector(&CCBPartsInteriorBase::interiorObjClicked);
  return nullptr;
}

bool CCBPartsInteriorBase::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLayerAnchor_")) return bindMember(m_anchor, node, kSource);
  if (isMemberName(name, "ccbNodeRuler_")) return bindMember(m_ruler, node, kSource);
  if (isMemberName(name, "ccbNodeGimikList_")) return bindMember(m_gimikList, node, kSource);
  if (isMemberName(name, "ccbNodeInteriorList_")) return bindMember(m_interiorList, node, kSource);
  if (isMemberName(name, "ccbSpriteInterior_")) return bindMember(m_interiorSprite, node, kSource);
  if (isMemberName(name, "ccbBtnInterior_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbNodeArrow_")) return bindMember(m_arrowParent, node, kSource);
  if (isMemberName(name, "ccbNodeReverse_")) return bindMember(m_reverse, node, kSource);
  return false;
}

bool CCBPartsInteriorBase::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !name || !value) return false;
  struct Flag {
    const char* name;
    bool CCBPartsInteriorBase::*member;
  };
  // Each row ties a layout property to the field it fills. The fields hold the layout's own values
  // and reach m_data only through readLayoutData, so a new property needs a row here and a copy
  // there.
  static const Flag kFlags[] = { { "wallTop_", &CCBPartsInteriorBase::m_wallTop },
                                 { "wallLeft_", &CCBPartsInteriorBase::m_wallLeft },
                                 { "wallRight_", &CCBPartsInteriorBase::m_wallRight },
                                 { "wallBottom_", &CCBPartsInteriorBase::m_wallBottom } };
  for (const Flag& flag : kFlags) {
    if (isMemberName(name, flag.name)) {
      this->*flag.member = value->getBoolValue();
      return true;
    }
  }
  struct Number {
    const char* name;
    int CCBPartsInteriorBase::*member;
  };
  static const Number kNumbers[] = { { "massSizeX_", &CCBPartsInteriorBase::m_massSizeX },
                                     { "massSizeY_", &CCBPartsInteriorBase::m_massSizeY },
                                     { "massSizeH_", &CCBPartsInteriorBase::m_massSizeH },
                                     { "displayType_", &CCBPartsInteriorBase::m_displayType },
                                     { "useCapacity_", &CCBPartsInteriorBase::m_useCapacity } };
  for (const Number& number : kNumbers) {
    if (isMemberName(name, number.name)) {
      this->*number.member = value->getIntValue();
      return true;
    }
  }
  return false;
}

// ---- entering and leaving

void CCBPartsInteriorBase::onEnter() {
  CCNode::onEnter();
  // Registered without swallowing, so one touch reaches every base on screen. onExit has to remove
  // the delegate again, or touches would keep arriving after the interior has left.
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
  if (!m_anchor) engine::assertFailed("ANCHOR member variable bindind failed!!");
  if (!m_ruler) engine::assertFailed("RULER member variable bindind failed!!");
  if (!m_gimikList) engine::assertFailed("GIMIK member variable bindind failed!!");
  if (!m_interiorList) engine::assertFailed("INTERIOR Parent Node member variable bindind failed!!");
  if (!m_interiorSprite) engine::assertFailed("INTERIOR SPRITE member variable bindind failed!!");
  if (!m_button) engine::assertFailed("ccbBtnInterior_ member variable bindind failed!!");
  // The content size comes from this sprite, so without it neither layout data nor z orders are
  // set. Other unbound nodes are guarded one by one instead.
  if (!m_interiorSprite) return;
  readLayoutData();
  // Among siblings, the ruler at 1 draws beneath the art at 3.
  if (m_ruler) m_ruler->setZOrder(1);
  if (m_interiorList) m_interiorList->setZOrder(3);
  if (m_arrowParent) m_arrowParent->setZOrder(3);
}

void CCBPartsInteriorBase::onExit() {
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  // Drops a hold still being counted, so the next entry starts with no armed long tap.
  stopLongTapCheck();
  CCNode::onExit();
}

// Rewrites only what comes from the layout: ids, position, position type and mirror survive a
// second run. Use capacity does return to the layout's value, so entering the screen again forgets
// the uses counted by useInterior.
void CCBPartsInteriorBase::readLayoutData() {
  if (m_anchor) m_anchor->setVisible(false);
  if (m_ruler) m_ruler->setVisible(false);
  if (m_gimikList) m_gimikList->setVisible(false);
  m_data.sizeX = m_massSizeX;
  m_data.sizeY = m_massSizeY;
  m_data.sizeH = m_massSizeH;
  m_data.wallTop = m_wallTop;
  m_data.wallBottom = m_wallBottom;
  m_data.wallRight = m_wallRight;
  m_data.wallLeft = m_wallLeft;
  m_data.displayType = m_displayType;
  m_data.useCapacity = m_useCapacity;
  // Both the holder and onEnter run this method; without the clear each gimmick would be listed
  // twice.
  m_data.gimmickList.clear();
  // This size is what the holder copies in updateContentSize and what setArrow measures the art's
  // height with.
  if (m_interiorSprite) setContentSize(m_interiorSprite->getContentSize());
  CCArray* children = m_gimikList ? m_gimikList->getChildren() : nullptr;
  if (!children) return;
  for (unsigned i = 0; i < children->count(); ++i) {
    auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i));
    if (!child) continue;
    const CCPoint& p = child->getPosition();
    // One mass is 15 units and the cast drops the fraction: a child at (45, 31) with tag 7 becomes
    // mass (3, 2) with tag 7.
    m_data.gimmickList.push_back({ static_cast<int>(p.x / 15), static_cast<int>(p.y / 15), child->getTag() });
  }
}

// ---- records

void CCBPartsInteriorBase::setMinivothInterior(const Work::MinivothInterior* interior) {
  if (!interior) return;
  m_data.positionX = interior->positionX;
  m_data.positionY = interior->positionY;
  m_data.minivothInteriorId = interior->minivothInteriorId;
  m_data.userMinivothInteriorId = interior->userMinivothInteriorId;
  if (m_data.positionType == TInteriorData::kPositionFloor && interior->reverseFlg) {
    // setMirror toggles, so the test keeps a record applied twice from flipping the interior back.
    if (!m_data.mirror) setMirror();
    return;
  }
  // A wall passes here too and gets its reverse node hidden while the data is not mirrored, so
  // setWallMirror has to run after the record is applied.
  if (m_reverse && !m_data.mirror) m_reverse->setVisible(false);
}

void CCBPartsInteriorBase::updatePosXY(float px, float py) {
  // Masses count from 1 in steps of 30: px 0 gives 1 and px 95 gives 4. The cast truncates toward
  // zero, so -10 also gives 1, while -30 gives 0.
  m_data.positionX = static_cast<int>(px / 30) + 1;
  m_data.positionY = static_cast<int>(py / 30) + 1;
}

// The field counts free places: 2 falls to 1 when a use starts and returns to 2 when it stops.
// Nothing bounds it here, so starts and stops must come in pairs.
void CCBPartsInteriorBase::useInterior(bool using_) { m_data.useCapacity += using_ ? -1 : 1; }

// ---- touches

bool CCBPartsInteriorBase::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  m_touchStart = touch->getLocation();
  m_moved = false;
  // Claims the touch without a hit test; returning false would cut this base off from the later
  // move and end calls.
  return true;
}

void CCBPartsInteriorBase::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) {
  // Drags are reported in the two edit modes only, wherever the finger is, so a room can move an
  // interior without the touch starting on it.
  if ((m_mode == kModeEditPlaceable || m_mode == kModeEditNotPlaceable) && m_delegate) {
    m_delegate->interiorBaseMoved(m_data.tag(), touch);
  }
  const CCPoint now = touch->getLocation();
  // Either axis alone is enough, and exactly 10 still counts as still. The flag stays set until
  // the next touch begins, even if the finger comes back.
  if (std::fabs(now.x - m_touchStart.x) > kMoveSlop || std::fabs(now.y - m_touchStart.y) > kMoveSlop) m_moved = true;
}

void CCBPartsInteriorBase::ccTouchEnded(CCTouch* touch, CCEvent* /*event*/) {
  // Sent in every mode, also after a plain tap and for touches elsewhere, so the delegate hears an
  // end from each base on screen.
  if (m_delegate) m_delegate->interiorBaseMoveEnded(m_data.tag(), touch);
  stopLongTapCheck();
}

void CCBPartsInteriorBase::ccTouchCancelled(CCTouch* touch, CCEvent* event) { ccTouchEnded(touch, event); }

void CCBPartsInteriorBase::interiorObjClicked(CCObject* /*sender*/, CCControlEvent event) {
  if (m_mode != kModeNormal) return;
  if (event == CCControlEventTouchDown) {
    // Arms a fresh count on each press; checkLongTap then runs every 0.1 s until the touch ends or
    // the long tap fires.
    m_longTapArmed = true;
    m_longTapTicksHeld = 0;
    schedule(schedule_selector(&CCBPartsInteriorBase::checkLongTap), kLongTapInterval);
    return;
  }
  if (event != CCControlEventTouchUpInside) return;
  if (m_longTapped) {
    m_longTapped = false;
    return;
  }
  if (m_delegate) m_delegate->interiorBaseClicked(m_data);
  // The bounce comes after the callback: if the delegate changes the mode there, setSelectAction
  // stops all sprite actions and would cut off a bounce already running.
  scaleAnim();
}

void CCBPartsInteriorBase::checkLongTap(float /*dt*/) {
  // A moved finger freezes the count for the rest of the touch, so a drag cannot turn into a long
  // tap.
  if (m_moved) return;
  if (!m_longTapArmed) {
    stopLongTapCheck();
    return;
  }
  // Ticks one and two return here; the third goes on.
  if (++m_longTapTicksHeld < kLongTapTicks) return;
  m_longTapped = true;
  m_longTapArmed = false;
  if (m_delegate) {
    // The mode changes before the callback, so the delegate already finds the interior in edit
    // mode. It also has to precede scaleAnim, because setSelectAction stops every action on the
    // art.
    setInteriorMode(kModeEditPlaceable);
    m_delegate->interiorBaseLongTapped(m_data);
    scaleAnim();
  }
  // Unscheduling makes the long tap fire once per press.
  stopLongTapCheck();
}

void CCBPartsInteriorBase::stopLongTapCheck() {
  m_longTapArmed = false;
  m_longTapTicksHeld = 0;
  unschedule(schedule_selector(&CCBPartsInteriorBase::checkLongTap));
}

// ---- reactions

void CCBPartsInteriorBase::doTap() {
  SoundManager::sharedSoundManager()->playSe(kTapSe, false);
  // The button stays off until setInteriorMode is called with mode 0, which enables it again.
  if (m_button) m_button->setEnabled(false);
}

void CCBPartsInteriorBase::scaleAnim() {
  const bool reverse = reverseShown();
  const float sign = reverse ? -1.0f : 1.0f;
  for (CCSprite* sprite : artSprites(reverse)) {
    // CCScaleTo goes to absolute values, so reversed art has to run to -1.2 and back to -1 across;
    // positive targets would turn it round. Either way the sprite rests at size 1 after 0.15 s.
    sprite->runAction(CCSequence::create(
        CCEaseIn::create(CCScaleTo::create(kBounceUp, sign * kBounceScale, kBounceScale), kBounceRate),
        CCEaseOut::create(CCScaleTo::create(kBounceDown, sign, 1), kBounceRate), nullptr));
  }
}

void CCBPartsInteriorBase::startFadeInOut(bool out) {
  // The hidden art set fades as well, so a later mirror change shows art of the same opacity.
  for (CCSprite* sprite : allArtSprites()) {
    sprite->runAction(out ? static_cast<CCAction*>(CCFadeOut::create(kFadeSeconds))
                          : static_cast<CCAction*>(CCFadeIn::create(kFadeSeconds)));
  }
}

void CCBPartsInteriorBase::showAllSprite() {
  for (CCSprite* sprite : allArtSprites()) {
    // Fades must stop before the opacity is set, or a running one would overwrite 255 on its next
    // step. Tints and bounces on the sprites end with them.
    sprite->stopAllActions();
    sprite->setOpacity(255);
  }
}

void CCBPartsInteriorBase::playTimeline(const char* name) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(name);
}

// ---- modes

void CCBPartsInteriorBase::setInteriorMode(int mode) {
  m_mode = mode;
  const bool editing = mode == kModeEditPlaceable || mode == kModeEditNotPlaceable;
  if (m_ruler) m_ruler->setVisible(mode == kModeSelected || editing);
  if (editing) {
    setArrow(mode);
  } else {
    removeArrow();
  }
  // Only modes 0 and 1 touch the button; the select and edit modes leave it as it was.
  if (mode == kModeNormal || mode == kModeButtonOff) {
    if (m_button) m_button->setEnabled(mode == kModeNormal);
  }
  if (m_data.isFloor()) {
    // Floor art is raised by 4 while edited and set back to 0 otherwise. These are absolute
    // heights, so repeated calls do not add up.
    const float lift = editing ? kEditLift : 0;
    if (m_interiorList) m_interiorList->setPositionY(lift);
    if (m_reverse) m_reverse->setPositionY(lift);
  }
  setSelectMass(mode);
  setSelectAction(mode);
}

void CCBPartsInteriorBase::setArrow(int mode) {
  CCNode* host = m_arrowParent ? m_arrowParent.get() : this;
  // An arrow already there is reused, so going between modes 3 and 4 swaps its image without
  // restarting its animation.
  auto* arrow = dynamic_cast<CCBPartsVothInteriorArrow*>(host->getChildByTag(kArrowTag));
  if (!arrow) {
    arrow = CCBPartsVothInteriorArrow::createFromCCB();
    if (!arrow) return;
    arrow->setScale(kArrowScale);
    if (!m_arrowParent) {
      const float sizeX = static_cast<float>(m_data.sizeX);
      const float sizeY = static_cast<float>(m_data.sizeY);
      if (m_data.isWall()) {
        // For a wall of 2 by 3 masses this is (15, 45): half the width, at the full height.
        arrow->setPosition(CCPoint(7.5f * sizeX, 15 * sizeY));
      } else {
        const float height = getContentSize().height;
        // A 2 by 4 floor interior with height 60 gets x 45 and y 7.5 + 60 - 15 = 52.5. Low art is
        // held at 30: a square one of height 20 would otherwise give 5.
        arrow->setPosition(CCPoint(7.5f * (sizeX + sizeY), std::max(30.0f, 3.75f * std::fabs(sizeX - sizeY) + height - 15)));
      }
    }
    host->addChild(arrow, kArrowZOrder, kArrowTag);
    arrow->startAnimation();
  }
  arrow->setArrowType(mode == kModeEditPlaceable ? CCBPartsVothInteriorArrow::kArrowPlaceable
                                                 : CCBPartsVothInteriorArrow::kArrowNotPlaceable);
}

void CCBPartsInteriorBase::removeArrow() {
  CCNode* host = m_arrowParent ? m_arrowParent.get() : this;
  host->removeChildByTag(kArrowTag, true);
}

CCNode* CCBPartsInteriorBase::getArrow() const {
  const CCNode* host = m_arrowParent ? m_arrowParent.get() : this;
  return host->getChildByTag(kArrowTag);
}

void CCBPartsInteriorBase::setSelectMass(int mode) {
  if (!m_ruler) return;
  std::vector<CCSprite*> masses;
  collectSprites(m_ruler.get(), nullptr, &masses);
  for (CCSprite* mass : masses) {
    // Selected and placeable share one image and differ in opacity alone; a taken place changes
    // the image as well. In the remaining modes the masses turn fully transparent.
    if (mode == kModeSelected || mode == kModeEditPlaceable) {
      showLookedUpImage(mass, kMassImage);
      mass->setOpacity(mode == kModeSelected ? 180 : 200);
    } else if (mode == kModeEditNotPlaceable) {
      showLookedUpImage(mass, kMassTakenImage);
      mass->setOpacity(200);
    } else {
      mass->setOpacity(0);
    }
  }
}

void CCBPartsInteriorBase::setSelectAction(int mode) {
  ccColor3B tint { 0, 0, 0 };
  if (mode == kModeSelected) tint = { 0, 220, 0 };
  if (mode == kModeEditPlaceable) tint = { 0, 180, 0 };
  if (mode == kModeEditNotPlaceable) tint = { 180, 0, 0 };
  const bool tinted = mode == kModeSelected || mode == kModeEditPlaceable || mode == kModeEditNotPlaceable;
  for (CCSprite* sprite : allArtSprites()) {
    // The tint loop never ends by itself, so the old one is stopped before another starts;
    // otherwise loops would pile up and fight over the colour.
    sprite->stopAllActions();
    if (!tinted) {
      sprite->setOpacity(255);
      // The loop may have been stopped halfway, so the colour is put back to white by hand.
      sprite->setColor(ccColor3B { 255, 255, 255 });
      continue;
    }
    sprite->setOpacity(200);
    sprite->runAction(CCRepeatForever::create(CCSequence::create(CCTintTo::create(kTintSeconds, tint.r, tint.g, tint.b),
                                                                 CCTintTo::create(kTintSeconds, 255, 255, 255),
                                                                 nullptr)));
  }
}

// ---- mirroring

void CCBPartsInteriorBase::setMirror() {
  if (!m_data.isFloor()) return;
  m_data.mirror = !m_data.mirror;
  if (m_data.mirror) {
    // Negative scale flips the whole base around its anchor, and the new position makes up for the
    // shift. A 3 by 2 interior moves to (60, 0); a 1 by 3 one takes the other branch and moves to
    // (60, -15).
    setScaleX(-1);
    if (m_data.sizeX >= m_data.sizeY) {
      setPosition(CCPoint(30.0f * m_data.sizeY, 0));
    } else {
      setPosition(CCPoint(15.0f * m_data.sizeY + 15, -(15.0f * m_data.sizeY - 15) / 2));
    }
  } else {
    setScaleX(1);
    setPosition(CCPoint(0, 0));
  }
  // With its own reversed art the layout swaps the two nodes; without it the normal art stays
  // visible and is simply seen flipped.
  if (m_reverse) {
    m_reverse->setVisible(m_data.mirror);
    if (m_interiorList) m_interiorList->setVisible(!m_data.mirror);
  }
}

void CCBPartsInteriorBase::setWallMirror(bool leftWall) {
  m_wallMirror = leftWall;
  if (!m_reverse) {
    engine::assertFailed("この壁には反転ノードがセットされていません。");
    return;
  }
  // Only the art is swapped here. The base keeps its scale, as the flip for a left wall is made on
  // the holder's skew node.
  m_reverse->setVisible(leftWall);
  if (m_interiorList) m_interiorList->setVisible(!leftWall);
}

// A mirrored interior without a reverse node counts as not reversed, since its normal sprites keep
// their positive scale.
bool CCBPartsInteriorBase::reverseShown() const { return m_reverse && m_reverse->isVisible() && (m_data.mirror || m_wallMirror); }

std::vector<CCSprite*> CCBPartsInteriorBase::artSprites(bool reverse) const {
  std::vector<CCSprite*> sprites;
  if (reverse) {
    collectSprites(m_reverse.get(), nullptr, &sprites);
  } else {
    // The reverse node may sit inside the interior list. Skipping it keeps its sprites out of the
    // normal set, so allArtSprites does not return them twice and start two actions on each.
    collectSprites(m_interiorList.get(), m_reverse.get(), &sprites);
  }
  return sprites;
}

std::vector<CCSprite*> CCBPartsInteriorBase::allArtSprites() const {
  std::vector<CCSprite*> sprites = artSprites(false);
  const std::vector<CCSprite*> reversed = artSprites(true);
  sprites.insert(sprites.end(), reversed.begin(), reversed.end());
  return sprites;
}
