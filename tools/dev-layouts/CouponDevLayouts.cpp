// @file The development layouts of the invitation panel and screen, the message screen, the greeting
// list, the profile, the badge setting and the serial-code screen.
#include "tools/dev-layouts/CouponDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;
using testsupport::documentSubFile;
using P = FriendInvitePoints;
using M = ProfilePoints;
using B = BadgeSettingPoints;
using S = SerialCodePoints;

// A button of the class, bound to the member when one is named, calling the selector.
LayoutNode bmLabel(const std::string& member, float x, float y) {
  LayoutNode made("CCLabelBMFont");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y).propText("string", "");
  return made;
}

// The class is a parameter because the screens differ: the profile passes CCScrollView, the badge
// setting and the serial-code screen CCBPartsScrollTemplateView. The view starts at x 0 and takes
// the full design width; y is its lower edge.
LayoutNode scrollView(const std::string& member, const char* className, float y, float height,
                      const char* container = nullptr) {
  LayoutNode view = documentMember(className, member);
  view.position(0, y).contentSize(kDesignWidth, height).propIntegerLabeled("direction", 1);
  // Only the profile names a container file, CCBPartsMyData.ccb, which profilePanel() builds; the
  // other views get no content from the layout.
  if (container) view.propCCBFile("container", container);
  return view;
}

// The points count from the panel's own origin, so they hold wherever it is placed: the title's x
// of 140 is the middle of the 280-point width.
LayoutBuilder friendInvitePanel() {
  LayoutNode list("CCNode");
  list.member("ccbRewardListNode", kCCBTargetTypeDocumentRoot).position(P::kListX, P::kListY);
  LayoutNode root("CCBPartsFriendInviteContainer");
  root.contentSize(P::kWidth, P::kHeight)
      .child(label("ccbCampaignTitle", P::kTitleX, P::kTitleY))
      .child(label("ccbInviteCountTitle", P::kCountX, P::kCountY))
      .child(list);
  return LayoutBuilder().root(root);
}

// Inside this function S means FriendInviteScreenPoints and hides the file-wide S. The container
// node at (20, 260) leaves room for the 280 by 80 panel, which would reach x 300 and y 340, below
// the inner header at 390.
LayoutBuilder friendInviteScene() {
  using S = FriendInviteScreenPoints;
  LayoutNode root("CCBSceneFriendInvite");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 60, 90))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 390))
      .child(documentMember("CCNode", "ccbContainerNode_").position(S::kContainerX, S::kContainerY))
      .child(label("ccbInviteCodeLabel_", S::kCodeX, S::kCodeY, 18))
      .child(button("CCControlButton", "ccbCopyButton_", "pressedCopy:", 0, S::kCopyX, S::kCopyY, 60, 60));
  return LayoutBuilder().root(root);
}

// M is MessagePoints here, not the file-wide ProfilePoints. The back button hangs under the header
// node and the close button on the root, so hiding the header takes the back button along and
// leaves the close button.
LayoutBuilder messageScene() {
  using M = MessagePoints;
  LayoutNode header = documentMember("CCNode", "ccbHeaderNode_");
  const float size = M::kButtonSize;
  header.child(button("CCControlButton", "ccbBackButton_", "pressedBack:", 0, M::kBackX, M::kHeaderY, size, size));
  LayoutNode root("CCBSceneMessage");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(60, 50, 70))
      .child(header)
      .child(button("CCControlButton", "ccbCloseButton_", "pressedClose:", 0, M::kCloseX, M::kCloseY, size, size))
      .child(documentMember("CCNode", "ccbMessageListNode_").position(0, 60));
  return LayoutBuilder().root(root);
}

LayoutBuilder greetingList() {
  LayoutNode root("CCBPartsGreeting");
  root.contentSize(280, 300).child(documentMember("CCNode", "ccbListNode_"));
  return LayoutBuilder().root(root);
}

// The three buttons call one selector, and the tags 301, 302 and 303 tell them apart. At 90 points
// wide around x 60, 160 and 260 they keep 10 points between them. The titles are siblings added
// after the buttons: they are drawn over them but do not follow a button that is moved or hidden.
LayoutBuilder threeButtons() {
  LayoutNode root("CCBPartsThreeButtons");
  root.contentSize(kDesignWidth, 40)
      .child(button("CCBPartsButtonSoundTap", "ccbLeftButton_", "buttonClicked:", 301, M::kVisitX, 20, 90))
      .child(button("CCBPartsButtonSoundTap", "ccbCenterButton_", "buttonClicked:", 302, M::kMessageX, 20, 90))
      .child(button("CCBPartsButtonSoundTap", "ccbRightButton_", "buttonClicked:", 303, M::kLikeX, 20, 90))
      .child(bmLabel("ccbLeftTitleLabel_", M::kVisitX, 20))
      .child(bmLabel("ccbCenterTitleLabel_", M::kMessageX, 20))
      .child(bmLabel("ccbRightTitleLabel_", M::kLikeX, 20));
  return LayoutBuilder().root(root);
}

