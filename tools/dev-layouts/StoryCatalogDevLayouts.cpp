// @file The development layouts of the story catalogues.
#include "tools/dev-layouts/StoryCatalogDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;
using testsupport::documentSubFile;
using P = StorySelectPoints;


// The tag comes last here, whereas the button() calls of the place scene's layouts pass it before
// x. All these arguments are numbers, so a wrong order still compiles. An empty name leaves the
// button unbound, and an empty selector leaves it without a callback, as for the touch guards.
LayoutNode button(const char* className, const std::string& name, const std::string& selector, float x, float y,
                  float width, float height, int tag = 0) {
  LayoutNode node = name.empty() ? LayoutNode(className) : documentMember(className, name);
  node.position(x, y).anchorPoint(0.5f, 0.5f).tag(tag).propSize("preferedSize", width, height, kCCBSizeTypeAbsolute);
  if (!selector.empty()) {
    node.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  }
  return node;
}

// Works on its own copy of the root and returns it, so callers must use the result. Both bars are
// appended last and so draw over everything the scene added before. The header covers y 430 to
// 480, the footer 0 to 48. Member names are parameters because the scenes do not all use the same
// ones.
LayoutNode headerAndFooter(LayoutNode root, const char* header, const char* footer) {
  root.child(documentMember("CCBScenePartsHeader", header).position(0, 430).contentSize(320, 50))
      .child(documentMember("CCBScenePartsFooter", footer).position(0, 0).contentSize(320, 48));
  return root;
}

}  // namespace

LayoutBuilder innerHeaderPart() {
  // The bar is a colour strip, so that it shows on the desktop; the back button carries its
  // caption as a child, so that hiding the button hides the caption too.
  LayoutNode bar("CCLayerColor");
  // The strip has no anchor or position set, so it starts at the root's origin and fills the 320
  // by 40 bar.
  bar.contentSize(320, 40).propColor3("color", 70, 92, 140).propByte("opacity", 255);
  LayoutNode back = button("CCControlButton", "ccbBackButton_", "backButtonClicked:", P::kBackX, 20, 40, 30);
  LayoutNode backCaption("CCLabelTTF");
  // A child's position counts from its parent's lower left corner, so (20, 15) is the middle of
  // the 40 by 30 button. Resizing the button means moving the caption as well.
  backCaption.position(20, 15).propText("string", "戻る").propFloatScale("fontSize", 11, kCCBScaleTypeAbsolute);
  back.child(backCaption);
  // The tap guard gets an empty selector, so pressing it calls nothing. The back button is added
  // last and lies on top.
  LayoutNode root("CCBPartsInnerHeader");
  root.contentSize(320, 40)
      .child(bar)
      .child(documentMember("CCLabelBMFont", "ccbLabelHeader_").position(160, 20))
      .child(button("CCControlButton", "ccbInnerTapGuard_", "", 200, 20, 10, 10))
      .child(back);
  return LayoutBuilder().root(root);
}

// The tags 2100 and 2101 tell the tabs apart, as both call the same selector. Each tab is 150 wide
// around x 80 or 240, so they cover 5 to 155 and 165 to 315. The root class is a parameter,
// separate from the file name the layout is registered under.
LayoutBuilder twoTabsPart(const char* className) {
  LayoutNode root(className);
  root.contentSize(320, 30)
      .child(button("CCControlButton", "ccbButtonTab01_", "tabButtonClicked:", 80, 15, 150, 30, 2100))
      .child(button("CCControlButton", "ccbButtonTab02_", "tabButtonClicked:", 240, 15, 150, 30, 2101));
  return LayoutBuilder().root(root);
}

