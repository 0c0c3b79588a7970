// @file The content of the popup that announces an unlocked mini action or voice line.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardReleaseContainer.h"

#include "Classes/ccb/parts/miniVoth/VothSkillBoardRules.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"

using namespace Zorvik::CCB::Parts;

// Fills the popup content for one of two announcements, a new mini action or a new voice line.
// Loading the layout binds the labels, the title sprite and the gimmick node;
// setSkillBoardReleaseContainerData then writes the texts and swaps the title picture. It has to
// come after loading, because members that are not bound yet are skipped without a word.
CCBPartsVothSkillBoardReleaseContainer* CCBPartsVothSkillBoardReleaseContainer::create(CCNode* parent,
                                                                                       CCBReader* reader) {
  return createPart<CCBPartsVothSkillBoardReleaseContainer>(parent, reader);
}

CCBPartsVothSkillBoardReleaseContainer* CCBPartsVothSkillBoardReleaseContainer::createFromCCB() {
  return dynamic_cast<CCBPartsVothSkillBoardReleaseContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsVothSkillBoardReleaseContainerBuilderLoader::loader()));
}

bool CCBPartsVothSkillBoardReleaseContainer::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                       CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteTitle_")) return bindMember(m_title, node, kLayout);
  if (isMemberName(name, "ccbLabelText01_")) return bindMember(m_text01, node, kLayout);
  if (isMemberName(name, "ccbLabelText02_")) return bindMember(m_text02, node, kLayout);
  if (isMemberName(name, "ccbNodeGimmick_")) return bindMember(m_gimmickNode, node, kLayout);
  if (isMemberName(name, "ccbLabelGimmickName_")) return bindMember(m_gimmickName, node, kLayout);
  return false;
}

void CCBPartsVothSkillBoardReleaseContainer::setSkillBoardReleaseContainerData(bool gimmick, const std::string& charaName,
                                                                              const std::string& gimmickName) {
  // This node is shown for a mini action and hidden for a voice line, so gimmickName matters in
  // the first case and charaName in the second.
  if (m_gimmickNode) m_gimmickNode->setVisible(gimmick);
  if (gimmick) {
    if (m_text01) {
      // The shift starts from the present position: a label at y = 50 goes to 60, and a second
      // gimmick call on the same instance would move it to 70.
      m_text01->setPositionY(m_text01->getPositionY() + kTextShift);
      m_text01->setString(kGimmickText);
    }
    // The second label moves the opposite way, which widens the gap between the two by 20 in all;
    // its text stays as the layout has it.
    if (m_text02) m_text02->setPositionY(m_text02->getPositionY() - kTextShift);
    if (m_gimmickName) m_gimmickName->setString(gimmickName.c_str());
    m_titleImage = kGimmickTitle;
  } else {
    if (m_text01) m_text01->setString(VothSkillBoardRules::voiceReleasedText(charaName).c_str());
    m_titleImage = kVoiceTitle;
  }
  // The picture name is stored by now, so getTitleImage answers even when the sprite is not bound
  // or the texture does not load.
  if (!m_title) return;
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(m_titleImage, true)) {
    m_title->setTexture(texture);
  }
}
