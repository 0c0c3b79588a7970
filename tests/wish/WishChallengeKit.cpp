// @file The create-challenge parts' fixture.
#include "tests/wish/WishChallengeKit.h"

#include <cstdio>

#include "Classes/ccb/parts/wish/CCBPartsWishChallengeMaterialTab.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelect.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCell.h"
#include "Classes/ccb/parts/wish/WishUtil.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/wish/MWishChallenge.h"
#include "data/master/wish/MWishChallengeGroup.h"
#include "data/master/wish/MWishChallengeItem.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/MasterRows.h"

namespace wishtest {
namespace {

using popupstest::layouts::label;

// Supplies the layouts, pictures and master rows that the create-challenge tests stand on. SetUp()
// writes the layouts and pictures into the sandbox and adds the item rows; a test then adds its
// own challenges and groups, and parameter() reads a challenge back through WishUtil. The member
// names in the layouts are the ones the parts bind by, and the tags come from the parts' own
// constants, so either must change together with the part.
testsupport::LayoutNode countButton(const std::string& name, int tag, float x) {
  testsupport::LayoutNode made("CCBPartsLongTapCountButton");
  made.member(name, kCCBTargetTypeDocumentRoot)
      .position(x, kCountButtonY)
      .tag(tag)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute);
  return made;
}

void writeCellLayout(const testsupport::ScopedFileSandbox& sandbox) {
  testsupport::LayoutNode cell(CCBPartsWishChallengeSelectCell::kLayout);
  cell.contentSize(198, 185)
      .child(member("CCNode", "ccbNodeKadaiItem_"))
      .child(member("CCSprite", "ccbSpriteBg_"))
      .child(member("CCSprite", "ccbSpriteRarity_"))
      .child(member("CCSprite", "ccbSpriteStar_"))
      .child(member("CCSprite", "ccbSpriteGray_"))
      .child(member("CCSprite", "ccbSpriteText1_"))
      .child(member("CCSprite", "ccbSpriteText2_"))
      .child(label("ccbLabelSelectCount_"))
      .child(label("ccbLabelPoint_"))
      .child(label("ccbLabelName_"))
      .child(countButton("ccbButtonDown_", CCBPartsWishChallengeSelectCell::kTagDown, kDownX))
      .child(countButton("ccbButtonUp_", CCBPartsWishChallengeSelectCell::kTagUp, kUpX));
  // Layout names count from 1 while the tests' getSlot() counts from 0, so ccbNodeNeedItem1_ is
  // the node behind getSlot(0).
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string n = std::to_string(slot);
    testsupport::LayoutNode need = member("CCNode", "ccbNodeNeedItem" + n + "_");
    // The labels, picture node and mark hang under the slot's node, so hiding that one node hides
    // the whole slot.
    need.child(label("ccbLabelHaveCount" + n + "_"))
        .child(label("ccbLabelNeedCount" + n + "_"))
        .child(member("CCNode", "ccbNodeNeedItemImage" + n + "_"))
        .child(member("CCSprite", "ccbSpriteShortage" + n + "_"));
    cell.child(need);
  }
  popupstest::writeLayoutTo(sandbox.bundle(), CCBPartsWishChallengeSelectCell::kLayout, cell);
}

void writeSelectLayouts(const testsupport::ScopedFileSandbox& sandbox) {
  // The tab has a layout of its own because the panel layout holds only the empty node ccbNodeTab_
  // for tabs to be placed in.
  testsupport::LayoutNode tab(CCBPartsWishChallengeMaterialTab::kLayout);
  tab.contentSize(50, 50)
      .child(member("CCNode", "ccbNodeImage_"))
      .child(member("CCSprite", "ccbSpriteOnIcon_"))
      .child(member("CCSprite", "ccbSpriteOffIcon_"))
      .child(button("ccbButton_", "pressedButton:", 0, 0));
  popupstest::writeLayoutTo(sandbox.bundle(), CCBPartsWishChallengeMaterialTab::kLayout, tab);
  testsupport::LayoutNode buttons = member("CCNode", "ccbNodeButton_");
  // The panel's buttons all name the same handler, pressedButton:, so the tag is what tells reset,
  // create and the arrows apart.
  buttons.child(button("ccbButtonReset_", "pressedButton:", kResetX, kPanelButtonY, CCBPartsWishChallengeSelect::kTagReset))
      .child(button("ccbButtonCreate_", "pressedButton:", kCreateX, kPanelButtonY,
                    CCBPartsWishChallengeSelect::kTagCreate));
  testsupport::LayoutNode panel(CCBPartsWishChallengeSelect::kLayout);
  panel.contentSize(320, 568)
      .child(member("CCNode", "ccbNodeCellGroup_"))
      .child(member("CCNode", "ccbNodeTab_", kTabCentreX, kTabY))
      .child(buttons)
      .child(member("CCNode", "ccbNodeOffset_"))
      .child(member("CCLayerColor", "ccbLayerColorBg_"))
      .child(member("CCSprite", "ccbSpriteSelectTitle_"))
      .child(member("CCSprite", "ccbSpriteText_", 0, 300))
      .child(member("CCNode", "ccbPartsArrowR_"))
      .child(member("CCNode", "ccbPartsArrowL_"))
      .child(button("ccbButtonL_", "pressedButton:", kLeftArrowX, kPanelButtonY, CCBPartsWishChallengeSelect::kTagLeft))
      .child(button("ccbButtonR_", "pressedButton:", kRightArrowX, kPanelButtonY,
                    CCBPartsWishChallengeSelect::kTagRight));
  popupstest::writeLayoutTo(sandbox.bundle(), CCBPartsWishChallengeSelect::kLayout, panel);
}

}  // namespace

