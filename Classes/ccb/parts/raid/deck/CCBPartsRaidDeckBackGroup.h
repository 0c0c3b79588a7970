// @file The raid party's back line: the first five members as card thumbnails and how many more.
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

class CCBPartsRaidDeckBackGroupDelegate;
class CCBPartsThumb;
class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsRaidDeckBackGroup.ccbi". The back members are chosen automatically, so a
// tap changes nothing but is told to the delegate.
class CCBPartsRaidDeckBackGroup : public CCNode,
                                  public CCBSelectorResolver,
                                  public CCBMemberVariableAssigner,
                                  public CCBPartsThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsRaidDeckBackGroup";
  static constexpr int kShown = 5;
  using CcbThumbnailDeckInfo = RaidDeckThumbs::ThumbnailDeckInfo;

  static CCBPartsRaidDeckBackGroup* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsRaidDeckBackGroup() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  // The back line of the attribute's saved party.
  void setDeckData(int attribute);
  // The back line of a party already read.
  void showCards(const std::vector<IUserCard>& back);
  void changeStatusType(int type);
  // "他N名" for the members beyond five; hidden when there are none.
  void setRestMemberCount();
  int getRestMemberCount() const { return m_restCount; }
  void setDelegate(CCBPartsRaidDeckBackGroupDelegate* delegate) { m_delegate = delegate; }

  // Thumbnail 1 to 5; null outside.
  CCBPartsThumb* getThumb(int index) const;
  CCLabelTTF* getRestLabel() const { return m_restLabel.get(); }
  const std::vector<CcbThumbnailDeckInfo>& getInfos() const { return m_infos; }

  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* /*sender*/) override {}

 private:
  void draw();

  std::array<engine::RetainPtr<CCBPartsThumb>, kShown> m_thumbs;
  engine::RetainPtr<CCLabelTTF> m_restLabel;
  std::vector<CcbThumbnailDeckInfo> m_infos = std::vector<CcbThumbnailDeckInfo>(kShown);
  int m_restCount { 0 };
  int m_statusType { 0 };
  CCBPartsRaidDeckBackGroupDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsRaidDeckBackGroupBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidDeckBackGroupBuilderLoader, CCBPartsRaidDeckBackGroup,
                                                   CCNodeLoader> {};
