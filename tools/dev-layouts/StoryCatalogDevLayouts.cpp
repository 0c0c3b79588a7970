// @file The development layouts of the story catalogues.
#include "tools/dev-layouts/StoryCatalogDevLayouts.h"

#include "tools/dev-layouts/DevLayouts.h"
#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;
using testsupport::documentSubFile;
using P = StorySelectPoints;

LayoutNode label(const std::string& name, float x, float y, float size = 12) {
  LayoutNode made = documentMember("CCLabelTTF", name);
  made.position(x, y).propText("string", "").propFloatScale("fontSize", size, kCCBScaleTypeAbsolute);
  return made;
}

LayoutNode button(const char* className, const std::string& name, const std::string& selector, float x, float y,
                  float width, float height, int tag = 0) {
  LayoutNode node = name.empty() ? LayoutNode(className) : documentMember(className, name);
  node.position(x, y).anchorPoint(0.5f, 0.5f).tag(tag).propSize("preferedSize", width, height, kCCBSizeTypeAbsolute);
  if (!selector.empty()) {
    node.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  }
  return node;
}

LayoutNode subFile(const std::string& name, const std::string& file, float x, float y) {
  LayoutNode node = documentSubFile(name, file);
  node.position(x, y);
  return node;
}

LayoutNode headerAndFooter(LayoutNode root, const char* header, const char* footer) {
  root.child(documentMember("CCBScenePartsHeader", header).position(0, 430).contentSize(320, 50))
      .child(documentMember("CCBScenePartsFooter", footer).position(0, 0).contentSize(320, 48));
  return root;
}

}  // namespace

LayoutBuilder innerHeaderPart() {
  LayoutNode root("CCBPartsInnerHeader");
  root.contentSize(320, 40)
      .child(documentMember("CCLabelBMFont", "ccbLabelHeader_").position(160, 20))
      .child(button("CCControlButton", "ccbInnerTapGuard_", "", 200, 20, 10, 10))
      .child(button("CCControlButton", "ccbBackButton_", "backButtonClicked:", P::kBackX, 20, 40, 30));
  return LayoutBuilder().root(root);
}

LayoutBuilder twoTabsPart(const char* className) {
  LayoutNode root(className);
  root.contentSize(320, 30)
      .child(button("CCControlButton", "ccbButtonTab01_", "tabButtonClicked:", 80, 15, 150, 30, 2100))
      .child(button("CCControlButton", "ccbButtonTab02_", "tabButtonClicked:", 240, 15, 150, 30, 2101));
  return LayoutBuilder().root(root);
}

std::vector<std::pair<std::string, LayoutBuilder>> scrollPickerParts() {
  auto drum = [](const std::string& member, const std::string& file) {
    LayoutNode view = documentMember("CCScrollView", member);
    view.position(60, 200).contentSize(200, 144).propCCBFile("container", file).propCheck("bounces", true);
    return view;
  };
  LayoutNode root("CCBPartsScrollPicker");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(drum("ccbDrumRollScroll", "CCBPartsListPicker.ccb"))
      .child(drum("ccbDrumRollNodeScroll", "CCBPartsListNodePicker.ccb"))
      .child(button("CCBPartsButtonSoundTap", "ccbCancelButton", "pressedButton:", 80, 100, 100, 40, 100))
      .child(button("CCBPartsButtonSoundTap", "ccbDecideButton", "pressedButton:", 240, 100, 100, 40, 101))
      .child(documentMember("CCLabelTTF", "ccbTitleLabel"))
      .child(documentMember("CCNode", "ccbAnimationNode"));
  LayoutBuilder picker;
  picker.sequence("SceneIn", 0.2f).sequence("SceneIdle", 0.2f).sequence("SceneOut", 0.2f).autoPlay(0).root(root);
  return {
    { "CCBPartsListPicker.ccbi", LayoutBuilder().root(LayoutNode("CCBPartsListPicker").contentSize(200, 144)) },
    { "CCBPartsListNodePicker.ccbi", LayoutBuilder().root(LayoutNode("CCBPartsListNodePicker").contentSize(200, 144)) },
    { "CCBPartsScrollPicker.ccbi", picker },
  };
}

LayoutBuilder commonTextPart() {
  LayoutNode root("CCBPartsContainerCommonText");
  root.contentSize(280, 120)
      .child(documentMember("CCScale9Sprite", "ccbSpriteBg_").contentSize(280, 120))
      .child(label("ccbLabelText_", 140, 60));
  return LayoutBuilder().root(root);
}

