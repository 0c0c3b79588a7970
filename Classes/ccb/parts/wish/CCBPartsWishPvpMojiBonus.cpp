// @file One bonus banner of the rival battle result.
#include "Classes/ccb/parts/wish/CCBPartsWishPvpMojiBonus.h"

#include "Classes/ccb/parts/wish/CCBPartsWishPvpMojiDigit.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one bonus of a rival battle as a banner with its rate. A caller picks the layout for the
// bonus kind with layoutOf and loads it with this class, which binds the digit part found in it.
// setBonusValue then hands the rate to that part; before the layout is loaded there is no digit
// part and the rate is dropped.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishPvpMojiBonus";

// The index is the bonus kind, so the entries cannot be reordered. Entry 0 holds the place that
// lets kind 1 find the first banner.
constexpr const char* kBannerLayouts[] = {
  "",
  "CCBPartsWishPvpMojiKaikyu",
  "CCBPartsWishPvpMojiZenryokuAttack",
  "CCBPartsWishPvpMojiZenryoku",
  "CCBPartsWishPvpMojiTokkou",
  "CCBPartsWishPvpMojiFever",
  "CCBPartsWishPvpMojiWin",
};

}  // namespace

std::string CCBPartsWishPvpMojiBonus::layoutOf(int bonusType) {
  // Counted from the table, so a new banner needs only a new entry at its end. With seven entries,
  // 6 is the last kind accepted, and -1 or 7 gives an empty name.
  const int count = static_cast<int>(sizeof kBannerLayouts / sizeof kBannerLayouts[0]);
  if (bonusType < 0 || bonusType >= count) return "";
  return kBannerLayouts[bonusType];
}

CCBPartsWishPvpMojiBonus* CCBPartsWishPvpMojiBonus::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishPvpMojiBonus>(parent, reader);
}

CCBPartsWishPvpMojiBonus::~CCBPartsWishPvpMojiBonus() = default;

void CCBPartsWishPvpMojiBonus::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsWishPvpMojiDigit",
                                                          CCBPartsWishPvpMojiDigitBuilderLoader::loader());
}

bool CCBPartsWishPvpMojiBonus::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsWishPvpMojiDigit_")) return bindMember(m_digit, node, kSource);
  return false;
}

void CCBPartsWishPvpMojiBonus::setBonusValue(float rate) {
  if (m_digit) m_digit->setDigitValue(rate);
}
