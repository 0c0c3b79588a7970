// @file The development layouts of the opening drama and of the download parts.
#include "tools/dev-layouts/DramaDevLayouts.h"

#include <cstdio>

#include "tools/dev-layouts/DevLayouts.h"
#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;

LayoutNode member(const char* className, const std::string& name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

LayoutNode subFile(const std::string& name, const std::string& file) {
  LayoutNode node = member("CCBFile", name);
  node.propCCBFile("ccbFile", file);
  return node;
}

LayoutNode textLabel(const std::string& name, float x, float y) {
  LayoutNode made = member("CCLabelTTF", name);
  made.position(x, y).propText("string", "").propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  return made;
}

LayoutNode screenColour(unsigned char r, unsigned char g, unsigned char b) {
  LayoutNode block("CCLayerColor");
  block.contentSize(kDesignWidth, kDesignHeight).propColor3("color", r, g, b).propByte("opacity", 255);
  return block;
}

LayoutNode control(const char* name, const char* selector, float x, float y, float width, float height) {
  LayoutNode node = member("CCControlButton", name);
  node.position(x, y)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

LayoutBuilder dramaScene() {
  LayoutNode text = subFile("ccbBMPText", "CCBPartsBMPText.ccb");
  text.position(20, 90);
  LayoutNode root("CCBSceneDrama");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(control("ccbSkipButton", "skipPressed:", 280, 450, 60, 30))
      .child(text)
      .child(member("CCSprite", "ccbDlSprite").position(160, 40))
      .child(control("ccbWaitSprite", "startDrama", kDesignWidth / 2, kDesignHeight / 2, kDesignWidth, kDesignHeight))
      .child(member("CCBScenePartsTitleStart", "ccbTapStart").position(160, 120));
  return LayoutBuilder().root(root);
}

LayoutBuilder bmpText() {
  LayoutNode root("CCBPartsBMPText");
  root.child(member("CCLabelBMFont", "ccbTextLabel"));
  return LayoutBuilder().root(root);
}

LayoutBuilder dramaPart(int index) {
  const unsigned char shade = static_cast<unsigned char>(40 + index * 25);
  LayoutNode root("CCNode");
  root.child(screenColour(shade, 60, static_cast<unsigned char>(255 - shade)));
  return LayoutBuilder().sequence("play", kDramaPartSeconds).root(root);
}

LayoutBuilder dlPopup() {
  LayoutNode root("CCBPartsDLPopup");
  root.child(member("CCBPartsGaugeBarSprite", "ccbSpriteGauge_").anchorPoint(0, 0.5f).position(-100, 0))
      .child(member("CCLabelTTF", "ccbLabelPercent_").position(0, 20).propText("string", "0%"))
      .child(member("CCLabelTTF", "ccbLabelInfo_").position(0, -20).propText("string", ""));
  return LayoutBuilder().root(root);
}

LayoutBuilder dlBackground() {
  LayoutBuilder builder;
  for (const char* colour : { "blue", "pink", "yellow" }) {
    const std::string name = std::string("bg_") + colour;
    builder.sequence(name + "_in", 0.5f).sequence(name, 2.0f).sequence(name + "_out", 0.5f);
  }
  return builder.root(LayoutNode("CCBPartsDLBackground"));
}

LayoutBuilder dlStar() { return LayoutBuilder().sequence("star_move", 1.0f).root(LayoutNode("CCBPartsDLStar")); }

LayoutBuilder dlEnhanceBaseInfo() {
  LayoutNode root("CCBPartsDLEnhanceBaseInfo");
  for (int i = 1; i <= 7; ++i) root.child(subFile("ccbPartsStar" + std::to_string(i), "CCBPartsDLStar.ccb"));
  LayoutBuilder builder;
  for (const char* info : { "info_MINAMI", "info_VOZEDAR", "info_KISHIDA", "info_TATENO", "info_VUVIRE", "info_MORIYA",
                            "info_YONAMINE", "info_SHINONOME", "info_MINAZUKI" }) {
    builder.sequence(info, 2.0f);
  }
  return builder.root(root);
}

LayoutBuilder dlWord() {
  LayoutNode root("CCBPartsDLWord");
  for (int i = 1; i <= 6; ++i) {
    root.child(member("CCSprite", "ccbWord" + std::to_string(i) + "_up_Sprite"))
        .child(member("CCSprite", "ccbWord" + std::to_string(i) + "_side_Sprite"));
  }
  return LayoutBuilder().sequence("resource_idle", 3.0f).root(root);
}

LayoutBuilder charaBase() {
  LayoutNode chara = member("CCNode", "ccbCharaNode");
  chara.child(member("CCSprite", "ccbSpriteBody"))
      .child(member("CCSprite", "ccbSpriteFace"))
      .child(member("CCSprite", "ccbSpriteEye"))
      .child(member("CCSprite", "ccbSpriteEyeClose"))
      .child(member("CCSprite", "ccbSpriteFaceFront"))
      .child(member("CCNode", "ccbNodeMask"));
  LayoutNode root("CCBPartsSSCharaBase");
  root.child(chara).child(member("CCNode", "ccbTiming1Node")).child(member("CCNode", "ccbTiming2Node"));
  return LayoutBuilder().sequence("eyeloop", 3.0f).sequence("idle", 3.0f).root(root);
}

LayoutBuilder dlResource() {
  constexpr int kIdle = 1;
  LayoutNode word1 = member("CCNode", "ccbDrowWordNode1");
  word1.animate(kIdle, "visible", kCCBPropTypeCheck,
                { LayoutKeyframe::check(0, false), LayoutKeyframe::check(0.5f, true), LayoutKeyframe::check(2.5f, false) });
  LayoutNode word2 = member("CCNode", "ccbDrowWordNode2");
  word2.animate(kIdle, "visible", kCCBPropTypeCheck,
                { LayoutKeyframe::check(0, false), LayoutKeyframe::check(1.5f, true), LayoutKeyframe::check(2.5f, false) });
  LayoutNode character = member("CCNode", "ccbCharacter");
  character.scale(0.5f, 0.5f).child(subFile("ccbCharaBase", "CCBPartsSSCharaBase.ccb"));
  LayoutNode root("CCBPartsDLResource");
  root.child(member("CCNode", "ccbImageNode"))
      .child(character)
      .child(word1)
      .child(word2)
      .child(subFile("ccbPartsDLEnhanceBaseInfo", "CCBPartsDLEnhanceBaseInfo.ccb"));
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
  for (int i = 1; i <= 8; ++i) {
    char name[40];
    std::snprintf(name, sizeof name, "CCBPartsDramaScene%02d.ccbi", i);
    layouts.emplace_back(name, dramaPart(i));
  }
  return layouts;
}

LayoutBuilder downloadingSceneLayout() {
  LayoutNode root("CCBSceneDownloading");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(subFile("ccbPartsDLBackground1", "CCBPartsDLBackground.ccb"))
      .child(subFile("ccbPartsDLBackground2", "CCBPartsDLBackground.ccb"))
      .child(subFile("ccbPartsDLResource1", "CCBPartsDLResource.ccb").position(160, 280))
      .child(subFile("ccbPartsDLResource2", "CCBPartsDLResource.ccb").position(160, 280))
      .child(subFile("ccbDLWordFront", "CCBPartsDLWord.ccb").position(160, 420))
      .child(subFile("ccbDLWordBack", "CCBPartsDLWord.ccb").position(160, 400))
      .child(member("CCNode", "ccbNodeGaugeBG_").position(60, 60))
      .child(member("CCSprite", "ccbProgressImage").position(60, 60).anchorPoint(0, 0.5f))
      .child(member("CCNode", "ccbNodeStarAnim_").position(60, 60))
      .child(textLabel("ccbDownloadStateMessage", 160, 90))
      .child(textLabel("ccbDownloadPercentage", 280, 60));
  return LayoutBuilder().root(root);
}

std::vector<std::pair<std::string, LayoutBuilder>> downloadPartLayouts() {
  return {
    { "CCBSceneDownloading.ccbi", downloadingSceneLayout() },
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
