// @file The mini-character bonus cut-in.
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinMiniVothBonus.h"

#include <algorithm>

#include "Classes/Work/VothCharacterWork.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/core/Util.h"

using namespace Zorvik::CCB::Parts;

// Plays a side's bonus timeline and rebuilds a row of idle characters under a node bound by the
// layout. Each call replaces the previous row, and characterPosition centres the new one from its
// size.
CCBPartsPvpCutinMiniVothBonus* CCBPartsPvpCutinMiniVothBonus::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpCutinMiniVothBonus>(parent, reader);
}

CCBPartsPvpCutinMiniVothBonus* CCBPartsPvpCutinMiniVothBonus::createFromCCB() {
  return dynamic_cast<CCBPartsPvpCutinMiniVothBonus*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpCutinMiniVothBonusBuilderLoader::loader()));
}

CCPoint CCBPartsPvpCutinMiniVothBonus::characterPosition(int index, int count) {
  // The row spans count - 1 steps, so it starts half that width left of zero: five characters
  // stand at -100, -50, 0, 50 and 100, two at -25 and 25.
  const float first = -kCharacterStep / 2 * static_cast<float>(count - 1);
  return ccp(first + kCharacterStep * static_cast<float>(index), kCharacterY);
}

bool CCBPartsPvpCutinMiniVothBonus::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !isMemberName(name, "ccbNodeChara_")) return false;
  return bindMember(m_characterNode, node, "CCBPartsPvpCutinMiniVothBonus.cpp");
}

void CCBPartsPvpCutinMiniVothBonus::playAnimation(const std::vector<int>& characterIds, bool enemy) {
  // All ids are stored, including those beyond the five that are shown.
  m_characterIds = characterIds;
  runTimeline(enemy ? "EnemyMinivoth_Bonus" : "PlayerMinivoth_Bonus");
  m_characters.clear();
  if (!m_characterNode) return;
  // Without this, characters of an earlier cut-in would stay under the new ones.
  m_characterNode->removeAllChildren();
  // The player's side faces right, the enemy's left.
  const int facing = enemy ? Work::VothCharacterWork::kVectorFL : Work::VothCharacterWork::kVectorFR;
  // Seven ids give a count of 5, so the row is centred on the characters shown, not on the ids
  // passed.
  const int count = std::min(static_cast<int>(characterIds.size()), kMaxCharacters);
  for (int index = 0; index < count; ++index) {
    CCBPartsVothChara* character = CCBPartsVothChara::createFromCCB();
    // A character that cannot be made leaves a gap, since positions follow the index.
    if (!character) continue;
    character->setCharacter(characterIds[static_cast<size_t>(index)], CCBPartsVothChara::kIdleGimmickId, false);
    character->setGimmickIdForAnimVector(CCBPartsVothChara::kIdleGimmickId, facing);
    character->setScale(kCharacterScale);
    character->setPosition(characterPosition(index, count));
    m_characterNode->addChild(character);
    m_characters.emplace_back(character);
  }
}
