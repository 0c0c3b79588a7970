// @file The development layouts of the start-up road.
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DevMasterDB.h"
#include "tools/dev-layouts/DramaDevLayouts.h"
#include "tools/dev-layouts/RaidCellDevLayouts.h"
#include "tools/dev-layouts/RaidDevLayouts.h"
#include "tools/dev-layouts/ProduceDevLayouts.h"
#include "tools/dev-layouts/WishDevLayouts.h"
#include "tools/dev-layouts/WishChallengeDevLayouts.h"
#include "tools/dev-layouts/WishQuestDevLayouts.h"
#include "tools/dev-layouts/GvgBattleDevLayouts.h"
#include "tools/dev-layouts/CasinoDevLayouts.h"
#include "tools/dev-layouts/MiniVothDevLayouts.h"
#include "tools/dev-layouts/DiceDevLayouts.h"
#include "tools/dev-layouts/DiceGameDevLayouts.h"
#include "tools/dev-layouts/GvgDevLayouts.h"
#include "tools/dev-layouts/GvgEventDevLayouts.h"
#include "tools/dev-layouts/GuildDevLayouts.h"
#include "tools/dev-layouts/GuildEntryDevLayouts.h"
#include "tools/dev-layouts/GuildMemberDevLayouts.h"
#include "tools/dev-layouts/TalkDevLayouts.h"
#include "tools/dev-layouts/GachaShopDevLayouts.h"
#include "tools/dev-layouts/ElectionDevLayouts.h"
#include "tools/dev-layouts/GiftDevLayouts.h"
#include "tools/dev-layouts/CardListDevLayouts.h"
#include "tools/dev-layouts/CouponDevLayouts.h"
#include "tools/dev-layouts/PvpSeasonDevLayouts.h"
#include "tools/dev-layouts/PvpDevLayouts.h"
#include "tools/dev-layouts/PvpBattleDevLayouts.h"
#include "tools/dev-layouts/PvpResultDevLayouts.h"
#include "tools/dev-layouts/PvpDeckDevLayouts.h"
#include "tools/dev-layouts/HomeMenuDevLayouts.h"
#include "tools/dev-layouts/CommunityDevLayouts.h"
#include "tools/dev-layouts/QuestDevLayouts.h"
#include "tools/dev-layouts/MypageDevLayouts.h"
#include "tools/dev-layouts/TutorialDevLayouts.h"
#include "tools/dev-layouts/LoginStampDevLayouts.h"
#include "tools/dev-layouts/LongLoginStampDevLayouts.h"
#include "tools/dev-layouts/StoryCatalogDevLayouts.h"
#include "tools/dev-layouts/SchoolMapDevLayouts.h"
#include "tools/dev-layouts/SchoolMapPlaceDevLayouts.h"
#include "tools/dev-layouts/SelectLoginDevLayouts.h"
#include "tools/dev-layouts/MenuDevLayouts.h"
#include "tools/dev-layouts/CardDevLayouts.h"

#include <filesystem>
#include <fstream>

#include "engine/render/CCImage.h"
#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// CCLayerColor, like other cocos2d-x layers, ignores its anchor point when it is positioned.
// Turning that off makes the centre anchor count, so the middle of the block, not its corner,
// lands on the parent's origin.
LayoutNode colourBlock(const std::string& member, unsigned char r, unsigned char g, unsigned char b) {
  LayoutNode block("CCLayerColor");
  block.member(member, kCCBTargetTypeDocumentRoot)
      .contentSize(kDesignWidth, kDesignHeight)
      .anchorPoint(0.5f, 0.5f)
      .ignoreAnchorPointForPosition(false)
      .propColor3("color", r, g, b)
      .propByte("opacity", 255);
  return block;
}

LayoutNode button(const char* className, const std::string& member, float x, const std::string& selector) {
  LayoutNode made(className);
  made.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, TitlePoints::kButtonsY)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 90, 36, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// The property is spelled preferedSize in CocosBuilder's own format, so changing the spelling
