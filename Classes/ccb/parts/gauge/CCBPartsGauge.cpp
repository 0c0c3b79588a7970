// @file The value gauge: a bar with "value/max", and a MAX mark for a full gauge.
#include "Classes/ccb/parts/gauge/CCBPartsGauge.h"

#include <cstdio>

#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCSprite.h"

namespace {

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

const char* const kSource = "Classes/ccb/parts/gauge/CCBPartsGauge";

}  // namespace

// The bound members release themselves.
CCBPartsGauge::~CCBPartsGauge() = default;

CCBPartsGauge* CCBPartsGauge::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGauge>(parent, reader);
}

bool CCBPartsGauge::init() { return CCNode::init(); }

void CCBPartsGauge::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsGaugeBarSprite",
                                                         CCBPartsGaugeBarSpriteBuilderLoader::loader());
}

bool CCBPartsGauge::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBG_")) return bindMember(m_ccbSpriteBG, node, kSource);
  if (isMemberName(name, "ccbSpriteGauge_")) return bindMember(m_ccbSpriteGauge, node, kSource);
  if (isMemberName(name, "ccbLabelPoint_")) return bindMember(m_ccbLabelPoint, node, kSource);
  if (isMemberName(name, "ccbSpriteMax_")) return bindMember(m_ccbSpriteMax, node, kSource);
  return false;
}

void CCBPartsGauge::setPoint(unsigned int value, unsigned int max) {
  if (m_ccbSpriteGauge) {
    m_ccbSpriteGauge->setValueMax(static_cast<int>(max), true, 0.0f);
    m_ccbSpriteGauge->setValue(static_cast<int>(value), true, 0.0f);
  }
  // The MAX mark takes the label's place only when the layout has one; a gauge without it
  // shows the numbers rather than keeping an earlier text.
  const bool markFull = value >= max && m_showMaxAtFull && m_ccbSpriteMax;
  if (m_ccbSpriteMax) m_ccbSpriteMax->setVisible(markFull);
  if (!m_ccbLabelPoint) return;
  m_ccbLabelPoint->setVisible(!markFull);
  if (markFull) return;
  char text[32];
  std::snprintf(text, sizeof text, "%u/%u", value, max);
  m_ccbLabelPoint->setString(text);
}
