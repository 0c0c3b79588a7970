// @file The raid party's ten front slots as card thumbnails.
#pragma once

#include <array>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/raid/deck/RaidDeckThumbs.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsRaidDeckFrontGroupDelegate;
class CCBPartsThumb;
class CCBReader;

// Read from "CCBPartsRaidDeckFrontGroup.ccbi"; slot i is ccbThumbnailDeck01_ to ccbThumbnailDeck10_.
class CCBPartsRaidDeckFrontGroup : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBPartsThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsRaidDeckFrontGroup";
  static constexpr int kSlots = 10;
  using CcbThumbnailDeckInfo = RaidDeckThumbs::ThumbnailDeckInfo;

  static CCBPartsRaidDeckFrontGroup* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsRaidDeckFrontGroup() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  // The ten front slots of the attribute's saved party.
  void setDeckData(int attribute);
  // The front slots of a party already read.
  void showCards(const std::vector<IUserCard>& front);
  void changeStatusType(int type);
  int getStatusType() const { return m_statusType; }
  void setDelegate(CCBPartsRaidDeckFrontGroupDelegate* delegate) { m_delegate = delegate; }

  // Slot 1 to 10; null outside.
  CCBPartsThumb* getThumb(int slot) const;
  const std::vector<CcbThumbnailDeckInfo>& getInfos() const { return m_infos; }

  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* /*sender*/) override {}

 private:
  void draw();

  std::array<engine::RetainPtr<CCBPartsThumb>, kSlots> m_thumbs;
  std::vector<CcbThumbnailDeckInfo> m_infos = std::vector<CcbThumbnailDeckInfo>(kSlots);
  int m_statusType { 0 };
  CCBPartsRaidDeckFrontGroupDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsRaidDeckFrontGroupBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidDeckFrontGroupBuilderLoader, CCBPartsRaidDeckFrontGroup,
                                                   CCNodeLoader> {};