// Returns three layouts that belong together: the picker and the two container files its scroll
// views load. Registering the picker without the other two would leave those references
// unresolved.
std::vector<std::pair<std::string, LayoutBuilder>> scrollPickerParts() {
  // Both drums get the same rectangle, x 60 to 260 and y 200 to 344, so they overlap whenever both
  // are visible. The size equals that of the container layouts below, so the content starts out
  // exactly as large as its view.
  auto drum = [](const std::string& member, const std::string& file) {
    LayoutNode view = documentMember("CCScrollView", member);
    view.position(60, 200).contentSize(200, 144).propCCBFile("container", file).propCheck("bounces", true);
    return view;
  };
  // Cancel and decide share one selector and are told apart by tags 100 and 101.
  LayoutNode root("CCBPartsScrollPicker");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(drum("ccbDrumRollScroll", "CCBPartsListPicker.ccb"))
      .child(drum("ccbDrumRollNodeScroll", "CCBPartsListNodePicker.ccb"))
      .child(button("CCBPartsButtonSoundTap", "ccbCancelButton", "pressedButton:", 80, 100, 100, 40, 100))
      .child(button("CCBPartsButtonSoundTap", "ccbDecideButton", "pressedButton:", 240, 100, 100, 40, 101))
      .child(documentMember("CCLabelTTF", "ccbTitleLabel"))
      .child(documentMember("CCNode", "ccbAnimationNode"));
  LayoutBuilder picker;
  // autoPlay(0) refers to the first timeline added, so "SceneIn" has to stay first for the picker
  // to open with it.
  picker.sequence("SceneIn", 0.2f).sequence("SceneIdle", 0.2f).sequence("SceneOut", 0.2f).autoPlay(0).root(root);
  return {
    { "CCBPartsListPicker.ccbi", LayoutBuilder().root(LayoutNode("CCBPartsListPicker").contentSize(200, 144)) },
    { "CCBPartsListNodePicker.ccbi", LayoutBuilder().root(LayoutNode("CCBPartsListNodePicker").contentSize(200, 144)) },
    { "CCBPartsScrollPicker.ccbi", picker },
  };
}

// The background fills the 280 by 120 root, and the label is placed at its middle and added later,
// so it draws on top.
LayoutBuilder commonTextPart() {
  LayoutNode root("CCBPartsContainerCommonText");
  root.contentSize(280, 120)
      .child(documentMember("CCScale9Sprite", "ccbSpriteBg_").contentSize(280, 120))
      .child(label("ccbLabelText_", 140, 60));
  return LayoutBuilder().root(root);
}

// The menu starts at y 48, right on top of the footer that headerAndFooter() adds. Its file is not
// registered by storyCatalogLayouts(), so another layout set has to supply it.
LayoutBuilder storyTopScene() {
  LayoutNode root("CCBSceneStoryTop");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, P::kHeaderY))
      .child(subFile("ccbPartsMenuContainerStory_", "CCBPartsMenuContainerStory.ccb", 0, 48));
  return LayoutBuilder().root(headerAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

// One layout serves the daily, chapter and empty-list states: each has its own node, so a state
// can be shown by switching nodes without moving anything.
LayoutBuilder storySelectScene() {
  LayoutNode scroll = documentMember("CCBPartsScrollTemplateView", "ccbScrollView");
  scroll.position(P::kScrollX, P::kScrollY).contentSize(P::kScrollWidth, P::kScrollHeight);
  LayoutNode chapter = documentMember("CCNode", "ccbNodeChapter");
  chapter.position(0, P::kChapterY).child(label("ccbLabelChapter", 30, 10)).child(label("ccbLabelChapterTitle", 160, 10));
  // The two picker buttons share a selector, with tags 0 and 1. Their labels use the same x and
  // are added later, so they draw over the buttons.
  LayoutNode daily = documentMember("CCNode", "ccbNodeDailyHeader");
  daily.position(0, P::kDailyHeaderY)
      .child(button("CCControlButton", "ccbControlButtonPicker1", "pressedPicker:", P::kPicker1X, 0, 100, 30, 0))
      .child(button("CCControlButton", "ccbControlButtonPicker2", "pressedPicker:", P::kPicker2X, 0, 100, 30, 1))
      .child(label("ccbLabelDailyPicker1", P::kPicker1X, 0))
      .child(label("ccbLabelDailyPicker2", P::kPicker2X, 0));
  LayoutNode navi = documentMember("CCNode", "ccbNodeNavi");
  navi.position(0, 20).child(label("ccbLabelNavi", 160, 10, 10));
  LayoutNode nonList = documentMember("CCNode", "ccbNodeNonList");
  nonList.position(0, 300).child(label("ccbLabelNonList", 160, 0));
  // The two tab rows load the same file, so both report tags 2100 and 2101. A handler has to know
  // which row was pressed, because the tag alone does not say. The picker node is the last child
  // here, yet the header and footer added below still draw over it.
  LayoutNode root("CCBSceneStorySelect");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(scroll)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, P::kHeaderY))
      .child(subFile("ccbPartsMainTab", "CCBPartsTwoTabs.ccb", 0, P::kMainTabY))
      .child(subFile("ccbPartsTab", "CCBPartsTwoTabs.ccb", 0, P::kTabY))
      .child(chapter)
      .child(daily)
      .child(navi)
      .child(nonList)
      .child(documentMember("CCNode", "ccbNodePicker").position(0, 0));
  // These member names differ from the ones the other scenes pass. A loader matches them as text,
  // so do not bring them into line here without changing the class that binds them.
  return LayoutBuilder().root(headerAndFooter(root, "ccbPatrsHeader", "ccbPatrsFooter"));
}

