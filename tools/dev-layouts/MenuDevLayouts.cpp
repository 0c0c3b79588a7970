// @file The development layouts of the menus, the settings screen and the item list.
#include "tools/dev-layouts/MenuDevLayouts.h"

#include <string>

#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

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
  // With an empty member name the button gets no member assignment, and its tag is what tells it
  // from its neighbours.
  LayoutNode node = member.empty() ? LayoutNode(className) : documentMember(className, member);
  // The centre anchor makes x and y the middle of the button. The row, switch and banner
  // arithmetic of the callers counts on that.
  node.position(x, y).anchorPoint(0.5f, 0.5f).tag(tag).propSize("preferedSize", width, height, kCCBSizeTypeAbsolute);
  // A null selector leaves the control block out, so the button has no callback on the document
  // root. The touch guards are made this way.
  if (selector) node.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

// The n-th entry of a container `height` tall: three to a row from the top.
LayoutNode menuEntry(int index, int tag, float height, const std::string& member = std::string()) {
  // The remainder picks the column and the quotient the row. Index 4 in a container 150 tall gives
  // column 1 and row 1, so x is 60 + 100 = 160 and y is 150 - 50 - 25 = 75.
  const float x = M::kColumn0X + M::kColumnStep * static_cast<float>(index % 3);
  // The integer division has to happen before the cast, or entries of one row would step
  // downwards. The last half row moves from the row's top edge to its middle.
  const float y = height - M::kRowHeight * static_cast<float>(index / 3) - M::kRowHeight / 2;
  return entry("CCBPartsButtonSoundTap", member, "pressed:", tag, x, y);
}

// A node holding one entry, for the members that are nodes around a button.
LayoutNode wrapped(const std::string& member, LayoutNode button) {
  // The holder gets no position of its own, so the button keeps the container coordinates that
  // menuEntry worked out. The member name goes on the holder, and the button inside stays unnamed.
  LayoutNode node = documentMember("CCNode", member);
  node.child(button);
  return node;
}

// The guard button spans the whole design area and is added before the scroll view, so the view
// comes after it among the root's children. It has tag 0 and no selector.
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

// Five entries fill the first row and two places of the second, centred at heights 125 and 75. The
// height is counted for three rows, so the lowest 50 points hold no entry.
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

// Two rows give a height of 100, and the five entries take all places but the last. Only the
// entries with tags 101 and 104 sit in named holder nodes.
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

// Builds both student files, which differ only in height. Entries and badge are measured from the
// top, so they keep their arrangement and the extra height of the taller file opens up at the
// bottom.
LayoutBuilder studentContainer(float h) {
  LayoutNode badge = documentMember("CCNode", "ccbTalkBadgeNode_");
  // The badge starts hidden at the upper right of the third entry. With a height of 344 it lies at
  // (290, 334), while that entry is centred at (260, 319).
  badge.position(M::kColumn0X + 2 * M::kColumnStep + 30, h - 10).visible(false).child(label("ccbTalkBadgeLabel_", 0, 0));
  LayoutNode root("CCBPartsMenuContainerStudent");
  root.contentSize(kDesignWidth, h)
      .child(wrapped("ccbAlbumButton_", menuEntry(0, 100, h)))
      .child(wrapped("ccbGalaryButton_", menuEntry(1, 101, h)))
      .child(menuEntry(2, 102, h))
      .child(wrapped("ccbMultiCharaButton_", menuEntry(3, 103, h)))
      .child(badge);
  // These tags continue the grid after the four entries above, so place and tag are counted
  // separately. Tag 201 has i = 1 and takes index 5, the last column of the second row. The loop
  // bound must match the length of the array.
  const int cards[] = { 200, 201, 202, 203, 204, 205, 206, 207, 208 };
  for (int i = 0; i < 9; ++i) {
    root.child(cards[i] == 201 ? wrapped("ccbEnhanceButton_", menuEntry(4 + i, cards[i], h))
                               : menuEntry(4 + i, cards[i], h));
  }
  return LayoutBuilder().root(root);
}