LayoutBuilder likePanel() {
  LayoutNode root("CCBPartsContainerLike");
  root.contentSize(280, 120)
      .child(label("ccbLabelMessage", 140, 100))
      .child(label("ccbLabelGetCoin", 200, 75))
      .child(label("ccbLabelBeforeCount", 100, 50))
      .child(label("ccbLabelAfterCount", 200, 50))
      .child(label("ccbLabelDailyMax", 200, 25));
  return LayoutBuilder().root(root);
}

// The panel is the scroll view's container and is 300 points high against the view's 260, so 40
// points are out of sight and a button near the top or bottom edge may need scrolling in before a
// touch can reach it.
LayoutBuilder profilePanel() {
  LayoutNode card = subFile("ccbPartsCardFull_", "CCBPartsCardFull.ccb", 20, 120);
  LayoutNode guild = button("CCControlButton", "ccbGuildButton_", "pressedGuildButton:", 0, M::kGuildX, M::kGuildY, 160);
  // The two badge holders share the point (200, 90) and are separate nodes, so one can be hidden
  // and the other shown without touching the sprites inside.
  LayoutNode badgeNonSet = documentMember("CCNode", "ccbNodeBadgeNonSet_");
  badgeNonSet.position(200, 90)
      .child(documentMember("CCSprite", "ccbSpriteBadgeNonBackImage_"))
      .child(documentMember("CCSprite", "ccbSpriteBadgeNonFrontImage_"));
  LayoutNode badgeSet = documentMember("CCNode", "ccbNodeBadgeSet_");
  badgeSet.position(200, 90).child(documentMember("CCSprite", "ccbSpriteBadgeImage_"));
  LayoutNode root("CCBPartsMyData");
  root.contentSize(M::kPanelWidth, M::kPanelHeight)
      .child(card)
      .child(label("ccbLabelLevel_", 200, 280))
      .child(label("ccbLabelName_", 200, 265))
      .child(label("ccbLabelUserId_", 200, 250))
      .child(guild)
      .child(label("ccbLabelGuildName_", M::kGuildX, M::kGuildY))
      .child(label("ccbLabelComment_", 160, 160))
      .child(button("CCBPartsButtonSoundTap", "ccbButtonEdit_", "pressedCommentButton:", 0, M::kEditX, M::kEditY, 60))
      .child(button("CCBPartsButtonSoundTap", "ccbButtonSelectPartner_", "pressedPartnerButton:", 0, M::kPartnerX,
                    M::kPartnerY, 60))
      .child(label("ccbLabelTotalPoint_", 240, 210))
      .child(label("ccbLabelAtkTotal_", 200, 195))
      .child(label("ccbLabelDefTotal_", 280, 195))
      .child(label("ccbLabelPartyPoint_", 240, 180))
      .child(label("ccbLabelBelovedCount_", 40, 40))
      .child(label("ccbLabelBelovedCountMax_", 80, 40))
      .child(documentMember("CCSprite", "ccbSpriteBeloveBackImage_").position(M::kBelovedX, M::kBelovedY))
      .child(button("CCControlButton", "ccbButtonBelove_", "pressedBelovedButton:", 0, M::kBelovedX, M::kBelovedY, 100))
      .child(badgeNonSet)
      .child(badgeSet)
      .child(button("CCControlButton", "ccbButtonBadge_", "pressedBadgeButton:", 0, M::kBadgeX, M::kBadgeY, 100))
      .child(documentMember("CCSprite", "ccbSpriteRookieImage_").position(40, 280));
  return LayoutBuilder().root(root);
}

