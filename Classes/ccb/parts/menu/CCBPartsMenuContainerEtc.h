// @file The menu of everything else: quests, PvP, profile, items, shop, serial code, data
// transfer, settings, help, contact and the menu banner.
#pragma once

#include "Classes/ccb/parts/menu/CCBPartsMenuContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "data/master/common/MBanner.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"

class CCControlButton;

// The banner shown is the enabled menu banner (installation type 8) of the lowest priority. The contact entry asks twice, then opens the support mail with or without the
// game's log files.
class CCBPartsMenuContainerEtc : public CCBPartsMenuContainer, public CCBPartsPopupMasterDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsMenuContainerEtc";
  static constexpr int kBannerInstallationType = 8;
  static constexpr int kTagNoNetwork = 302;
  static constexpr int kTagContactAsk = 300;
  static constexpr int kTagContactAttach = 301;
  static constexpr int kTagDataTransfer = 1124;
  static constexpr const char* kGoldSaleImage = "ui_menu_info_cpn_goldsale_001.png";

  static CCBPartsMenuContainerEtc* create(CCNode* parent, CCBReader* reader);
  // Null (logged) when the layout cannot be read.
  static CCBPartsMenuContainerEtc* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;

  const MBanner& getBanner() const { return m_banner; }
  CCNode* getBannerNode() const { return ccbBannerNode_.get(); }
  CCNode* getDefalutMenuNode() const { return ccbDefalutMenuNode_.get(); }
  CCNode* getGoldSaleNode() const { return ccbNodeGoldSale_.get(); }
  CCNode* getSrialCodeButton() const { return ccbSrialCodeButton_.get(); }
  CCControlButton* getButtonMinivoth() const { return ccbButtonMinivoth_.get(); }

 protected:
  void pressedTag(int tag) override;

 private:
  void showBanner();
  void showPvpImage();
  void foldEnjoyEntries();
  void updateGoldSale();
  void openDataTransfer();
  void openHelp();
  void startContact();
  void openContactWithLogs();

  engine::RetainPtr<CCNode> ccbBannerNode_;
  engine::RetainPtr<CCNode> ccbDefalutMenuNode_;
  engine::RetainPtr<CCControlButton> ccbBtnPvp_;
  engine::RetainPtr<CCNode> ccbNodeGoldSale_;
  engine::RetainPtr<CCNode> ccbBannerFrame_;
  engine::RetainPtr<CCNode> ccbOpenRecButton_;
  engine::RetainPtr<CCNode> ccbMusicNode_;
  engine::RetainPtr<CCNode> ccbEnjoyDownNode_;
  engine::RetainPtr<CCNode> ccbEnjoyNode_;
  engine::RetainPtr<CCNode> ccbSrialCodeButton_;
  engine::RetainPtr<CCControlButton> ccbButtonMinivoth_;
  MBanner m_banner;
};

class CCBPartsMenuContainerEtcBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMenuContainerEtcBuilderLoader, CCBPartsMenuContainerEtc,
                                                   CCLayerLoader> {};
