// @file The common part of the paid-currency store's rows.
#include "Classes/ccb/parts/gacha/CCBPartsCellGoldStoreRow.h"

#include <cstdio>

#include "Classes/network/ResourceManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Drives store rows from a table of label fields that each subclass passes to the constructor.
// While the layout loads, the table decides which labels are bound; later setData walks the same
// table, reads each key from the dictionary, formats the value and writes it to the label. The
// image is common to the rows and is handled outside the table.
const char* const kSource = "Classes/ccb/parts/gacha/CCBPartsCellGoldStoreRow";

std::string formatted(const char* format, const std::string& value) {
  // A null format shows the value unchanged.
  if (!format) return value;
  char text[512];
  // The format must contain exactly one %s and no other conversion, as a single string is passed.
  // "+%s" with "50" gives "+50"; the result is limited to 511 bytes.
  std::snprintf(text, sizeof text, format, value.c_str());
  return text;
}

}  // namespace

CCBPartsCellGoldStoreRow::CCBPartsCellGoldStoreRow(std::vector<LabelField> fields) : m_fields(std::move(fields)) {}

// The bound members release themselves.
CCBPartsCellGoldStoreRow::~CCBPartsCellGoldStoreRow() = default;

bool CCBPartsCellGoldStoreRow::init() { return CCLayer::init(); }

bool CCBPartsCellGoldStoreRow::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteImage_")) return bindMember(m_image, node, kSource);
  for (const LabelField& field : m_fields) {
    // The map entry is created here on first binding, so getLabel finds nothing for a field the
    // layout does not offer.
    if (isMemberName(name, field.member)) return bindMember(m_labels[field.member], node, kSource);
  }
  return false;
}

CCLabelTTF* CCBPartsCellGoldStoreRow::getLabel(const char* member) const {
  auto found = m_labels.find(member ? member : "");
  return found == m_labels.end() ? nullptr : found->second.get();
}

void CCBPartsCellGoldStoreRow::showText(const char* member, const std::string& text) {
  // A label that was not bound is skipped, so a layout may leave out fields.
  if (CCLabelTTF* label = getLabel(member)) label->setString(text.c_str());
}

void CCBPartsCellGoldStoreRow::setData(CCDictionary* data) {
  if (!data) return;
  for (const LabelField& field : m_fields) {
    // The key is checked first because valueForKey returns an empty string, not null, for a
    // missing key; "+%s" would then show a lone "+".
    const CCString* value = data->objectForKey(field.key) ? data->valueForKey(field.key) : nullptr;
    // A missing value clears the label, so no text from earlier data stays in the row.
    showText(field.member, value ? formatted(field.format, value->getCString()) : std::string());
  }
  const CCString* imagePath = data->objectForKey("imagePath") ? data->valueForKey("imagePath") : nullptr;
  // Without a path or a texture the current image stays.
  if (!m_image || !imagePath || imagePath->length() == 0) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(imagePath->getCString(), true);
  if (!texture) return;
  m_image->setTexture(texture);
  const CCSize size = texture->getContentSize();
  // setTexture does not change the displayed rectangle, so it is set to the full size of the new
  // texture; otherwise the old image's size would crop or overrun it.
  m_image->setTextureRect(CCRect(0, 0, size.width, size.height));
}