// The base SetUp comes first because the writes below need its sandbox ready.
void WishChallengeTest::SetUp() {
  WishPartsTest::SetUp();
  // Covers the picture names used by the item rows and by the tests' ordinary group rows, so that
  // a placeholder in a test comes from a refused name and not from an absent file.
  writePictures({ "group_1.png", "group_2.png", "group_3.png", "item_501.png", "item_502.png", "item_503.png" });
  writeCellLayout(m_sandbox);
  writeSelectLayouts(m_sandbox);
  for (int itemId : { 501, 502, 503 }) {
    // Value initialisation zeroes the fields that are not set here. The same pattern is used for
    // the other rows below.
    MConsumeItem item {};
    item.itemId = itemId;
    // The size limit cuts a name too long for the fixed array and still ends it with a null
    // character.
    std::snprintf(item.name, sizeof item.name, "素材%d", itemId);
    std::snprintf(item.imagePath, sizeof item.imagePath, "item_%d.png", itemId);
    testsupport::insertRow(item);
  }
}

// Inserts one challenge row and one item row per material. An empty list leaves the challenge
// without item rows, which is how the tests make one limited only by the largest count.
void WishChallengeTest::challenge(int challengeId, int groupId, const std::vector<std::pair<int, int>>& materials,
                                  int point, int rarity) {
  MWishChallenge row {};
  row.eventId = kEventId;
  row.challengeId = challengeId;
  row.challengeGroupId = groupId;
  // The challenge id doubles as the material group id, so no two challenges share a material list.
  // Challenge 2 with { 501, 1 } and { 502, 1 } gets two item rows, both under material group 2.
  row.materialGroupId = challengeId;
  row.point = point;
  row.wishChallengeRarityType = rarity;
  std::snprintf(row.name, sizeof row.name, "課題%d", challengeId);
  testsupport::insertRow(row);
  for (const auto& material : materials) {
    MWishChallengeItem need {};
    need.materialGroupId = challengeId;
    need.itemId = material.first;
    need.count = material.second;
    testsupport::insertRow(need);
  }
}

void WishChallengeTest::group(int groupId, const std::string& imagePath) {
  MWishChallengeGroup row {};
  row.eventId = kEventId;
  row.challengeGroupId = groupId;
  // The path goes in as an argument to "%s", so a percent sign in it is not read as a format, and
  // a path such as "../secret.png" reaches the row unchanged.
  std::snprintf(row.imagePath, sizeof row.imagePath, "%s", imagePath.c_str());
  testsupport::insertRow(row);
}

Data::TWishChallengeParameter WishChallengeTest::parameter(int challengeId) {
  Data::TWishChallengeParameter made;
  // EXPECT is used because googletest's ASSERT macros need a function that returns void. A failed
  // lookup is therefore reported with its id, and the test goes on with whatever the record holds.
  EXPECT_TRUE(WishUtil::getTWishChallengeParameter(kEventId, challengeId, &made)) << challengeId;
  return made;
}

// A null label gives a text that the tests never expect, so the comparison fails with a readable
// message instead of a crash.
std::string WishChallengeTest::text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }

// A null node gives a value far outside the 320 wide panel, so it cannot pass for a real position.
float WishChallengeTest::x(CCNode* node) { return node ? node->getPositionX() : -9999; }

}  // namespace wishtest
