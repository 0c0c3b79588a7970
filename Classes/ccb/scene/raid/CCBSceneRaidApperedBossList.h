// @file The appeared-boss list (14006): the boss the player found and the relief requests of
// others, asked of the server on entry, each row counting down to its boss's escape until the
// player launches an attack on it.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/RaidWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/raid/RaidAppearedBossRules.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCTableView.h"

// Declares one list layer that serves two screens, told apart by a Variant. The layer is its own
// reader target, table source, header delegate and receiver of the server's answer, so those
// callbacks all meet in its members. They fill in a fixed order: the header and container while
// the layout loads, the work object on first entry, and the lists, sections and table with the
// answer. Getters called earlier return null or empty values.
class CCBPartsInnerHeader;
namespace Work {
class RaidWork;
}

class CCBSceneRaidApperedBossList : public CCLayer,
                                    public CCBMemberVariableAssigner,
                                    public CCBPartsInnerHeaderDelegate,
                                    public CCTableViewDataSource,
                                    public Work::RaidWorkDelegate {
 public:
  // What the raid and the rescue raid's lists differ in.
  struct Variant {
    const char* title;
    int backSceneId;
    // A printf format that is given one int, the event id, so it has to hold exactly one integer
    // conversion.
    const char* headerImageFormat;
    const char* firstBeltTitle;  // null: the belt's own title
    const char* noFoundText;
    const char* itemLayout;
    // Passed on to the boss rows and to the bottom bar, which draw themselves differently for the
    // rescue raid.
    bool reverse;
  };
  static const Variant kRaid;
  static const Variant kReverse;

  static constexpr const char* kSecondBeltTitle = "救援依頼";
  static constexpr const char* kNoReliefText = "救援依頼はありません";
  static constexpr const char* kPlaceholderFont = "Helvetica-Bold";
  static constexpr float kPlaceholderFontSize = 12;
  // The centre of the placeholder text, measured inside its cell.
  static constexpr float kPlaceholderX = 160, kPlaceholderY = 65;
  static constexpr float kItemY = 5;
  static constexpr float kTallGrowth = 64;
  // Lets the placeholder label be found among a cell's children.
  static constexpr int kPlaceholderTag = 10;

  static CCBSceneRaidApperedBossList* create(CCNode* parent, CCBReader* reader);
  // The variant is kept by reference and not copied, so it has to outlive the layer, as the two
  // static ones do. A temporary must not be passed.
  explicit CCBSceneRaidApperedBossList(const Variant& variant = kRaid);
  ~CCBSceneRaidApperedBossList() override;
  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The header, the tall-screen fit and the boss-list request, once.
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void getRaidBossListApiCallback(Work::APIRaidBossListParam param) override;
  // To the raid top (the rescue raid's in the twin).
  void backButtonClicked(CCObject* sender) override;

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  // Takes the table's row and not an index into a list; the sections translate it. Whatever the
  // cell held before is removed.
  void updateBossItem(CCTableViewCell* cell, int row);
  void updateOtherItem(CCTableViewCell* cell, int row);

  const Variant& getVariant() const { return m_variant; }
  const RaidAppearedBossRules::BossLists& getLists() const { return m_lists; }
  const RaidAppearedBossRules::Sections& getSections() const { return m_sections; }
  CCTableView* getTableView() const { return m_table.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return ccbPartsInnerHeader_.get(); }
  CCNode* getContainer() const { return ccbNodeContainer_.get(); }
  Work::RaidWork* getWork() const { return m_work.get(); }

 private:
  void fitTallScreen();
  void addPlaceholder(CCTableViewCell* cell, const char* text);

  const Variant& m_variant;
  // Null until the first onEnter. RaidWork is only declared here, so the destructor has to stay in
  // the .cpp, where the type is complete.
  std::unique_ptr<Work::RaidWork> m_work;
  RaidAppearedBossRules::BossLists m_lists;
  RaidAppearedBossRules::Sections m_sections;
  // -1 until onEnter has read the running event; the header image name is built from it.
  int m_eventId { -1 };
  // Tells "no answer yet" from "answered with empty lists": the first gives no rows, the second
  // gives the rows the sections lay out.
  bool m_answered { false };
  engine::RetainPtr<CCTableView> m_table;
  engine::RetainPtr<CCBPartsInnerHeader> ccbPartsInnerHeader_;
  engine::RetainPtr<CCNode> ccbNodeContainer_;
};

class CCBSceneRaidApperedBossListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidApperedBossListBuilderLoader,
                                                   CCBSceneRaidApperedBossList, CCLayerLoader> {};
