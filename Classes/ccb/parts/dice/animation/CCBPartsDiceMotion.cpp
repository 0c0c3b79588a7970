// @file The rolling dice of a throw.
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceMotion.h"

#include <cstring>
#include <string>

#include "Classes/ccb/parts/dice/DiceMojiRules.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceCube.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceEffect01.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceMotionDelegate.h"
#include "Classes/ccb/parts/dice/animation/DiceThrowRules.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemBase.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
constexpr const char* kSource = "Classes/ccb/parts/dice/animation/CCBPartsDiceMotion";
constexpr const char* kCubeNormal = "CCBPartsDiceCubeNormal";
constexpr const char* kCubeGold = "CCBPartsDiceCubeGold";
constexpr const char* kCubeRed = "CCBPartsDiceCubeRed";
constexpr const char* kEffectNormal = "CCBPartsDiceEffectNormal";
constexpr const char* kEffectSpecial = "CCBPartsDiceEffectSpecial";
constexpr const char* kFaceNormal = "event_sugoroku_normalDice_%02d";
constexpr const char* kFaceGold = "event_sugoroku_goldDice_%02d";
constexpr const char* kFaceRed = "event_sugoroku_tokkouDice_%02d";

// The layout members "<prefix>01_" to "<prefix>04_": the holder or face index, or -1.
int memberIndex(const char* name, const char* prefix) {
  const size_t length = std::strlen(prefix);
  if (!name || std::strncmp(name, prefix, length) != 0) return -1;
  const char* rest = name + length;
  // For "ccbNodeDiceCube03_" the rest is "03_", which gives index 2. The tests run from left to
  // right and stop at the first mismatch, so a short name is not read past its end.
  if (rest[0] != '0' || rest[1] < '1' || rest[1] > '4' || std::strcmp(rest + 2, "_") != 0) return -1;
  return rest[1] - '1';
}

// The cube layout, effect layout and face frames of one die.
struct DieLook {
  const char* cube;
  const char* effect;
  // A printf format for the face value, without the ".png" that frameOf adds.
  const char* face;
};
constexpr DieLook kNormalLook { kCubeNormal, kEffectNormal, kFaceNormal };
// Gold and red share the special effect and differ in cube and faces.
constexpr DieLook kGoldLook { kCubeGold, kEffectSpecial, kFaceGold };
constexpr DieLook kRedLook { kCubeRed, kEffectSpecial, kFaceRed };

// One die by the item's kind, the extra die by its own kind; null for any other kind.
const DieLook* lookOf(CCBPartsDiceMotion::eDiceCountType count, int kind) {
  // The count is tested first because the two sorts of kind are separate sets of numbers: an item
  // kind means nothing for the extra die, and the reverse.
  if (count == CCBPartsDiceMotion::kDiceCountOne) {
    if (kind == CCBPartsDiceItemBase::kDiceTypeNormal) return &kNormalLook;
    if (kind == CCBPartsDiceItemBase::kDiceTypeSpecialEffect) return &kGoldLook;
    if (kind == CCBPartsDiceItemBase::kDiceTypeFixedValue) return &kRedLook;
    return nullptr;
  }
  if (kind == CCBPartsDiceMotion::kExtraNormal) return &kNormalLook;
  if (kind == CCBPartsDiceMotion::kExtraFixedValue) return &kRedLook;
  return nullptr;
}

CCSpriteFrame* frameOf(const char* sheet, const std::string& name) {
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  // Loaded before the lookup, which searches only the frames already in the cache. The result may
  // be null, and callers then keep the old picture.
  cache->addSpriteFramesWithFile(sheet);
  return cache->spriteFrameByName((name + ".png").c_str());
}
}  // namespace

// Defined here, where CCSprite is fully included; the header only declares its name.
CCBPartsDiceMotion::CCBPartsDiceMotion() = default;
CCBPartsDiceMotion::~CCBPartsDiceMotion() = default;

CCBPartsDiceMotion* CCBPartsDiceMotion::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMotion>(parent, reader);
}

CCBPartsDiceMotion* CCBPartsDiceMotion::createFromCCB() {
  return dynamic_cast<CCBPartsDiceMotion*>(Util::loadCustomParts(kLayout, CCBPartsDiceMotionBuilderLoader::loader()));
}

std::array<int, 3> CCBPartsDiceMotion::getListFromSum(int sum) { return DiceThrowRules::getListFromSum(sum); }

void CCBPartsDiceMotion::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // Registering as the delegate is what brings completedAnimationSequenceNamed at the end of a
  // timeline. Without it the owner would not hear that a throw is over.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsDiceMotion::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // Holders and faces use the same numbering, so index i in both arrays belongs to the same die.
  // Names that fit neither pattern fall through to the single members below.
  const int holder = memberIndex(name, "ccbNodeDiceCube");
  if (holder >= 0) return bindMember(m_holders[holder], node, kSource);
  const int face = memberIndex(name, "ccbSpriteDiceCube");
  if (face >= 0) return bindMember(m_faces[face], node, kSource);
  if (isMemberName(name, "ccbNodeEffect_")) return bindMember(m_effect, node, kSource);
  if (isMemberName(name, "ccbSpriteDiceNumber01_")) return bindMember(m_ones, node, kSource);
  if (isMemberName(name, "ccbSpriteDiceNumber10_")) return bindMember(m_tens, node, kSource);
  return false;
}

