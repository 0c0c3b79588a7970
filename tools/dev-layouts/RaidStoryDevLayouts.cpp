// @file The development layouts of the raid event story lists.
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace devlayouts {

using testsupport::documentMember;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using S = RaidDevStory;

namespace {

// Works on a copy that is returned by value, so one call never affects another. The coordinates
// are in points of the node that the result is added to.
LayoutNode memberAt(const char* className, const std::string& name, float x, float y) {
  LayoutNode node = documentMember(className, name);
  node.position(x, y);
  return node;
}

// The normal and the reverse list share this one layout and differ only in the root's class name.
// The header is added last because siblings of equal z-order draw in the order they were added.
LayoutBuilder storyScene(const char* className) {
  // The view reaches from y 60 to 390, just under the inner header at 400. Its content starts 400
  // points high in a 330-point view, so 70 points can be scrolled even before the content grows.
  // The container's base name has to match the content's key in raidStoryLayouts().
  LayoutNode scroll = documentMember("CCScrollView", "ccbScrollView_");
  scroll.position(0, S::kScrollY)
      .contentSize(kDesignWidth, S::kScrollHeight)
      .propIntegerLabeled("direction", 1)
      .propCCBFile("container", "CCBPartsRaidEventStory.ccb");
  LayoutNode root(className);
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(60, 40, 70)).child(scroll).child(innerHeaderAt(S::kHeaderY));
  return LayoutBuilder().root(root);
}

// The banner, the guide message and the two story buttons above the cell node; the cells stack
// downwards from 40 points above it.
LayoutBuilder storyContent() {
  // The opening button passes no member name, so its tag 10 is what tells it from the ending
  // button, tagged 20. The ending sprite shares the ending button's position and follows it in the
  // list, so it draws over the button.
  LayoutNode node = documentMember("CCNode", "ccbRaidEventStoryNode_");
  node.child(memberAt("CCSprite", "ccbEventBanner", kDesignWidth / 2, S::kBannerY))
      .child(storyButton(nullptr, 10, S::kOpeningX, S::kButtonY))
      .child(storyButton("ccbEndingButton_", 20, S::kEndingX, S::kButtonY))
      .child(memberAt("CCSprite", "ccbEndingSprite_", S::kEndingX, S::kButtonY));
  // The message and the cell node hang on the root and not on the node above, so hiding or moving
  // that node leaves them in place. With cells 80 points high stacked down from 160, two of them
  // reach the content's bottom edge at 0.
  LayoutNode root("CCBPartsRaidEventStory");
  root.contentSize(kDesignWidth, S::kContentHeight)
      .child(node)
      .child(label("ccbRaidEventMessageLabel_", kDesignWidth / 2, S::kMessageY))
      .child(memberAt("CCNode", "ccbRaidEventStoryCellNode_", S::kCellX, S::kCellNodeY));
  return LayoutBuilder().root(root);
}

LayoutBuilder storyCell() {
  // The read button, centred on x 250 and 90 wide, covers 205 to 295 and so stays inside the
  // 300-point cell.
  LayoutNode story = documentMember("CCNode", "ccbRaidStoryNode");
  story.child(memberAt("CCSprite", "ccbRaidStoryBackGround", S::kCellWidth / 2, S::kCellHeight / 2))
      .child(memberAt("CCSprite", "ccbNovelIcon", 30, S::kCellHeight / 2))
      .child(memberAt("CCSprite", "ccbNewIcon", 30, S::kCellHeight - 10))
      .child(textLabel("ccbNovelTitle", 130, 50))
      .child(textLabel("ccbRaidStoryText", 130, 25))
      .child(button("CCControlButton", "ccbReadButton", "pressed:", 0, S::kReadX, S::kCellHeight / 2, S::kReadWidth,
                    S::kReadHeight));
  // The story node is added last, which draws it over the background, header and footer. The
  // header parts sit on the cell's top edge and the footer parts on its bottom edge.
  LayoutNode root("CCBPartsRaidEventStoryCell");
  root.contentSize(S::kCellWidth, S::kCellHeight)
      .child(memberAt("CCNode", "ccbInnerBackGround", 0, 0))
      .child(memberAt("CCSprite", "ccbSpriteHeader", S::kCellWidth / 2, S::kCellHeight))
      .child(memberAt("CCNode", "ccbHeaderDummy", S::kCellWidth / 2, S::kCellHeight))
      .child(memberAt("CCSprite", "ccbSpriteFooter", S::kCellWidth / 2, 0))
      .child(memberAt("CCNode", "ccbFooterDummy", S::kCellWidth / 2, 0))
      .child(story);
  return LayoutBuilder().root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> raidStoryLayouts() {
  return {
    { "CCBSceneRaidEventStory.ccbi", storyScene("CCBSceneRaidEventStory") },
    { "CCBSceneRaidReverseEventStory.ccbi", storyScene("CCBSceneRaidReverseEventStory") },
    { "CCBPartsRaidEventStory.ccbi", storyContent() },
    { "CCBPartsRaidEventStoryCell.ccbi", storyCell() },
  };
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. The 300 and 80 of the two list parts repeat the cell's width and height as literals
// and need changing along with them.
const std::vector<PlaceholderImage>& raidStoryImages() {
  static const std::vector<PlaceholderImage> images {
    { "ui_produce_event_baloon_001.png", 24, 20, 180, 180, 180 },
    { "ui_produce_event_baloon_002.png", 24, 20, 250, 210, 90 },
    { "ui_produce_event_listparts_blue_002.png", 300, 80, 90, 140, 220 },
    { "ui_produce_event_listparts_desable_001.png", 300, 80, 120, 120, 120 },
    { "ui_produce_event_list_text_003.png", 140, 40, 80, 80, 80 },
  };
  return images;
}

}  // namespace devlayouts
