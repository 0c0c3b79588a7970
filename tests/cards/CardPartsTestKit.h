// @file The card-list parts' test fixture: the popup fixture with the card tables and the tile layout.
#pragma once

#include <string>

#include "tests/popups/PopupsTestKit.h"

namespace cardstest {

// The tile "CCBPartsThumb" with every mark, 60 × 60.
testsupport::LayoutNode tileLayout();
// A control button of the size calling `selector` on touch-up.
testsupport::LayoutNode button(const std::string& member, const std::string& selector, int tag, float x, float y,
                               float width = 40, float height = 40);

class CardPartsTest : public popupstest::PopupsTest {
 protected:
  static constexpr int kMyUserId = 1001;

  void SetUp() override;
  // An owned card of kind `cardId` at stage 0 with the texts of the fields given.
  static void insertCard(const std::string& userCardId, int cardId, const Data::STRMAP& fields = {});
  // A kind with its stage-0 evolution row of that rarity.
  static void insertKind(int cardId, int rarityType, const Data::STRMAP& cardFields = {},
                         const Data::STRMAP& evolutionFields = {});
  static void setPartner(const std::string& userCardId);
};

}  // namespace cardstest