// would leave the button without its size. The size is 110 by 36 around (x, y), and the selector
// is called on the layout's root object when the finger lifts inside the button.
LayoutNode pageButton(const std::string& member, float x, float y, const std::string& selector) {
  LayoutNode made("CCControlButton");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 110, 36, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// The button is a nested layout: popupButton() builds the file, 120 by 42 with a centre anchor,
// and the member given here is bound to the loaded root. Each popup button is thus an object of
// its own with its own image and label.
LayoutNode popupButtonFile(const char* member, float x, float y) {
  LayoutNode node("CCBFile");
  node.member(member, kCCBTargetTypeDocumentRoot).position(x, y).anchorPoint(0.5f, 0.5f).propCCBFile(
      "ccbFile", "CCBPartsPopupButton.ccb");
  return node;
}

LayoutNode control(const char* className, const char* member, const char* selector, float x, float y, float size) {
  LayoutNode node(className);
  node.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", size, size, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

// No anchor or size is set, so the class's default applies: a CCSprite is centred on the point,
// while a CCNode has its lower left corner there. That makes (25, 90) in lightPopup() the corner
// of the content's area.
LayoutNode plainNode(const char* className, const char* member, float x, float y) {
  LayoutNode node(className);
  node.member(member, kCCBTargetTypeDocumentRoot).position(x, y);
  return node;
}

// The root comes by value, so the size is set on a copy after the caller has added the children.
// The navigator and its three pages go through here and so share one size.
LayoutBuilder page(LayoutNode root) {
  root.contentSize(AccountShiftPoints::kWidth, AccountShiftPoints::kHeight);
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

}  // namespace

LayoutNode label(const std::string& member, float x, float y, float fontSize) {
  LayoutNode made("CCLabelTTF");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .propText("string", "")
      .propFloatScale("fontSize", fontSize, kCCBScaleTypeAbsolute);
  return made;
}

LayoutNode innerHeaderAt(float y) {
  LayoutNode node("CCBFile");
  node.member("ccbPartsInnerHeader_", kCCBTargetTypeDocumentRoot)
      .position(0, y)
      .propCCBFile("ccbFile", "CCBPartsInnerHeader.ccb");
  return node;
}

LayoutNode storyButton(const char* member, int tag, float x, float y) {
  // A null member gives a button that is bound to nothing and is reached by its tag. The selector
  // is the same for every story button, so the tag is also what a handler can tell them apart by.
  LayoutNode node = member ? testsupport::documentMember("CCControlButton", member) : LayoutNode("CCControlButton");
  node.position(x, y)
      .anchorPoint(0.5f, 0.5f)
      .tag(tag)
      .propSize("preferedSize", 140, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

LayoutNode subFile(const std::string& member, const std::string& file, float x, float y) {
  LayoutNode node = testsupport::documentSubFile(member, file);
  node.position(x, y);
  return node;
}

// Every named timeline gets the same length in seconds, and no keyframes are added here: the names
// exist so that a timeline can be run by name and end after that time. An empty list of names
// leaves a layout with a root alone.
LayoutBuilder withTimelines(const LayoutNode& root, std::initializer_list<const char*> names, float length) {
  LayoutBuilder builder;
  for (const char* name : names) builder.sequence(name, length);
  return builder.root(root);
}

// Unlike colourBlock() this sets no anchor, so the layer keeps the cocos2d-x default and fills the
// area from the parent's origin. It is opaque and has to be the first child added, or it hides
// what came before it.
LayoutNode backdrop(unsigned char r, unsigned char g, unsigned char b) {
  LayoutNode node("CCLayerColor");
  node.contentSize(kDesignWidth, kDesignHeight).propColor3("color", r, g, b).propByte("opacity", 255);
  return node;
}

// The holder has no member name, so its tag, 777, is the handle to find it by. It is as large as
// the design area and stays at the origin, so its children use the scene's coordinates.
LayoutNode footerMenuHolder() {
  LayoutNode holder("CCNode");
  holder.tag(777).contentSize(kDesignWidth, kDesignHeight);
  return holder;
}

// Call this last, with the finished root: in cocos2d-x children of equal z-order are drawn in the
// order they were added, so header, menu holder and footer come out above the scene's own parts,
// and the footer above the holder. The root is taken by value, so the caller must use the returned
// node; the one passed in stays unchanged.
LayoutNode withHeaderAndFooter(LayoutNode root, const char* header, const char* footer, bool tagged) {
  LayoutNode top = testsupport::documentMember("CCBScenePartsHeader", header);
  top.position(0, 430).contentSize(320, 50);
  LayoutNode bottom = subFile(footer, "CCBScenePartsFooter.ccb", 0, 0);
  if (tagged) {
    top.tag(kCommonHeaderTag);
    bottom.tag(kCommonFooterTag);
  }
  root.child(top).child(footerMenuHolder()).child(bottom);
  return root;
}

LayoutBuilder accountShiftNavigator() {
  return page(LayoutNode("CCBPartsAccountShiftNaviController"));
}

LayoutBuilder accountShiftTop() {
  LayoutNode mark("CCSprite");
  mark.member("ccbSpriteGetCode_", kCCBTargetTypeDocumentRoot).position(AccountShiftPoints::kLeftX, 80);
  LayoutNode root("CCBPartsAccountShiftTop");
  root.child(pageButton("ccbBtnCodeGet_", AccountShiftPoints::kLeftX, AccountShiftPoints::kButtonsY, "codeGetBtnClicked:"))
      .child(pageButton("ccbBtnCodeSend_", AccountShiftPoints::kRightX, AccountShiftPoints::kButtonsY, "codeSendBtnClicked:"))
      .child(mark);
  return page(root);
}

LayoutBuilder accountShiftGetCode() {
  LayoutNode root("CCBPartsAccountShiftGetCode");
  root.child(pageButton("ccbBtnBack_", AccountShiftPoints::kLeftX, AccountShiftPoints::kButtonsY, "pressedBack:"))
      .child(pageButton("ccbBtnCopy_", AccountShiftPoints::kRightX, AccountShiftPoints::kButtonsY, "copyToClipBoard:"))
      .child(label("ccbLabelCode_", 135, 200))
      .child(label("ccbLabelExpirationDate_", 135, 160))
      .child(label("ccbLabelNotice_", 135, 120));
  return page(root);
}

// The input node covers the whole page and is added first, so it lies under the field and the
// buttons. The label shares the field's centre point and comes after it, or the field's picture
// would hide the code.
LayoutBuilder accountShiftSendCode() {
  LayoutNode field("CCScale9Sprite");
  field.member("ccbScale9SpriteCode_", kCCBTargetTypeDocumentRoot)
      .position(AccountShiftPoints::kFieldX, AccountShiftPoints::kFieldY)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 200, 36, kCCBSizeTypeAbsolute);
  LayoutNode input("CCNode");
  input.member("ccbNodeInput_", kCCBTargetTypeDocumentRoot).contentSize(AccountShiftPoints::kWidth, AccountShiftPoints::kHeight);
  LayoutNode root("CCBPartsAccountShiftSendCode");
  root.child(input)
      .child(field)
      .child(label("ccbLabelSendCode_", AccountShiftPoints::kFieldX, AccountShiftPoints::kFieldY))
      .child(pageButton("ccbBtnConfirm_", AccountShiftPoints::kRightX, AccountShiftPoints::kButtonsY, "confirmBtnClicked:"))
      .child(pageButton("ccbBtnBackSend_", AccountShiftPoints::kLeftX, AccountShiftPoints::kButtonsY, "backSendBtnClicked:"));
  return page(root);
}

// One frame carries all the buttons a popup can have, and the rows overlap at y 30: two buttons at
// x 80 and 220, one at 150, three small ones at 55, 150 and 245. They read properly only with one
// row visible at a time.
LayoutBuilder popupMaster() {
  // The text area is 270 wide in a frame of 300, with 15 points on each side, and runs from y 70
  // to 250, between the buttons at 30 and the title at 275. Its content is the layout
  // popupContainer() builds, which has the same width, so nothing sticks out sideways.
  LayoutNode scroll("CCScrollView");
  scroll.member("ccbScrollView", kCCBTargetTypeDocumentRoot)
      .position(15, 70)
      .contentSize(270, 180)
      .propCCBFile("container", "CCBPartsPopupContainer.ccb")
      .propIntegerLabeled("direction", 1);
  // The frame's anchor is its lower left corner, and moving the frame moves the whole popup except
  // ccbCustomContainer, which hangs on the root. A small button at scale 0.75 is 90 wide; with
  // centres 95 apart that leaves 5 points between neighbours, where full 120-point buttons would
  // overlap.
  LayoutNode frame("CCBPartsPopupFrameSprite");
  frame.member("ccbFrameImage", kCCBTargetTypeDocumentRoot)
      .position(PopupPoints::kFrameX, PopupPoints::kFrameY)
      .anchorPoint(0, 0)
      .contentSize(300, 300)
      .child(plainNode("CCSprite", "ccbSpriteBottomBG_", 150, 30))
      .child(scroll)
      .child(label("ccbTitleLabel", 150, 275))
      .child(popupButtonFile("ccbPositiveButton", 80, 30))
      .child(popupButtonFile("ccbNegativeButton", 220, 30))
      .child(popupButtonFile("ccbNeutralButton", 150, 30))
      // The three-button row (use, my page, cancel and the like); the quantity shows one row.
      .child(popupButtonFile("ccbPositiveSmallButton", 55, 30).scale(0.75f, 0.75f))
      .child(popupButtonFile("ccbNegativeSmallButton", 150, 30).scale(0.75f, 0.75f))
      .child(popupButtonFile("ccbNeutralSmallButton", 245, 30).scale(0.75f, 0.75f))
      .child(control("CCControlButton", "ccbBackButton", "pressedBackButton:", 30, 275, 24).visible(false))
      .child(control("CCBPartsButtonSoundTap", "ccbHeaderButton", "pressedHeaderButton:", 260, 275, 24));
  LayoutNode root("CCBPartsPopupMaster");
  root.child(frame).child(LayoutNode("CCNode").member("ccbCustomContainer", kCCBTargetTypeDocumentRoot));
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

// The image, the menu and the label holder have the root's size, 120 by 42, and the image and
// label are centred at (60, 21). The block's target is the document root, which in a nested layout
// is the nested root, so a press reaches this button's own object and not the popup that holds it.
LayoutBuilder popupButton() {
  LayoutNode image("CCMenuItemImage");
  image.member("ccbButtonImage", kCCBTargetTypeDocumentRoot)
      .position(60, 21)
      .contentSize(120, 42)
      .anchorPoint(0.5f, 0.5f)
      .propBlock("block", "pressedButton:", kCCBTargetTypeDocumentRoot);
  LayoutNode labels("CCNode");
  labels.member("ccbNodeLabel", kCCBTargetTypeDocumentRoot)
      .contentSize(120, 42)
      .child(LayoutNode("CCLabelBMFont").member("ccbButtonLabel", kCCBTargetTypeDocumentRoot).position(60, 21).propText("string", ""));
  LayoutNode root("CCBPartsPopupButton");
  // A menu stands at the screen's centre unless placed.
  LayoutNode menu("CCMenu");
  menu.position(0, 0).contentSize(120, 42).child(image);
  root.contentSize(120, 42).anchorPoint(0.5f, 0.5f).child(menu).child(labels);
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

LayoutBuilder popupContainer() {
  LayoutNode text("CCLabelTTF");
  // A height of 0 in dimensions lets a CCLabelTTF wrap at 240 points and grow as high as its text
  // needs; a fixed height would cut longer texts. The corner anchor keeps the text's lower edge in
  // place as it grows.
  text.member("ccbCenterText", kCCBTargetTypeDocumentRoot)
      .anchorPoint(0, 0)
      .propText("string", "")
      .propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute)
      .propSize("dimensions", 240, 0, kCCBSizeTypeAbsolute);
  LayoutNode root("CCBPartsPopupContainer");
  root.contentSize(270, 120).child(text);
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

// The class name becomes the root's class, so both light popups share this layout. The touch guard
// is 600 points square around (160, 272), from x -140 to 460 and y -28 to 572, which is past the
// 300-point body on every side; it is added first so that the body and the close button lie above
// it.
LayoutBuilder lightPopup(const char* className, bool check) {
  LayoutNode body("CCSprite");
  body.member("ccbSpriteBody_", kCCBTargetTypeDocumentRoot).position(160, 272).contentSize(300, 300);
  LayoutNode root(className);
  root.child(control("CCControlButton", "ccbBtnTouchGuard_", "pressedTouchGuard:", 160, 272, 600))
      .child(body)
      .child(control("CCControlButton", "ccbBtnClose_", "closeBtnClicked:", PopupPoints::kCloseX, PopupPoints::kCloseY, 40))
      .child(label("ccbLabelPopupTitle_", 160, 400))
      .child(plainNode("CCNode", "ccbNodeContainer_", 25, 90));
  // The mark is a sprite of its own on the box's point, added after the button, so showing or
  // hiding it changes the tick without changing the button.
  if (check) {
    root.child(control("CCControlButton", "ccbBtnCheckBox_", "checkBoxClicked:", PopupPoints::kCheckX, PopupPoints::kCheckY, 40))
        .child(plainNode("CCSprite", "ccbSpriteCheck_", PopupPoints::kCheckX, PopupPoints::kCheckY))
        .child(LayoutNode("CCBPartsTextView")
                   .member("ccbPartsTextView_", kCCBTargetTypeDocumentRoot)
                   .position(20, 200)
                   .contentSize(280, 60));
  }
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

LayoutBuilder titleScene() {
  LayoutNode item("CCMenuItemImage");
  // The item hangs under the start node, which stands 100 points up, hence kStartY - 100: it ends
  // up centred on kStartY on the screen. Its full width and 240-point height make a wide touch
  // area rather than a small button.
  item.position(TitlePoints::kStartX, TitlePoints::kStartY - 100)
      .contentSize(kDesignWidth, 240)
      .anchorPoint(0.5f, 0.5f)
      .propBlock("block", "pressedStart:", kCCBTargetTypeDocumentRoot);
  LayoutNode menu("CCMenu");
  menu.position(0, 0).contentSize(kDesignWidth, 300).child(item);
  LayoutNode start("CCBScenePartsTitleStart");
  start.member("_ccbMenuPushStart", kCCBTargetTypeDocumentRoot).position(0, 100).contentSize(kDesignWidth, 300).child(menu);

  LayoutNode background("CCNode");
  background.member("changeBackImageNode_", kCCBTargetTypeDocumentRoot).contentSize(kDesignWidth, kDesignHeight);
  LayoutNode version("CCLabelTTF");
  version.member("_ccbVerLabel", kCCBTargetTypeDocumentRoot)
      .position(280, 12)
      .propText("string", "")
      .propFloatScale("fontSize", 10, kCCBScaleTypeAbsolute);

  LayoutNode root("CCBSceneTitle");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(background)
      .child(start)
      .child(version)
      .child(button("CCBPartsButtonSoundTap", "ccbCacheButton", TitlePoints::kCacheX, "cacheClear"))
      .child(button("CCBPartsButtonSoundTap", "ccbContactButton", TitlePoints::kContactX, "contact"))
      .child(button("CCControlButton", "ccbDataTransitionButton", TitlePoints::kTransferX, "pressed:"));
  LayoutBuilder layout;
  // Timelines are found by name, so both strings must stay as the scene runs them. SceneOut lasts
  // half a second, and whatever waits for its end waits that long.
  layout.sequence("Default Timeline", 0.1f).sequence("SceneOut", 0.5f).root(root);
  return layout;
}

// The blocks are equally large and lie on one point, so with all three opaque only child3, the
// last added, is seen; the others show once those above them are hidden or faded.
LayoutBuilder titleBackImageParent() {
  LayoutNode root("CCBPartsTitleBackImageParent");
  root.child(colourBlock("child1", 40, 60, 120)).child(colourBlock("child2", 120, 40, 60)).child(colourBlock("child3", 40, 120, 60));
  LayoutBuilder layout;
  layout.root(root);
  return layout;
}

const std::vector<PlaceholderImage>& images() {
  static const std::vector<PlaceholderImage> s_images = {
    { "ui_popup_btn_l_red.png", 120, 42, 200, 60, 60 },   { "ui_popup_btn_m_red.png", 120, 42, 200, 60, 60 },
    { "ui_popup_btn_s_red.png", 120, 42, 200, 60, 60 },   { "ui_popup_btn_l_blue.png", 120, 42, 60, 90, 200 },
    { "ui_popup_btn_m_blue.png", 120, 42, 60, 90, 200 },  { "ui_popup_btn_s_blue.png", 120, 42, 60, 90, 200 },
    { "ui_popup_btn_l_desable.png", 120, 42, 128, 128, 128 }, { "ui_popup_btn_m_desable.png", 120, 42, 128, 128, 128 },
    { "ui_popup_btn_s_desable.png", 120, 42, 128, 128, 128 }, { "ui_common_textform_001.png", 40, 20, 240, 240, 240 },
    { "ui_dummy.png", 4, 4, 255, 0, 255 },
    // The development raid event's boss encounter badge.
    { "event_501_raid_encount_1.png", 80, 80, 150, 40, 40 },
    // Its badge when the development event is the rescue kind (the rescue reply folder).
    { "event_501_rescue_encount_1.png", 80, 80, 40, 110, 150 },
    // The rescue raid's class party backgrounds.
    { "ui_rescue_event_deck_bg_lily.png", 32, 32, 230, 230, 250 },
    { "ui_rescue_event_deck_bg_rose.png", 32, 32, 220, 60, 90 },
    { "ui_rescue_event_deck_bg_sunflower.png", 32, 32, 240, 200, 40 },
    // The stand-in school map's three pictures at its one time zone ("%s_%s_%d.jpg", PNG data),
    // 400 × 568 points each, and its two areas' icons and name plates.
    { "dev_schoolmap_daytime_1.jpg", 800, 1136, 90, 150, 90 },
    { "dev_schoolmap_daytime_2.jpg", 800, 1136, 110, 170, 100 },
    { "dev_schoolmap_daytime_3.jpg", 800, 1136, 90, 140, 110 },
    { "schoolmapAreaIcon10_daytime.png", 120, 120, 200, 120, 60 },
    { "schoolmapAreaIcon11_daytime.png", 120, 120, 60, 120, 200 },
    { "schoolmapAreaNameIcon10.png", 160, 48, 250, 240, 220 },
    { "schoolmapAreaNameIcon11.png", 160, 48, 250, 240, 220 },
  };
  return s_images;
}

bool writeImage(const PlaceholderImage& image, const std::string& folder) {
  // Four bytes a pixel in the order red, green, blue, alpha: a 4 by 4 picture takes 64 bytes.
  // Alpha is 255 throughout, so the picture is opaque.
  std::vector<unsigned char> pixels(static_cast<size_t>(image.width * image.height * 4));
  for (size_t index = 0; index < pixels.size(); index += 4) {
    pixels[index] = image.r;
    pixels[index + 1] = image.g;
    pixels[index + 2] = image.b;
    pixels[index + 3] = 255;
  }
  auto* picture = new CCImage();
  // The && keeps a picture that could not be set up from being saved. The result is taken before
  // release(), which must run in both cases, as new leaves one reference. The false asks
  // saveToFile not to drop the alpha channel.
  const bool written = picture->initWithRawData(pixels.data(), static_cast<int>(pixels.size()), image.width,
                                                image.height) &&
                       picture->saveToFile((folder + image.name).c_str(), false);
  picture->release();
  return written;
}

// The order counts when two entries have one name: writeAll() truncates a file it opens, so the
// later entry wins. A layout family that is not appended here is not written.
std::vector<std::pair<std::string, LayoutBuilder>> all() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts = {
    { "CCBSceneTitle.ccbi", titleScene() },
    { "CCBPartsTitleBackImageParent.ccbi", titleBackImageParent() },
    { "CCBPartsAccountShiftNaviController.ccbi", accountShiftNavigator() },
    { "CCBPartsAccountShiftTop.ccbi", accountShiftTop() },
    { "CCBPartsAccountShiftGetCode.ccbi", accountShiftGetCode() },
    { "CCBPartsAccountShiftSendCode.ccbi", accountShiftSendCode() },
    { "CCBPartsPopupButton.ccbi", popupButton() },
    { "CCBPartsPopupContainer.ccbi", popupContainer() },
    { "CCBPartsPopup.ccbi", lightPopup("CCBPartsPopup", false) },
    { "CCBPartsPopupCheck.ccbi", lightPopup("CCBPartsPopupCheck", true) },
  };
  // These popups differ in file name only: each gets the same frame from popupMaster(), with
  // CCBPartsPopupMaster as the root class.
  for (const char* size : { "CCBPartsSmallPopup", "CCBPartsMediumHeaderPopup", "CCBPartsLargeHeaderPopup",
                            "CCBPartsLargePopup", "CCBPartsExLargeHeaderPopup", "CCBPartsExLargeHeaderPopupMenu",
                            "CCBPartsFullSizePopup", "CCBPartsFullSizePopupNoHeader", "CCBPartsSmallPopup2",
                            "CCBPartsLargePopup2" }) {
    layouts.emplace_back(std::string(size) + ".ccbi", popupMaster());
  }
  // Each returned list lives until its loop ends and is not used again, so the builders can be
  // moved out instead of copying whole node trees.
  for (auto& layout : dramaLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : downloadPartLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : talkPartLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : gachaShopLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : homeMenuLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : novelScriptLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : tutorialLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : loginStampLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : storyCatalogLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : longLoginStampLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : selectLoginLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : giftLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : questLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : menuLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : mypageLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : communityLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : couponLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : cardLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : cardListLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : raidLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : raidCellLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : electionLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : wishLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : wishQuestLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : wishChallengeLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : produceLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : gvgLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : gvgBattleLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : gvgEventLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : guildLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : guildEntryLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : guildMemberLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : pvpSeasonLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : diceLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : schoolMapPlaceLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : schoolMapLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : casinoLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : miniVothLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : pvpLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : pvpResultLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : pvpBattleLayouts()) layouts.push_back(std::move(layout));
  for (auto& layout : pvpDeckLayouts()) layouts.push_back(std::move(layout));
  return layouts;
}

}  // namespace devlayouts

namespace devlayouts {

// Writes layouts, then pictures, then data files and the database, and stops at the first failure
// with that file's name in failed. Files written before it stay in the folder, and failed is not
// touched on success. The folder is joined to the names as it stands, so it must end with a
// separator: dev and ui_dummy.png would become devui_dummy.png.
bool writeAll(const std::string& folder, std::string& failed) {
  std::error_code error;
  // An existing folder is no error. If the folder cannot be made, opening the first file fails and
  // the caller gets CCBSceneTitle.ccbi in failed.
  std::filesystem::create_directories(folder, error);
  for (const auto& [name, layout] : all()) {
    const std::vector<unsigned char> bytes = layout.bytes();
    // Binary mode keeps the platform from changing bytes that look like line ends, and trunc
    // replaces the file of an earlier run.
    std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      failed = name;
      return false;
    }
  }
  // The list holds addresses, which works because these functions return references to lists that
  // outlive the loop; one returned by value could not be listed here.
  for (const auto* list : { &images(), &loginStampImages(), &giftImages(), &mypageImages(), &questImages(),
                            &tutorialImages(), &couponImages(), &pvpBattleImages(), &gvgEventImages(), &raidBossImages(),
                            &produceImages(), &raidStoryImages(), &casinoImages(), &diceGameImages() }) {
    for (const PlaceholderImage& image : *list) {
      if (!writeImage(image, folder)) {
        failed = image.name;
        return false;
      }
    }
  }
  for (const PlaceholderImage& image : homeMenuImages()) {
    if (!writeImage(image, folder)) {
      failed = image.name;
      return false;
    }
  }

  std::ofstream drama(folder + "dramaData.plist", std::ios::binary | std::ios::trunc);
  drama << dramaDataPlist();
  if (!drama) {
    failed = "dramaData.plist";
    return false;
  }
  // The three sources are joined so that one loop writes and reports them; a later file of the
  // same name would replace an earlier one.
  std::vector<std::pair<std::string, std::string>> dataFiles = tutorialDataFiles();
  for (auto& file : questDataFiles()) dataFiles.push_back(std::move(file));
  for (auto& file : raidBossDataFiles()) dataFiles.push_back(std::move(file));
  for (const auto& [name, text] : dataFiles) {
    std::ofstream file(folder + name, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file) {
      failed = name;
      return false;
    }
  }
  // A failure is reported under the database's fixed name, since writeMasterDB() gives back only
  // success or failure here.
  if (!writeMasterDB(folder)) {
    failed = "MasterDB.db";
    return false;
  }
  return true;
}

}  // namespace devlayouts
