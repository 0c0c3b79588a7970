// @file The development layouts of the login-bonus screens.
#include "tools/dev-layouts/LoginStampDevLayouts.h"

#include <iterator>

#include "data/master/MasterTableSchema.h"
#include "data/master/stampcard/MStampcard.h"
#include "data/master/stampcard/MStampcardDetail.h"
#include "data/master/stampcard/MStampcardReward.h"
#include "data/master/stampcard/MStampcardRewardDetail.h"
#include "data/master/stampcard/MStampcardSelect.h"
#include "data/master/stampcard/MStampcardSelectInfo.h"
#include "data/master/stampcard/MStampcardSelectReward.h"
#include "data/user/IUserStampcard.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;
using testsupport::documentMember;
using testsupport::documentSubFile;

// The shared length also times the last scale key in stampItem(), so the stamp's shrink ends
// exactly when its timeline does.
constexpr float kSeconds = kLoginStampTimelineSeconds;
// Position in these three arrays decides the sequence id: the five-cell names take 0 to 7, the
// ten-cell names 8 to 14 and the select names 15 and 16. Inserting or moving a name shifts the ids
// after it, which the visibility keys in sheetGroup() depend on.
constexpr const char* kFiveCellTimelines[] = { "intro_in", "intro_idle", "stamp_in", "stamp_idle", "stamp_out",
                                               "next_item_in", "login_out", "login_out_isCompleted" };
constexpr const char* kTenCellTimelines[] = { "intro_in_10", "intro_idle_10", "stamp_in_10", "stamp_idle_10",
                                              "stamp_out_10", "next_item_in_10", "login_out_10" };
// Neither sheet group has a key for ids 15 and 16, so both cell sheets keep their hidden base
// state while these run.
constexpr const char* kSelectTimelines[] = { "select_login_in", "select_login_idle" };

// The middle anchor makes x and y the centre of the picture. The image name has to match an entry
// of loginStampImages() to get a placeholder.
LayoutNode picture(const std::string& member, const char* image, float x, float y) {
  LayoutNode sprite = documentMember("CCSprite", member);
  sprite.position(x, y).anchorPoint(0.5f, 0.5f).propSpriteFrame("displayFrame", "", image);
  return sprite;
}

// With the default size of zero the node serves as a bare point that gives its children an origin.
// The cell frame in stampItem() passes a real size of 50 by 50.
LayoutNode holder(const std::string& member, float x, float y, float width = 0, float height = 0) {
  LayoutNode node = documentMember("CCNode", member);
  node.position(x, y).contentSize(width, height);
  return node;
}

// A group shown only while one of its family's timelines runs (sequence ids from `first`).
LayoutNode sheetGroup(int first, int count) {
  // Hidden is the base state. Each id in the half-open range from first to first + count gets a
  // single key at time 0 that turns the group on, so a first of 8 and a count of 7 cover ids 8 to
  // 14 and leave 15 alone.
  LayoutNode group("CCNode");
  group.visible(false);
  for (int id = first; id < first + count; ++id) {
    group.animate(id, "visible", kCCBPropTypeCheck, { LayoutKeyframe::check(0, true) });
  }
  return group;
}

