// @file The warnings of a sale selection, each a byte flag (non-zero: set).
#pragma once

namespace Work {

struct SellWarning {
  unsigned char rareFlag { 0 };         // an R-or-better card is selected
  unsigned char superRareFlag { 0 };    // an SR-or-better card is selected
  unsigned char kizunaBurstFlag { 0 };  // a card in a bond burst is selected
  unsigned char backFlag { 0 };         // a back-row (support) deck card is selected
  unsigned char partnerFlag { 0 };      // the partner card is selected

  // Sets every flag that `other` sets.
  void merge(const SellWarning& other) {
    rareFlag |= other.rareFlag;
    superRareFlag |= other.superRareFlag;
    kizunaBurstFlag |= other.kizunaBurstFlag;
    backFlag |= other.backFlag;
    partnerFlag |= other.partnerFlag;
  }
};

}  // namespace Work
