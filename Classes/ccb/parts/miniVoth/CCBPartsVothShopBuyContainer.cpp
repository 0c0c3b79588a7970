// @file The item purchase confirmation's content.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopBuyContainer.h"

#include "Classes/core/Util.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills the purchase confirmation: the layout binds the labels by name, then setData writes the
// question and the total into them and remembers the count.
const char* const kSource = "CCBPartsVothShopBuyContainer";

}  // namespace

CCBPartsVothShopBuyContainer* CCBPartsVothShopBuyContainer::create(CCNode* parent, CCBReader* reader) { return createPart<CCBPartsVothShopBuyContainer>(parent, reader); }

CCBPartsVothShopBuyContainer* CCBPartsVothShopBuyContainer::createFromCCB() {
  return dynamic_cast<CCBPartsVothShopBuyContainer*>(Util::loadCustomParts(kLayout, CCBPartsVothShopBuyContainerBuilderLoader::loader()));
}

bool CCBPartsVothShopBuyContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelText_")) return bindMember(m_textLabel, node, kSource);
  if (isMemberName(name, "ccbLabelType_")) return bindMember(m_typeLabel, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_countLabel, node, kSource);
  return false;
}

// Call it after the layout is loaded, since a label not yet bound is skipped and not filled in
// later.
void CCBPartsVothShopBuyContainer::setData(const char* name, int count, int total) {
  m_count = count;
  if (m_textLabel) {
    // A null name becomes empty text, as std::string must not be built from null. A count of 3
    // gives the name, a line break and "3個購入しますか？".
    m_textLabel->setString((std::string(name ? name : "") + "を\n" + std::to_string(count) + "個購入しますか？").c_str());
  }
  if (m_countLabel) m_countLabel->setString((std::to_string(total) + "枚").c_str());
}
