// @file The confirmation of students used as material: coins, skill-up chance, count and warnings.
#pragma once

#include <string>

#include "Classes/ccb/parts/enhance/CCBPartsEnhanceAskUseContainer.h"
#include "engine/layout/CCNodeLoader.h"

class CCSprite;

class CCBPartsEnhanceAskUseCardContainer : public CCBPartsEnhanceAskUseContainer {
 public:
  ~CCBPartsEnhanceAskUseCardContainer() override;
  static CCBPartsEnhanceAskUseCardContainer* create(CCNode* parent, CCBReader* reader);

  // The flags: a chosen student is R or better, SR or better, in a bond burst, a rear guard.
  void setParameter(unsigned int coin, float chance, unsigned int count, bool rare, bool superRare, bool kizunaBurst,
                    bool back);
  // The warning lines of the flags joined by line breaks, none after the last.
  static std::string warningText(bool rare, bool superRare, bool kizunaBurst, bool back);

  // The SR mark, null while none is shown.
  CCSprite* getWarningMark() const { return m_warningMark.get(); }

 private:
  engine::RetainPtr<CCSprite> m_warningMark;
};

class CCBPartsEnhanceAskUseCardContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEnhanceAskUseCardContainerBuilderLoader,
                                                   CCBPartsEnhanceAskUseCardContainer, CCNodeLoader> {};