LayoutBuilder storyTopScene() {
  LayoutNode root("CCBSceneStoryTop");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, P::kHeaderY))
      .child(documentMember("CCNode", "ccbPartsMenuContainerStory_").position(0, 48).contentSize(320, 340));
  return LayoutBuilder().root(headerAndFooter(root, "ccbScenePartsHeader_", "ccbScenePartsFooter_"));
}

LayoutBuilder storySelectScene() {
  LayoutNode scroll = documentMember("CCBPartsScrollTemplateView", "ccbScrollView");
  scroll.position(P::kScrollX, P::kScrollY).contentSize(P::kScrollWidth, P::kScrollHeight);
  LayoutNode chapter = documentMember("CCNode", "ccbNodeChapter");
  chapter.position(0, P::kChapterY).child(label("ccbLabelChapter", 30, 10)).child(label("ccbLabelChapterTitle", 160, 10));
  LayoutNode daily = documentMember("CCNode", "ccbNodeDailyHeader");
  daily.position(0, P::kDailyHeaderY)
      .child(button("CCControlButton", "ccbControlButtonPicker1", "pressedPicker:", P::kPicker1X, 0, 100, 30, 0))
      .child(button("CCControlButton", "ccbControlButtonPicker2", "pressedPicker:", P::kPicker2X, 0, 100, 30, 1))
      .child(label("ccbLabelDailyPicker1", P::kPicker1X, 0))
      .child(label("ccbLabelDailyPicker2", P::kPicker2X, 0));
  LayoutNode navi = documentMember("CCNode", "ccbNodeNavi");
  navi.position(0, 20).child(label("ccbLabelNavi", 160, 10, 10));
  LayoutNode nonList = documentMember("CCNode", "ccbNodeNonList");
  nonList.position(0, 300).child(label("ccbLabelNonList", 160, 0));
  LayoutNode root("CCBSceneStorySelect");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(scroll)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, P::kHeaderY))
      .child(subFile("ccbPartsMainTab", "CCBPartsTwoTabs.ccb", 0, P::kMainTabY))
      .child(subFile("ccbPartsTab", "CCBPartsTwoTabs.ccb", 0, P::kTabY))
      .child(chapter)
      .child(daily)
      .child(navi)
      .child(nonList)
      .child(documentMember("CCNode", "ccbNodePicker").position(0, 0));
  return LayoutBuilder().root(headerAndFooter(root, "ccbPatrsHeader", "ccbPatrsFooter"));
}

LayoutBuilder storySelectCell() {
  LayoutNode mission = documentMember("CCNode", "ccbNodeMission");
  mission.child(button("CCBPartsButtonSoundTap", "ccbControlButtonBefore", "pressedButton:", P::kBeforeX,
                       P::kMissionButtonY, 60, 30, 1))
      .child(button("CCBPartsButtonSoundTap", "ccbControlButtonAfter", "pressedButton:", P::kAfterX, P::kMissionButtonY,
                    60, 30, 2))
      .child(documentMember("CCLabelBMFont", "ccbBMFontAfter").position(P::kAfterX, P::kMissionButtonY));
  LayoutNode root("CCBPartsCellStorySelect");
  root.contentSize(270, 57)
      .child(button("CCBPartsButtonSoundTap", "ccbControlButtonBg", "pressedButton:", 135, 28, 270, 57, 0))
      .child(mission)
      .child(label("ccbLabel1", 21, 52, 13))
      .child(label("ccbLabel2", 21, 20, 13))
      .child(label("ccbLabel3", 21, 20, 11));
  return LayoutBuilder().root(root);
}

std::vector<std::pair<std::string, LayoutBuilder>> storyCatalogLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts = {
    { "CCBPartsInnerHeader.ccbi", innerHeaderPart() },
    { "CCBPartsTwoTabs.ccbi", twoTabsPart("CCBPartsTwoTabs") },
    { "CCBPartsTwoTabsLong.ccbi", twoTabsPart("CCBPartsTwoTabs") },
    { "CCBPartsContainerCommonText.ccbi", commonTextPart() },
    { "CCBSceneStoryTop.ccbi", storyTopScene() },
    { "CCBSceneStorySelect.ccbi", storySelectScene() },
    { "CCBPartsCellStorySelect.ccbi", storySelectCell() },
  };
  for (auto& layout : scrollPickerParts()) layouts.push_back(std::move(layout));
  return layouts;
}

}  // namespace devlayouts
