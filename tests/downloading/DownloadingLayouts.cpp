// @file Layouts of the download parts and the drama, written by the tests.
#include "tests/downloading/DownloadingLayouts.h"

#include <string>

#include "engine/ui/CCControlTypes.h"

namespace downloadingtest {

using testsupport::documentMember;
using testsupport::documentSubFile;
using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;

// Describes in code the layout documents that the download and drama tests write to disk and load
// back. Each function builds a root with the custom class name, adds children under the member
// names the class binds, and declares the timelines it plays. Some layouts refer to others by file
// name, so a test that loads an outer one must write the inner ones too. Sequence ids follow the
// order in which the sequences are added.
LayoutBuilder dlBackgroundLayout() {
  LayoutBuilder builder;
  for (const char* colour : { "blue", "pink", "yellow" }) {
    const std::string name = std::string("bg_") + colour;
    // Each colour adds its in, steady and out timeline in turn, so bg_blue_in has id 0, bg_pink_in
    // id 3 and bg_yellow_out id 8.
    builder.sequence(name + "_in", kTimelineSeconds).sequence(name, kTimelineSeconds).sequence(name + "_out", kTimelineSeconds);
  }
  return builder.root(LayoutNode("CCBPartsDLBackground"));
}

LayoutBuilder dlStarLayout() {
  return LayoutBuilder().sequence("star_move", kTimelineSeconds).root(LayoutNode("CCBPartsDLStar"));
}

LayoutBuilder dlEnhanceBaseInfoLayout() {
  LayoutNode root("CCBPartsDLEnhanceBaseInfo");
  // The seven members, ccbPartsStar1 to ccbPartsStar7, all refer to the one star layout, which
  // must be written as well.
  for (int i = 1; i <= 7; ++i) root.child(documentSubFile("ccbPartsStar" + std::to_string(i), "CCBPartsDLStar.ccb"));
  LayoutBuilder builder;
  for (const char* info : { "info_MINAMI", "info_VOZEDAR", "info_KISHIDA", "info_TATENO", "info_VUVIRE", "info_MORIYA",
                            "info_YONAMINE", "info_SHINONOME", "info_MINAZUKI" }) {
    builder.sequence(info, kTimelineSeconds);
  }
  return builder.root(root);
}

LayoutBuilder dlWordLayout() {
  LayoutNode root("CCBPartsDLWord");
  // Each of the six words has two sprites, an up and a side one, told apart only by the suffix of
  // the member name.
  for (int i = 1; i <= 6; ++i) {
    root.child(documentMember("CCSprite", "ccbWord" + std::to_string(i) + "_up_Sprite"))
        .child(documentMember("CCSprite", "ccbWord" + std::to_string(i) + "_side_Sprite"));
  }
  return LayoutBuilder().sequence("resource_idle", kTimelineSeconds).root(root);
}

// The five sprites hang under the character node, so they move and scale with it, while the two
// timing nodes are its siblings under the root.
LayoutBuilder charaBaseLayout() {
  LayoutNode chara = documentMember("CCNode", "ccbCharaNode");
  chara.child(documentMember("CCSprite", "ccbSpriteBody"))
      .child(documentMember("CCSprite", "ccbSpriteFace"))
      .child(documentMember("CCSprite", "ccbSpriteEye"))
      .child(documentMember("CCSprite", "ccbSpriteEyeClose"))
      .child(documentMember("CCSprite", "ccbSpriteFaceFront"));
  LayoutNode root("CCBPartsSSCharaBase");
  root.child(chara).child(documentMember("CCNode", "ccbTiming1Node")).child(documentMember("CCNode", "ccbTiming2Node"));
  return LayoutBuilder().sequence("eyeloop", 1.0f).sequence("idle", 1.0f).root(root);
}

LayoutBuilder dlResourceLayout() {
  // Sequence ids: 0 in, 1 idle, 2 out.
  constexpr int kIdle = 1;
  LayoutNode word1 = documentMember("CCNode", "ccbDrowWordNode1");
  // The word is hidden at 0, appears at its own time and disappears at kWordsHiddenAt. Both words
  // share that last key, so they vanish together although they appear at separate times.
  word1.animate(kIdle, "visible", kCCBPropTypeCheck,
                { LayoutKeyframe::check(0, false), LayoutKeyframe::check(kWord1At, true), LayoutKeyframe::check(kWordsHiddenAt, false) });
  LayoutNode word2 = documentMember("CCNode", "ccbDrowWordNode2");
  word2.animate(kIdle, "visible", kCCBPropTypeCheck,
                { LayoutKeyframe::check(0, false), LayoutKeyframe::check(kWord2At, true), LayoutKeyframe::check(kWordsHiddenAt, false) });
  LayoutNode character = documentMember("CCNode", "ccbCharacter");
  // The scale sits on the outer node and thus applies to the whole character sub-file inside it.
  character.scale(kCharacterScale, kCharacterScale).child(documentSubFile("ccbCharaBase", "CCBPartsSSCharaBase.ccb"));
  LayoutNode root("CCBPartsDLResource");
  root.child(documentMember("CCNode", "ccbImageNode"))
      .child(character)
      .child(word1)
      .child(word2)
      .child(documentSubFile("ccbPartsDLEnhanceBaseInfo", "CCBPartsDLEnhanceBaseInfo.ccb"));
  // The order matters: the idle timeline has to be the second one added, because the word
  // keyframes above are attached to id 1.
  return LayoutBuilder()
      .sequence("resouece_in", kTimelineSeconds)
      .sequence("resource_idle", kIdleSeconds)
      .sequence("resouece_out", kTimelineSeconds)
      .root(root);
}

// The drama layout embeds this document by its file name, and the text tests load it on its own.
LayoutBuilder bmpTextLayout() {
  LayoutNode root("CCBPartsBMPText");
  root.child(documentMember("CCLabelBMFont", "ccbTextLabel"));
  return LayoutBuilder().root(root);
}

LayoutBuilder dramaLayout() {
  // The button is tied to its handler by selector name on the document root, so the class that
  // owns the layout must resolve skipPressed: and, for the wait button, startDrama.
  LayoutNode skip = documentMember("CCControlButton", "ccbSkipButton");
  skip.position(280, 500).propSize("preferedSize", 60, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "skipPressed:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode wait = documentMember("CCControlButton", "ccbWaitSprite");
  // This button has the full 320 x 544 size of the root and is placed at its middle, 160, 272, so
  // a tap nearly anywhere can start the drama.
  wait.position(160, 272).propSize("preferedSize", 320, 544, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "startDrama", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode text = documentSubFile("ccbBMPText", "CCBPartsBMPText.ccb");
  text.position(20, 100);
  LayoutNode root("CCBSceneDrama");
  root.contentSize(320, 544)
      .child(skip)
      .child(text)
      .child(documentMember("CCSprite", "ccbDlSprite").position(160, 40))
      .child(wait)
      .child(documentMember("CCBScenePartsTitleStart", "ccbTapStart"));
  return LayoutBuilder().root(root);
}

// The root is a plain CCNode with one timeline, play, whose length the caller picks to control how
// long the part runs.
LayoutBuilder dramaPartLayout(float seconds) {
  return LayoutBuilder().sequence("play", seconds).root(LayoutNode("CCNode"));
}

LayoutBuilder dlPopupLayout() {
  LayoutNode root("CCBPartsDLPopup");
  // Anchored at its left edge, the gauge grows to the right when its horizontal scale changes. The
  // layout's own scale is 2, yet the popup tests read a full gauge as 1.0, so the fraction is kept
  // apart from the layout scale.
  root.child(documentMember("CCBPartsGaugeBarSprite", "ccbSpriteGauge_").anchorPoint(0, 0.5f).scale(2, 1))
      .child(documentMember("CCLabelTTF", "ccbLabelPercent_"))
      .child(documentMember("CCLabelTTF", "ccbLabelInfo_"));
  return LayoutBuilder().root(root);
}

}  // namespace downloadingtest