// Builds the cell groups, the message window and the fade first, then strings them under the root
// in drawing order, and last registers the timelines whose ids the groups were keyed with.
LayoutBuilder loginStampScene() {
  // Taking the counts from the arrays keeps the ten-cell group's first id right when a five-cell
  // name is added or removed.
  constexpr int kFiveCount = static_cast<int>(std::size(kFiveCellTimelines));
  constexpr int kTenCount = static_cast<int>(std::size(kTenCellTimelines));
  LayoutNode five = sheetGroup(0, kFiveCount);
  for (int i = 1; i <= 5; ++i) {
    // Cell centres run from x = 40 to x = 280 in steps of 60. The cells are 50 wide, which leaves
    // 10 points between neighbours.
    five.child(documentSubFile("ccbGet5Item" + std::to_string(i), "CCBPartsLoginStampItem.ccb")
                   .position(40.0f + 60.0f * static_cast<float>(i - 1), 300));
  }
  LayoutNode ten = sheetGroup(kFiveCount, kTenCount);
  // Added before the cells so that they draw on top of it. At half its pixel size the sheet is 310
  // by 130 points and spans y 235 to 365, enough to frame both rows of cells.
  ten.child(picture("ccbStampSheet10_", "ui_loginstamp_sheet10.png", 160, 300));
  for (int i = 1; i <= 10; ++i) {
    // Cells 1 to 5 fill the upper row and 6 to 10 the lower one. Cell 7 gives column 1, so it sits
    // at x = 100, y = 270, right below cell 2.
    const int column = (i - 1) % 5;
    const float y = i <= 5 ? 330.0f : 270.0f;
    ten.child(documentSubFile("ccbGetItem" + std::to_string(i), "CCBPartsLoginStampItem.ccb")
                  .position(40.0f + 60.0f * static_cast<float>(column), y));
  }
  LayoutNode window = holder("ccbNodeWindow_", 160, 50);
  // The window's own parts are laid out around its origin, so this holder alone decides where it
  // appears: the name plate at (-100, 40) ends up at (60, 90).
  window.child(documentSubFile("ccbPartsNovelMsgWindow_", "CCBPartsNovelMsgWindow.ccb"));
  // A black layer over the whole screen that starts fully transparent, so it hides nothing until
  // its opacity is raised.
  LayoutNode fade = documentMember("CCLayerColor", "ccbLayerColorFade_");
  fade.contentSize(kDesignWidth, kDesignHeight).propColor3("color", 0, 0, 0).propByte("opacity", 0);
  LayoutNode root("CCBSceneLoginStamp");
  // Siblings draw in the order they are added. The reward sheets therefore come before the reward
  // pictures that lie on them, and the fade comes after the rest of the scene, with just the skip
  // button following it so that it stays visible over the black.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(picture("ccbBackGround_", "ui_loginstamp_bg.png", kDesignWidth / 2, kDesignHeight / 2))
      .child(control("ccbScreenButton", "screenClicked:", kDesignWidth / 2, kDesignHeight / 2, kDesignWidth,
                     kDesignHeight))
      .child(holder("ccbTitleLogoBlueNode_", 160, 420))
      .child(holder("ccbNodeTitleLogo_", 160, 440))
      .child(holder("ccbNodeTitleBand_", 160, 400))
      .child(textLabel("ccbLoginTitle", 160, 440))
      .child(textLabel("ccbDateLabel", 160, 380))
      .child(five)
      .child(ten)
      .child(picture("ccbRewardSheet_", "ui_loginstamp_rewardsheet.png", 100, 190))
      .child(picture("ccbRewardSheetNext_", "ui_loginstamp_rewardsheet.png", 220, 190))
      .child(picture("ccbTodayItem_", "ui_loginstamp_reward.png", 100, 190))
      .child(picture("ccbNextItem_", "ui_loginstamp_reward.png", 220, 190))
      .child(documentSubFile("ccbPartsLoginSSChara_", "CCBPartsLoginSSChara.ccb").position(280, 120))
      .child(holder("ccbCharaNode_", 60, 110))
      .child(window)
      .child(holder("ccbNodeSelectLoginLogo_", 160, 420))
      .child(holder("ccbNodeSelectLoginInfo_", 160, 220))
      .child(fade)
      .child(control("ccbSkipButton", "pressedSkipButton:", LoginStampPoints::kSkipX, LoginStampPoints::kSkipY, 50,
                     30));
  LayoutBuilder builder;
  // The three loops must run in this order, because the ids are counted from 0 across all of them
  // and have to agree with the ranges given to sheetGroup().
  for (const char* name : kFiveCellTimelines) builder.sequence(name, kSeconds);
  for (const char* name : kTenCellTimelines) builder.sequence(name, kSeconds);
  for (const char* name : kSelectTimelines) builder.sequence(name, kSeconds);
  return builder.root(root);
}

