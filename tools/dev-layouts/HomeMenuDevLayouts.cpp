// @file The development layouts of the home menu's parts and of the announcements screen.
#include "tools/dev-layouts/HomeMenuDevLayouts.h"

#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

namespace {

using P = HomeMenuPoints;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;

// Builds the parts of the home menu and the announcements screen. The menu container is the
// outermost part: it names the notice icons, event scroll, footer scroll and side buttons as
// sub-files, and some of those name smaller parts in turn. Three small helpers make the labels and
// buttons, so size, anchor and event wiring are the same throughout. The nodes are bound by member
// name and the buttons by selector, so these strings must match the classes that own the parts.
// Texts start empty, and many pictures are only places for the owner to fill.
LayoutNode label(const std::string& name, float x, float y) {
  LayoutNode made = documentMember("CCLabelTTF", name);
  made.position(x, y).propText("string", "").propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  return made;
}

LayoutNode control(const char* className, const std::string& name, const char* selector, float x, float y, float width,
                   float height) {
  // An empty name, as for the close button, gives a node without a member variable; its owner
  // hears of it only through the selector.
  LayoutNode node = name.empty() ? LayoutNode(className) : documentMember(className, name);
  node.position(x, y).anchorPoint(0.5f, 0.5f).propSize("preferedSize", width, height, kCCBSizeTypeAbsolute);
  // With a null selector no event is wired at all, which the footer's touch guard uses. Otherwise
  // the selector goes to the document root when the finger is lifted inside the button.
  if (selector) node.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

LayoutNode tapButton(const std::string& name, const char* selector, float x, float y, float width, float height) {
  // Only the class name differs from a plain control, so the layout reader must have a loader
  // registered for this class.
  return control("CCBPartsButtonSoundTap", name, selector, x, y, width, height);
}

LayoutBuilder footerButton() {
  LayoutNode root("CCBPartsMypageFooterButton");
  // The height is the footer's less 10, the same as the scroll node that the footer scroll raises
  // by 10. The button is centred on the origin and 90 by 100, so it spans -45 to 45 and -50 to 50;
  // the status node at 40 and the time label at -40 lie within that.
  root.contentSize(99, P::kFooterHeight - 10)
      .child(tapButton("ccbMainButton_", "pressed:", 0, 0, 90, 100))
      .child(documentMember("CCNode", "ccbScroolStatusNode_").position(0, 40))
      .child(documentMember("CCNode", "ccbBadgeNode_").position(20, 30))
      .child(documentMember("CCNode", "ccbCellNode_"))
      .child(label("ccbRestTimeLabel_", 0, -40).visible(false));
  return withTimelines(root, { "in" });
}

LayoutBuilder pagerCircle() {
  LayoutNode root("CCBPartsPagerCircle");
  // Both sprites share one place and the second is drawn over the first, so showing or hiding the
  // second is enough to switch the dot.
  root.contentSize(80, 12)
      .child(documentMember("CCSprite", "ccbButtonBg_").position(12, 6))
      .child(documentMember("CCSprite", "ccbButtonOn_").position(12, 6));
  return LayoutBuilder().root(root);
}

LayoutBuilder footerScroll() {
  LayoutNode root("CCBPartsMypageFooterScroll");
  // The guard is centred at half the footer's size and so covers all of it, in front of the scroll
  // node. The pager circle's part is 80 wide and starts at 120, so its middle falls on 160, where
  // the arrow node stands.
  root.contentSize(P::kFooterWidth, P::kFooterHeight)
      .child(documentMember("CCNode", "ccbFitMenuScrollNode_").position(0, 10).contentSize(P::kFooterWidth, P::kFooterHeight - 10))
      .child(control("CCControlButton", "ccbTouchGuard_", nullptr, P::kFooterWidth / 2, P::kFooterHeight / 2,
                     P::kFooterWidth, P::kFooterHeight))
      .child(subFile("ccbPagerCircle_", "CCBPartsPagerCircle.ccb", 120, 0))
      .child(documentMember("CCNode", "ccbArrowNode_").position(160, 0));
  return LayoutBuilder().root(root);
}

LayoutBuilder noticeIcon() {
  LayoutNode badge = documentMember("CCNode", "ccbBadgeNode_");
  // The badge hangs on the root and not on the main node, so moving or scaling the main node
  // leaves it alone. It starts hidden, and its number is centred on it.
  badge.position(14, 14).visible(false).child(label("ccbBadgeNum_", 0, 0));
  LayoutNode root("CCBPartsMypageNoticeIcon");
  root.contentSize(P::kButtonSize, P::kButtonSize)
      .child(documentMember("CCNode", "ccbMainNode_")
                 .child(tapButton("ccbNoticeButton_", "pressed:", 0, 0, P::kButtonSize, P::kButtonSize)))
      .child(badge);
  return withTimelines(root, { "in" });
}

LayoutBuilder eventScroll() {
  LayoutNode root("CCBPartsMypageEventScroll");
  // The guard's centre is written as left edge plus half the width: 4 + 75.25 = 79.25, and 8 + 24
  // = 32 upwards. It spans x 4 to 154.5 and y 8 to 56, inside the 160 by 64 part. Unlike the
  // footer's guard it has a selector, so a tap on it reaches the owner.
  root.contentSize(160, 64)
      .child(documentMember("CCNode", "ccbMainNode_"))
      .child(control("CCControlButton", "ccbTouchGuard_", "pressed:", 4 + 150.5f / 2, 8 + 24, 150.5f, 48));
  return LayoutBuilder().root(root);
}

LayoutBuilder dailyMissionButton() {
  LayoutNode root("CCBPartsMypageDailyMissionButton");
  // This button uses the plain control class, not the one the tap buttons share. The icon sits to
  // the upper right of the button's centre.
  root.contentSize(P::kButtonSize, P::kButtonSize)
      .child(control("CCControlButton", "ccbButton_", "pressedDailyMissionButton:", 0, 0, P::kButtonSize, P::kButtonSize))
      .child(documentMember("CCSprite", "ccbSpriteIcon_").position(14, 14));
  return LayoutBuilder().root(root);
}

// The round mini-character icon: the holder of its masked content at the middle.
LayoutBuilder charaCircleIcon() {
  // The holder is an empty node at the middle of the 40 by 40 part, so masked content centred on
  // its origin is centred in the part.
  LayoutNode root("CCBPartsVothCharaCircleIcon");
  root.contentSize(40, 40).child(documentMember("CCNode", "ccbNodeMaskChara_").position(20, 20));
  return LayoutBuilder().root(root);
}

LayoutBuilder minivothButton() {
  // Only the character icon hangs under this node, so scaling it changes neither the tap area nor
  // the lock icon.
  LayoutNode scale = documentMember("CCNode", "ccbScaleNode_");
  scale.child(subFile("ccbVothCharaIcon_", "CCBPartsVothCharaCircleIcon.ccb", 0, 0));
  LayoutNode root("CCBPartsMypageMinivothButton");
  root.contentSize(P::kButtonSize, P::kButtonSize)
      .child(tapButton("ccbVothButton_", "pressed:", 0, 0, P::kButtonSize, P::kButtonSize))
      .child(scale)
      .child(documentMember("CCSprite", "ccbLockIcon_").position(14, -14));
  return LayoutBuilder().root(root);
}

LayoutBuilder electionBadge() {
  LayoutNode root("CCBPartsMypageElectionBadge");
  // The button is unnamed and reaches the owner only through "pressedBadge:". The sprite has no
  // position and so shares the button's centre at the origin.
  root.contentSize(P::kButtonSize, P::kButtonSize)
      .child(control("CCControlButton", "", "pressedBadge:", 0, 0, P::kButtonSize, P::kButtonSize))
      .child(documentMember("CCSprite", "ccbSpriteBadge_"));
  return LayoutBuilder().root(root);
}

LayoutBuilder missionComplete() {
  LayoutNode root("CCBPartsMypageMissionCompleteContainer");
  // Banner and text are both centred at 135, half the width of 270.
  root.contentSize(270, 150)
      .child(documentMember("CCSprite", "ccbSpriteBanner_").position(135, 100))
      .child(label("ccbLabelText_", 135, 30));
  return LayoutBuilder().root(root);
}

LayoutBuilder menuContainer() {
  // The upper and lower groups have a node each so that they can be moved apart from one another.
  // The raid node belongs to neither and hangs on the root, so it must be moved on its own.
  LayoutNode upper = documentMember("CCNode", "ccbUpperNode_");
  // The news and info icons are two copies of the same part; only their member names and places
  // differ here, so the owner has to give each its picture.
  upper.child(subFile("ccbPartsNoticeIconNews_", "CCBPartsMypageNoticeIcon.ccb", P::kNewsIconX, P::kIconY))
      .child(subFile("ccbPartsNoticeIconInfo_", "CCBPartsMypageNoticeIcon.ccb", P::kInfoIconX, P::kIconY))
      .child(subFile("ccbPartsMypageEventScroll_", "CCBPartsMypageEventScroll.ccb", P::kEventScrollX, P::kEventScrollY));
  LayoutNode down = documentMember("CCNode", "ccbDownNode_");
  down.child(subFile("ccbPartsMypageFooterScroll_", "CCBPartsMypageFooterScroll.ccb", 0, P::kFooterScrollY))
      .child(subFile("ccbPartsDailyMissionButton_", "CCBPartsMypageDailyMissionButton.ccb", P::kDailyX, P::kSideButtonsY))
      .child(subFile("ccbVothCharaIcon_", "CCBPartsMypageMinivothButton.ccb", P::kMinivothX, P::kSideButtonsY));
  LayoutNode root("CCBPartsMypageMenuContainer");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(upper)
      .child(down)
      .child(documentMember("CCNode", "ccbRaidNode_").position(P::kRaidNodeX, P::kRaidNodeY));
  // These are the names the owner can play. The notice icon and the footer button have an "in" of
  // their own, which is a separate timeline of each part.
  return withTimelines(root, { "allIn", "in", "out" });
}

LayoutBuilder noticeCell() {
  LayoutNode root("CCBPartsCellNoticeInfo");
  // The anchor at the left edge keeps both texts starting at x 50 whatever their length. With a
  // centred anchor a long title would spread to the left over the badge at 24.
  root.contentSize(270, 48)
      .child(documentMember("CCSprite", "ccbBadgeIcon_").position(24, 24))
      .child(label("ccbTitleLabel", 50, 30).anchorPoint(0, 0.5f))
      .child(label("ccbDateLabel", 50, 12).anchorPoint(0, 0.5f));
  return LayoutBuilder().root(root);
}

LayoutBuilder noticeScene() {
  LayoutNode root("CCBSceneNoticeTop");
  // The container only gives the web page its place and size. The header's title is added after
  // the header picture, at the same height, so that it is drawn over it.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(documentMember("CCNode", "ccbWebViewContainer_")
                 .position(P::kWebViewX, P::kWebViewY)
                 .contentSize(P::kWebViewWidth, P::kWebViewHeight))
      .child(documentMember("CCSprite", "ccbSpriteHeader_").position(160, 450))
      .child(documentMember("CCSprite", "ccbSpriteHeaderTitle_").position(100, 450))
      .child(tapButton("", "closeBtnClicked:", P::kCloseX, P::kCloseY, 50, 30));
  return LayoutBuilder().root(root);
}

// The school map's progress badge, which the mission and guild-battle buttons show.
LayoutBuilder progressIcon() {
  LayoutNode root("CCBPartsSchoolMapProgressIcon");
  // The sprite keeps the default position, and its member name has no underscore at the end, so
  // the owner must bind it in just that form.
  root.contentSize(24, 24).child(documentMember("CCSprite", "ccbSpriteProgressIcon"));
  return withTimelines(root, { "loop2" });
}

}  // namespace

