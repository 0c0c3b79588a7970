// @file The battle field's background.
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleBG.h"

#include <string>

#include "engine/base/LogGuard.h"

namespace {
// Plays the battle background's timelines by number and shows or hides its picture. A number is
// first turned into a sequence name, and only a known one reaches the `runTimeline` of the base
// class.
constexpr const char* kSource = "CCBPartsPvpBattleBG";
// Indexed by `EAnimation`, so both must keep the same order: `kPlayerSkill` is 4 and picks
// "PlayerSkill".
constexpr const char* kTimelines[] = { "Opening", "BattleStart", "PlayerBonus", "EnemyBonus", "PlayerSkill", "EnemySkill" };
}  // namespace

CCBPartsPvpBattleBG* CCBPartsPvpBattleBG::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpBattleBG>(parent, reader);
}

const char* CCBPartsPvpBattleBG::timelineFor(int number) {
  // Keeps the index within 0 to 5; 6 or -1 gives null, which `playAnimation` logs.
  if (number < kOpening || number > kEnemySkill) return nullptr;
  return kTimelines[number];
}

bool CCBPartsPvpBattleBG::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (Zorvik::CCB::Parts::isMemberName(name, "ccbNodeBG_")) return Zorvik::CCB::Parts::bindMember(m_bgNode, node, kSource);
  return false;
}

void CCBPartsPvpBattleBG::playAnimation(int number) {
  const char* timeline = timelineFor(number);
  if (!timeline) {
    engine::errorLine("CCBPartsPvpBattleBG: no animation " + std::to_string(number));
    return;
  }
  runTimeline(timeline);
}

void CCBPartsPvpBattleBG::setVisibleBGNode(bool visible) {
  if (m_bgNode) m_bgNode->setVisible(visible);
}
