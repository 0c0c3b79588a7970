// @file The points detail popup's content.
#include "Classes/ccb/parts/wish/CCBPartsWishChallengePointContainer.h"

#include "Classes/ccb/parts/wish/CCBPartsWishChallengePointCell.h"
#include "Classes/ccb/parts/wish/WishChallengePopupContent.h"
#include "data/master/wish/MWishChallenge.h"
#include "data/master/wish/MWishChallengeGroup.h"
#include "data/work/WishDataWork.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCLog.h"
#include "engine/ui/CCScale9Sprite.h"

// Builds a stack of point rows over a background that grows with them. setData throws away the
// earlier content, loads the cells, measures the first one, adds the background, and then looks up
// master data for each row and places its cell. The cells come before the background because its
// height depends on the row height.
CCBPartsWishChallengePointContainer* CCBPartsWishChallengePointContainer::create() {
  return engine::createAutoreleased<CCBPartsWishChallengePointContainer>(
      [](CCBPartsWishChallengePointContainer* made) { return made->init(); });
}

// Defined here, where the headers of the row and background classes are included; the class header
// just declares their names.
CCBPartsWishChallengePointContainer::~CCBPartsWishChallengePointContainer() = default;

void CCBPartsWishChallengePointContainer::setData(int eventId, const std::vector<PointData>* rows) {
  removeAllChildren();
  m_rows.clear();
  // A null list counts as empty: the background and the base size are still set, without rows.
  const int count = rows ? static_cast<int>(rows->size()) : 0;
  std::vector<CCBPartsWishChallengePointCell*> cells;
  for (int index = 0; index < count; ++index) {
    CCBPartsWishChallengePointCell* cell = CCBPartsWishChallengePointCell::createFromCCB();
    if (cell) cells.push_back(cell);
  }
  // The rows share one layout, so the first cell's height stands for them all.
  const float rowHeight = cells.empty() ? 0 : cells.front()->getBaseSize().height;
  // The base heights already hold one row. Three rows of height 50 give a growth of 100: a
  // background of 168 and a content height of 182.
  const float growth = count > 1 ? static_cast<float>(count - 1) * rowHeight : 0;
  m_background.reset(WishChallengePopupContent::addBackground(this, kBackgroundHeight + growth));
  Data::WishDataWork wish;
  for (size_t index = 0; index < cells.size(); ++index) {
    const PointData& row = (*rows)[index];
    CCBPartsWishChallengePointCell::CreateParam param;
    MWishChallenge challenge;
    MWishChallengeGroup group;
    // Master data gives just the rarity and picture. When the challenge is missing, the row still
    // appears with its name, count and points, but with rarity 0 and an empty picture path.
    if (wish.getMWishChallenge(eventId, row.challengeId, &challenge)) {
      param.rarity = challenge.wishChallengeRarityType;
      if (wish.getMWishChallengeGroup(eventId, challenge.challengeGroupId, &group)) param.imagePath = group.imagePath;
    } else {
      CCLog("CCBPartsWishChallengePointContainer: no challenge %d of event %d", row.challengeId, eventId);
    }
    param.name = row.name;
    param.separator = index > 0;
    param.count = row.count;
    param.point = row.addRankingPoint;
    param.specialPoint = row.addSpecialRankingPoint;
    CCBPartsWishChallengePointCell* cell = cells[index];
    cell->setAnchorPoint(ccp(0, 0.5f));
    // The y axis points up, so the first row is the lowest. With a row height of 50, the rows sit
    // at y 40, 90 and 140.
    cell->setPosition(ccp(kRowX, kRowY + static_cast<float>(index) * rowHeight));
    addChild(cell);
    // param lives for this pass of the loop, which is enough because the cell reads it at once.
    cell->setData(&param);
    m_rows.emplace_back(cell);
  }
  setContentSize(CCSize(WishChallengePopupContent::kWidth, kBaseHeight + growth));
}