// The background button covers the whole 270 by 57 cell with tag 0, and the mission buttons with
// tags 1 and 2 are drawn over it. All three call the same selector, so the tag tells a tap on the
// row from a tap on one of its buttons.
LayoutBuilder storySelectCell() {
  LayoutNode mission = documentMember("CCNode", "ccbNodeMission");
  mission.child(button("CCBPartsButtonSoundTap", "ccbControlButtonBefore", "pressedButton:", P::kBeforeX,
                       P::kMissionButtonY, 60, 30, 1))
      .child(button("CCBPartsButtonSoundTap", "ccbControlButtonAfter", "pressedButton:", P::kAfterX, P::kMissionButtonY,
                    60, 30, 2))
      .child(documentMember("CCLabelBMFont", "ccbBMFontAfter").position(P::kAfterX, P::kMissionButtonY));
  // ccbLabel2 and ccbLabel3 share the position (21, 20), so their texts overlap if both are
  // filled.
  LayoutNode root("CCBPartsCellStorySelect");
  root.contentSize(270, 57)
      .child(button("CCBPartsButtonSoundTap", "ccbControlButtonBg", "pressedButton:", 135, 28, 270, 57, 0))
      .child(mission)
      .child(label("ccbLabel1", 21, 52, 13))
      .child(label("ccbLabel2", 21, 20, 13))
      .child(label("ccbLabel3", 21, 20, 11));
  return LayoutBuilder().root(root);
}

namespace {

// Works for any node class, not just sprites: holder() passes CCNode. No image or anchor is set,
// so the node brings a place and a size and shows nothing until code fills it.
LayoutNode sprite(const char* className, const std::string& name, float x, float y, float width, float height) {
  LayoutNode node = documentMember(className, name);
  node.position(x, y).contentSize(width, height);
  return node;
}

// An empty, sized node for code to put children into.
LayoutNode holder(const std::string& name, float x, float y, float width, float height) {
  return sprite("CCNode", name, x, y, width, height);
}

}  // namespace

