// @file The development layouts of the menus, the settings screen and the item list.
#include "tools/dev-layouts/MenuDevLayouts.h"

#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/StoryCatalogDevLayouts.h"

namespace devlayouts {

namespace {

using M = MenuPoints;
using S = SettingPoints;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;
using testsupport::documentSubFile;

// An entry button (tag names the action) with an optional member name.
LayoutNode entry(const char* className, const std::string& member, const char* selector, int tag, float x, float y,
                 float width = M::kButtonWidth, float height = M::kButtonHeight) {
  LayoutNode node = member.empty() ? LayoutNode(className) : documentMember(className, member);
  node.position(x, y).anchorPoint(0.5f, 0.5f).tag(tag).propSize("preferedSize", width, height, kCCBSizeTypeAbsolute);
  if (selector) node.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

// The n-th entry of a container `height` tall: three to a row from the top.
LayoutNode menuEntry(int index, int tag, float height, const std::string& member = std::string()) {
  const float x = M::kColumn0X + M::kColumnStep * static_cast<float>(index % 3);
  const float y = height - M::kRowHeight * static_cast<float>(index / 3) - M::kRowHeight / 2;
  return entry("CCBPartsButtonSoundTap", member, "pressed:", tag, x, y);
}

// A node holding one entry, for the members that are nodes around a button.
LayoutNode wrapped(const std::string& member, LayoutNode button) {
  LayoutNode node = documentMember("CCNode", member);
  node.child(button);
  return node;
}

LayoutBuilder menuScroll() {
  LayoutNode root("CCBPartsMenuScroll");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(entry("CCControlButton", "ccbTouchGuard_", nullptr, 0, kDesignWidth / 2, kDesignHeight / 2, kDesignWidth,
                   kDesignHeight))
      .child(documentMember("CCBPartsScrollTemplateView", "ccbScrollView_")
                 .position(0, M::kScrollY)
                 .contentSize(kDesignWidth, M::kScrollHeight)
                 .propIntegerLabeled("direction", 1));
  return LayoutBuilder().root(root);
}

LayoutBuilder friendContainer() {
  const float h = 3 * M::kRowHeight;
  LayoutNode root("CCBPartsMenuContainerFriend");
  root.contentSize(kDesignWidth, h)
      .child(menuEntry(0, 100, h, "ccbCircleButton_"))
      .child(menuEntry(1, 101, h, "ccbCircleBbsButton_"))
      .child(menuEntry(2, 102, h))
      .child(menuEntry(3, 103, h))
      .child(wrapped("ccbGreetingButton_", menuEntry(4, 104, h)))
      .child(documentMember("CCNode", "ccbBbsNode_"));
  return LayoutBuilder().root(root);
}

LayoutBuilder storyContainer() {
  const float h = 2 * M::kRowHeight;
  LayoutNode root("CCBPartsMenuContainerStory");
  root.contentSize(kDesignWidth, h)
      .child(menuEntry(0, 100, h))
      .child(wrapped("ccbEventStoryButton_", menuEntry(1, 101, h)))
      .child(menuEntry(2, 102, h))
      .child(menuEntry(3, 103, h))
      .child(wrapped("ccbStudentStory_", menuEntry(4, 104, h)));
  return LayoutBuilder().root(root);
}

LayoutBuilder studentContainer(float h) {
  LayoutNode badge = documentMember("CCNode", "ccbTalkBadgeNode_");
  badge.position(M::kColumn0X + 2 * M::kColumnStep + 30, h - 10).visible(false).child(label("ccbTalkBadgeLabel_", 0, 0));
  LayoutNode root("CCBPartsMenuContainerStudent");
  root.contentSize(kDesignWidth, h)
      .child(wrapped("ccbAlbumButton_", menuEntry(0, 100, h)))
      .child(wrapped("ccbGalaryButton_", menuEntry(1, 101, h)))
      .child(menuEntry(2, 102, h))
      .child(wrapped("ccbMultiCharaButton_", menuEntry(3, 103, h)))
      .child(badge);
  const int cards[] = { 200, 201, 202, 203, 204, 205, 206, 207, 208 };
  for (int i = 0; i < 9; ++i) {
    root.child(cards[i] == 201 ? wrapped("ccbEnhanceButton_", menuEntry(4 + i, cards[i], h))
                               : menuEntry(4 + i, cards[i], h));
  }
  return LayoutBuilder().root(root);
}

LayoutBuilder etcContainer() {
  const float h = M::kEtcHeight;
  const int tags[] = { 200, 201, 202, 203, 204, 300, 301, 400, 401, 600, 601, 700, 701, 702, 703 };
  LayoutNode menu = documentMember("CCNode", "ccbDefalutMenuNode_");
  for (int i = 0; i < 15; ++i) {
    const std::string member = tags[i] == 202 ? "ccbBtnPvp_" : tags[i] == 204 ? "ccbButtonMinivoth_" : "";
    LayoutNode button = menuEntry(i, tags[i], h, member);
    menu.child(tags[i] == 600 ? wrapped("ccbSrialCodeButton_", button) : button);
  }
  LayoutNode banner = documentMember("CCNode", "ccbBannerNode_");
  banner.position(20, 40).contentSize(M::kBannerWidth, M::kBannerHeight).visible(false)
      .child(entry("CCBPartsButtonSoundTap", "", "pressed:", 100, M::kBannerWidth / 2, M::kBannerHeight / 2,
                   M::kBannerWidth, M::kBannerHeight))
      .child(documentMember("CCNode", "ccbBannerFrame_").position(M::kBannerWidth / 2, M::kBannerHeight / 2));
  LayoutNode root("CCBPartsMenuContainerEtc");
  root.contentSize(kDesignWidth, h)
      .child(menu)
      .child(banner)
      .child(documentMember("CCNode", "ccbNodeGoldSale_").position(M::kColumn0X + M::kColumnStep * 2, 20))
      .child(documentMember("CCNode", "ccbOpenRecButton_"))
      .child(documentMember("CCNode", "ccbMusicNode_"))
      .child(documentMember("CCNode", "ccbEnjoyDownNode_"))
      .child(documentMember("CCNode", "ccbEnjoyNode_").contentSize(kDesignWidth, M::kEnjoyHeight));
  return LayoutBuilder().root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> menuLayouts() {
  return {
    { "CCBPartsMenuScroll.ccbi", menuScroll() },
    { "CCBPartsMenuContainerFriend.ccbi", friendContainer() },
    { "CCBPartsMenuContainerStory.ccbi", storyContainer() },
    { "CCBPartsMenuContainerStudent.ccbi", studentContainer(M::kStudentHeight) },
    { "CCBPartsMenuContainerStudent4inch.ccbi", studentContainer(M::kStudentTallHeight) },
    { "CCBPartsMenuContainerEtc.ccbi", etcContainer() },
  };
}

}  // namespace devlayouts
