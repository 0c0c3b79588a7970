// @file Popup content of the story-ticket use: the ticket's image, the count held and the count needed.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Popup {

class CCBPartsPopupEventStoryTicketUseContainer : public CCNode, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsPopupEventStoryTicketUseContainer() override;
  static CCBPartsPopupEventStoryTicketUseContainer* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsPopupEventStoryTicketUseContainer" with the panel's own loader.
  static CCBPartsPopupEventStoryTicketUseContainer* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The ticket's image in the image holder; nothing when it does not load.
  void setImageSprite(const char* path);
  // "%d枚".
  void setHaveCount(int count);
  void setNecessaryCount(int count);

  CCNode* getImageNode() const { return m_imageNode.get(); }
  CCLabelTTF* getHaveCountLabel() const { return m_haveCount.get(); }
  CCLabelTTF* getNecessaryCountLabel() const { return m_necessaryCount.get(); }

 private:
  engine::RetainPtr<CCNode> m_imageNode;
  engine::RetainPtr<CCLabelTTF> m_haveCount;
  engine::RetainPtr<CCLabelTTF> m_necessaryCount;
};

class CCBPartsPopupEventStoryTicketUseContainerBuilderLoader
    : public PartBuilderLoader<CCBPartsPopupEventStoryTicketUseContainerBuilderLoader,
                               CCBPartsPopupEventStoryTicketUseContainer, CCNodeLoader> {};

}  // namespace Popup
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
