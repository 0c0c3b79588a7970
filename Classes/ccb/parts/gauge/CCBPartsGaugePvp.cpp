// @file The battle-point gauge: five pips and a MAX mark.
#include "Classes/ccb/parts/gauge/CCBPartsGaugePvp.h"

#include <algorithm>
#include <string>

#include "engine/scene/CCSprite.h"

namespace {

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

// Binds the layout's pip and MAX sprites by name, then shows a point count through their
// visibility. setPoint limits and stores the count, and showPoints applies it. onEnter applies it
// again, so the stored count is on display whenever the node enters a scene.
const char* const kSource = "Classes/ccb/parts/gauge/CCBPartsGaugePvp";

}  // namespace

// The bound members release themselves.
CCBPartsGaugePvp::~CCBPartsGaugePvp() = default;

CCBPartsGaugePvp* CCBPartsGaugePvp::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGaugePvp>(parent, reader);
}

bool CCBPartsGaugePvp::init() { return CCNode::init(); }

void CCBPartsGaugePvp::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsGaugePvp::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteMax_")) return bindMember(m_ccbSpriteMax, node, kSource);
  for (int i = 0; i < kPipCount; ++i) {
    // Layout names count from 1 and slots from 0: "ccbSpriteBp1_" fills slot 0, "ccbSpriteBp5_"
    // slot 4.
    const std::string pipName = "ccbSpriteBp" + std::to_string(i + 1) + "_";
    if (isMemberName(name, pipName.c_str())) return bindMember(m_ccbSpriteBp[i], node, kSource);
  }
  return false;
}

void CCBPartsGaugePvp::onEnter() {
  CCNode::onEnter();
  showPoints();
}

void CCBPartsGaugePvp::setPoint(unsigned int points) {
  // The limit is applied while the value is still unsigned, so a huge count cannot turn negative
  // in the cast.
  m_points = static_cast<int>(std::min(points, static_cast<unsigned int>(kPipCount)));
  showPoints();
}

void CCBPartsGaugePvp::showPoints() {
  for (int i = 0; i < kPipCount; ++i) {
    if (m_ccbSpriteBp[i]) m_ccbSpriteBp[i]->setVisible(i < m_points);
  }
  // setShowMaxAtFull just stores its flag; a change shows at the next setPoint or onEnter.
  if (m_ccbSpriteMax) m_ccbSpriteMax->setVisible(m_points == kPipCount && m_showMaxAtFull);
}
