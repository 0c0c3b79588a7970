// @file An added-points counter of up to four large sprite digits.
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothParamUpAnim.h"

#include <algorithm>
#include <string>

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows a number with sprites that already exist in the layout, one per decimal place. setAddPoint
// limits the value, walks the places from the ones upward, and lets setNumberSprite swap in each
// digit's frame. Places that the number does not reach are hidden, so a shorter number leaves no
// old digits behind.
const char* const kSource = "CCBPartsVothParamUpAnim";

}  // namespace

CCBPartsVothParamUpAnim* CCBPartsVothParamUpAnim::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothParamUpAnim>(parent, reader);
}

SEL_MenuHandler CCBPartsVothParamUpAnim::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothParamUpAnim::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                           const char* /*name*/) {
  return nullptr;
}

bool CCBPartsVothParamUpAnim::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNumberNode_")) return bindMember(m_numberNode, node, kSource);
  return false;
}

void CCBPartsVothParamUpAnim::setAddPoint(int points) {
  // The limits guarantee one to four characters and no minus sign: -5 becomes "0" and 12000
  // becomes "9999".
  const std::string text = std::to_string(std::min(std::max(points, 0), kMaxPoint));
  const int length = static_cast<int>(text.size());
  for (int tag = 1; tag <= kDigitCount; ++tag) {
    if (tag <= length) {
      // Tags count from the right, the text from the left. For 305, tag 1 takes text[2] = '5', tag
      // 2 the 0, tag 3 the 3, and tag 4 is hidden.
      setNumberSprite(text[length - tag] - '0', tag);
      continue;
    }
    if (CCNode* child = m_numberNode ? m_numberNode->getChildByTag(tag) : nullptr) child->setVisible(false);
  }
}

void CCBPartsVothParamUpAnim::setNumberSprite(int digit, int tag) {
  CCSprite* child = m_numberNode ? dynamic_cast<CCSprite*>(m_numberNode->getChildByTag(tag)) : nullptr;
  if (!child) return;
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  // The cache remembers the sheets it has loaded, so asking again for every digit does not parse
  // the file again.
  cache->addSpriteFramesWithFile(kSheet);
  // The digit is padded to two places: 7 gives "commu_number_07.png".
  CCSpriteFrame* frame = cache->spriteFrameByName(engine::formatLine("commu_number_%02d.png", digit).c_str());
  if (!frame) return;
  child->setDisplayFrame(frame);
  // Needed because an earlier, shorter number may have hidden this place.
  child->setVisible(true);
}
