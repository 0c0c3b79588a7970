// @file The sharing popups' panel: the message to confirm with its notice and capture, the posted-for-today and the already-posted views.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
class CCSprite;

// Loaded from the layout "CCBPartsElectionTwitterContainer": the views "ccbNodeCheck_",
// "ccbNodeEnd_" and "ccbNodePosted_", the message "ccbLabelCheck_", the notice "ccbLabelNotice_"
// and the capture "ccbSpriteThumb_".
class CCBPartsElectionTwitterContainer : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsElectionTwitterContainer";
  static constexpr const char* kNoticeKey = "twitter_campaign_notice_1";
  static constexpr float kNoticeGap = 10.0f;
  static constexpr float kCheckAboveNotice = 17.0f;
  static constexpr float kPanelGrowth = 12.0f;

  static CCBPartsElectionTwitterContainer* create(CCNode* parent, CCBReader* reader);
  static CCBPartsElectionTwitterContainer* createFromCCB();
  ~CCBPartsElectionTwitterContainer() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The message with the campaign's notice (MMessage "twitter_campaign_notice_1", empty when
  // missing) below it; the panel grows by the notice's height.
  void createCheckData(const char* message);
  void createThumb(const char* image);
  void createEndData();
  void createPostedData();

  CCLabelTTF* getCheckLabel() const { return m_labelCheck.get(); }
  CCLabelTTF* getNoticeLabel() const { return m_labelNotice.get(); }
  CCSprite* getThumb() const { return m_spriteThumb.get(); }
  CCNode* getCheckView() const { return m_nodeCheck.get(); }
  CCNode* getEndView() const { return m_nodeEnd.get(); }
  CCNode* getPostedView() const { return m_nodePosted.get(); }

 private:
  void showOnly(CCNode* view);

  engine::RetainPtr<CCNode> m_nodeCheck;
  engine::RetainPtr<CCNode> m_nodeEnd;
  engine::RetainPtr<CCNode> m_nodePosted;
  engine::RetainPtr<CCLabelTTF> m_labelCheck;
  engine::RetainPtr<CCLabelTTF> m_labelNotice;
  engine::RetainPtr<CCSprite> m_spriteThumb;
};

class CCBPartsElectionTwitterContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsElectionTwitterContainerBuilderLoader,
                                                   CCBPartsElectionTwitterContainer, CCNodeLoader> {};
