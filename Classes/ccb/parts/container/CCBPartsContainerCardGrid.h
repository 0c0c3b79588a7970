// @file What the two card grids share: the player's cards filtered and sorted, one record per
// owned card with its deck place and partner mark, and a table of five tiles to a row.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/card/CardSelectDefaults.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "Classes/ccb/parts/thumbnail/EThumbStatusType.h"
#include "data/user/IUserCard.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCTableView.h"

class CCBPartsThumb;

class CCBPartsContainerCardGrid : public CCNode,
                                  public CCBSelectorResolver,
                                  public CCBMemberVariableAssigner,
                                  public CCBPartsThumbDelegate,
                                  public CCTableViewDataSource,
                                  public CCTableViewDelegate {
 public:
  static constexpr int kColumns = 5;
  static constexpr float kRowWidth = 320.0f;
  static constexpr float kRowHeight = 60.0f;
  static constexpr float kFirstTileX = 44.0f;
  static constexpr float kTileStep = 58.0f;
  static constexpr float kTileY = 32.0f;
  static constexpr int kTileTag = 50000;
  static constexpr int kUnsetSortType = CardSelectDefaults::kSortUnset;
  static constexpr int kDefaultSortType = CardSelectDefaults::kDefaultSort;
  static constexpr int kDefaultSkillFilterType = CardSelectDefaults::kDefaultFilter;  // every card
  static constexpr float kTallGrowth = 64.0f;
  static constexpr const char* kSortTypeKey = CardSelectDefaults::kSortKey;
  static constexpr const char* kSkillFilterTypeKey = CardSelectDefaults::kFilterKey;

  // Tile labels of a deck place.
  enum DisplayKind { kDisplayNone = 0, kDisplayFront = 1, kDisplaySupport = 2, kDisplayBack = 3 };

  // One owned card: its deck place, partner mark and, on the sale grid, its selection number.
  struct ThumbRecord {
    std::string userCardId;
    int cardId { 0 };
    bool front { false };
    bool support { false };
    bool back { false };
    bool partner { false };
    int number { 0 };
    // Front and support cards are deck cards: they cannot be picked for sale.
    bool isDeckCard() const { return front || support; }
    int displayKind() const;
  };

  ~CCBPartsContainerCardGrid() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) override { return false; }
  void onEnter() override;

  // Stores both in the card-select hand-over, keeps the cards that pass the skill filter and
  // sorts them.
  void sortUserCardList(int displayType, int sortType);
  // Both reload the table at the top.
  void changeCardDisplay(int displayType);
  void changeCardSort(int sortType);
  // The next status of the common cycle, stored, the table reloaded where it stands.
  void changeStatusType();
  int getUserCardCount() const { return static_cast<int>(m_cards.size()); }

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  CCTableView* getTableView() const { return m_tableView; }
  const std::vector<IUserCard>& getCards() const { return m_cards; }
  const std::vector<ThumbRecord>& getRecords() const { return m_records; }
  int getDisplayType() const { return m_displayType; }
  int getSortType() const { return m_sortType; }
  ZelvothCommon::EThumbStatusType getStatusType() const { return m_statusType; }

 protected:
  // The record of a user card; null when it has none.
  ThumbRecord* recordOf(const std::string& userCardId);
  // The tile's card is in the shown list (not a hidden slot).
  bool isShownTile(CCBPartsThumb* thumb) const;
  void reloadTable(bool toTop);
  // Records, one per owned card, marked from every deck and the partner.
  void buildRecords();
  // How the sale grid fills a tile further.
  virtual void decorateTile(CCBPartsThumb* /*thumb*/, const ThumbRecord& /*record*/) {}

  std::vector<IUserCard> m_cards;
  std::vector<ThumbRecord> m_records;

 private:
  void createTable();
  void fillTile(CCBPartsThumb* thumb, const IUserCard& card);

  CCTableView* m_tableView { nullptr };  // a child of the grid
  int m_displayType { kDefaultSkillFilterType };
  int m_sortType { kDefaultSortType };
  ZelvothCommon::EThumbStatusType m_statusType { ZelvothCommon::kThumbStatusNone };
};
