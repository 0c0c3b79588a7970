// @file Tests of the card list header: its texts, what it hides, and the button taps it passes on.
#include <vector>

#include "Classes/ccb/parts/card/CCBPartsCardListHeader.h"
#include "Classes/ccb/parts/card/CCBPartsCardListHeaderDelegate.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace popupstest {
namespace {

using testsupport::LayoutNode;

// Loads a card list header from a layout written by the test and checks its labels, its hidden
// groups and the path of a tap. The layout binds each button's touch-up event by name to
// pressedButton: on the header, which passes the button's tag to its delegate; the delegate here
// collects the tags in order. The header finds its labels, buttons and groups through the member
// names in the layout, so those must match the names it binds.
class HeaderOwner : public CCBPartsCardListHeaderDelegate {
 public:
  void pressedCardListHeaderButton(int tag) override { tags.push_back(tag); }
  std::vector<int> tags;
};

// Describes one button bound to a member of the layout's root. All buttons share one handler, so
// the tag is what tells them apart.
LayoutNode headerButton(const char* member, int tag, float x) {
  LayoutNode made("CCControlButton");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .tag(tag)
      .position(x, 20)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

class CardListHeaderTest : public PopupsTest {
 protected:
  // Writes the layout before creating the header, since creation reads it, and adds the header to
  // the scene so that taps can reach it. Returns null when loading fails, which each test checks
  // first.
  CCBPartsCardListHeader* load() {
    LayoutNode buttons("CCNode");
    buttons.member("ccbNodeButton_", kCCBTargetTypeDocumentRoot)
        .child(headerButton("ccbButtonFilter_", 1, 40))
        .child(headerButton("ccbButtonSort_", 2, 100))
        .child(headerButton("ccbButtonDisp_", 3, 160))
        .child(layouts::label("ccbLabelFilter_", 40, 50))
        .child(layouts::label("ccbLabelSort_", 100, 50));
    LayoutNode count("CCNode");
    count.member("ccbNodeCount_", kCCBTargetTypeDocumentRoot)
        .child(layouts::label("ccbLabelCountName_", 220, 20))
        .child(layouts::label("ccbLabelCount_", 280, 20));
    LayoutNode root("CCBPartsCardListHeader");
    root.contentSize(320, 80).child(buttons).child(count);
    writeLayout("CCBPartsCardListHeader", root);
    CCBPartsCardListHeader* header = CCBPartsCardListHeader::createFromCCB();
    if (header) scene()->addChild(header);
    return header;
  }
};

TEST_F(CardListHeaderTest, ShowsItsTextsAndHidesItsGroups) {
  CCBPartsCardListHeader* header = load();
  ASSERT_NE(nullptr, header);
  header->setFilterName("全て");
  header->setSortName("レベル順");
  header->setCountName("所持数");
  header->setCount(42, 150);
  EXPECT_STREQ("全て", header->getLabelFilter()->getString());
  EXPECT_STREQ("レベル順", header->getLabelSort()->getString());
  EXPECT_STREQ("所持数", header->getLabelCountName()->getString());
  EXPECT_STREQ("42/150", header->getLabelCount()->getString());
  // The call hides the node that holds the buttons and their labels, so the whole group disappears
  // together.
  header->setVisibleButton(false);
  header->setVisibleCount(false);
  EXPECT_FALSE(header->getNodeButton()->isVisible());
  EXPECT_FALSE(header->getNodeCount()->isVisible());
  header->setTouchPriority(-130);
  EXPECT_EQ(-130, header->getButtonFilter()->getTouchPriority());
}

TEST_F(CardListHeaderTest, ATapTellsTheDelegateTheButtonsTag) {
  CCBPartsCardListHeader* header = load();
  ASSERT_NE(nullptr, header);
  testsupport::TouchSimulator().tap(header->getButtonFilter());  // no delegate yet: nothing happens
  HeaderOwner owner;
  header->setDelegate(&owner);
  for (CCNode* button : { static_cast<CCNode*>(header->getButtonFilter()), static_cast<CCNode*>(header->getButtonSort()),
                          static_cast<CCNode*>(header->getButtonDisp()) }) {
    testsupport::TouchSimulator().tap(button);
  }
  EXPECT_EQ((std::vector<int> { 1, 2, 3 }), owner.tags);
  // owner ends with this function while the scene still holds the header, so the pointer is
  // withdrawn before it would dangle.
  header->setDelegate(nullptr);
}

}  // namespace
}  // namespace popupstest
