// @file The confirmation popup's content listing the materials to be used.
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeCheckContainer.h"

#include "Classes/ccb/parts/wish/WishChallengePopupContent.h"
#include "data/master/item/MConsumeItem.h"
#include "data/work/ItemDataWork.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"

namespace {

// Builds the popup content from the bottom up: setData counts the items to list, stretches
// background, title position and content height by the same growth, then adds the lines. Each call
// rebuilds everything, and a null list gives just the title at base size.
constexpr float kTitleSize = 13;
constexpr float kLineSize = 12;

}  // namespace

CCBPartsWishChallengeCheckContainer* CCBPartsWishChallengeCheckContainer::create() {
  return engine::createAutoreleased<CCBPartsWishChallengeCheckContainer>(
      [](CCBPartsWishChallengeCheckContainer* made) { return made->init(); });
}

CCBPartsWishChallengeCheckContainer::~CCBPartsWishChallengeCheckContainer() = default;

void CCBPartsWishChallengeCheckContainer::setData(const std::vector<Data::TWishChallengeSelectItem>* items) {
  removeAllChildren();
  m_lines.clear();
  int shown = 0;
  if (items) {
    for (const Data::TWishChallengeSelectItem& item : *items) {
      if (item.count > 0) ++shown;
    }
  }
  // The base size already holds one line. Three counted items give 2 * 13 = 26, so the background
  // is 48 high, the title sits at 74 and the content is 86 high.
  const float growth = shown > 1 ? static_cast<float>(shown - 1) * kLinePitch : 0;
  m_background.reset(WishChallengePopupContent::addBackground(this, kBackgroundHeight + growth));
  m_title.reset(WishChallengePopupContent::addLabel(this, kTitle, kTitleSize, WishChallengePopupContent::kBackgroundX,
                                                    kTitleY + growth, 0.5f));
  if (items) {
    Data::ItemDataWork work;
    // y grows upwards, so walking backwards puts the last item at 20 and, with three lines, the
    // first at 46.
    for (auto item = items->rbegin(); item != items->rend(); ++item) {
      MConsumeItem row;
      if (item->count <= 0 || !work.getMConsumeItem(&row, item->itemId)) continue;
      const float y = kLineY + static_cast<float>(m_lines.size()) * kLinePitch;
      m_lines.emplace_back(WishChallengePopupContent::addLabel(
          this, engine::formatLine("・%sx%d", row.name, item->count).c_str(), kLineSize, kLineX, y, 0));
    }
  }
  setContentSize(CCSize(WishChallengePopupContent::kWidth, kBaseHeight + growth));
}
