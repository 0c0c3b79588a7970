// @file The crown count badge.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonUserBelongCrown.h"

#include "Classes/core/Util.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Binds the badge's count label from the layout and writes crown counts into it as text.
const char* const kSource = "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonUserBelongCrown";
}  // namespace

CCBPartsPvpSeasonUserBelongCrown* CCBPartsPvpSeasonUserBelongCrown::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonUserBelongCrown>(parent, reader);
}

CCBPartsPvpSeasonUserBelongCrown* CCBPartsPvpSeasonUserBelongCrown::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonUserBelongCrown*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonUserBelongCrownBuilderLoader::loader()));
}

// A count of 0 is a real value and gives "0"; -1 gives "-".
std::string CCBPartsPvpSeasonUserBelongCrown::crownText(int count) {
  return count < 0 ? std::string("-") : std::to_string(count);
}

bool CCBPartsPvpSeasonUserBelongCrown::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelCrownCount_")) return bindMember(m_count, node, kSource);
  return false;
}

// The count is not kept: a call made before the layout has bound the label is lost, so set it
// after loading.
void CCBPartsPvpSeasonUserBelongCrown::setCrownCount(int count) {
  if (m_count) m_count->setString(crownText(count).c_str());
}
