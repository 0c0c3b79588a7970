// @file The PvP event's recommended shop articles.
#include "Classes/ccb/parts/event/CCBPartsEventRecommendItem.h"

#include "Classes/ccb/parts/event/CCBPartsEventRecommendItemContent.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace CCBPartsEventRecommendItem_cpp {
// Loads the recommended-article panel and fills it with one row node per article. Loading the
// layout binds the heading sprite through onAssignCCBMemberVariable; setItemList then stacks the
// rows, lifts the heading above them, hangs a footer below and enlarges the panel. The layout must
// be loaded first, because setItemList works from the bound heading and the current content size.
const char* const kFooterImageName = "ui_common_content_bg_under_001.png";
}  // namespace CCBPartsEventRecommendItem_cpp

namespace {
const char* const kSource = "jni/../../Classes/ccb/parts/event/CCBPartsEventRecommendItem";
// The first row's offset under its slot.
const float kRowOffset = 38;
}  // namespace

CCBPartsEventRecommendItem* CCBPartsEventRecommendItem::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventRecommendItem>(parent, reader);
}

CCBPartsEventRecommendItem* CCBPartsEventRecommendItem::createFromCCB() {
  return dynamic_cast<CCBPartsEventRecommendItem*>(
      Util::loadCustomParts(kLayout, CCBPartsEventRecommendItemBuilderLoader::loader()));
}

bool CCBPartsEventRecommendItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteInfo_")) return bindMember(m_info, node, kSource);
  return false;
}

void CCBPartsEventRecommendItem::setItemList(const std::vector<Work::EventRecommendArticleInfo>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    CCBPartsEventRecommendItemContent* row = CCBPartsEventRecommendItemContent::createFromCCB();
    // A row whose layout fails to load is skipped, but its slot stays empty: positions and height
    // follow the article index and the full count.
    if (!row) continue;
    row->setEventRecommendArticleInfo(list[static_cast<size_t>(i)]);
    addChild(row);
    // y grows upwards, so the first article gets the largest y. With three articles the rows sit
    // at 53 × 3 − 38 = 121, then 68, then 15.
    row->setPositionY(kRowHeight * static_cast<float>(count - i) - kRowOffset);
  }
  const float rows = kRowHeight * static_cast<float>(count);
  // With three articles the heading goes to 159 + 15 = 174.
  if (m_info) m_info->setPositionY(rows + kBottomMargin);
  CCSprite* footer = CCSprite::create(CCBPartsEventRecommendItem_cpp::kFooterImageName);
  if (footer) {
    // Anchored at its top centre, the footer image hangs down from the bottom margin instead of
    // covering the last row.
    footer->setAnchorPoint(CCPoint(0.5f, 1));
    footer->setPosition(CCPoint(getContentSize().width / 2, kBottomMargin));
    addChild(footer);
  }
  const CCSize size = getContentSize();
  setContentSize(CCSize(size.width, size.height + rows));
}

CCBPartsEventRecommendItem::~CCBPartsEventRecommendItem() = default;
