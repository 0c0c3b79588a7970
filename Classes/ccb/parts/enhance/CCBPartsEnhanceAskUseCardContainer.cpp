// @file The confirmation of students used as material.
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceAskUseCardContainer.h"

#include "Classes/Work/SellWarning.h"
#include "Classes/ccb/parts/container/CCBPartsCardSellContainer.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

// The mark releases itself.
CCBPartsEnhanceAskUseCardContainer::~CCBPartsEnhanceAskUseCardContainer() = default;

// Fills the confirmation for students: the base class writes the coins, chance and count, and this
// class adds the warning lines and the SR mark. The wording and the mark both come from
// CCBPartsCardSellContainer, so a change there shows here too. setParameter can be called again on
// the same panel.
CCBPartsEnhanceAskUseCardContainer* CCBPartsEnhanceAskUseCardContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEnhanceAskUseCardContainer>(parent, reader);
}

std::string CCBPartsEnhanceAskUseCardContainer::warningText(bool rare, bool superRare, bool kizunaBurst, bool back) {
  Work::SellWarning warning;
  warning.rareFlag = rare;
  warning.superRareFlag = superRare;
  warning.kizunaBurstFlag = kizunaBurst;
  warning.backFlag = back;
  std::string text;
  for (const std::string& line : CCBPartsCardSellContainer::warningLines(warning)) {
    // The break goes before each line but the first, so no flags give an empty text.
    if (!text.empty()) text += "\n";
    text += line;
  }
  return text;
}

void CCBPartsEnhanceAskUseCardContainer::setParameter(unsigned int coin, float chance, unsigned int count, bool rare,
                                                      bool superRare, bool kizunaBurst, bool back) {
  showCommon(coin, chance, count, "人の生徒が選択されています。");
  CCLabelTTF* warning = getSelectWarning();
  if (warning) warning->setString(warningText(rare, superRare, kizunaBurst, back).c_str());
  // The mark of an earlier call is detached before its reference is dropped; otherwise the parent
  // would keep showing it when superRare is now false.
  if (m_warningMark) {
    m_warningMark->removeFromParent();
    m_warningMark.reset();
  }
  if (superRare) m_warningMark.reset(CCBPartsCardSellContainer::addWarningMark(this, warning, rare));
}
