// @file What a gift cell shows for a kind of gift.
#include "Classes/ccb/parts/cell/GiftDisplay.h"

#include <cstdio>

#include "Classes/Work/GiftWork.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCSprite.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/common/MConfigKey.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/minivoth/MMinivothCharacter.h"
#include "data/master/minivoth/MMinivothInterior.h"
#include "data/master/minivoth/MMinivothItem.h"
#include "data/work/CardDataWork.h"
#include "data/work/CommonDataWork.h"
#include "data/work/ItemDataWork.h"
#include "data/work/MiniVothDataWork.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Cell {

namespace {

using namespace ZelvothCommon;

// Turns a gift's kind, id and count into the image and name text a cell shows, and places pictures
// in holder nodes. Kinds with a fixed picture come from the table below; items, cards and
// mini-room gifts are looked up in master data, and a missing item or mini-room row gives a result
// that is not known. The result is plain data: the cell passes its image on to showImage, or calls
// showCard when the card flag is set. No state is kept between calls, so they may come in any
// order.
struct Fixed {
  int kind;
  const char* image;
  const char* format;  // one "%d", the count
};

// The kinds shown with a fixed image and a text of their count.
const Fixed kFixed[] = {
  { GIFT_TYPE_GOLD, "item_gold_100.jpg", "ゴールド %dG" },
  { GIFT_TYPE_GOLD_SECOND, "item_gold_100.jpg", "ゴールド %dG" },
  { GIFT_TYPE_COIN, "item_coin_1.jpg", "コイン %dC" },
  { GIFT_TYPE_TICKET, "item_coupon_1.jpg", "引換券 %d枚" },
  { GIFT_TYPE_GACHA_POINT, "item_gachap_1.jpg", "ガチャPt %dPt" },
  { GIFT_TYPE_KIZUNA_POINT, "item_kizuna_1.jpg", "キズナPt %dPt" },
  { GIFT_TYPE_MEDAL, "item_medal_1.jpg", "メダル %d枚" },
  { GIFT_TYPE_CASINO_CHIP, "item_chip_1.jpg", "チップ %d枚" },
  { GIFT_TYPE_CARD_SLOT, "item_warehouse_1.jpg", "寮枠拡張+%d枠" },
  { GIFT_TYPE_MINIVOTH_COIN, "item_minivoth_coin_1.jpg", "ミニコイン %d枚" },
  { GIFT_TYPE_MINIVOTH_MEDAL, "item_minivoth_medal_1.jpg", "ミニキャラメダル %d枚" },
};

const Fixed kRaidPoint = { GIFT_TYPE_RAID_POINT, "item_rankingpt_raid_1.jpg", "レイド討伐貢献pt %dPt" };

// The write is bounded to 128 bytes with the terminator, so a longer text is cut short. The format
// must hold exactly one "%d", as only one int is passed.
std::string formatted(const char* format, int value) {
  char text[128];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Builds file names from a row id: "minivoth_thumb_item_%d.jpg" with 7 gives
// "minivoth_thumb_item_7.jpg".
std::string numbered(const char* format, int id) { return formatted(format, id); }

GiftDisplay::Shown fixedOf(const Fixed& fixed, int count) {
  GiftDisplay::Shown shown;
  shown.known = true;
  shown.image = fixed.image;
  shown.name = formatted(fixed.format, count);
  return shown;
}

// A null image becomes an empty one, for which showImage places nothing, while the gift still
// counts as known. Both texts are copied into the result, so the caller's row may go out of scope
// afterwards.
GiftDisplay::Shown named(const char* image, const char* name, int count, GiftDisplay::Cell cell) {
  GiftDisplay::Shown shown;
  shown.known = true;
  shown.image = image ? image : "";
  shown.name = GiftDisplay::countedName(name, count, cell);
  return shown;
}

// Any kind that is neither character nor item is looked up as an interior, so the caller must have
// checked the range first.
GiftDisplay::Shown minivothOf(int kind, int giftId, int count, GiftDisplay::Cell cell) {
  Data::MiniVothDataWork rooms;
  if (kind == GIFT_TYPE_MINIVOTH_CHARACTER) {
    MMinivothCharacter row;
    // An empty result has `known` false, which tells a missing row apart from a row with a blank
    // name.
    if (!rooms.getMMinivothCharacter(giftId, &row)) return {};
    // The received cell names the mini room's own thumbnail.
    const std::string image = cell == GiftDisplay::Cell::kUnopened
        ? numbered("minivoth_thumb_chara_%d.png", row.minivothCharacterId)
        : MiniVothUtil::getMinivothCharacterThumb(row.minivothCharacterId, false);
    return named(image.c_str(), row.name, count, cell);
  }
  if (kind == GIFT_TYPE_MINIVOTH_ITEM) {
    MMinivothItem row;
    if (!rooms.getMMinivothItem(giftId, &row)) return {};
    // The temporary file name lives until the end of this full expression, long enough for named()
    // to copy it.
    return named(numbered("minivoth_thumb_item_%d.jpg", row.minivothItemId).c_str(), row.name, count, cell);
  }
  MMinivothInterior row;
  if (!rooms.getMMinivothInterior(giftId, &row)) return {};
  return named(numbered("minivoth_thumb_interior_%d.jpg", row.minivothInteriorId).c_str(), row.name, count, cell);
}

}  // namespace

// For the name "A", a count of 1 gives "A" in the unopened cell and "A × 1" in the received cell;
// a count of 3 gives "A × 3" in both. Counts of 0 or less also show the bare name in the unopened
// cell.
std::string GiftDisplay::countedName(const char* name, int count, Cell cell) {
  const std::string plain = name ? name : "";
  if (cell == Cell::kUnopened && count < 2) return plain;
  char text[320];
  std::snprintf(text, sizeof text, "%s × %d", plain.c_str(), count);
  return text;
}

GiftDisplay::Shown GiftDisplay::of(int kind, int giftId, int count, Cell cell) {
  // The table is tried first, and for its kinds neither the gift id nor the cell plays a part.
  for (const Fixed& fixed : kFixed) {
    if (fixed.kind == kind) return fixedOf(fixed, count);
  }
  // Kept out of the table because it depends on the cell: the received cell shows it, the unopened
  // cell gets an unknown result.
  if (kind == GIFT_TYPE_RAID_POINT) return cell == Cell::kReceived ? fixedOf(kRaidPoint, count) : Shown();
  if (kind == GIFT_TYPE_ITEM) {
    MConsumeItem item;
    if (!Data::ItemDataWork().getMConsumeItem(&item, giftId)) return {};
    return named(item.imagePath, item.name, count, cell);
  }
  if (kind == GIFT_TYPE_CARD) {
    MCardEvolution base;
    // A missing row does not make the card unknown. Its name part is just empty, and the thumbnail
    // can still be made from the gift id.
    const bool found = Data::CardDataWork().getMCardEvolution(&base, giftId, 0);
    Shown shown = named("", found ? base.name : "", count, cell);
    shown.card = true;
    return shown;
  }
  // Relies on the mini-room kinds being consecutive values with the character first and the
  // interior last. A kind added between them would be treated as an interior.
  if (kind >= GIFT_TYPE_MINIVOTH_CHARACTER && kind <= GIFT_TYPE_MINIVOTH_INTERIOR) {
    return minivothOf(kind, giftId, count, cell);
  }
  return {};
}

int GiftDisplay::itemRoom(int itemId) { return Work::GiftWork::itemRoom(static_cast<unsigned>(itemId)); }

// Compares the number of rows held plus the gift with the configured limit. Reaching the limit
// exactly is allowed: with a limit of 100 and 98 held, a gift of 2 fits and a gift of 3 is over.
// Kinds other than item and interior are never reported as over.
bool GiftDisplay::minivothOverLimit(int kind, int count) {
  Data::MiniVothDataWork rooms;
  if (kind == GIFT_TYPE_MINIVOTH_ITEM) {
    const int held = static_cast<int>(rooms.getIUserMinivothItemListAll().size());
    return held + count > Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::MINIVOTH_ITEM_MAX_COUNT);
  }
  if (kind == GIFT_TYPE_MINIVOTH_INTERIOR) {
    const int held = static_cast<int>(rooms.getIUserMinivothInteriorListAll().size());
    return held + count > Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::MINIVOTH_INTERIOR_MAX_COUNT);
  }
  return false;
}

