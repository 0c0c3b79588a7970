// @file The modal popup every feature opens: buttons, title, a stack of contents, tables and web
// views in a zooming frame, with its answers told to a CCBPartsPopupMasterDelegate.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButtonDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterTableViewDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterTypes.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCScrollView.h"

class CCArray;
class CCBPartsButtonSoundTap;
class CCBPartsPopupButton;
class CCBPartsPopupFrameSprite;
class CCControlButton;
class CCLabelTTF;
class CCSprite;
class ZYWebView;
class ZYWebViewDelegate;

// Life of a popup: constructing it takes one popup depth step (so its own priorities already
// count it); entering counts it as shown, hides the platform web views, swallows every touch at
// the popup priority and zooms the frame open; a button or a screen tap closes it with a zoom,
// after which it leaves its parent and tells the delegate; leaving gives the depth step back and
// shows the web views again once no popup is left.
class CCBPartsPopupMaster : public CCLayer,
                            public CCBMemberVariableAssigner,
                            public CCBSelectorResolver,
                            public CCScrollViewDelegate,
                            public CCBPartsPopupButtonDelegate,
                            public CCBPartsPopupMasterTableViewDelegate {
 public:
  using PopupButtonType = PopupMasterTypes::PopupButtonType;
  using ButtonQuantity = PopupMasterTypes::ButtonQuantity;

  static constexpr float kOpenScale = 0.1f;
  static constexpr float kOvershootScale = 1.025f;
  static constexpr float kOpenOvershootTime = 0.05f;
  static constexpr float kOpenSettleTime = 0.1f;
  static constexpr float kCloseOvershootTime = 0.05f;
  static constexpr float kCloseShrinkTime = 0.05f;
  static constexpr float kCloseSoundDelay = 0.1f;
  static constexpr float kPressButtonDelay = 1.0f / 30.0f;
  static constexpr float kContainerSlideTime = 0.1f;
  static constexpr float kContainerSlideEaseRate = 3.0f;
  static constexpr float kTitleBackShift = 3.0f;
  static constexpr float kTallHeaderShift = 32.0f;
  static constexpr float kCommonBarHeaderShift = 44.0f;
  static constexpr float kFullScreenWebViewY = 10000.0f;

  CCBPartsPopupMaster();
  ~CCBPartsPopupMaster() override;
  static CCBPartsPopupMaster* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  // The list's answers, handed to the delegate.
  void tableCellTouched(CCTableView* table, CCTableViewCell* cell) override;
  void pressedCellButtonIdx(int index) override;
  virtual void pressedPopupCellButtonUserGiftId(const std::string& userGiftId);
  void moreLoadCellTouched(CCTableView* table, CCTableViewCell* cell) override;

  // The handlers of the button kinds; subclasses replace them.
  virtual void pressedPositiveButton();
  virtual void pressedNegativeButton();
  virtual void pressedNeutralButton();
  virtual void pressedPos0Button();
  virtual void pressedPos1Button();
  virtual void pressedPos2Button();
  virtual void pressedPos3Button();
  // The tap sound, then the handler of the button's tag.
  void pressedPopupButton(CCBPartsPopupButton* button) override;

  void onEnter() override;
  void onExit() override;
  // Swallows every touch; with screen click on, it also starts the close as neutral.
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

  // ---- configuration ----
  void setDelegate(CCBPartsPopupMasterDelegate* delegate) { m_delegate = delegate; }
  CCBPartsPopupMasterDelegate* getDelegate() const { return m_delegate; }
  void setButtonQuantity(ButtonQuantity quantity);
  ButtonQuantity getButtonQuantity() const { return m_buttonQuantity; }

  void setPositiveButtonTitle(const char* title);
  void setNegativeButtonTitle(const char* title);
  void setNeutralButtonTitle(const char* title);
  void setPos0ButtonTitle(const char* title);
  void setPos1ButtonTitle(const char* title);
  void setPos2ButtonTitle(const char* title);
  void setPos3ButtonTitle(const char* title);
  // The large neutral button shows the close image with the text on a label of its own.
  void setNeutralButtonTitleWithCloseImage(const char* title);

  void setButtonColorRed(int type);
  void setButtonColorBlue(int type);
  void setButtonColorDisable(int type);
  void setButtonLabelScale(int type, float scale);
  void setButtonLabelOffsetPos(int type, const CCPoint& offset);
  void setLabelSetting(int type, float scale, CCTextAlignment alignment);
  void setButtonEnable(int type, bool enabled);
  void setCloseButtonEnable(bool enabled);
  void setNeutralButtonEnable(bool enabled);
  void setPos2ButtonEnable(bool enabled);
  void setPos3ButtonEnable(bool enabled);
  // The large form while it is visible, else the small one; null for a type without buttons.
  CCBPartsPopupButton* getButton(int type) const;

  void setPositiveCloseFlag(bool closes) { m_positiveCloseFlag = closes; }
  void setNeutralCloseFlag(bool closes) { m_neutralCloseFlag = closes; }
  void setNegativeCloseFlag(bool closes) { m_negativeCloseFlag = closes; }
  void setScreenClickEnable(bool enabled) { m_screenClickEnable = enabled; }
  bool isScreenClickEnable() const { return m_screenClickEnable; }
  // 0: every button off and the frame's own touch handler gone; 2: the large neutral button off.
  void setDisableTouch(int mode);

  void setTitleVisible(bool visible);
  // Shifts the title once to the left while the back button is hidden, then sets the text.
  void setTitleText(const char* text);
  void setTitle(const char* text);
  void setTitlePosition(const CCPoint& position);
  void setTitleRightText(const char* text);

  void setHeaderButtonVisible(bool visible, const char* title);
  void setHeaderButtonTitle(const char* title);
  void setHeaderButtonImage(const char* file);
  void setHeaderButtonSound(bool sound);
  void setHeaderNewVisible(bool visible);
  void setHeaderPositionDownForCommonBar();
  void setWarningHeader();

  // ---- contents ----
  void setContainer(CCNode* node);
  void nextContainer(CCNode* node, bool replaceLast);
  void backContainer();
  CCNode* getContainer() const;
  void setCustomContainer(CCNode* node);
  void setDefaultContainer(const char* text, bool asNext, bool replaceLast, int tag);
  void setContainerString(const char* text);
  void setContainerString(const char* text, CCTextAlignment horizontal, CCVerticalTextAlignment vertical,
                          const ccColor3B& color);
  void setContainerFontColor(const ccColor3B& color);
  CCLabelTTF* getContainerStringLabel() const;
  void setContainerTag(int tag);
  int getContainerTag() const;
  void addChildFrameImage(CCNode* node);
  void disableScroll(bool disabled);

  void setTableData(CCArray* data, CCBPartsListPopupTableView::TableCellType type, const char* noDataText = nullptr);
  void nextTableData(CCArray* data, CCBPartsListPopupTableView::TableCellType type, int tag, bool replaceLast,
                     const char* noDataText);
  void reloadTable();
  void setTableMaxCount(int count);
  void setAuteMoreCell(bool more);

  void setWebView(const char* url, ZYWebViewDelegate* delegate);
  void setWebViewForFullScreen(const char* url, ZYWebViewDelegate* delegate);
  CCRect getWebViewRect();

  // Closes from code after 1/30 s: types above 0 become the pressed type.
  void setPressButton(int type);
  // Starts the closing zoom; ignored while a close runs.
  void removePopup(PopupButtonType type);

  // ---- state, for owners and tests ----
  bool isReadyToClose() const { return m_readyToClose; }
  PopupButtonType getPressedButtonType() const { return m_pressedButtonType; }
  CCArray* getContainerHistory() const { return m_containerHistory.get(); }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }
  CCNode* getCustomContainerNode() const { return m_customContainer.get(); }
  CCBPartsPopupFrameSprite* getFrameImage() const { return m_frameImage.get(); }
  CCLabelTTF* getTitleLabel() const { return m_titleLabel.get(); }
  CCLabelTTF* getTitleRightLabel() const { return m_titleLabelRight.get(); }
  CCSprite* getBottomBackground() const { return m_bottomBackground.get(); }
  CCSprite* getFullSizeHeader() const { return m_fullSizeHeader.get(); }
  CCNode* getNewMark() const { return m_newMark.get(); }
  CCBPartsButtonSoundTap* getHeaderButton() const { return m_headerButton.get(); }
  CCControlButton* getBackButton() const { return m_backButton.get(); }
  ZYWebView* getWebView() const { return m_webView; }

  // The header and back buttons' selectors.
  void pressedHeaderButton(CCObject* sender, unsigned int event);
  void pressedBackButton(CCObject* sender, unsigned int event);

 protected:
  // The opening zoom with its sound, the content scroll view's touches, the buttons' delegate,
  // tags and default colours.
  void createPopup();
  void endPopup();
  void endRemoveAnimation();
  void endNextAnimation();

 private:
  struct ButtonPair {
    CCBPartsPopupButton* large;
    CCBPartsPopupButton* small;
  };
  ButtonPair buttonsOf(int type) const;
  void forEachButton(const std::function<void(CCBPartsPopupButton*)>& action) const;
  void setButtonImage(int type, const char* largeImage, const char* smallImage, const char* posImage);
  void showContainer(CCNode* node);
  void slideIn(CCNode* node, float fromX);
  void updateBackButton();
  void scrollToTop();
  void closeByPressButton();
  CCBPartsListPopupTableView* shownTable() const;
  CCBPartsListPopupTableView* makeTable(const char* noDataText);
  void placeWebView(const char* url, ZYWebViewDelegate* delegate, bool fullScreen);
  void removeOwnWebView();

  engine::RetainPtr<CCScrollView> m_scrollView;
  engine::RetainPtr<CCNode> m_customContainer;
  CCBPartsPopupMasterDelegate* m_delegate { nullptr };
  bool m_readyToClose { true };
  bool m_positiveCloseFlag { true };
  bool m_neutralCloseFlag { true };
  bool m_negativeCloseFlag { true };
  PopupButtonType m_pressedButtonType { PopupMasterTypes::kNone };
  bool m_screenClickEnable { false };
  bool m_colorSetPositive { false };
  bool m_colorSetNegative { false };
  bool m_colorSetNeutral { false };
  bool m_colorSetPos0 { false };
  bool m_colorSetPos3 { false };
  engine::RetainPtr<CCArray> m_containerHistory;
  engine::RetainPtr<CCSprite> m_bottomBackground;
  engine::RetainPtr<CCBPartsPopupButton> m_positiveButton;
  engine::RetainPtr<CCBPartsPopupButton> m_negativeButton;
  engine::RetainPtr<CCBPartsPopupButton> m_neutralButton;
  engine::RetainPtr<CCBPartsPopupButton> m_positiveSmallButton;
  engine::RetainPtr<CCBPartsPopupButton> m_negativeSmallButton;
  engine::RetainPtr<CCBPartsPopupButton> m_neutralSmallButton;
  engine::RetainPtr<CCLabelTTF> m_titleLabel;
  engine::RetainPtr<CCLabelTTF> m_titleLabelRight;
  engine::RetainPtr<CCBPartsPopupFrameSprite> m_frameImage;
  engine::RetainPtr<CCNode> m_backColor;
  ZYWebView* m_webView { nullptr };
  engine::RetainPtr<CCNode> m_newMark;
  engine::RetainPtr<CCSprite> m_fullSizeHeader;
  engine::RetainPtr<CCBPartsPopupButton> m_pos0Button;
  engine::RetainPtr<CCBPartsPopupButton> m_pos1Button;
  engine::RetainPtr<CCBPartsPopupButton> m_pos2Button;
  engine::RetainPtr<CCBPartsPopupButton> m_pos3Button;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_headerButton;
  engine::RetainPtr<CCControlButton> m_backButton;
  CCNode* m_customContentNode { nullptr };
  ButtonQuantity m_buttonQuantity { PopupMasterTypes::kQuantityNeutral };
  bool m_titleShifted { false };
  bool m_touchRegistered { false };
};

class CCBPartsPopupMasterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupMasterBuilderLoader, CCBPartsPopupMaster, CCLayerLoader> {
};
