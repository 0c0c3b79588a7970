// @file The like result panel: whom the player liked, the coins it brought, the coin counts and the daily limit.
#pragma once

#include <string>

#include "Classes/Work/TalkRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;

// Loaded from the layout "CCBPartsContainerLike" (`createFromCCB`), which holds the labels
// "ccbLabelMessage", "ccbLabelGetCoin", "ccbLabelBeforeCount", "ccbLabelAfterCount" and
// "ccbLabelDailyMax" with the fixed words around them.
class CCBPartsContainerLike : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsContainerLike";
  // The daily limit when the configuration does not name one.
  static constexpr int kDefaultDailyMax = 0;

  static CCBPartsContainerLike* create(CCNode* parent, CCBReader* reader);
  // The panel read from its layout; null when the layout cannot be read.
  static CCBPartsContainerLike* createFromCCB();
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Fills the labels from the like's answer; the daily limit is "LIKE_DAILY_MAX_COUNT".
  void setLikeSend(const Work::LikeSend& answer);

  static std::string messageText(const Work::LikeSend& answer);
  static int dailyMaxCount();

  CCLabelTTF* getMessageLabel() const { return m_message.get(); }
  CCLabelTTF* getCoinLabel() const { return m_getCoin.get(); }
  CCLabelTTF* getBeforeLabel() const { return m_beforeCount.get(); }
  CCLabelTTF* getAfterLabel() const { return m_afterCount.get(); }
  CCLabelTTF* getDailyMaxLabel() const { return m_dailyMax.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_message;
  engine::RetainPtr<CCLabelTTF> m_getCoin;
  engine::RetainPtr<CCLabelTTF> m_beforeCount;
  engine::RetainPtr<CCLabelTTF> m_afterCount;
  engine::RetainPtr<CCLabelTTF> m_dailyMax;
};

class CCBPartsContainerLikeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerLikeBuilderLoader, CCBPartsContainerLike,
                                                   CCNodeLoader> {};