// A part is found by its file name, so a name here and its references above must keep the same
// stem: "CCBPartsPagerCircle.ccbi" answers the footer scroll's "CCBPartsPagerCircle.ccb". The
// footer button, progress icon, election badge, mission-complete part and notice cell are placed
// by no layout here, so their users load them by name.
std::vector<std::pair<std::string, LayoutBuilder>> homeMenuLayouts() {
  return {
    { "CCBPartsMypageMenuContainer.ccbi", menuContainer() },
    { "CCBPartsMypageNoticeIcon.ccbi", noticeIcon() },
    { "CCBPartsMypageEventScroll.ccbi", eventScroll() },
    { "CCBPartsMypageFooterScroll.ccbi", footerScroll() },
    { "CCBPartsPagerCircle.ccbi", pagerCircle() },
    { "CCBPartsMypageFooterButton.ccbi", footerButton() },
    { "CCBPartsSchoolMapProgressIcon.ccbi", progressIcon() },
    { "CCBPartsMypageDailyMissionButton.ccbi", dailyMissionButton() },
    { "CCBPartsMypageMinivothButton.ccbi", minivothButton() },
    { "CCBPartsVothCharaCircleIcon.ccbi", charaCircleIcon() },
    { "CCBPartsMypageElectionBadge.ccbi", electionBadge() },
    { "CCBPartsMypageMissionCompleteContainer.ccbi", missionComplete() },
    { "CCBPartsCellNoticeInfo.ccbi", noticeCell() },
    { "CCBSceneNoticeTop.ccbi", noticeScene() },
  };
}

