// @file A notice block whose height follows its text.
#include "Classes/ccb/parts/common/CCBPartsCommonNoticeItem.h"

#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

CCBPartsCommonNoticeItem::~CCBPartsCommonNoticeItem() = default;
CCBPartsCommonNoticeItem* CCBPartsCommonNoticeItem::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCommonNoticeItem>(parent, reader);
}
bool CCBPartsCommonNoticeItem::init() { return CCNode::init(); }
void CCBPartsCommonNoticeItem::onLoadCCB(CCNode*, CCBReader*) {}

bool CCBPartsCommonNoticeItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelContent_")) {
    return bindMember(m_content, node, "Classes/ccb/parts/common/CCBPartsCommonNoticeItem");
  }
  return true;
}

void CCBPartsCommonNoticeItem::setContent(const char* text) {
  if (!m_content) return;
  const float width = getContentSize().width;
  m_content->setDimensions(CCSize(width, 0));
  m_content->setString(text ? text : "");
  const float height = m_content->getContentSize().height;
  m_content->setAnchorPoint(CCPoint(0, 0));
  m_content->setPosition(CCPoint(0, kMargin));
  setContentSize(CCSize(width, height + 2 * kMargin));
}
