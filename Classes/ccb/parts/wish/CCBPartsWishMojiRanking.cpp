// @file The ranking points gained in sprite digits.
#include "Classes/ccb/parts/wish/CCBPartsWishMojiRanking.h"

#include <string>
#include <vector>

#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceNumRanking.h"
#include "Classes/ccb/parts/popup/produceEvent/ProduceNumberSprites.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a number in digit sprites bound from the layout and moves the shown ones left by a
// distance that depends on how many digits there are. The first setData call records where the
// layout put the sprites, and every later call measures from those places, so the sprites must be
// bound before it.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishMojiRanking";

}  // namespace

CCBPartsWishMojiRanking* CCBPartsWishMojiRanking::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishMojiRanking>(parent, reader);
}

CCBPartsWishMojiRanking* CCBPartsWishMojiRanking::createFromCCB() {
  return dynamic_cast<CCBPartsWishMojiRanking*>(
      Util::loadCustomParts(kLayout, CCBPartsWishMojiRankingBuilderLoader::loader()));
}

CCBPartsWishMojiRanking::~CCBPartsWishMojiRanking() = default;

bool CCBPartsWishMojiRanking::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int k = 0; k < kSprites; ++k) {
    // Index 0 takes "ccbSpriteNumber1_", the units, so a higher index is a higher digit.
    const std::string member = "ccbSpriteNumber" + std::to_string(k + 1) + "_";
    if (isMemberName(name, member.c_str())) return bindMember(m_numbers[static_cast<size_t>(k)], node, kSource);
  }
  return false;
}

CCSprite* CCBPartsWishMojiRanking::getNumber(int k) const {
  if (k < 1 || k > kSprites) return nullptr;
  return m_numbers[static_cast<size_t>(k - 1)].get();
}

void CCBPartsWishMojiRanking::setData(int value) {
  // The shift is from the layout's place, so a second value does not move the digits further.
  if (!m_layoutXTaken) {
    // A sprite the layout lacks records 0, which is never used because the loop below skips it.
    for (size_t k = 0; k < m_numbers.size(); ++k) m_layoutX[k] = m_numbers[k] ? m_numbers[k]->getPositionX() : 0;
    m_layoutXTaken = true;
  }
  std::vector<CCSprite*> sprites;
  // Missing sprites go in as null, so that each place in the list still matches its digit.
  for (const auto& sprite : m_numbers) sprites.push_back(sprite.get());
  const int count = ProduceNumberSprites::show(sprites, CCBPartsProduceNumRanking::kSheet,
                                               CCBPartsProduceNumRanking::kFrameFormat, value,
                                               WishChallengeArrangements::kMaxDigits);
  const float shift = WishChallengeArrangements::rankingShiftLeft(count);
  // With a count of 3, indices 0 to 2 move and the rest stay put. A digit that first appears with
  // a longer number is placed from its recorded position, so the order in which values are shown
  // does not matter.
  for (size_t k = 0; k < m_numbers.size(); ++k) {
    if (m_numbers[k] && static_cast<int>(k) < count) m_numbers[k]->setPositionX(m_layoutX[k] - shift);
  }
}
