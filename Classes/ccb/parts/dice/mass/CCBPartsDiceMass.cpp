// @file A square of the dice board.
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMass.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassBranch.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassDiceChallenge.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassGoal.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassGrowth.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassItemGet.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassNone.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassNovel.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassRanking.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassStart.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Turns a square's kind number into the matching part and holds what the kinds share: the three
// bound nodes, the animation manager and the badge drawing. createMass picks one subclass's
// loader, and binding goes through onAssignCCBMemberVariable, which a subclass may extend for
// nodes of its own. The value comes last: setEffectValue does nothing in the base, and in a kind
// with a badge it needs the sprite already bound, since showBadge skips a null one.
constexpr const char* kSource = "Classes/ccb/parts/dice/mass/CCBPartsDiceMass";

// Every kind reads the one square layout with its own class's loader.
template <class Loader>
CCBPartsDiceMass* readMass() {
  // The cast gives null both for a failed load and for a root of another class, so callers of
  // createMass have to test the result.
  return dynamic_cast<CCBPartsDiceMass*>(Util::loadCustomParts(CCBPartsDiceMass::kLayout, Loader::loader()));
}
}  // namespace

// Kinds 0 to 8 each have a case; 9 (kMassKindCount), larger and negative numbers end in the
// default. A new kind needs a case here as well as its place before kMassKindCount.
CCBPartsDiceMass* CCBPartsDiceMass::createMass(int kind) {
  switch (kind) {
    case DiceMassKind::kMassNone: return readMass<CCBPartsDiceMassNoneBuilderLoader>();
    case DiceMassKind::kMassGrowth: return readMass<CCBPartsDiceMassGrowthBuilderLoader>();
    case DiceMassKind::kMassRanking: return readMass<CCBPartsDiceMassRankingBuilderLoader>();
    case DiceMassKind::kMassItemGet: return readMass<CCBPartsDiceMassItemGetBuilderLoader>();
    case DiceMassKind::kMassDiceChallenge: return readMass<CCBPartsDiceMassDiceChallengeBuilderLoader>();
    case DiceMassKind::kMassBranch: return readMass<CCBPartsDiceMassBranchBuilderLoader>();
    case DiceMassKind::kMassNovel: return readMass<CCBPartsDiceMassNovelBuilderLoader>();
    case DiceMassKind::kMassStart: return readMass<CCBPartsDiceMassStartBuilderLoader>();
    case DiceMassKind::kMassGoal: return readMass<CCBPartsDiceMassGoalBuilderLoader>();
    default: return nullptr;
  }
}

void CCBPartsDiceMass::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader the pointer stays as it was, null at first, so getAnimationManager can return
  // null.
  if (reader) m_animationManager = reader->getAnimationManager();
}

bool CCBPartsDiceMass::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // False means the name was not taken here; Growth and Ranking try their own sprite first and
  // then fall back to this method.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeBG_")) return bindMember(m_bg, node, kSource);
  if (isMemberName(name, "ccbNodeMass_")) return bindMember(m_mass, node, kSource);
  if (isMemberName(name, "ccbNodeOver_")) return bindMember(m_over, node, kSource);
  return false;
}

SEL_MenuHandler CCBPartsDiceMass::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsDiceMass::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

void CCBPartsDiceMass::completedAnimationSequenceNamed(const char* /*name*/) {}

void CCBPartsDiceMass::setEffectValue(int /*value*/) {}

void CCBPartsDiceMass::showBadge(CCSprite* sprite, const char* format, int value) {
  if (!sprite) return;
  char name[96];
  // The format has to hold a single %d, as one int is passed. Value 3 with the growth format gives
  // "ui_sugoroku_event_mass_ikusei_3.png"; a name over 95 characters is cut to fit the buffer.
  std::snprintf(name, sizeof name, format, value);
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  if (texture) Zorvik::CCB::Parts::setWholeTexture(sprite, texture);
}