// A dynamic_cast of a null pointer gives null, so a missing dictionary, a missing key and a value
// of another type all end at 0.
int GiftDisplay::numberOf(CCDictionary* data, const char* key) {
  CCObject* value = data ? data->objectForKey(key) : nullptr;
  if (auto* number = dynamic_cast<CCNumber*>(value)) return number->getIntValue();
  if (auto* text = dynamic_cast<CCString*>(value)) return text->intValue();
  return 0;
}

void GiftDisplay::showImage(CCNode* holder, const std::string& image, Fit fit) {
  if (!holder) return;
  // Emptied before the load, so an empty name or a failed load leaves a blank holder and not the
  // picture of an earlier gift.
  holder->removeAllChildrenWithCleanup(true);
  if (image.empty()) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
  if (!texture) return;
  CCSprite* sprite = CCSprite::createWithTexture(texture);
  if (!sprite) return;
  const CCSize area = holder->getContentSize();
  const CCSize own = sprite->getContentSize();
  sprite->setPosition(ccp(area.width / 2, area.height / 2));
  // Guards the divisions below against a texture without a size.
  if (own.width > 0 && own.height > 0) {
    // For an 80 x 80 holder and a 160 x 100 picture, kFill scales by 0.5 and 0.8, which changes
    // the proportions. kHeight scales both sides by 0.8, so the picture is 128 wide and reaches
    // past the holder's sides.
    if (fit == Fit::kFill) {
      sprite->setScaleX(area.width / own.width);
      sprite->setScaleY(area.height / own.height);
    } else {
      sprite->setScale(area.height / own.height);
    }
  }
  holder->addChild(sprite);
}

void GiftDisplay::showCard(CCNode* holder, int cardId, float size, bool byHeight) {
  if (!holder) return;
  holder->removeAllChildrenWithCleanup(true);
  CCBPartsCardThumbnail* thumbnail = CCBPartsCardThumbnail::create();
  if (!thumbnail) return;
  thumbnail->createCardWithCardIdToDetailCardData(cardId, 0, 0, 0);
  const CCSize own = thumbnail->getImageSize();
  const float side = byHeight ? own.height : own.width;
  // A size of 90 for a thumbnail 180 wide gives a scale of 0.5. One factor serves both sides, so
  // the proportions stay; without a measured side the thumbnail keeps its own scale.
  if (side > 0) thumbnail->setScale(size / side);
  const CCSize area = holder->getContentSize();
  thumbnail->setPosition(ccp(area.width / 2, area.height / 2));
  holder->addChild(thumbnail);
}

}  // namespace Cell
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
