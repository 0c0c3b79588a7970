// @file The season battle's rank background.
#include "Classes/ccb/parts/pvp/CCBPartsPvpSeasonRankBG.h"

#include <string>

using namespace Zorvik::CCB::Parts;

// Shows the season battle's background by running a timeline named after its number, and keeps
// that number for the music too.
CCBPartsPvpSeasonRankBG* CCBPartsPvpSeasonRankBG::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpSeasonRankBG>(parent, reader);
}

bool CCBPartsPvpSeasonRankBG::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !isMemberName(name, "ccbNodeBlur_")) return false;
  return bindMember(m_blur, node, "CCBPartsPvpSeasonRankBG.cpp");
}

void CCBPartsPvpSeasonRankBG::setBackground(int number) {
  m_musicNumber = number;
  // setBackground(3) runs "BG3"; the number is not range-checked here, so it must match a timeline
  // in the layout.
  runTimeline(("BG" + std::to_string(number)).c_str());
}

void CCBPartsPvpSeasonRankBG::setBlur(bool on) {
  if (m_blur) m_blur->setVisible(on);
}
