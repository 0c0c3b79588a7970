// @file The raid quest select scene (14004): the event's quests with cost, experience and boss
// count; an open quest starts (through its opening story when unread), a locked one tells how it
// opens, and the stories that boss kills released are offered once each.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidQuestDelegate.h"
#include "Classes/core/GameDataRecords.h"
#include "data/master/raid/MRaidNovel.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsScrollTemplateView;
class CCControlButton;
class CCLabelBMFont;
class CCSprite;

class CCBSceneRaidQuestSelect : public CCLayer,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBPartsCellRaidQuestDelegate,
                                public CCBPartsPopupMasterDelegate {
 public:
  // What the raid and the rescue raid's lists differ in.
  struct Variant {
    int selectSceneId;
    int questSceneId;
    int topSceneId;
    const char* bannerFormat;
    const char* rowLayout;
    const char* rankFormat;
    const char* lockedFormat;
    bool reverse;
  };
  static const Variant kRaid;
  static const Variant kReverse;

  static constexpr int kTagBack = 200;
  static constexpr int kSceneIdStory = 150;
  static constexpr float kRowGap = 4;
  static constexpr float kScreenWidth = 320;
  static constexpr float kViewHeight = 268;
  static constexpr float kTallGrowth = 64;

  // Where the rows go: row i at y = offsets[i] (row 0 lowest), the container's height, whether
  // it scrolls and the content offset that shows its top.
  struct ListLayout {
    std::vector<float> offsets;
    float containerHeight { 0 };
    bool scrolls { false };
    float contentOffsetY { 0 };
  };
  static ListLayout layoutRows(size_t rows, float rowHeight, float viewHeight);

  static CCBSceneRaidQuestSelect* create(CCNode* parent, CCBReader* reader);
  explicit CCBSceneRaidQuestSelect(const Variant& variant = kRaid);
  ~CCBSceneRaidQuestSelect() override;
  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void pressedButton(CCObject* sender, CCControlEvent event);
  // CCBPartsCellRaidQuestDelegate
  void pressedQuestButton(CCBPartsCellRaidQuest* cell) override;
  void pressedQuestCheckButton(CCBPartsCellRaidQuest* cell) override;
  // CCBPartsPopupMasterDelegate: "読む" of the released-story popup.
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;

  const Data::RaidQuestData& getQuestData() const { return m_quest; }
  CCNode* getContainer() const { return m_container.get(); }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  const std::vector<MRaidNovel>& getReleasedNovels() const { return m_releasedNovels; }
  int getOfferedNovelIndex() const { return m_offeredNovel; }

 private:
  void setBanner();
  void fitTallScreen();
  void setQuestCell();
  void checkNovelPopup();
  bool isDragging() const;
  void changeScene(int sceneId);

  const Variant& m_variant;
  Data::RaidQuestData m_quest;
  std::vector<MRaidNovel> m_releasedNovels;
  int m_offeredNovel { -1 };
  bool m_entered { false };

  engine::RetainPtr<CCNode> m_container;
  engine::RetainPtr<CCNode> ccbPatrsHeader;
  engine::RetainPtr<CCNode> ccbPatrsFooter;
  engine::RetainPtr<CCLabelBMFont> ccbBMFontTitle;
  engine::RetainPtr<CCControlButton> ccbControlButtonBack;
  engine::RetainPtr<CCNode> ccbNodeBanner;
  engine::RetainPtr<CCNode> ccbNodeTitle;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCSprite> ccbSpriteBanner;
};

class CCBSceneRaidQuestSelectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidQuestSelectBuilderLoader, CCBSceneRaidQuestSelect,
                                                   CCLayerLoader> {};