// One cell of a stamp sheet, used by the scene, the dictionary sheet and the long-login calendar.
// The stamp mark's look is driven entirely by keys per timeline, so choosing a timeline chooses
// whether the cell appears stamped.
LayoutBuilder stampItem() {
  // These ids must follow the order in which the sequences are registered at the end of this
  // function.
  constexpr int kStampingIdle = 0, kStamped = 1, kUnstamped = 2, kStamping = 3;
  LayoutNode stamp = picture("ccbStampAnimation_", "ui_loginstamp_stamp.png", 25, 25);
  // Only the unstamped timeline keeps the mark hidden. While stamping, the mark also shrinks from
  // twice its size to its normal size over the whole timeline, so it seems to be pressed onto the
  // cell.
  stamp.visible(false)
      .animate(kStampingIdle, "visible", kCCBPropTypeCheck, { LayoutKeyframe::check(0, true) })
      .animate(kStamped, "visible", kCCBPropTypeCheck, { LayoutKeyframe::check(0, true) })
      .animate(kUnstamped, "visible", kCCBPropTypeCheck, { LayoutKeyframe::check(0, false) })
      .animate(kStamping, "visible", kCCBPropTypeCheck, { LayoutKeyframe::check(0, true) })
      .animate(kStamping, "scale", kCCBPropTypeScaleLock,
               { LayoutKeyframe::point(0, 2, 2), LayoutKeyframe::point(kSeconds, 1, 1) });
  // Starts hidden and shares the cell picture's centre, so the plain cell picture is what shows
  // until the thumbnail is made visible.
  LayoutNode thumb = documentMember("CCBPartsCardThumbnail", "ccbCardThumb");
  thumb.position(25, 25).visible(false);
  LayoutNode root("CCBPartsLoginStampItem");
  // With the middle anchor, the position a parent layout gives is the cell's centre. The children
  // are measured from the lower left corner instead, which is why (25, 25) is the middle of the 50
  // by 50 cell.
  root.contentSize(50, 50)
      .anchorPoint(0.5f, 0.5f)
      .child(picture("ccbGetItem", "ui_loginstamp_cell.png", 25, 25))
      .child(thumb)
      .child(holder("ccbNodeFrame_", 0, 0, 50, 50))
      .child(holder("ccbStampAnimationNode_", 25, 25))
      .child(stamp);
  return LayoutBuilder()
      .sequence("item_is_stamping_idle", kSeconds)
      .sequence("item_is_stamped", kSeconds)
      .sequence("item_is_unstamped", kSeconds)
      .sequence("item_is_stamping", kSeconds)
      .root(root);
}

LayoutBuilder loginChara() {
  LayoutNode root("CCBPartsLoginSSChara");
  root.child(picture("", "ui_loginstamp_chara.png", 0, 0));
  LayoutBuilder builder;
  // No node has keys for these timelines. They exist so that a character can be selected by name,
  // and the same placeholder picture shows for all five.
  for (const char* name : { "tukuyo", "zuvozu", "dovuve", "vezura", "rei" }) builder.sequence(name, 1.0f);
  return builder.root(root);
}

// The picture is centred on the root's origin, so the logo appears centred on whatever point it is
// attached to.
LayoutBuilder selectLoginLogo() {
  LayoutNode root("CCNode");
  root.child(picture("", "ui_selectlogin_logo.png", 0, 0));
  return LayoutBuilder().root(root);
}

LayoutBuilder selectLoginInfo() {
  // Tag 1 is used on two levels: for this group and for its first slot. A lookup has to go through
  // the group first and then ask it for slot 1 or 2.
  LayoutNode cards("CCNode");
  cards.tag(1)
      .child(LayoutNode("CCNode").tag(1).position(-130, -80).contentSize(120, 160))
      .child(LayoutNode("CCNode").tag(2).position(10, -80).contentSize(120, 160));
  LayoutNode root("CCNode");
  root.child(cards);
  return LayoutBuilder().root(root);
}

