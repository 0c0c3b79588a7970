// @file One gift of the gift box: its picture, name, dates, comment and the open button.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsPopupMaster;
class CCBPartsPopupMasterTableViewDelegate;
class CCControlButton;
class CCDictionary;
class CCLabelTTF;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Cell {

// Filled from an unopened or opened gift dictionary. The open button tells the table delegate
// the row, or without one the owner popup the gift; the over-limit notice replaces the button
// when the gift does not fit.
class CCBPartsCellGiftTop : public CCLayer, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsCellGiftTop";

  static CCBPartsCellGiftTop* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCellGiftTop".
  static CCBPartsCellGiftTop* createFromCCB();
  ~CCBPartsCellGiftTop() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setData(CCDictionary* data);
  // The student variant of setData.
  void setDataOfCellCard(unsigned cardId, unsigned count, const std::string& comment, const std::string& date,
                         const std::string& limit);
  // Shows and enables the open button, or hides and disables it with the over-limit notice.
  void setButtonVisible(bool visible);
  void setDelegate(CCBPartsPopupMasterTableViewDelegate* delegate) { m_delegate = delegate; }
  void setOwnerPopup(CCBPartsPopupMaster* popup) { m_ownerPopup = popup; }
  // "pressedButton:".
  void pressedButton(CCObject* sender, CCControlEvent event);

  const std::string& getUserGiftId() const { return m_userGiftId; }
  CCNode* getGiftNode() const { return m_giftNode.get(); }
  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }
  CCLabelTTF* getDateLabel() const { return m_dateLabel.get(); }
  CCLabelTTF* getOverLabel() const { return m_overLabel.get(); }
  CCLabelTTF* getLimitLabel() const { return m_limitLabel.get(); }
  CCLabelTTF* getCommentLabel() const { return m_commentLabel.get(); }
  CCControlButton* getOpenButton() const { return m_openButton.get(); }

 private:
  void showOverLimit();
  void setButtonTitle(const char* title);
  void setTexts(const std::string& date, const std::string& limit, const std::string& comment);

  engine::RetainPtr<CCNode> m_giftNode;
  engine::RetainPtr<CCLabelTTF> m_nameLabel;
  engine::RetainPtr<CCLabelTTF> m_dateLabel;
  engine::RetainPtr<CCLabelTTF> m_overLabel;
  engine::RetainPtr<CCLabelTTF> m_limitLabel;
  engine::RetainPtr<CCLabelTTF> m_commentLabel;
  engine::RetainPtr<CCControlButton> m_openButton;
  CCBPartsPopupMasterTableViewDelegate* m_delegate { nullptr };  // not owned
  std::string m_userGiftId;
  CCBPartsPopupMaster* m_ownerPopup { nullptr };  // not owned
};

class CCBPartsCellGiftTopBuilderLoader
    : public PartBuilderLoader<CCBPartsCellGiftTopBuilderLoader, CCBPartsCellGiftTop, CCLayerLoader> {};

}  // namespace Cell
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
