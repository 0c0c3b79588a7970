// @file The development layouts of the opening drama and of the download parts.
#include "tools/dev-layouts/DramaDevLayouts.h"

#include <cstdio>

#include "tools/dev-layouts/DevLayouts.h"
#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

// Makes a label bound to a member of the document root. The text starts empty because the owning
// class fills it in while the screen runs. The font size is given as absolute, so it is not scaled
// by the device's resolution. The download scenes below use it for their state, percentage and
// completion texts.
testsupport::LayoutNode textLabel(const std::string& name, float x, float y) {
  testsupport::LayoutNode made = testsupport::documentMember("CCLabelTTF", name);
  made.position(x, y).propText("string", "").propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  return made;
}

testsupport::LayoutNode control(const char* name, const char* selector, float x, float y, float width, float height) {
  testsupport::LayoutNode node = testsupport::documentMember("CCControlButton", name);
  // A CCControlButton works out its own size from its background and title, so the wanted touch
  // area is given as the preferred size, not as a content size. "preferedSize" is the property
  // name the CocosBuilder format itself uses; with the usual spelling it would not be recognised.
  node.position(x, y)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

// Unlike control(), this takes any class, a tag and two optional parts. An empty member leaves the
// node unbound, and a null selector leaves out the callback. The tag lets several buttons share
// one selector, whose handler can tell them apart by it. For no member pass an empty string, not a
// null pointer, since a std::string cannot be made from null.
testsupport::LayoutNode button(const char* className, const std::string& member, const char* selector, int tag,
                               float x, float y, float width, float height) {
  testsupport::LayoutNode node =
      member.empty() ? testsupport::LayoutNode(className) : testsupport::documentMember(className, member);
  node.position(x, y).anchorPoint(0.5f, 0.5f).tag(tag).propSize("preferedSize", width, height, kCCBSizeTypeAbsolute);
  // Without this test a null selector would be passed on as a callback name.
  if (selector) node.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;
using testsupport::documentMember;
using testsupport::documentSubFile;

// The opacity is the full 255, so the block hides whatever lies behind it.
LayoutNode screenColour(unsigned char r, unsigned char g, unsigned char b) {
  LayoutNode block("CCLayerColor");
  block.contentSize(kDesignWidth, kDesignHeight).propColor3("color", r, g, b).propByte("opacity", 255);
  return block;
}

LayoutBuilder dramaScene() {
  LayoutNode text = documentSubFile("ccbBMPText", "CCBPartsBMPText.ccb");
  text.position(20, 90);
  LayoutNode root("CCBSceneDrama");
  // "ccbWaitSprite" is, despite its name, a button as large as the screen, so a tap anywhere on it
  // can call "startDrama". Selectors are compared as whole strings: this one has no trailing colon
  // while "skipPressed:" has, and the class's resolver must use the same forms.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(control("ccbSkipButton", "skipPressed:", 280, 450, 60, 30))
      .child(text)
      .child(documentMember("CCSprite", "ccbDlSprite").position(160, 40))
      .child(control("ccbWaitSprite", "startDrama", kDesignWidth / 2, kDesignHeight / 2, kDesignWidth, kDesignHeight))
      .child(documentMember("CCBScenePartsTitleStart", "ccbTapStart").position(160, 120));
  return LayoutBuilder().root(root);
}

// The label sits at the root's origin, so the place the drama scene gives the sub-file, (20, 90),
// is where the text starts from. Neither font nor text is set here.
LayoutBuilder bmpText() {
  LayoutNode root("CCBPartsBMPText");
  root.child(documentMember("CCLabelBMFont", "ccbTextLabel"));
  return LayoutBuilder().root(root);
}

LayoutBuilder dramaPart(int index) {
  // Gives each part its own colour: part 1 has red 65 and blue 190, part 8 has red 240 and blue
  // 15. The value must stay within a byte; index 9 would make 265, which wraps round to 9.
  const unsigned char shade = static_cast<unsigned char>(40 + index * 25);
  LayoutNode root("CCNode");
  root.child(screenColour(shade, 60, static_cast<unsigned char>(255 - shade)));
  return LayoutBuilder().sequence("play", kDramaPartSeconds).root(root);
}

LayoutBuilder dlPopup() {
  LayoutNode root("CCBPartsDLPopup");
  // Positions are relative to the popup's origin. The gauge is anchored at its left edge, x -100,
  // so when it is stretched it grows to the right and its start stays put.
  root.child(documentMember("CCBPartsGaugeBarSprite", "ccbSpriteGauge_").anchorPoint(0, 0.5f).position(-100, 0))
      .child(documentMember("CCLabelTTF", "ccbLabelPercent_").position(0, 20).propText("string", "0%"))
      .child(documentMember("CCLabelTTF", "ccbLabelInfo_").position(0, -20).propText("string", ""));
  return LayoutBuilder().root(root);
}

LayoutBuilder dlBackground() {
  LayoutBuilder builder;
  for (const char* colour : { "blue", "pink", "yellow" }) {
    const std::string name = std::string("bg_") + colour;
    // Each colour gets three timelines, for instance "bg_blue_in", "bg_blue" and "bg_blue_out",
    // which makes nine in all. Code can build these names from the colour, so the suffixes must
    // stay the same for all three.
    builder.sequence(name + "_in", 0.5f).sequence(name, 2.0f).sequence(name + "_out", 0.5f);
  }
  return builder.root(LayoutNode("CCBPartsDLBackground"));
}

LayoutBuilder dlStar() { return LayoutBuilder().sequence("star_move", 1.0f).root(LayoutNode("CCBPartsDLStar")); }

LayoutBuilder dlEnhanceBaseInfo() {
  LayoutNode root("CCBPartsDLEnhanceBaseInfo");
  // The stars are numbered from 1, not 0, and all seven lie at the origin, since no position is
  // given.
  for (int i = 1; i <= 7; ++i) root.child(documentSubFile("ccbPartsStar" + std::to_string(i), "CCBPartsDLStar.ccb"));
  LayoutBuilder builder;
  for (const char* info : { "info_MINAMI", "info_VOZEDAR", "info_KISHIDA", "info_TATENO", "info_VUVIRE", "info_MORIYA",
                            "info_YONAMINE", "info_SHINONOME", "info_MINAZUKI" }) {
    builder.sequence(info, 2.0f);
  }
  return builder.root(root);
}

LayoutBuilder dlWord() {
  LayoutNode root("CCBPartsDLWord");
  // Makes twelve sprites, an "_up_" and a "_side_" one for each of six words. The number stands in
  // the middle of the name, as in "ccbWord1_up_Sprite".
  for (int i = 1; i <= 6; ++i) {
    root.child(documentMember("CCSprite", "ccbWord" + std::to_string(i) + "_up_Sprite"))
        .child(documentMember("CCSprite", "ccbWord" + std::to_string(i) + "_side_Sprite"));
  }
  // Has the same name and length as the idle timeline of dlResource(), so the two take equally
  // long when started together.
  return LayoutBuilder().sequence("resource_idle", 3.0f).root(root);
}

LayoutBuilder charaBase() {
  LayoutNode chara = documentMember("CCNode", "ccbCharaNode");
  // Children draw in the order they are added, so the body must come first and the face's front
  // part after the eyes. The open and the closed eye are separate sprites, so that code can switch
  // between them.
  chara.child(documentMember("CCSprite", "ccbSpriteBody"))
      .child(documentMember("CCSprite", "ccbSpriteFace"))
      .child(documentMember("CCSprite", "ccbSpriteEye"))
      .child(documentMember("CCSprite", "ccbSpriteEyeClose"))
      .child(documentMember("CCSprite", "ccbSpriteFaceFront"))
      .child(documentMember("CCNode", "ccbNodeMask"));
  LayoutNode root("CCBPartsSSCharaBase");
  // The two timing nodes stand beside the character, not inside it, so a change to the character's
  // scale or visibility does not touch them.
  root.child(chara).child(documentMember("CCNode", "ccbTiming1Node")).child(documentMember("CCNode", "ccbTiming2Node"));
  return LayoutBuilder().sequence("eyeloop", 3.0f).sequence("idle", 3.0f).root(root);
}

LayoutBuilder dlResource() {
  // The position of "resource_idle" among the sequences added at the end, counted from 0:
  // "resouece_in" is 0 and this is 1. Adding or moving a sequence before it would attach the
  // keyframes below to the wrong timeline unless this number changes too.
  constexpr int kIdle = 1;
  LayoutNode word1 = documentMember("CCNode", "ccbDrowWordNode1");
  // A check keyframe switches at its time and holds until the next. This word shows from 0.5 to
  // 2.5 seconds and the second from 1.5 to 2.5, so both are visible for one second, and both are
  // hidden for the last half second before the timeline ends at 3.0.
  word1.animate(kIdle, "visible", kCCBPropTypeCheck,
                { LayoutKeyframe::check(0, false), LayoutKeyframe::check(0.5f, true), LayoutKeyframe::check(2.5f, false) });
  LayoutNode word2 = documentMember("CCNode", "ccbDrowWordNode2");
  word2.animate(kIdle, "visible", kCCBPropTypeCheck,
                { LayoutKeyframe::check(0, false), LayoutKeyframe::check(1.5f, true), LayoutKeyframe::check(2.5f, false) });
  LayoutNode character = documentMember("CCNode", "ccbCharacter");
  character.scale(0.5f, 0.5f).child(documentSubFile("ccbCharaBase", "CCBPartsSSCharaBase.ccb"));
  LayoutNode root("CCBPartsDLResource");
  root.child(documentMember("CCNode", "ccbImageNode"))
      .child(character)
      .child(word1)
      .child(word2)
      .child(documentSubFile("ccbPartsDLEnhanceBaseInfo", "CCBPartsDLEnhanceBaseInfo.ccb"));
  return LayoutBuilder()
      .sequence("resouece_in", 0.5f)
      .sequence("resource_idle", 3.0f)
      .sequence("resouece_out", 0.5f)
      .root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> dramaLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts = {
    { "CCBSceneDrama.ccbi", dramaScene() },
    { "CCBPartsBMPText.ccbi", bmpText() },
  };
  // The parts are numbered from 1 with two digits, from "CCBPartsDramaScene01.ccbi" to "08". Each
  // name needs 26 bytes with its terminator and fits the buffer of 40. The buffer can be reused on
  // each turn because emplace_back() makes a std::string of its own from it.
  for (int i = 1; i <= 8; ++i) {
    char name[40];
    std::snprintf(name, sizeof name, "CCBPartsDramaScene%02d.ccbi", i);
    layouts.emplace_back(name, dramaPart(i));
  }
  return layouts;
}

LayoutBuilder downloadingSceneLayout() {
  LayoutNode root("CCBSceneDownloading");
  // Backgrounds and resources come in pairs at the same place, so one of each can be shown or
  // animated while the other waits. The progress image is anchored at its left edge, x 60, and
  // therefore grows to the right; the star's node starts from that same point.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(documentSubFile("ccbPartsDLBackground1", "CCBPartsDLBackground.ccb"))
      .child(documentSubFile("ccbPartsDLBackground2", "CCBPartsDLBackground.ccb"))
      .child(documentSubFile("ccbPartsDLResource1", "CCBPartsDLResource.ccb").position(160, 280))
      .child(documentSubFile("ccbPartsDLResource2", "CCBPartsDLResource.ccb").position(160, 280))
      .child(documentSubFile("ccbDLWordFront", "CCBPartsDLWord.ccb").position(160, 420))
      .child(documentSubFile("ccbDLWordBack", "CCBPartsDLWord.ccb").position(160, 400))
      .child(documentMember("CCNode", "ccbNodeGaugeBG_").position(60, 60))
      .child(documentMember("CCSprite", "ccbProgressImage").position(60, 60).anchorPoint(0, 0.5f))
      .child(documentMember("CCNode", "ccbNodeStarAnim_").position(60, 60))
      .child(textLabel("ccbDownloadStateMessage", 160, 90))
      .child(textLabel("ccbDownloadPercentage", 280, 60));
  return LayoutBuilder().root(root);
}

LayoutBuilder downloadWebViewSceneLayout() {
  LayoutNode container = documentMember("CCNode", "ccbNodeWebViewContainer_");
  container.position(DownloadWebViewPoints::kWebX, DownloadWebViewPoints::kWebY)
      .contentSize(DownloadWebViewPoints::kWebWidth, DownloadWebViewPoints::kWebHeight);
  LayoutNode gauge = documentMember("CCNode", "ccbNodeGauge_");
  // The bar, the star and the percentage share one parent, so hiding "ccbNodeGauge_" removes them
  // together. The gauge's background is a separate child of the root and has to be hidden on its
  // own.
  gauge.child(documentMember("CCSprite", "ccbProgressImage_").position(60, 60).anchorPoint(0, 0.5f))
      .child(documentSubFile("ccbPartsDLStar_", "CCBPartsDLStar.ccb").position(60, 60))
      .child(textLabel("ccbLabelDownloadPercentage_", 280, 60));
  LayoutNode root("CCBSceneDownloadWebView");
  // The state text and the completion text share the place (160, 90), so the second starts hidden,
  // and code must hide one when it shows the other. The next button and its picture also share a
  // place and start hidden; they are separate members, so both have to be shown.
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(container)
      .child(documentMember("CCSprite", "ccbSpriteGaugeBG_").position(160, DownloadWebViewPoints::kGaugeY))
      .child(gauge)
      .child(textLabel("ccbDownloadStateMessage_", 160, 90))
      .child(textLabel("ccbLabelDataGetComp_", 160, 90).visible(false))
      .child(control("ccbBtnGoNext_", "pressedGoNext:", DownloadWebViewPoints::kGoNextX, DownloadWebViewPoints::kGoNextY,
                     120, 40)
                 .visible(false))
      .child(documentMember("CCSprite", "ccbSpriteGoNext_")
                 .position(DownloadWebViewPoints::kGoNextX, DownloadWebViewPoints::kGoNextY)
                 .visible(false));
  return LayoutBuilder().root(root);
}

// Includes the layouts that the two scenes and their parts embed, down to the character base
// inside the resource part. A new documentSubFile() needs its own entry here.
std::vector<std::pair<std::string, LayoutBuilder>> downloadPartLayouts() {
  return {
    { "CCBSceneDownloading.ccbi", downloadingSceneLayout() },
    { "CCBSceneDownloadWebView.ccbi", downloadWebViewSceneLayout() },
    { "CCBPartsDLPopup.ccbi", dlPopup() },
    { "CCBPartsDLBackground.ccbi", dlBackground() },
    { "CCBPartsDLStar.ccbi", dlStar() },
    { "CCBPartsDLEnhanceBaseInfo.ccbi", dlEnhanceBaseInfo() },
    { "CCBPartsDLWord.ccbi", dlWord() },
    { "CCBPartsDLResource.ccbi", dlResource() },
    { "CCBPartsSSCharaBase.ccbi", charaBase() },
  };
}

std::string dramaDataPlist() {
  // The outer array holds eight inner ones, one for each part made by dramaLayouts(): two entries
  // for the first, one for the second and six empty arrays. Adding a part means adding an array,
  // even an empty one, to keep the counts equal. Numbers are written as strings, and keys may be
  // left out: the first entry has music but no message, and the last has no "message2". The text
  // is declared as UTF-8, so this source must be kept in that encoding.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<plist version=\"1.0\"><array>\n"
         "<array>"
         "<dict><key>delay</key><string>0.1</string><key>bgmFile</key><string>bgm_op.mp3</string>"
         "<key>bgmVolume</key><string>0.8</string></dict>"
         "<dict><key>delay</key><string>0.2</string><key>message</key><string>魔法学園の朝。</string>"
         "<key>message2</key><string>物語はここから始まる。</string></dict>"
         "</array>\n"
         "<array><dict><key>delay</key><string>0.1</string><key>message</key><string>ようこそ。</string></dict></array>\n"
         "<array/><array/><array/><array/><array/><array/>\n"
         "</array></plist>\n";
}

}  // namespace devlayouts