// Only the cubes inside are removed. The holders stay bound, so the part can be used for the next
// throw.
void CCBPartsDiceMotion::clearDice() {
  for (auto& holder : m_holders)
    if (holder) holder->removeAllChildren();
}

// The index must be 0 to 3, as it is not checked. A missing holder or an unreadable layout just
// leaves that die without a cube.
void CCBPartsDiceMotion::putCube(int holder, const char* layout) {
  if (!m_holders[holder]) return;
  if (CCBPartsDiceCube* cube = CCBPartsDiceCube::createFromCCB(layout)) m_holders[holder]->addChild(cube);
}

void CCBPartsDiceMotion::putEffect(const char* layout) {
  if (!m_effect) return;
  if (CCBPartsDiceEffect01* effect = CCBPartsDiceEffect01::createFromCCB(layout)) m_effect->addChild(effect);
}

void CCBPartsDiceMotion::showFace(int index, const char* format, int value) {
  if (!m_faces[index]) return;
  // When the frame is not found, the sprite keeps the face of an earlier throw.
  if (CCSpriteFrame* frame = frameOf(kDiceSheet, DiceMojiRules::digitFrame(format, value)))
    m_faces[index]->setDisplayFrame(frame);
}

void CCBPartsDiceMotion::play(const char* timeline) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(timeline);
}

// setDiceCount must come first, since the count chooses the branch and the meaning of the kind. An
// extra die must follow a three-dice throw, whose total is needed to work out its face.
void CCBPartsDiceMotion::setDiceType(int kind, int value) {
  // Kept for the end callback, which reports this value and not the face of a single die.
  m_value = value;
  if (m_effect) m_effect->removeAllChildren();
  // All four holders are emptied, so the extra die also clears the three cubes thrown before it,
  // and cubes do not pile up over repeated throws.
  clearDice();
  if (m_count == kDiceCountThree) {
    // The kind plays no part here: three dice are always normal ones, and only the split of the
    // total decides their faces.
    const std::array<int, 3> faces = getListFromSum(value);
    for (int i = 0; i < 3; ++i) {
      putCube(i, kCubeNormal);
      showFace(i, kFaceNormal, faces[i]);
    }
    putEffect(kEffectNormal);
    // Stored for a following extra die, whose value includes these three dice.
    m_threeTotal = value;
    play("03_in");
    return;
  }
  const DieLook* look = lookOf(m_count, kind);
  // At this point the old dice are already gone. An unknown kind shows no new ones and starts no
  // timeline.
  if (!look) return;
  // The extra die goes into the fourth holder and shows what it adds to the three dice.
  const bool one = m_count == kDiceCountOne;
  const int holder = one ? 0 : 3;
  putCube(holder, look->cube);
  // After three dice with a total of 11, an extra die with a value of 15 shows face 4. A single
  // die shows its value unchanged.
  showFace(holder, look->face, one ? value : value - m_threeTotal);
  putEffect(look->effect);
  play(one ? "01" : "04_in");
}

void CCBPartsDiceMotion::setResultDiceNumber(int total) {
  const DiceThrowRules::ResultDigits digits = DiceThrowRules::resultDigits(total);
  // Hidden first, so that a one-digit total does not keep the tens digit of the throw before.
  if (m_tens) m_tens->setVisible(false);
  if (!m_ones) return;
  m_ones->setVisible(false);
  if (CCSpriteFrame* frame = frameOf(kNumberSheet, digits.onesFrame)) m_ones->setDisplayFrame(frame);
  m_ones->setVisible(true);
  // The place of the ones digit is set for each total, because the sprite is reused and would
  // otherwise stay where the last total put it.
  m_ones->setPositionX(digits.onesX);
  // The tens digit stays hidden when the total does not need it.
  if (!digits.showTens || !m_tens) return;
  if (CCSpriteFrame* frame = frameOf(kNumberSheet, digits.tensFrame)) m_tens->setDisplayFrame(frame);
  m_tens->setVisible(true);
}

void CCBPartsDiceMotion::playOutAnim() {
  // The cubes are taken away before the timeline starts, so "03_out" runs with empty holders,
  // whichever count was thrown.
  clearDice();
  play("03_out");
}

void CCBPartsDiceMotion::completedAnimationSequenceNamed(const char* name) {
  if (!name || !m_delegate) return;
  // "03_out" is left out, so closing the dice is not reported as another throw. The count and
  // value are read now, not when the timeline began, so changing them in between would change the
  // report.
  if (std::strcmp(name, "01") == 0 || std::strcmp(name, "03_in") == 0 || std::strcmp(name, "04_in") == 0)
    m_delegate->onDiceMotionEndCallback(m_count, m_value);
}
