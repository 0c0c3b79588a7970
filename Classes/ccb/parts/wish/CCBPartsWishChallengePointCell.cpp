// @file One row of the points detail.
#include "Classes/ccb/parts/wish/CCBPartsWishChallengePointCell.h"

#include "Classes/ccb/parts/wish/WishChallengeCellLook.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Turns one CreateParam into a row of labels, a picture, a star and a separator line. The nodes
// are bound while the layout loads, and setData then writes them in one pass, skipping most parts
// that the layout did not supply. The points container loads new cells whenever its data is set,
// adds them to itself and calls setData once on each.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishChallengePointCell";

}  // namespace

CCBPartsWishChallengePointCell* CCBPartsWishChallengePointCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishChallengePointCell>(parent, reader);
}

CCBPartsWishChallengePointCell* CCBPartsWishChallengePointCell::createFromCCB() {
  return dynamic_cast<CCBPartsWishChallengePointCell*>(
      Util::loadCustomParts(kLayout, CCBPartsWishChallengePointCellBuilderLoader::loader()));
}

CCBPartsWishChallengePointCell::~CCBPartsWishChallengePointCell() = default;

bool CCBPartsWishChallengePointCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names meant for another target are refused, so this cell does not take over nodes that belong
  // to someone else.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeImage_")) return bindMember(m_image, node, kSource);
  if (isMemberName(name, "ccbNodeText_")) return bindMember(m_text, node, kSource);
  if (isMemberName(name, "ccbSpriteLine_")) return bindMember(m_line, node, kSource);
  if (isMemberName(name, "ccbSpriteStar_")) return bindMember(m_star, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_count, node, kSource);
  if (isMemberName(name, "ccbLabelPoint_")) return bindMember(m_point, node, kSource);
  if (isMemberName(name, "ccbLabelSpecial_")) return bindMember(m_special, node, kSource);
  return false;
}

void CCBPartsWishChallengePointCell::setData(const CreateParam* param) {
  // A null param leaves the row exactly as it was.
  if (!param) return;
  // Special points bring an extra line of text, and the text node moves to kSpecialTextY with it.
  // At zero or below, the extra label is hidden and the text node's position is not touched.
  if (param->specialPoint > 0) {
    if (m_text) m_text->setPositionY(kSpecialTextY);
    if (m_special) {
      m_special->setString(engine::formatLine("(特効生徒効果 +%spt)",
                                              Util::convertStringToNumberWithComma(param->specialPoint).c_str())
                               .c_str());
    }
  } else if (m_special) {
    m_special->setVisible(false);
  }
  // The container sets separator from the second row on, so the first row has no line.
  if (m_line) m_line->setVisible(param->separator);
  if (m_name) m_name->setString(param->name.c_str());
  // A count of 3 reads "x3".
  if (m_count) m_count->setString(engine::formatLine("x%d", param->count).c_str());
  if (m_point) {
    m_point->setString(
        engine::formatLine("%spt", Util::convertStringToNumberWithComma(param->point).c_str()).c_str());
  }
  if (m_image) {
    // Clearing first keeps one picture under the node however often the cell is filled.
    m_image->removeAllChildren();
    Util::createSpriteAddNode(m_image.get(), param->imagePath);
  }
  // The rarity is 0 here when the container found no challenge for the row.
  WishChallengeCellLook::setStar(m_star.get(), param->rarity, true);
}
