// @file The invitation's content.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopCharaContainer.h"

#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills the invitation's content in one of two forms: the question before the purchase or the
// message after it. setCheckData and setResultData each build their sentence and pass it to
// showForm, which shows one form's node, hides the other's and sets the text and picture common to
// both. The members are bound by name while the layout is read, so filling comes after
// createFromCCB.
const char* const kSource = "CCBPartsVothShopCharaContainer";

}  // namespace

CCBPartsVothShopCharaContainer* CCBPartsVothShopCharaContainer::create(CCNode* parent, CCBReader* reader) { return createPart<CCBPartsVothShopCharaContainer>(parent, reader); }

CCBPartsVothShopCharaContainer* CCBPartsVothShopCharaContainer::createFromCCB() {
  return dynamic_cast<CCBPartsVothShopCharaContainer*>(Util::loadCustomParts(kLayout, CCBPartsVothShopCharaContainerBuilderLoader::loader()));
}

bool CCBPartsVothShopCharaContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCheck_")) return bindMember(m_checkNode, node, kSource);
  if (isMemberName(name, "ccbNodeResult_")) return bindMember(m_resultNode, node, kSource);
  if (isMemberName(name, "ccbLabelText_")) return bindMember(m_textLabel, node, kSource);
  if (isMemberName(name, "ccbLabelMedal_")) return bindMember(m_medalLabel, node, kSource);
  if (isMemberName(name, "ccbLabelUserMedal_")) return bindMember(m_userMedalLabel, node, kSource);
  if (isMemberName(name, "ccbSpriteChara_")) return bindMember(m_charaSprite, node, kSource);
  return false;
}

void CCBPartsVothShopCharaContainer::showForm(bool check, const std::string& text, int characterId) {
  if (m_checkNode) m_checkNode->setVisible(check);
  if (m_resultNode) m_resultNode->setVisible(!check);
  if (m_textLabel) m_textLabel->setString(text.c_str());
  // Without a bound sprite the form and its text are already set; just the picture lookup is left
  // out.
  if (!m_charaSprite) return;
  const std::string picture = MiniVothUtil::getMinivothCharacterSprite(characterId);
  // A null texture leaves the sprite with the picture it had.
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(picture, true)) {
    m_charaSprite->setTexture(texture);
  }
}

void CCBPartsVothShopCharaContainer::setCheckData(const char* name, int characterId, int price, int medals) {
  // A null name becomes an empty string, because building a std::string from null is undefined.
  // Price 30 with 12 medals in hand shows "30枚" and "12枚"; the amounts are not compared here.
  showForm(true, std::string(name ? name : "") + "をミニヴォスに招待しますか？", characterId);
  if (m_medalLabel) m_medalLabel->setString((std::to_string(price) + "枚").c_str());
  if (m_userMedalLabel) m_userMedalLabel->setString((std::to_string(medals) + "枚").c_str());
}

void CCBPartsVothShopCharaContainer::setResultData(const char* name, int characterId) {
  showForm(false, std::string(name ? name : "") + "を追加しました。", characterId);
}
