// @file The serial-code screen (scene 10400): the running coupon campaigns, and a one-line field to send a code of the chosen one.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Work/CouponWorkCallBack.h"
#include "Classes/ccb/parts/cell/CCBPartsCellSerialCodeDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/coupon/MCouponCampaign.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCEditBox.h"

class CCBPartsScrollTemplateView;
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
class CCScale9Sprite;
class CCSprite;

namespace Work {
class CouponWork;
}

namespace Zorvik {
namespace CCB {
namespace Parts {
class CCBScenePartsFooter;
class CCBScenePartsHeader;
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik

// The client checks only that the field is not empty and cuts it to 16 characters; the server
// checks the code and sends the reward to the gift box.
class CCBSceneSerialCode : public CCLayer,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public CCBPartsCellSerialCodeDelegate,
                           public CCEditBoxDelegate {
 public:
  static constexpr int kSceneId = 10400;
  static constexpr int kButtonSend = 100;
  static constexpr int kButtonBack = 200;
  static constexpr int kMaxCodeCharacters = 16;
  static constexpr int kReenterableCodeType = 3;
  static constexpr float kCellGap = 6;
  static constexpr float kCellX = 160;
  static constexpr float kTitleX = -129;

  static CCBSceneSerialCode* create(CCNode* parent, CCBReader* reader);
  CCBSceneSerialCode();
  ~CCBSceneSerialCode() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  // 0 the campaign list, 1 the code input.
  void setMode(int mode);
  void changeInputEnd();
  void pressedButton(CCObject* sender, CCControlEvent event);
  // CCBPartsCellSerialCodeDelegate
  void pressedCellSerialCode(int couponCampaignId) override;
  // CCEditBoxDelegate
  void editBoxEditingDidBegin(CCEditBox* editBox) override;
  void editBoxEditingDidEnd(CCEditBox* editBox) override;
  void editBoxReturn(CCEditBox* /*editBox*/) override {}

  // The coupon service's answers.
  void couponRedeemed(CCDictionary* answer);
  void couponError(int code, CCDictionary* answer);

  // The text of a coupon error code; null for the codes that show nothing here.
  static const char* errorText(int code);
  // The code as it is sent: its first 16 characters.
  static std::string limitCode(const std::string& text);

  bool isListMode() const { return m_listMode; }
  CCEditBox* getTextField() const { return m_textField.get(); }
  CCControlButton* getSendButton() const { return ccbControlButtonUnder.get(); }
  CCControlButton* getBackButton() const { return ccbControlButtonBack.get(); }
  CCLabelTTF* getInfoText1() const { return ccbLabelInfoText1.get(); }
  CCLabelTTF* getInfoText2() const { return ccbLabelInfoText2.get(); }
  CCLabelTTF* getCampaignName() const { return ccbLabelCampaignName.get(); }
  CCSprite* getEnteredMark() const { return ccbSpriteTextForm2.get(); }
  CCBPartsScrollTemplateView* getScrollView() const { return ccbScrollView.get(); }
  const MCouponCampaign& getSelectedCampaign() const { return m_selected; }

 private:
  // The coupon service calls back an object of its own callback class only.
  class CouponAnswers : public Work::CouponWorkCallBack {
   public:
    explicit CouponAnswers(CCBSceneSerialCode* owner) : m_owner(owner) {}
    void onData(CCDictionary* answer) { m_owner->couponRedeemed(answer); }
    void onError(int code, CCDictionary* answer) { m_owner->couponError(code, answer); }

   private:
    CCBSceneSerialCode* m_owner;
  };

  void createTextField();
  void createList();
  static bool isSelectable(const MCouponCampaign& campaign);
  void setSendEnabled(bool enabled);

  std::vector<MCouponCampaign> m_campaigns;
  MCouponCampaign m_selected {};
  std::unique_ptr<Work::CouponWork> m_couponWork;
  CouponAnswers m_answers { this };
  engine::RetainPtr<CCEditBox> m_textField;
  bool m_listMode { true };
  engine::RetainPtr<CCNode> ccbNodeTitle;
  engine::RetainPtr<CCNode> ccbNodeUnderButton;
  engine::RetainPtr<CCNode> ccbNodeTextForm;
  engine::RetainPtr<CCNode> ccbNodeTextFormBg;
  engine::RetainPtr<CCSprite> ccbSpriteTextForm2;
  engine::RetainPtr<CCScale9Sprite> ccbScale9SpriteTextForm;
  engine::RetainPtr<CCLabelBMFont> ccbBMFontTitle;
  engine::RetainPtr<CCLabelTTF> ccbLabelCampaignName;
  engine::RetainPtr<CCLabelTTF> ccbLabelInfoText1;
  engine::RetainPtr<CCLabelTTF> ccbLabelInfoText2;
  engine::RetainPtr<CCLabelTTF> ccbLabelFormText;
  engine::RetainPtr<CCControlButton> ccbControlButtonBack;
  engine::RetainPtr<CCControlButton> ccbControlButtonUnder;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsHeader> ccbPatrsHeader;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsFooter> ccbPatrsFooter;
  engine::RetainPtr<CCBPartsScrollTemplateView> ccbScrollView;
};

class CCBSceneSerialCodeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneSerialCodeBuilderLoader, CCBSceneSerialCode, CCLayerLoader> {};