// The list is made once, on the first call, and the reference stays valid until the program ends.
// Some sizes follow the layouts: the footer pictures are 90 by 100 like the footer button's tap
// area, and the event banners are 48 high like the event scroll's guard. Change such pairs
// together.
const std::vector<PlaceholderImage>& homeMenuImages() {
  static const std::vector<PlaceholderImage> s_images = {
    { "ui_mypagedakai_btn_quest.png", 90, 100, 70, 130, 210 },
    { "ui_mypagedakai_btn_pvp.png", 90, 100, 210, 80, 70 },
    { "ui_mypagedakai_btn_mission.png", 90, 100, 90, 190, 110 },
    { "ui_mypagedakai_btn_mission_complete.png", 90, 100, 120, 160, 120 },
    { "ui_mypagedakai_btn_event_raid_001.png", 90, 100, 170, 60, 170 },
    { "ui_mypagedakai_btn_info.png", 44, 44, 240, 200, 80 },
    { "ui_mypagedakai_btn_notice.png", 44, 44, 80, 200, 240 },
    { "ui_mypagedakai_pager_off.png", 8, 8, 200, 200, 200 },
    { "ui_mypagedakai_badge_dailymission_001.png", 20, 20, 240, 80, 80 },
    { "ui_mypagedakai_badge_mainmission_001.png", 24, 24, 240, 200, 60 },
    { "ui_mypagedakai_badge_mainmission_002.png", 24, 24, 200, 240, 60 },
    { "ui_mypagedakai_badge_mainmission_003.png", 24, 24, 60, 240, 200 },
    { "ui_mypagedakai_badge_mainmission_004.png", 24, 24, 240, 240, 240 },
    { "ui_mypagedakai_badge_daihyousenbatsu_entry_001.png", 24, 24, 200, 60, 240 },
    { "ui_minivoth_mypage_btn_disable.png", 44, 44, 120, 120, 120 },
    { "ui_minivoth_pvp_bg_001.png", 40, 40, 250, 250, 250 },
    { "ui_minivoth_chara_vacancy_002.png", 40, 40, 170, 170, 190 },
    { "ui_popup_icon_present_001.png", 32, 32, 240, 120, 160 },
    { "ui_popup_icon_talk_001.png", 32, 32, 120, 200, 240 },
    { "dev_banner_event_001.png", 150, 48, 230, 150, 60 },
    { "dev_banner_event_002.png", 150, 48, 60, 150, 230 },
    { "dev_banner_campaign_001.png", 90, 100, 230, 90, 150 },
  };
  return s_images;
}

}  // namespace devlayouts
