// @file The development layouts of the gift box.
#include "tools/dev-layouts/GiftDevLayouts.h"

#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/StoryCatalogDevLayouts.h"

namespace devlayouts {

namespace {

using P = GiftPoints;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;
using testsupport::documentSubFile;

// The selector is written without a null check, so a real one is required; every caller here gives
// one. The tag is what a handler shared by several buttons can tell them apart by, and className
// decides which loader creates the button.
LayoutNode button(const char* className, const std::string& name, const char* selector, float x, float y, float width,
                  float height, int tag) {
  LayoutNode node = documentMember(className, name);
  node.position(x, y).anchorPoint(0.5f, 0.5f).tag(tag).propSize("preferedSize", width, height, kCCBSizeTypeAbsolute);
  node.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

// (x, y) is the lower-left corner, whereas for button() it is the centre.
LayoutNode holder(const std::string& name, float x, float y, float width, float height) {
  LayoutNode node = documentMember("CCNode", name);
  node.position(x, y).contentSize(width, height);
  return node;
}

// Moves the anchor to the left edge, so texts of different lengths line up on x and grow to the
// right, while y remains the middle of the line.
LayoutNode leftLabel(const std::string& name, float x, float y) {
  LayoutNode made = label(name, x, y, 10);
  made.anchorPoint(0, 0.5f);
  return made;
}

// All three tabs call the same selector, and the tags 2000, 2001 and 2002 run from left to right
// in member order. Changing a tag changes which tab the handler sees.
LayoutBuilder threeTabs() {
  LayoutNode root("CCBPartsThreeTabs");
  root.contentSize(P::kWidth, 30)
      .child(button("CCControlButton", "ccbButtonTab01_", "tabButtonClicked:", P::kTabFirstX, P::kTabY, 88, 30, 2000))
      .child(button("CCControlButton", "ccbButtonTab02_", "tabButtonClicked:", P::kTabSecondX, P::kTabY, 88, 30, 2001))
      .child(button("CCControlButton", "ccbButtonTab03_", "tabButtonClicked:", P::kTabThirdX, P::kTabY, 88, 30, 2002));
  return LayoutBuilder().root(root);
}

// The list, the empty-list text and the picker share this panel. The picker's holder is added last
// and has the full panel size, so a picker opened in it lies in front of the tabs, the sort button
// and the list. The empty-list text starts hidden, and code has to show it when there are no rows.
LayoutBuilder tabContainer() {
  LayoutNode tabs = documentSubFile("ccbPartsThreeTabs_", "CCBPartsThreeTabs.ccb");
  // The tabs part is 30 points high and placed by its lower edge, so taking off 15 makes kTabsY
  // its middle line.
  tabs.position(0, P::kTabsY - 15);
  LayoutNode root("CCBPartsContainerGiftTabPopup");
  root.contentSize(P::kWidth, P::kHeight)
      .child(tabs)
      .child(button("CCBPartsButtonSoundTap", "ccbSortButton_", "pressedSort:", P::kSortX, P::kSortY, 120, 26, 0))
      .child(holder("ccbScrollNode_", 0, 0, P::kWidth, P::kListHeight))
      .child(label("ccbLabelNoRow_", P::kWidth / 2, P::kListHeight / 2).visible(false))
      .child(holder("ccbScrollPickerNode_", 0, 0, P::kWidth, P::kHeight));
  return LayoutBuilder().root(root);
}

// Without tabs or a sort button, the list takes the full height except for 10 points at the top.
LayoutBuilder plainContainer() {
  LayoutNode root("CCBPartsContainerGiftPopup");
  root.contentSize(P::kWidth, P::kHeight)
      .child(holder("ccbScrollNode_", 0, 0, P::kWidth, P::kHeight - 10))
      .child(label("ccbLabelNoRow_", P::kWidth / 2, P::kHeight / 2).visible(false));
  return LayoutBuilder().root(root);
}

// The over label and the open button have the same centre. The label starts hidden and is added
// before the button, so the button has to be hidden for the text to be seen. The picture covers 8
// to 58 across, which leaves 8 points before the texts at 66.
LayoutBuilder giftCell() {
  LayoutNode root("CCBPartsCellGiftTop");
  root.contentSize(P::kCellWidth, P::kCellHeight)
      .child(holder("ccbGiftNode", 8, 30, 50, 50))
      .child(leftLabel("ccbNameLabel", 66, 90))
      .child(leftLabel("ccbDateLabel", 66, 72))
      .child(leftLabel("ccbLimitLabel", 66, 56))
      .child(leftLabel("ccbCommentLabel", 66, 40))
      .child(label("ccbOverLabel", P::kOpenX, P::kOpenY, 10).visible(false))
      .child(button("CCBPartsButtonSoundTap", "ccbOpenButton", "pressedButton:", P::kOpenX, P::kOpenY, 80, 30,
                    P::kOpenTag));
  return LayoutBuilder().root(root);
}

// The name's line at 30 is the middle of the picture, 7 + 46 / 2. The button calls
// "pressedButton:" like the one in giftCell(), but with its own tag.
LayoutBuilder receiveCell() {
  LayoutNode root("CCBPartsCellGiftReceiveList");
  root.contentSize(P::kCellWidth, P::kReceiveHeight)
      .child(holder("ccbGiftImage", 8, 7, 46, 46))
      .child(leftLabel("ccbGiftName", 62, 30))
      .child(button("CCBPartsButtonSoundTap", "ccbTransitionButton", "pressedButton:", P::kGoX, P::kGoY, 80, 30,
                    P::kGoTag));
  return LayoutBuilder().root(root);
}

// The text is fixed here and bound to no member, so code cannot reach it by name to change it.
// Without an anchor of its own the label is centred on its position.
LayoutBuilder moreLoadCell() {
  LayoutNode root("CCNode");
  root.contentSize(P::kCellWidth, 64);
  LayoutNode text("CCLabelTTF");
  text.position(P::kCellWidth / 2, 32).propText("string", "もっと見る").propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  root.child(text);
  return LayoutBuilder().root(root);
}

LayoutBuilder medalNotice() {
  LayoutNode root("CCBPartsGachaContainerVothMedalGet");
  root.contentSize(P::kWidth, 120)
      .child(label("ccbLabelHasChara_", P::kWidth / 2, 80))
      .child(label("ccbLabelMedal_", P::kWidth / 2, 40));
  return LayoutBuilder().root(root);
}

LayoutBuilder releasedNotice() {
  LayoutNode root("CCBPartsReleasedBase");
  root.contentSize(P::kWidth, 150)
      .child(documentMember("CCSprite", "ccbSpriteTitle_").position(P::kWidth / 2, 120))
      .child(label("ccbLabelNameAndRare_", P::kWidth / 2, 90))
      .child(label("ccbLabelInfo_", P::kWidth / 2, 60))
      .child(label("ccbLabelDetail_", P::kWidth / 2, 30));
  return LayoutBuilder().root(root);
}

}  // namespace

// The list is kept in a variable because one more entry, taken from another set of layouts, is
// added after the fixed ones.
std::vector<std::pair<std::string, LayoutBuilder>> giftLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts = {
    { "CCBPartsThreeTabs.ccbi", threeTabs() },
    { "CCBPartsContainerGiftTabPopup.ccbi", tabContainer() },
    { "CCBPartsContainerGiftPopup.ccbi", plainContainer() },
    { "CCBPartsCellGiftTop.ccbi", giftCell() },
    { "CCBPartsCellGiftReceiveList.ccbi", receiveCell() },
    { "CCBPartsCellMoreLoad.ccbi", moreLoadCell() },
    { "CCBPartsGachaContainerVothMedalGet.ccbi", medalNotice() },
    { "CCBPartsReleasedBase.ccbi", releasedNotice() },
  };
  // The sort picker of the students' tab reads the drum-roll picker under its popup name.
  for (auto& [name, layout] : scrollPickerParts()) {
    // The same layout is added under a second file name, with its contents unchanged. Other picker
    // parts are passed over. The match is by exact name, so if that name changed, the popup entry
    // would silently be left out.
    if (name == "CCBPartsScrollPicker.ccbi") layouts.emplace_back("CCBPartsScrollPickerPopup.ccbi", layout);
  }
  return layouts;
}

// The table is built on the first call and lives until the program ends, so callers may hold on to
// the reference. giftLayouts(), by contrast, returns a new list each time.
const std::vector<PlaceholderImage>& giftImages() {
  static const std::vector<PlaceholderImage> s_images = {
    { "item_gold_100.jpg", 50, 50, 230, 200, 60 },
    { "item_coin_1.jpg", 50, 50, 200, 200, 90 },
    { "item_warehouse_1.jpg", 50, 50, 150, 110, 80 },
    { "item_rankingpt_raid_1.jpg", 50, 50, 200, 60, 60 },
    { "item_dev_potion.png", 50, 50, 80, 160, 220 },
  };
  return s_images;
}

}  // namespace devlayouts
