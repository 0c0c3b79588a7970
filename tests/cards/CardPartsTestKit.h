// @file The card-list parts' test fixture: the popup fixture with the card tables and the tile layout.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/CCNode.h"

#include "tests/popups/PopupsTestKit.h"

namespace cardstest {

// A control button of the size calling `selector` on touch-up.
testsupport::LayoutNode button(const std::string& member, const std::string& selector, int tag, float x, float y,
                               float width = 40, float height = 40);

// Every node of class T in the tree under `node`, the node itself included.
template <class T>
void collect(CCNode* node, std::vector<T*>& found) {
  if (!node) return;
  if (auto* typed = dynamic_cast<T*>(node)) found.push_back(typed);
  if (!node->getChildren()) return;
  for (CCObject* child : *node->getChildren()) collect(dynamic_cast<CCNode*>(child), found);
}

class CardPartsTest : public popupstest::PopupsTest {
 protected:
  static constexpr int kMyUserId = 1001;

  void SetUp() override;
  void TearDown() override;
  // The scene ids asked of the scene manager so far.
  static std::vector<int> askedScenes();
  // An owned card of kind `cardId` at stage 0 with the texts of the fields given.
  static void insertCard(const std::string& userCardId, int cardId, const Data::STRMAP& fields = {});
  // A kind with its stage-0 evolution row of that rarity.
  static void insertKind(int cardId, int rarityType, const Data::STRMAP& cardFields = {},
                         const Data::STRMAP& evolutionFields = {});
  static void setPartner(const std::string& userCardId);
};

}  // namespace cardstest