// The filter strip, the table and the picker holder are separate nodes directly under the root.
// The picker holder spans the full 320 by 480 and is added after the others, so a picker opened in
// it covers the table and the filter.
LayoutBuilder chronologicalScene() {
  using C = ChronologicalPoints;
  // Children use y 15, half of the strip's height of 30, which centres them in it. Both labels
  // repeat the x of their button and come after it, so they stay readable on top.
  LayoutNode filter = holder("ccbNodeFilter_", 0, C::kFilterY, 320, 30);
  filter.child(button("CCControlButton", "ccbFilterControlButton_", "pressedFilterButton:", C::kFilterX, 15, 140, 30))
      .child(label("ccbFilterLabel_", C::kFilterX, 15))
      .child(button("CCControlButton", "ccbInPastControlButton_", "pressInPastButton:", C::kInPastX, 15, 100, 30))
      .child(documentMember("CCLabelBMFont", "ccbInPastLabel_").position(C::kInPastX, 15));
  // The belt is 6 high and placed at kFilterY - 6, so it touches the strip's lower edge; change
  // both sixes together. The touch guard has an empty selector and calls nothing.
  LayoutNode root("CCBSceneStoryChronologicalTop");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(holder("ccbNodeTable_", 0, C::kTableY, 320, C::kTableHeight))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, StorySelectPoints::kHeaderY))
      .child(button("CCControlButton", "ccbButtonTouchGuard_", "", 160, 10, 10, 10))
      .child(filter)
      .child(holder("ccbNodeBelt_", 0, C::kFilterY - 6, 320, 6))
      .child(holder("ccbScrollPickerNode_", 0, 0, 320, 480));
  return LayoutBuilder().root(headerAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

// The background fills the cell and is added first, under all the rest. The y axis points upwards,
// so the row at y 50 is the upper one and the subtitle at 24 lies below it.
LayoutBuilder chronologicalCell() {
  LayoutNode root("CCBPartsStoryChronologicalCell");
  root.contentSize(320, 64)
      .child(sprite("CCScale9Sprite", "ccbSpriteBackground_", 0, 0, 320, 64))
      .child(holder("ccbNodeAddSprite_", 10, 50, 60, 14))
      .child(sprite("CCSprite", "ccbSpriteNewIcon_", 290, 50, 16, 16))
      .child(sprite("CCSprite", "ccbSpriteBookIcon_", 300, 20, 16, 16))
      .child(label("ccbLabelTitle_", 80, 50))
      .child(label("ccbLabelSubTitle_", 20, 24))
      .child(label("ccbLabelChapter_", 200, 50));
  return LayoutBuilder().root(root);
}

LayoutBuilder chronologicalPopupCell() {
  using C = ChronologicalPoints;
  // Each holder starts at the cell's origin and has its full size, so the children's coordinates
  // are those of the cell, and hiding one holder leaves the other in place.
  LayoutNode before = holder("ccbBeforeNode_", 0, 0, 270, 66);
  before.child(button("CCControlButton", "ccbBeforeButton_", "pressedStoryButton:", C::kBeforeX, C::kStoryButtonY, 100, 30, 0))
      .child(documentMember("CCLabelBMFont", "ccbBeforeLabel_").position(C::kBeforeX, C::kStoryButtonY));
  // Both buttons call pressedStoryButton:, so the tags decide: 0 for before, 1 for after.
  LayoutNode after = holder("ccbAfterNode_", 0, 0, 270, 66);
  after.child(button("CCControlButton", "ccbAfterButton_", "pressedStoryButton:", C::kAfterX, C::kStoryButtonY, 100, 30, 1))
      .child(documentMember("CCLabelBMFont", "ccbAfterLabel_").position(C::kAfterX, C::kStoryButtonY));
  LayoutNode root("CCBPartsStoryChronologicalPopupCell");
  root.contentSize(270, 66)
      .child(sprite("CCScale9Sprite", "ccbSpriteBackground_", 0, 0, 270, 66))
      .child(label("ccbLabelTitle_", 135, 44))
      .child(before)
      .child(after);
  return LayoutBuilder().root(root);
}

// The image holder is on the left, and the two counts stand in a column at x 200, the owned count
// 40 points above the needed one.
LayoutBuilder ticketUsePanel() {
  LayoutNode root("CCBPartsPopupEventStoryTicketUseContainer");
  root.contentSize(280, 120)
      .child(holder("ccbNodeImage_", 60, 60, 60, 60))
      .child(label("ccbLabelHaveCount_", 200, 80))
      .child(label("ccbLabelNecessaryCount_", 200, 40));
  return LayoutBuilder().root(root);
}

// Owned count and price share the column at x 200, while the name above and the text below are
// centred at 140, half of the root's width.
LayoutBuilder itemBuyPanel() {
  LayoutNode root("CCBPartsPopupItemBuyContainerVer2");
  root.contentSize(280, 160)
      .child(label("ccbLabelName_", 140, 140))
      .child(label("ccbLabelOwned_", 200, 110))
      .child(label("ccbLabelPrice_", 200, 80))
      .child(label("ccbLabelText_", 140, 40, 10));
  return LayoutBuilder().root(root);
}

// The two sort buttons have selectors of their own, so both can keep the default tag 0. The picker
// holder covers the screen and comes after the buttons, so an open picker lies over them.
LayoutBuilder allEventStoryTopScene() {
  using A = ArchivePoints;
  LayoutNode scroll = documentMember("CCBPartsScrollTemplateView", "ccbScrollView_");
  scroll.position(0, A::kScrollY).contentSize(320, A::kScrollHeight);
  LayoutNode root("CCBSceneAllEventStoryTop");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(scroll)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, StorySelectPoints::kHeaderY))
      .child(button("CCControlButton", "ccbButtonEventSort_", "pressedEventSort:", A::kSortX, A::kButtonsY, 140, 30))
      .child(label("ccbLabelEventSort_", A::kSortX, A::kButtonsY))
      .child(button("CCControlButton", "ccbButtonCharaSort_", "pressedCharaSort:", A::kCharaX, A::kButtonsY, 140, 30))
      .child(label("ccbLabelCharaSort_", A::kCharaX, A::kButtonsY))
      .child(holder("ccbScrollPickerNode_", 0, 0, 320, 480));
  return LayoutBuilder().root(headerAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

// The list holder has the same size as the scene's scroll view, 320 by kScrollHeight, so the
// unfilled part fits it exactly. A longer list has to enlarge it in code.
LayoutBuilder allEventStoryTopPart() {
  LayoutNode root("CCBPartsAllEventStoryTop");
  root.contentSize(320, ArchivePoints::kScrollHeight)
      .child(holder("ccbNodeEventStoryTopList_", 0, 0, 320, ArchivePoints::kScrollHeight));
  return LayoutBuilder().root(root);
}

// The button is as high as the cell and 300 wide, covering x 10 to 310. It is added first, so the
// banner and the labels are drawn on top of it.
LayoutBuilder allEventStoryTopCell() {
  LayoutNode root("CCBPartsAllEventStoryTopCell");
  root.contentSize(320, 56)
      .child(button("CCControlButton", "ccbButtonEventStory_", "pressedEventStory:", 160, 28, 300, 56))
      .child(holder("ccbNodeBanner_", 160, 34, 300, 40))
      .child(label("ccbLabel1_", 60, 8, 10))
      .child(label("ccbLabel2_", 200, 8, 10));
  return LayoutBuilder().root(root);
}

// The scene holds just the scroll view and the bars; its rows are the separate layouts of
// allEventStoryParts(). The scroll view uses the same constants as the top scene's, so both lists
// cover the same area.
LayoutBuilder allEventStoryScene() {
  LayoutNode scroll = documentMember("CCBPartsScrollTemplateView", "ccbScrollView_");
  scroll.position(0, ArchivePoints::kScrollY).contentSize(320, ArchivePoints::kScrollHeight);
  LayoutNode root("CCBSceneAllEventStory");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(scroll)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, StorySelectPoints::kHeaderY));
  return LayoutBuilder().root(headerAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

// Builds the rows that fill the event story scene. Cell heights come from ArchivePoints, so code
// that stacks the rows can use the same numbers; writing a literal here would let the two drift
// apart.
std::vector<std::pair<std::string, LayoutBuilder>> allEventStoryParts() {
  LayoutNode banner("CCBPartsAllEventStoryBannerCell");
  banner.contentSize(320, ArchivePoints::kBannerHeight)
      .child(holder("ccbNodeBanner_", 160, 60, 300, 70))
      .child(label("ccbLabelPeriod_", 160, 12, 10));
  // This row has a size but no children, so its content must be added by code.
  LayoutNode appears("CCBPartsAllEventStoryCharaAppearsCell");
  appears.contentSize(320, ArchivePoints::kAppearsHeight);
  // The buttons cover x 15 to 155 and 165 to 305. They share a selector and both keep tag 0, so a
  // handler has to compare the button itself, not its tag.
  LayoutNode oped("CCBPartsAllEventStoryOPEDCell");
  oped.contentSize(320, ArchivePoints::kOPEDHeight)
      .child(button("CCBPartsButtonSoundTap", "ccbOpeningButton_", "pressedButton:", 85, 25, 140, 40))
      .child(button("CCBPartsButtonSoundTap", "ccbEndingButton_", "pressedButton:", 235, 25, 140, 40));
  // Both list variants share this frame: footer from y 0 to 20, cells from 20 to 80 and header
  // from 80 to 100, which adds up to the root's height of 100. If code makes the middle taller,
  // the header has to move up by the same amount.
  auto list = [](const char* className, bool named) {
    LayoutNode root(className);
    root.contentSize(320, 100)
        .child(sprite("CCSprite", "ccbSpriteHeader_", 0, 80, 320, 20))
        .child(holder("ccbNodeCell_", 0, 20, 320, 60))
        .child(sprite("CCScale9Sprite", "ccbInnerBackGround_", 0, 20, 320, 60))
        .child(sprite("CCSprite", "ccbSpriteFooter_", 0, 0, 320, 20));
    // The character list alone gets a name label; y 90 is the middle of its header.
    if (named) root.child(label("ccbLabelName_", 160, 90));
    return LayoutBuilder().root(root);
  };
  // Play and release occupy the same rectangle with the same selector and tag, so the cell has one
  // button slot. Show one of them at a time and tell them apart by member.
  LayoutNode cell("CCBPartsAllEventStoryCell");
  cell.contentSize(320, ArchivePoints::kCellHeight)
      .child(holder("ccbInnerBackGround_", 0, 0, 320, ArchivePoints::kCellHeight))
      .child(label("ccbLabelTitle_", 120, 25))
      .child(holder("ccbNodeBalloon_", 30, 25, 30, 30))
      .child(button("CCBPartsButtonSoundTap", "ccbPlayButton_", "pressed:", ArchivePoints::kCellButtonX, 25, 80, 30))
      .child(button("CCBPartsButtonSoundTap", "ccbReleaseButton_", "pressed:", ArchivePoints::kCellButtonX, 25, 80, 30));
  return {
    { "CCBPartsAllEventStoryBannerCell.ccbi", LayoutBuilder().root(banner) },
    { "CCBPartsAllEventStoryCharaAppearsCell.ccbi", LayoutBuilder().root(appears) },
    { "CCBPartsAllEventStoryOPEDCell.ccbi", LayoutBuilder().root(oped) },
    { "CCBPartsAllEventStoryList.ccbi", list("CCBPartsAllEventStoryList", false) },
    { "CCBPartsAllEventStoryCharaList.ccbi", list("CCBPartsAllEventStoryCharaList", true) },
    { "CCBPartsAllEventStoryCell.ccbi", LayoutBuilder().root(cell) },
  };
}

// The keys end in .ccbi while the sub-file references above end in .ccb; the cocos2d reader swaps
// the extension on loading. The long tab file reuses the normal tab layout, root class included.
// Nothing here checks for duplicate keys, so a new entry needs a name not yet in the list.
std::vector<std::pair<std::string, LayoutBuilder>> storyCatalogLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts = {
    { "CCBPartsInnerHeader.ccbi", innerHeaderPart() },
    { "CCBPartsTwoTabs.ccbi", twoTabsPart("CCBPartsTwoTabs") },
    { "CCBPartsTwoTabsLong.ccbi", twoTabsPart("CCBPartsTwoTabs") },
    { "CCBPartsContainerCommonText.ccbi", commonTextPart() },
    { "CCBSceneStoryTop.ccbi", storyTopScene() },
    { "CCBSceneStorySelect.ccbi", storySelectScene() },
    { "CCBPartsCellStorySelect.ccbi", storySelectCell() },
    { "CCBSceneStoryChronologicalTop.ccbi", chronologicalScene() },
    { "CCBPartsStoryChronologicalCell.ccbi", chronologicalCell() },
    { "CCBPartsStoryChronologicalPopupCell.ccbi", chronologicalPopupCell() },
    { "CCBPartsPopupEventStoryTicketUseContainer.ccbi", ticketUsePanel() },
    { "CCBPartsPopupItemBuyContainerVer2.ccbi", itemBuyPanel() },
    { "CCBSceneAllEventStoryTop.ccbi", allEventStoryTopScene() },
    { "CCBPartsAllEventStoryTop.ccbi", allEventStoryTopPart() },
    { "CCBPartsAllEventStoryTopCell.ccbi", allEventStoryTopCell() },
    { "CCBSceneAllEventStory.ccbi", allEventStoryScene() },
  };
  // The loop keeps the returned vector alive until it ends, so moving its elements out is allowed
  // and saves copying each builder.
  for (auto& layout : allEventStoryParts()) layouts.push_back(std::move(layout));
  for (auto& layout : scrollPickerParts()) layouts.push_back(std::move(layout));
  return layouts;
}

}  // namespace devlayouts
