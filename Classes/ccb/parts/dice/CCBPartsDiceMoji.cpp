// @file The map start and goal banners.
#include "Classes/ccb/parts/dice/CCBPartsDiceMoji.h"

#include <cstring>

#include "Classes/ccb/parts/dice/CCBPartsDiceMojiDelegate.h"
#include "Classes/ccb/parts/dice/DiceDigitSprites.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Plays the start, goal and special dice timelines and lays out the map number on the two map
// banners. Both value setters go through showMapValue with their own nodes and frame pattern; it
// resets the places, draws the digits and shifts the word to suit the number's width. showAnim
// runs a timeline by its enum value, and completedAnimationSequenceNamed turns the end of the
// start or goal timeline into the matching delegate call.
constexpr const char* kSource = "Classes/ccb/parts/dice/CCBPartsDiceMoji";
constexpr int kMapDigits = 3;
// The place of the whole banner node; the two positions below are relative to that node.
const CCPoint kBannerPosition(160, 240);
const CCPoint kNumberPosition(57, 40);
const CCPoint kPrefixPosition(-15, 40);
}  // namespace

CCBPartsDiceMoji::CCBPartsDiceMoji() = default;
CCBPartsDiceMoji::~CCBPartsDiceMoji() = default;

CCBPartsDiceMoji* CCBPartsDiceMoji::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMoji>(parent, reader);
}

CCBPartsDiceMoji* CCBPartsDiceMoji::createFromCCB() {
  return dynamic_cast<CCBPartsDiceMoji*>(Util::loadCustomParts(kLayout, CCBPartsDiceMojiBuilderLoader::loader()));
}

void CCBPartsDiceMoji::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsDiceMoji::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeStart_")) return bindMember(m_startNode, node, kSource);
  if (isMemberName(name, "ccbSpriteMapStartPrefix_")) return bindMember(m_startPrefix, node, kSource);
  if (isMemberName(name, "ccbSpriteStartNumber001_")) return bindMember(m_startNumber, node, kSource);
  if (isMemberName(name, "ccbSpriteStart_")) return bindMember(m_start, node, kSource);
  if (isMemberName(name, "ccbNodeGoal_")) return bindMember(m_goalNode, node, kSource);
  if (isMemberName(name, "ccbSpriteMapGoalPrefix_")) return bindMember(m_goalPrefix, node, kSource);
  if (isMemberName(name, "ccbSpriteGoalNumber001_")) return bindMember(m_goalNumber, node, kSource);
  if (isMemberName(name, "ccbSpriteGoal_")) return bindMember(m_goal, node, kSource);
  return false;
}

// The enum value is the index into kTimelines, so the two must keep the same order. The range
// check stops a cast value from reading past the array.
void CCBPartsDiceMoji::showAnim(eAnimType type) {
  static const char* const kTimelines[] = { "mapStart", "mapGoal", "tokkkouDaisuKouka" };
  if (type < kAnimMapStart || type > kAnimTokkouDaisuKouka || !m_animationManager) return;
  m_animationManager->runAnimationsForSequenceNamed(kTimelines[type]);
}

// The names must match those in showAnim. The special dice timeline matches neither, so its end is
// not reported.
void CCBPartsDiceMoji::completedAnimationSequenceNamed(const char* name) {
  if (!name || !m_delegate) return;
  if (std::strcmp(name, "mapStart") == 0) m_delegate->onStartAnimEndCallback();
  if (std::strcmp(name, "mapGoal") == 0) m_delegate->onGoalAnimEndCallback();
}

// The pattern pads to two places: 5 gives "event_sugoroku_nokoriNumber_05".
void CCBPartsDiceMoji::setStartMapValue(int map) {
  showMapValue(m_startNode.get(), m_startPrefix.get(), m_startNumber.get(), m_start.get(),
               "event_sugoroku_nokoriNumber_%02d", map);
}

void CCBPartsDiceMoji::setGoalMapValue(int map) {
  showMapValue(m_goalNode.get(), m_goalPrefix.get(), m_goalNumber.get(), m_goal.get(),
               "event_sugoroku_bunkiChallenge%02d", map);
}

// Every call starts from the banner's fixed places, so an earlier longer number leaves nothing.
void CCBPartsDiceMoji::showMapValue(CCNode* node, CCSprite* prefix, CCSprite* number, CCSprite* word,
                                    const char* format, int map) {
  // The row node and the first digit are required; the prefix and the word may be missing from the
  // layout.
  if (!node || !number) return;
  node->setPosition(kBannerPosition);
  number->setPosition(kNumberPosition);
  if (prefix) prefix->setPosition(kPrefixPosition);
  const DiceDigitSprites::Target target {
    number, node, prefix, kSheet, format, kMapDigits, DiceMojiRules::kBannerDigitTag
  };
  const DiceMojiRules::DigitRow row = DiceDigitSprites::draw(target, map);
  // The word moves left by half the width of the extra digits. With extra() at 2 and a digit 20
  // wide, x is -2 * 20 / 2 = -20; with no extra digit it is 0. As x is computed afresh, the word
  // needs no reset.
  if (word) word->setPosition(CCPoint(-row.extra() * DiceDigitSprites::digitWidth(target) / 2.0f, 0));
}