// The dictionary sheet: both cell sheets, the six character sprites, the rewards, the labels,
// the close and skip buttons; "stamp_out" runs on into "get_item_in" as on the device.
LayoutBuilder dictionarySheet() {
  // Unlike the scene's groups, the two cell holders here carry no visibility keys, so no timeline
  // of this sheet switches between them.
  LayoutNode five = holder("", 0, 0);
  for (int i = 1; i <= 5; ++i) {
    // A step of 55 fits five 50-point cells into the 280-point sheet: the centres go from 30 to
    // 250, leaving 5 points at either edge and between cells.
    five.child(documentSubFile("ccbGet5Item" + std::to_string(i), "CCBPartsLoginStampItem.ccb")
                   .position(30.0f + 55.0f * static_cast<float>(i - 1), 300));
  }
  LayoutNode ten = holder("", 0, 0);
  for (int i = 1; i <= 10; ++i) {
    const int column = (i - 1) % 5;
    ten.child(documentSubFile("ccbGetItem" + std::to_string(i), "CCBPartsLoginStampItem.ccb")
                  .position(30.0f + 55.0f * static_cast<float>(column), i <= 5 ? 330.0f : 270.0f));
  }
  LayoutNode root("CCBPartsLoginStamp");
  root.contentSize(LoginStampSheetPoints::kWidth, LoginStampSheetPoints::kHeight)
      .child(picture("ccbBackGround", "ui_loginstamp_bg.png", LoginStampSheetPoints::kWidth / 2,
                     LoginStampSheetPoints::kHeight / 2))
      .child(five)
      .child(ten)
      .child(picture("ccbTodayItem", "ui_loginstamp_reward.png", 80, 190))
      .child(picture("ccbNextItem", "ui_loginstamp_reward.png", 200, 190));
  // The six sprites lie on the same spot with the same picture, so the layout itself does not
  // settle which pose is seen.
  for (const char* member : { "ccbCharaBodySprite", "ccbCharaJoySprite", "ccbCharaHappySprite", "ccbCharaN1Sprite",
                              "ccbCharaN2Sprite", "ccbCharaN3Sprite" }) {
    root.child(picture(member, "ui_loginstamp_chara.png", 230, 110));
  }
  root.child(textLabel("ccbLabelName", 60, 80))
      .child(textLabel("ccbLabelMessage", 140, 50))
      .child(textLabel("ccbDateLabel", 140, 380))
      .child(control("ccbCloseButton", "pressedButton:", LoginStampSheetPoints::kCloseX, LoginStampSheetPoints::kCloseY,
                     80, 30))
      .child(control("ccbSkipButton", "pressedSkipButton:", LoginStampSheetPoints::kSkipX,
                     LoginStampSheetPoints::kSkipY, 40, 30));
  LayoutBuilder builder;
  // Ids are given explicitly because "stamp_out" must name its successor. The plain family takes 0
  // to 6 and the " 10" family 7 to 13; a next id of -1 means nothing follows.
  int id = 0;
  for (const char* suffix : { "", " 10" }) {
    // Made a std::string so that the literals below can be joined to it; two plain character
    // pointers cannot be added.
    const std::string tail = suffix;
    builder.sequence("intro_in" + tail, kSeconds, -1, id++);
    builder.sequence("stamp_in" + tail, kSeconds, -1, id++);
    // The successor is the very next id: 2 leads to 3 in the first pass and 9 to 10 in the second.
    // "get_item_in" must therefore stay the next one registered.
    builder.sequence("stamp_out" + tail, kSeconds, id + 1, id);
    // Counted up in its own statement because the call above reads id twice, and an increment
    // among its arguments would have no defined order against the other read.
    ++id;
    builder.sequence("get_item_in" + tail, kSeconds, -1, id++);
    builder.sequence("next_item_in" + tail, kSeconds, -1, id++);
    builder.sequence("login-out" + tail, kSeconds, -1, id++);
    builder.sequence("login-out-isCompleted" + tail, kSeconds, -1, id++);
  }
  return builder.root(root);
}

// An empty root that supplies just the size. The pickup panel of the long-login layouts embeds it
// at a scale of 0.3, where it takes up 72 by 96 points.
LayoutBuilder cardFull() { return LayoutBuilder().root(LayoutNode("CCBPartsCardFull").contentSize(240, 320)); }