// Fifteen entries make five rows. The last row is centred at 380 - 200 - 25 = 155 and its buttons
// end at 135, which leaves room for the banner between heights 40 and 100.
LayoutBuilder etcContainer() {
  const float h = M::kEtcHeight;
  const int tags[] = { 200, 201, 202, 203, 204, 300, 301, 400, 401, 600, 601, 700, 701, 702, 703 };
  LayoutNode menu = documentMember("CCNode", "ccbDefalutMenuNode_");
  for (int i = 0; i < 15; ++i) {
    // Tags 202 and 204 put the member name on the button itself, whereas tag 600 below gets a
    // named holder around an unnamed button. A member's class therefore depends on which of the
    // two ways is used.
    const std::string member = tags[i] == 202 ? "ccbBtnPvp_" : tags[i] == 204 ? "ccbButtonMinivoth_" : "";
    LayoutNode button = menuEntry(i, tags[i], h, member);
    menu.child(tags[i] == 600 ? wrapped("ccbSrialCodeButton_", button) : button);
  }
  LayoutNode banner = documentMember("CCNode", "ccbBannerNode_");
  // The hidden banner has its own coordinates, so its button is centred at half the banner's size
  // and covers it fully. The button's tag 100 does not occur among the menu tags above.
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

// The header, the footer's menu holder and the footer with its buttons.
LayoutNode headerAndFooter(LayoutNode root, const char* header, const char* footer) {
  // Callers pass a root that already has its own parts, so the header, menu holder and footer come
  // last among its children. The member names are parameters because the two scenes use different
  // ones.
  root.child(documentMember("CCBScenePartsHeader", header).position(0, 430).contentSize(320, 50))
      .child(footerMenuHolder())
      .child(subFile(footer, "CCBScenePartsFooter.ccb", 0, 0));
  return root;
}

// A switch pair: the on button at kOnX, the off button at kOffX.
void addSwitch(LayoutNode& root, const std::string& on, const std::string& off, const char* selector, int onTag,
               int offTag, float y) {
  // Both buttons call the same selector. They are 70 wide and centred 80 apart, which leaves a gap
  // of 10 between them. The node is changed in place, so nothing is returned.
  root.child(entry("CCBPartsButtonSoundTap", on, selector, onTag, S::kOnX, y, 70, 36))
      .child(entry("CCBPartsButtonSoundTap", off, selector, offTag, S::kOffX, y, 70, 36));
}

// One bar serves all three volume rows of the basic panel. The level is the tag and also the end
// of the member name: level 3 is "ccbSettingBtn3" at x = 60 + 120 = 180.
LayoutBuilder settingBar() {
  LayoutNode root("CCBPartsSettingBar");
  root.contentSize(kDesignWidth, 40);
  for (int level = 0; level < 6; ++level) {
    root.child(entry("CCBPartsButtonSoundTap", "ccbSettingBtn" + std::to_string(level), "pressed:", level,
                     S::kLevel0X + S::kLevelStep * static_cast<float>(level), 20, 36, 36));
  }
  return LayoutBuilder().root(root);
}

LayoutBuilder basicPanel() {
  // The level buttons sit at height 20 inside the bar, so taking 20 off puts their centres at the
  // given y. The tags 100, 200 and 300 tell the bars apart, since the buttons inside repeat tags 0
  // to 5.
  auto bar = [](const char* member, int tag, float y) {
    LayoutNode node = subFile(member, "CCBPartsSettingBar.ccb", 0, y - 20);
    node.tag(tag);
    return node;
  };
  LayoutNode root("CCBPartsChangeSetting");
  // The name button here and the download button further down share "pressedButton:", so their
  // tags, 100 and 800, must stay different.
  root.contentSize(kDesignWidth, S::kPanelHeight)
      .child(documentMember("CCSprite", "ccbSpriteBG_"))
      .child(documentMember("CCLayer", "ccbChangeSettingLayer").contentSize(kDesignWidth, S::kPanelHeight))
      .child(bar("ccbSettingBarBGM", 100, S::kBgmY))
      .child(bar("ccbSettingBarSe", 200, S::kSeY))
      .child(bar("ccbSettingBarVoice", 300, S::kVoiceY))
      .child(label("ccbNameLabel", 40, S::kNameY))
      .child(entry("CCBPartsButtonSoundTap", "", "pressedButton:", 100, S::kOffX, S::kNameY, 80, 36));
  addSwitch(root, "ccbNaviVoiceOn_", "ccbNaviVoiceOff_", "pressedNaviVoiceSetting:", 10, 11, S::kNaviY);
  addSwitch(root, "ccbMinivothOn_", "ccbMinivothOff_", "pressedMinivothSetting:", 20, 21, S::kMinivothY);
  LayoutNode pvp = documentMember("CCNode", "ccbNodePvp_");
  // The switch pair hangs on this hidden node and not on the panel, so showing the one node brings
  // up both buttons.
  pvp.visible(false);
  addSwitch(pvp, "ccbPvpOn_", "ccbPvpOff_", "pressedPvpSetting:", 15, 16, S::kPvpY);
  // Button and label share one centre, which puts the text on the button. The label starts empty
  // and the mask hidden.
  LayoutNode download = documentMember("CCNode", "ccbDownloadNode_");
  download.child(entry("CCBPartsButtonSoundTap", "ccbDownloadButton1", "pressedButton:", 800, kDesignWidth / 2,
                       S::kDownloadY, 200, 36))
      .child(LayoutNode("CCLabelBMFont").member("ccbDownloadButtonLabel1", kCCBTargetTypeDocumentRoot)
                 .position(kDesignWidth / 2, S::kDownloadY).propText("string", ""))
      .child(documentMember("CCSprite", "ccbDownloadButtonMask1").visible(false))
      .child(documentMember("CCSprite", "ccbSpriteCheck1"));
  root.child(pvp).child(download);
  return LayoutBuilder().root(root);
}

LayoutBuilder pushPanel() {
  // Each row holds the on member, the off member and the selector they share. Row order is screen
  // order, and the loop below counts seven rows.
  const char* const pairs[][3] = {
    { "ccbPushOn_", "ccbPushOff_", "pressedPushSetting:" },
    { "ccbTalkNoticeOn_", "ccbTalkNoticeOff_", "pressedVothAtSetting:" },
    { "ccbCommunityNoticeOn_", "ccbCommunityNoticeOff_", "pressedCommunitySetting:" },
    { "ccbAppointmentNoticeOn_", "ccbAppointmentNoticeOff_", "pressedAppointmentSetting:" },
    { "ccbQPNoticeOn_", "ccbQPNoticeOff_", "pressedQuestPSetting:" },
    { "ccbBPNoticeOn_", "ccbBPNoticeOff_", "pressedBPSetting:" },
    { "ccbRPNoticeOn_", "ccbRPNoticeOff_", "pressedRPSetting:" },
  };
  LayoutNode adjust = documentMember("CCNode", "ccbNodeAdjustNode_");
  for (int i = 0; i < 7; ++i) {
    // Only the first row has distinct tags, 15 and 16. The other buttons carry 0, so there the
    // member names tell on from off. Rows go down by 45, from 380 to 110.
    addSwitch(adjust, pairs[i][0], pairs[i][1], pairs[i][2], i == 0 ? 15 : 0, i == 0 ? 16 : 0,
              S::kPushY - S::kPushStep * static_cast<float>(i));
  }
  LayoutNode root("CCBPartsChangeSettingPush");
  root.contentSize(kDesignWidth, S::kPanelHeight)
      .child(documentMember("CCSprite", "ccbSpriteBG_"))
      .child(documentMember("CCNode", "ccbPushNode_").visible(false))
      .child(adjust);
  return LayoutBuilder().root(root);
}

LayoutBuilder settingScene() {
  // Both views take the same rectangle, from height 48 to 378, just under the tabs at 380. The
  // container names end in .ccb while menuLayouts lists the same base names with .ccbi, so a
  // rename has to touch both.
  auto scroll = [](const char* member, const char* container) {
    LayoutNode view = documentMember("CCScrollView", member);
    view.position(0, S::kScrollY).contentSize(kDesignWidth, S::kScrollHeight).propCCBFile("container", container)
        .propIntegerLabeled("direction", 1);
    return view;
  };
  LayoutNode root("CCBSceneChangeSetting");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(entry("CCControlButton", "ccbBtnTouchGuard_", nullptr, 0, kDesignWidth / 2, 400, kDesignWidth, 60))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 390))
      .child(subFile("ccbPartsTwoTabs", "CCBPartsTwoTabs.ccb", 0, S::kTabsY - 15))
      .child(scroll("ccbChengeSettingScroll", "CCBPartsChangeSetting.ccb"))
      .child(scroll("ccbChengePushSettingScroll", "CCBPartsChangeSettingPush.ccb"));
  return LayoutBuilder().root(headerAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

// The name field of the name-change popup: the field's background (tag 100) and four error labels.
LayoutBuilder nameSettingPanel() {
  LayoutNode field("CCScale9Sprite");
  // The field has no member name, so the tag is the only handle set on it.
  field.tag(100);
  LayoutNode root("CCBPartsPopupNameSettingContainer");
  root.contentSize(280, 120).child(documentMember("CCNode", "ccbNameNode").position(40, 70).contentSize(200, 30).child(field));
  for (int i = 1; i <= 4; ++i) {
    // Numbering starts at 1. The hidden labels go down in steps of 12, from height 48 for the
    // first to 12 for the fourth.
    root.child(label("ccbErrorLabel" + std::to_string(i), 40, 60 - 12 * static_cast<float>(i)).visible(false));
  }
  return LayoutBuilder().root(root);
}

// The list spans heights 48 to 378. Unlike the settings screen, this scene names its parts plainly
// "header" and "footer".
LayoutBuilder itemListScene() {
  LayoutNode root("CCBSceneItemList");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(documentMember("CCSprite", "innerHeader").position(kDesignWidth / 2, 400))
      .child(documentMember("CCSprite", "_ccbTabCon"))
      .child(documentMember("CCBNodeItemList", "tableView").position(0, M::kScrollY).contentSize(kDesignWidth, 330))
      .child(label("ccbItemMessage", kDesignWidth / 2, 240));
  return LayoutBuilder().root(headerAndFooter(root, "header", "footer"));
}

}  // namespace

// Each call builds every layout afresh. The file names must match the references inside other
// layouts, such as the setting bar's in the basic panel.
std::vector<std::pair<std::string, LayoutBuilder>> menuLayouts() {
  return {
    { "CCBPartsMenuScroll.ccbi", menuScroll() },
    { "CCBPartsMenuContainerFriend.ccbi", friendContainer() },
    { "CCBPartsMenuContainerStory.ccbi", storyContainer() },
    { "CCBPartsMenuContainerStudent.ccbi", studentContainer(M::kStudentHeight) },
    { "CCBPartsMenuContainerStudent4inch.ccbi", studentContainer(M::kStudentTallHeight) },
    { "CCBPartsMenuContainerEtc.ccbi", etcContainer() },
    { "CCBSceneChangeSetting.ccbi", settingScene() },
    { "CCBPartsChangeSetting.ccbi", basicPanel() },
    { "CCBPartsSettingBar.ccbi", settingBar() },
    { "CCBPartsChangeSettingPush.ccbi", pushPanel() },
    { "CCBPartsPopupNameSettingContainer.ccbi", nameSettingPanel() },
    { "CCBSceneItemList.ccbi", itemListScene() },
  };
}

}  // namespace devlayouts
