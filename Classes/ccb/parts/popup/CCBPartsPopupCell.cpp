// @file The generic row of a popup list: image, name, date, time and detail.
#include "Classes/ccb/parts/popup/CCBPartsPopupCell.h"

#include "Classes/network/ResourceManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills one list row from a dictionary. The layout binds the labels and the image first, then
// setData writes the texts, swaps the texture if a path is given and loads, and scales the image
// to a fixed square. The same row can be filled again with another entry, so setData may run many
// times on one object.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsPopupCell";

// Writes an empty string when there is no value, so a refilled row does not keep the former
// entry's text. The dictionary must not be null; setData checks that before calling.
void setLabelText(CCLabelTTF* label, CCDictionary* data, const char* key) {
  if (!label) return;
  const CCString* text = data->valueForKey(key);
  label->setString(text ? text->getCString() : "");
}

}  // namespace

// The bound members release themselves.
CCBPartsPopupCell::~CCBPartsPopupCell() = default;

CCBPartsPopupCell* CCBPartsPopupCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupCell>(parent, reader);
}

bool CCBPartsPopupCell::init() { return CCLayer::init(); }

void CCBPartsPopupCell::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsPopupCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCellImage")) return bindMember(m_cellImage, node, kSource);
  if (isMemberName(name, "ccbNameLabel")) return bindMember(m_nameLabel, node, kSource);
  if (isMemberName(name, "ccbDateLabel")) return bindMember(m_dateLabel, node, kSource);
  if (isMemberName(name, "ccbTimeLabel")) return bindMember(m_timeLabel, node, kSource);
  if (isMemberName(name, "ccbDetailLabel")) return bindMember(m_detailLabel, node, kSource);
  if (isMemberName(name, "ccbFrameImage")) return bindMember(m_frameImage, node, kSource);
  return false;
}

void CCBPartsPopupCell::setData(CCDictionary* data) {
  if (!data) return;
  setLabelText(m_nameLabel.get(), data, "name");
  setLabelText(m_dateLabel.get(), data, "date");
  setLabelText(m_timeLabel.get(), data, "time");
  setLabelText(m_detailLabel.get(), data, "detail");
  if (!m_cellImage) return;
  const CCString* imagePath = data->valueForKey("imagePath");
  if (imagePath && imagePath->length() > 0) {
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(imagePath->getCString(), true);
    if (texture) {
      m_cellImage->setTexture(texture);
      const CCSize textureSize = texture->getContentSize();
      // Changing the texture alone would keep the old rectangle, so the whole new texture is
      // selected here; the content size read below follows from it.
      m_cellImage->setTextureRect(CCRect(0, 0, textureSize.width, textureSize.height));
    }
  }
  const CCSize& size = m_cellImage->getContentSize();
  // Guards the divisions against an empty image. Width and height scale separately: a 100 × 200
  // image gets 0.5 and 0.25, so its proportions are not kept. The content size is unscaled, so
  // refilling does not compound the scale.
  if (size.width > 0 && size.height > 0) {
    m_cellImage->setScaleX(kImageSide / size.width);
    m_cellImage->setScaleY(kImageSide / size.height);
  }
}
