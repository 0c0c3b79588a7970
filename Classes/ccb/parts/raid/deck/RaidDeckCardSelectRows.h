// @file The raid card picker's thumbnails apart from its table: the card list filtered into tags, five to a row, with the party marks, the tapped card, and the party to save.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/Work/RaidDeckRecords.h"

class RaidDeckCardSelectRows {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kFirstTag = 50000;
  static constexpr int kDisplayParty = 4;  // the thumbnail's raid party label
  static constexpr int kFilterAll = 1;

  struct ThumbnailInfo {
    int tag { 0 };
    int row { 0 };
    int index { 0 };        // into the card list
    int displayType { 0 };  // kDisplayParty when the card is in the party
    bool grayOut { false };
    bool isPartner { false };
    int number { 0 };  // party position, 0 = none
  };
  // Whether a card passes a skill filter.
  using FilterCheck = std::function<bool(const IUserCard& card, int filter)>;

  explicit RaidDeckCardSelectRows(FilterCheck check);

  static int tagOf(int row, int column) { return kFirstTag + 10 * row + column; }

  // Walks the list in its order, keeping the cards that pass the filter; returns the user-card
  // ids of the kept cards that are in the party, in list order.
  std::vector<std::string> build(const Work::RaidCardListData* list, int filter);
  // Every info without its party position and label.
  void clearSelection();
  // The first info in tag order whose card has the id and is not greyed; null for none.
  const ThumbnailInfo* findTappable(const Work::RaidCardListData* list, const std::string& userCardId) const;
  // The party to save: rebuilt with every card, the party cards in tag order, then empty slots
  // up to 10.
  std::vector<IUserCard> party(const Work::RaidCardListData* list, int slots);

  const std::map<int, ThumbnailInfo>& getInfos() const { return m_infos; }
  const ThumbnailInfo* find(int tag) const;
  int getRowCount() const { return m_rowCount; }

 private:
  FilterCheck m_check;
  std::map<int, ThumbnailInfo> m_infos;
  int m_rowCount { 0 };
};