// The row's buttons stand 20 points above its own origin, so the row goes to kThreeButtonsY - 20 =
// 80 to bring them to y 100. The gift and greeting buttons share the point (280, 400); with both
// visible, the greeting button, added later, covers the other.
LayoutBuilder profileScene() {
  LayoutNode root("CCBSceneMyData");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 390))
      .child(scrollView("ccbScrollView_", "CCScrollView", M::kScrollY, M::kScrollHeight, "CCBPartsMyData.ccb"))
      .child(subFile("ccbPartsThreeButtons_", "CCBPartsThreeButtons.ccb", 0, M::kThreeButtonsY - 20))
      .child(button("CCBPartsButtonSoundTap", "ccbButtonGiftList_", "pressedGiftButton:", 0, M::kGiftX, M::kGiftY, 60))
      .child(button("CCBPartsButtonSoundTap", "ccbButtonGreetingList_", "pressedHelloListButton:", 0, M::kGiftX,
                    M::kGiftY, 60));
  return LayoutBuilder().root(withHeaderAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

LayoutBuilder pager() {
  LayoutNode buttons = documentMember("CCNode", "ccbPageButtonNode");
  // Button i gets tag 100 + i and x 60 + 40 * (i - 1): the third is ccbPageButton3 with tag 103 at
  // x 140. Back (200) and next (300) call the same selector, so the tags must not overlap.
  for (int i = 1; i <= 5; ++i) {
    buttons.child(button("CCBPartsButtonSoundTap", "ccbPageButton" + std::to_string(i), "pressedButton:", 100 + i,
                         60 + 40 * static_cast<float>(i - 1), 13, 30, 26)
                         .propString("title|1", std::to_string(i)));
  }
  // The number has a holder of its own beside the buttons' holder, so either display can be hidden
  // as a whole.
  LayoutNode number = documentMember("CCNode", "ccbPageNumNode");
  number.child(label("ccbPageNumLabel", 160, 13));
  LayoutNode root("CCBPartsPager");
  root.contentSize(kDesignWidth, B::kPagerHeight)
      .child(buttons)
      .child(button("CCBPartsButtonSoundTap", "ccbBackButton", "pressedButton:", 200, 20, 13, 30, 26))
      .child(button("CCBPartsButtonSoundTap", "ccbNextButton", "pressedButton:", 300, 300, 13, 30, 26))
      .child(number);
  return LayoutBuilder().root(root);
}

LayoutBuilder badgeCell() {
  LayoutNode root("CCBPartsBadgeSettingCell");
  root.contentSize(B::kCellWidth, B::kCellHeight)
      .child(documentMember("CCSprite", "ccbPartsBadgeImage").position(60, 25))
      .child(label("ccbPartsSubText", 160, 10))
      .child(button("CCControlButton", "ccbPartsBadgeButton", "pressedBadgeSetting:", 0, B::kCellButtonX,
                    B::kCellButtonY, 90))
      .child(bmLabel("ccbPartsBadgeButtonText", B::kCellButtonX, B::kCellButtonY));
  return LayoutBuilder().root(root);
}

// Selectors are matched by their text, so the spelling here must stay the same as the one the
// screen's class resolves.
LayoutBuilder badgeScene() {
  LayoutNode content = documentMember("CCNode", "ccbNodeHeaderContent_");
  content.child(label("ccbLabelFilterAttribute_", B::kAttributeX, B::kFilterY))
      .child(button("CCControlButton", "ccbButtonFilterAttribute_", "presseFilterAttributeButton:", 0, B::kAttributeX,
                    B::kFilterY, 120))
      .child(label("ccbLabelFilterRarity_", B::kRarityX, B::kFilterY))
      .child(button("CCControlButton", "ccbButtonFilterRarity_", "presseFilterRarityButton:", 0, B::kRarityX,
                    B::kFilterY, 120));
  LayoutNode root("CCBSceneBadgeSetting");
  // The list covers y 60 to 360, just under the notice title at 365. The picker holder spans the
  // design area and follows the list, so what it holds lies above the list.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 410))
      .child(content)
      .child(subFile("ccbPartsCommonNoticeTitle_", "CCBPartsCommonNoticeTitle.ccb", 0, 365))
      .child(label("ccbLabelNonBadge", 160, 240))
      .child(scrollView("ccbScrollView", "CCBPartsScrollTemplateView", B::kScrollY, B::kScrollHeight))
      .child(documentMember("CCNode", "ccbScrollPickerNode_").contentSize(kDesignWidth, kDesignHeight));
  return LayoutBuilder().root(withHeaderAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

// The anchor in the middle of the bottom edge places a cell by its centre line. The button is 46
// points high in a cell of 50, which leaves a 4-point gap between the buttons of stacked cells.
LayoutBuilder serialCodeCell() {
  LayoutNode root("CCBPartsCellSerialCode");
  root.contentSize(S::kCellWidth, S::kCellHeight)
      .anchorPoint(0.5f, 0)
      .child(button("CCBPartsButtonSoundTap", "ccbControlButton", "pressedCampaign:", 0, S::kCellWidth / 2,
                    S::kCellHeight / 2, S::kCellWidth, S::kCellHeight - 4))
      .child(label("ccbLabelName", S::kCellWidth / 2, S::kCellHeight / 2));
  return LayoutBuilder().root(root);
}

LayoutBuilder serialCodeScene() {
  LayoutNode title = documentMember("CCNode", "ccbNodeTitle");
  // The children count from the title node at x 160, so the back button's x is 40 - 160 = -120,
  // which is 40 on the screen.
  title.position(160, 400)
      .child(bmLabel("ccbBMFontTitle", 0, 0))
      .child(button("CCBPartsButtonSoundTap", "ccbControlButtonBack", "pressedButton:", 200, S::kBackX - 160, 0, 60));
  LayoutNode under = documentMember("CCNode", "ccbNodeUnderButton");
  under.child(button("CCBPartsButtonSoundTap", "ccbControlButtonUnder", "pressedButton:", 100, S::kSendX, S::kSendY, 120));
  // The field starts at (40, 200) and is 240 by 30, so its centre is (160, 215); the sprite and
  // the form label go there, as kFieldY + 15.
  LayoutNode form = documentMember("CCNode", "ccbNodeTextForm");
  form.child(documentMember("CCScale9Sprite", "ccbScale9SpriteTextForm").contentSize(240, 30))
      .child(documentMember("CCNode", "ccbNodeTextFormBg").position(S::kFieldX, S::kFieldY).contentSize(240, 30))
      .child(documentMember("CCSprite", "ccbSpriteTextForm2").position(160, S::kFieldY + 15))
      .child(label("ccbLabelCampaignName", 160, 300))
      .child(label("ccbLabelInfoText1", 160, 270))
      .child(label("ccbLabelInfoText2", 160, 250))
      .child(label("ccbLabelFormText", 160, S::kFieldY + 15));
  LayoutNode root("CCBSceneSerialCode");
  // The list's band, y 60 to 380, takes in the form and the send button and is added after them,
  // so what it shows lies on top.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(title)
      .child(under)
      .child(form)
      .child(scrollView("ccbScrollView", "CCBPartsScrollTemplateView", S::kScrollY, S::kScrollHeight));
  return LayoutBuilder().root(withHeaderAndFooter(root, "ccbPatrsHeader", "ccbPatrsFooter"));
}

}  // namespace

// The first of each pair is the file name on disk, ending in .ccbi, while a layout that nests
// another names it with .ccb; the cocos2d-x reader swaps the extension on loading. Renaming an
// entry means changing the references too, such as the one to CCBPartsMyData.ccb in
// profileScene().
std::vector<std::pair<std::string, LayoutBuilder>> couponLayouts() {
  return {
    { "CCBPartsFriendInviteContainer.ccbi", friendInvitePanel() },
    { "CCBSceneFriendInvite.ccbi", friendInviteScene() },
    { "CCBSceneMessage.ccbi", messageScene() },
    { "CCBPartsGreeting.ccbi", greetingList() },

    { "CCBPartsThreeButtons.ccbi", threeButtons() },
    { "CCBPartsContainerLike.ccbi", likePanel() },
    { "CCBPartsMyData.ccbi", profilePanel() },
    { "CCBSceneMyData.ccbi", profileScene() },
    { "CCBPartsPager.ccbi", pager() },
    { "CCBPartsBadgeSettingCell.ccbi", badgeCell() },
    { "CCBSceneBadgeSetting.ccbi", badgeScene() },
    { "CCBPartsCellSerialCode.ccbi", serialCodeCell() },
    { "CCBSceneSerialCode.ccbi", serialCodeScene() },
  };
}

// The list is built on the first call and lives until the program ends, so writeAll() can hold a
// pointer to it. An entry is the name, the width and height in pixels, then red, green and blue.
const std::vector<PlaceholderImage>& couponImages() {
  static const std::vector<PlaceholderImage> s_images = {
    { "ui_common_btn_l_003.png", 160, 36, 70, 120, 200 },
    { "ui_common_btn_l_005.png", 160, 36, 128, 128, 128 },
    { "ui_my_data_titleselect_text_001.png", 100, 30, 220, 200, 120 },
    { "ui_my_data_titleselect_text_002.png", 100, 30, 150, 150, 150 },
    { "ui_my_data_btn_cardinfo.png", 100, 36, 90, 160, 90 },
    { "ui_my_data_btn_cardinfo_desable.png", 100, 36, 128, 128, 128 },
    { "ui_common_btn_nomal_blue.png", 90, 36, 60, 90, 200 },
    { "ui_common_btn_nomal_blue_hover.png", 90, 36, 40, 70, 180 },
    { "ui_greeting_popup_text_001.png", 200, 30, 240, 120, 160 },
    { "ui_common_btn_s_001.png", 90, 36, 60, 90, 200 },
    { "ui_common_btn_s_005.png", 90, 36, 200, 90, 60 },
    { "badge_3.png", 80, 30, 200, 180, 60 },
    { "badge_5.png", 80, 30, 60, 180, 200 },
    { "dev_badge_001.png", 80, 30, 200, 180, 60 },
    { "dev_badge_002.png", 80, 30, 60, 180, 200 },
  };
  return s_images;
}

}  // namespace devlayouts
