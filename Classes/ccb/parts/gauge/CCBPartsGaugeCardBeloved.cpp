// @file A card's bond gauge: the bond now, the reachable bond as a second bar, and a MAX image.
#include "Classes/ccb/parts/gauge/CCBPartsGaugeCardBeloved.h"

#include <cstdio>

#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite9.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

namespace {

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

// Feeds bond numbers into two nine-slice bars, a label and a MAX image. While the layout loads,
// onLoadCCB registers the bars' loader and onAssignCCBMemberVariable binds the nodes by name;
// setPoint then passes both bars through shape. The label texts all go through setLabelText, so
// the last call wins, and setPoint replaces a text set by setLabelBelovedUp. A node the layout
// does not have is skipped.
const char* const kSource = "Classes/ccb/parts/gauge/CCBPartsGaugeCardBeloved";

const CCSize kBarMaxSize(110.0f, 10.4f);
// The bar takes the larger of the two sizes on each axis, so widths run from 5.5 to 110 and the
// height drawn is 10.5.
const CCSize kBarMinSize(5.5f, 10.5f);
const CCPoint kLabelBelow(119.0f, -15.0f);
const CCPoint kLabelBeside(164.0f, -3.0f);

void shape(CCBPartsGaugeBarSprite9* bar, unsigned int value, unsigned int max) {
  if (!bar) return;
  bar->setMaxSize(kBarMaxSize);
  bar->setMinSize(kBarMinSize);
  // The maximum goes first because setValue clamps to it. Going from 30/100 to 60/200, this call
  // starts a tween to 0.15, and the next replaces it before a frame passes with one to 0.3, the
  // share already shown, so the bar stays still.
  bar->setValueMax(static_cast<int>(max), true, 0.0f);
  bar->setValue(static_cast<int>(value), true, 0.0f);
}

}  // namespace

// The bound members release themselves.
CCBPartsGaugeCardBeloved::~CCBPartsGaugeCardBeloved() = default;

CCBPartsGaugeCardBeloved* CCBPartsGaugeCardBeloved::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGaugeCardBeloved>(parent, reader);
}

bool CCBPartsGaugeCardBeloved::init() { return CCNode::init(); }

void CCBPartsGaugeCardBeloved::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The reader needs this loader to build the bars that the layout names by this class.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsGaugeBarSprite9",
                                                         CCBPartsGaugeBarSprite9BuilderLoader::loader());
}

bool CCBPartsGaugeCardBeloved::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Only names meant for this node are bound; false reports the name as not taken here.
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBG_")) return bindMember(m_ccbSpriteBG, node, kSource);
  if (isMemberName(name, "ccbLabelPoint_")) return bindMember(m_ccbLabelPoint, node, kSource);
  if (isMemberName(name, "ccbSprite9Gauge_")) return bindMember(m_ccbSprite9Gauge, node, kSource);
  if (isMemberName(name, "ccbSprite9GaugeMax_")) return bindMember(m_ccbSprite9GaugeMax, node, kSource);
  if (isMemberName(name, "ccbSpriteMaxImage_")) return bindMember(m_ccbSpriteMaxImage, node, kSource);
  return false;
}

// For 30, 60 and 120 the reachable bar is 55 wide and the main bar 27.5, the label reads "30/60"
// and the MAX image is hidden. The label's second number is the reachable bond, not the maximum.
void CCBPartsGaugeCardBeloved::setPoint(unsigned int now, unsigned int reachable, unsigned int max) {
  shape(m_ccbSprite9GaugeMax.get(), reachable, max);
  // A nine-slice bar cannot draw narrower than its caps, so an empty bond has no main bar.
  if (m_ccbSprite9Gauge) m_ccbSprite9Gauge->setVisible(now != 0);
  shape(m_ccbSprite9Gauge.get(), now, max);
  char text[64];
  std::snprintf(text, sizeof text, "%u/%u", now, reachable);
  setLabelText(text);
  // A maximum of 0 counts as reached, even with a bond of 0.
  if (m_ccbSpriteMaxImage) m_ccbSpriteMaxImage->setVisible(now >= max);
}

// Changes the text only and leaves the bars alone: 30, 45 and 100 give "30→45/100".
void CCBPartsGaugeCardBeloved::setLabelBelovedUp(int from, int to, int max) {
  // Three ints take at most 11 characters each, and the arrow is three bytes in UTF-8, so the
  // longest text needs 38 bytes with its terminator.
  char text[64];
  std::snprintf(text, sizeof text, "%d→%d/%d", from, to, max);
  setLabelText(text);
}

// 100 and 120 give "MAX100→120"; the MAX image is not touched.
void CCBPartsGaugeCardBeloved::setLabelBelovedMaxUp(int max, int next) {
  char text[64];
  std::snprintf(text, sizeof text, "MAX%d→%d", max, next);
  setLabelText(text);
}

// The point is relative to the label's parent node.
void CCBPartsGaugeCardBeloved::setLabePosition(const CCPoint& point) {
  if (m_ccbLabelPoint) m_ccbLabelPoint->setPosition(point);
}

void CCBPartsGaugeCardBeloved::setLabePositionType(LabelPosition type) {
  if (type == kLabelPositionBelow) return setLabePosition(kLabelBelow);
  if (type == kLabelPositionBeside) return setLabePosition(kLabelBeside);
}

// The text can still change while the label is hidden, as the text setters do not touch its
// visibility.
void CCBPartsGaugeCardBeloved::setLabelPointVisible(bool visible) {
  if (m_ccbLabelPoint) m_ccbLabelPoint->setVisible(visible);
}

// False also when the layout has no label. It reads the label's own flag, so a hidden parent does
// not count.
bool CCBPartsGaugeCardBeloved::isLabelPointVisible() const {
  return m_ccbLabelPoint && m_ccbLabelPoint->isVisible();
}

void CCBPartsGaugeCardBeloved::setLabelText(const char* text) {
  if (m_ccbLabelPoint) m_ccbLabelPoint->setString(text);
}