// The parts are placed around (0, 0) with no size on the root, so a parent sets the window's place
// through one point. The voice mark borrows the name plate's picture and starts hidden.
LayoutBuilder msgWindow() {
  LayoutNode root("CCBPartsNovelMsgWindow");
  root.child(picture("ccbSpriteTextBg", "ui_loginstamp_window.png", 0, 0))
      .child(picture("ccbNameBackSprite", "ui_loginstamp_name.png", -100, 40))
      .child(textLabel("ccbLabelName", -100, 40))
      .child(documentMember("CCBPartsMessageText", "ccbMessageText").position(-140, 20))
      .child(picture("ccbVoiceMarkSprite", "ui_loginstamp_name.png", 120, 40).visible(false));
  return LayoutBuilder()
      .sequence("In", 0.2f)
      .sequence("Idle", 0.5f)
      .sequence("Out", 0.2f)
      .sequence("typeOpacity", 0.2f)
      .root(root);
}

}  // namespace

// The keys end in ".ccbi" while sub-file references say ".ccb", since the CocosBuilder reader
// swaps the extension when it loads a nested file. A renamed key here must be renamed in the
// references too. Every call builds the layouts anew.
std::vector<std::pair<std::string, LayoutBuilder>> loginStampLayouts() {
  return {
    { "CCBSceneLoginStamp.ccbi", loginStampScene() },
    { "CCBPartsLoginStampItem.ccbi", stampItem() },
    { "CCBPartsLoginSSChara.ccbi", loginChara() },
    { "CCBPartsSelectLoginLogo.ccbi", selectLoginLogo() },
    { "CCBPartsSelectLoginInfo.ccbi", selectLoginInfo() },
    { "CCBPartsCardFull.ccbi", cardFull() },
    { "CCBPartsNovelMsgWindow.ccbi", msgWindow() },
    { "CCBPartsLoginStamp.ccbi", dictionarySheet() },
  };
}

// Works through the row layouts in order and stops at the first table that cannot be made. Tables
// made before that point are left in place, so false can mean a partly filled database.
bool createLoginStampTables() {
  for (const Data::TableLayout* layout :
       { &Data::MasterRowLayout<MStampcard>::get(), &Data::MasterRowLayout<MStampcardReward>::get(),
         &Data::MasterRowLayout<MStampcardRewardDetail>::get(), &Data::MasterRowLayout<MStampcardDetail>::get(),
         &Data::MasterRowLayout<MStampcardSelect>::get(), &Data::MasterRowLayout<MStampcardSelectInfo>::get(),
         &Data::MasterRowLayout<MStampcardSelectReward>::get(), &Data::MasterRowLayout<IUserStampcard>::get() }) {
    if (!Data::createMasterTableFor(*layout)) return false;
  }
  return true;
}

// The pictures are drawn at the host's content scale of 2, so they hold twice the design size.
const std::vector<PlaceholderImage>& loginStampImages() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. As an example of the doubling, the 80 by 80 cell picture covers 40 by 40 points and
  // leaves a 5-point rim inside the 50-point cell.
  static const std::vector<PlaceholderImage> s_images = {
    { "ui_loginstamp_bg.png", 640, 960, 250, 236, 210 },      { "ui_loginstamp_sheet10.png", 620, 260, 240, 220, 180 },
    { "ui_loginstamp_cell.png", 80, 80, 255, 255, 255 },      { "ui_loginstamp_stamp.png", 72, 72, 220, 40, 60 },
    { "ui_loginstamp_rewardsheet.png", 180, 180, 200, 170, 120 }, { "ui_loginstamp_reward.png", 120, 120, 255, 250, 240 },
    { "ui_loginstamp_chara.png", 120, 240, 90, 110, 200 },     { "ui_loginstamp_window.png", 600, 140, 236, 236, 246 },
    { "ui_loginstamp_name.png", 160, 36, 90, 60, 120 },        { "ui_selectlogin_logo.png", 400, 120, 230, 180, 40 },
    { "ui_selectlogin_flame_sr_001.png", 100, 100, 250, 200, 40 },
    { "item_loginstamp_gem.png", 80, 80, 120, 200, 250 },
  };
  return s_images;
}

}  // namespace devlayouts
