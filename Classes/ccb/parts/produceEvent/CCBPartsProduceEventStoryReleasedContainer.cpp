// @file The story-released popup's line.
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventStoryReleasedContainer.h"

#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds one line of text out of three labels and centres it. The layout reader hands over a node
// and the labels by name, and the text setters fill them. setCentering then measures the labels,
// so it has to run again after a text changes: the widths it adds up are those of the texts at
// that moment. A label that was not bound is skipped.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsProduceEventStoryReleasedContainer";

// A null text clears the label instead of leaving its former text in place.
void setText(CCLabelTTF* label, const char* text) {
  if (label) label->setString(text ? text : "");
}

}  // namespace

CCBPartsProduceEventStoryReleasedContainer* CCBPartsProduceEventStoryReleasedContainer::create(CCNode* parent,
                                                                                               CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceEventStoryReleasedContainer>(parent, reader);
}

CCBPartsProduceEventStoryReleasedContainer::~CCBPartsProduceEventStoryReleasedContainer() = default;

bool CCBPartsProduceEventStoryReleasedContainer::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                           CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCenter_")) return bindMember(m_center, node, kSource);
  if (isMemberName(name, "ccbLabelFrendShip_")) return bindMember(m_front, node, kSource);
  // The middle label is kept in m_level, which setCenterText fills; m_center is the node that
  // takes the line's width, not a label.
  if (isMemberName(name, "ccbLabelFrendShipLevel_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbLabelFrendShipLevelConcat_")) return bindMember(m_back, node, kSource);
  return false;
}

void CCBPartsProduceEventStoryReleasedContainer::setFrontText(const char* text) { setText(m_front.get(), text); }

void CCBPartsProduceEventStoryReleasedContainer::setCenterText(const char* text) { setText(m_level.get(), text); }

void CCBPartsProduceEventStoryReleasedContainer::setBackText(const char* text) { setText(m_back.get(), text); }

void CCBPartsProduceEventStoryReleasedContainer::setCentering() {
  float x = 0;
  for (CCLabelTTF* label : { m_front.get(), m_level.get(), m_back.get() }) {
    if (!label) continue;
    label->setAnchorPoint(ccp(0, 0.5f));
    label->setPositionX(x);
    // Widths of 40, 20 and 60 put the labels at 0, 40 and 60 and leave x at 120. A missing label
    // adds nothing, so no gap remains.
    x += label->getContentSize().width;
  }
  if (!m_center) return;
  m_center->setAnchorPoint(ccp(0.5f, 0.5f));
  // With the anchor in the middle, a width of 120 puts the node's position at 60 along the line;
  // the height stays as it was.
  m_center->setContentSize(CCSizeMake(x, m_center->getContentSize().height));
}
