// @file The popup content with a bingo's ranking points.
#include "Classes/ccb/parts/wish/CCBPartsWishContainerBingo.h"

#include <string>

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Binds the single points label from the layout and writes a comma-grouped number with the "pt"
// suffix into it.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishContainerBingo";
}  // namespace

CCBPartsWishContainerBingo* CCBPartsWishContainerBingo::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishContainerBingo>(parent, reader);
}

bool CCBPartsWishContainerBingo::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelRankingPoint_")) return bindMember(m_points, node, kSource);
  return false;
}

void CCBPartsWishContainerBingo::setLabelInfo(int points) {
  // Without a bound label the call does nothing. The joined string is a temporary that lives until
  // setString() returns, so its c_str() is valid for the call only.
  if (m_points) m_points->setString((Util::convertStringToNumberWithComma(points) + "pt").c_str());
}
