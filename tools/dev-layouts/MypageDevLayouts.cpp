// @file The development layouts of the home screen and its card and mission parts.
#include "tools/dev-layouts/MypageDevLayouts.h"

#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

namespace {

using P = MypagePoints;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;

// The string starts empty and only the size, 12, is fixed, so the label shows nothing until the
// owner of the member sets its text.
LayoutNode text(const std::string& name, float x, float y) {
  LayoutNode made = documentMember("CCLabelTTF", name);
  made.position(x, y).propText("string", "").propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  return made;
}

// The anchor is set to the middle, so x and y name the picture's centre. An empty name is passed
// on as it is, which frame() and tutoGoSchool() do for pictures that no member has to reach.
LayoutNode sprite(const std::string& name, const char* image, float x, float y) {
  LayoutNode made = documentMember("CCSprite", name);
  made.position(x, y).anchorPoint(0.5f, 0.5f).propSpriteFrame("displayFrame", "", image);
  return made;
}

// An empty name gives a plain button bound to no member. It still sends the selector to the
// document root on release inside, so the handler has only the tag to tell such buttons apart.
LayoutNode button(const std::string& name, const char* selector, float x, float y, float width, float height,
                  int tag = 0) {
  LayoutNode node = name.empty() ? LayoutNode("CCControlButton") : documentMember("CCControlButton", name);
  node.position(x, y).anchorPoint(0.5f, 0.5f).tag(tag).propSize("preferedSize", width, height, kCCBSizeTypeAbsolute);
  node.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

LayoutBuilder scene() {
  LayoutNode root("CCBSceneMypage");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(documentMember("CCNode", "ccbPartsNodeCardSlideLayer_").contentSize(kDesignWidth, kDesignHeight))
      .child(documentMember("CCNode", "ccbContainerNode_").contentSize(kDesignWidth, kDesignHeight))
      .child(documentMember("CCBScenePartsHeader", "ccbPartsHeader_").position(0, 430).contentSize(320, 50))
      .child(footerMenuHolder())
      .child(subFile("ccbPartsFooter_", "CCBScenePartsFooter.ccb", 0, 0));
  return LayoutBuilder().root(root);
}

// The footer with its six buttons, each tagged with the footer's button type: home, school,
// student, friend, gacha and the global menu.
LayoutBuilder footer() {
  LayoutNode row("CCNode");
  row.contentSize(kDesignWidth, 48);
  // The array order is the order on screen, while the tag carries the type, so the two don't run
  // in step: the second button has tag 4 and the third tag 2. Moving an entry changes its place
  // but not what its tap means.
  const std::pair<const char*, int> buttons[] = { { "ccbControlButtonMypage_", 1 }, { "ccbControlButtonSchool_", 4 },
                                                  { "ccbControlButtonStudent_", 2 }, { "ccbControlButtonFrined_", 3 },
                                                  { "ccbControlButtonGacha_", 5 }, { "ccbControlButtonGlobalMenu_", 6 } };
  // x is a button's centre. With a step of 53 and a width of 50 the centres are 27, 80, 133, 186,
  // 239 and 292, which leaves 3 points between neighbours and ends the last button at 317.
  float x = 27;
  for (const auto& [name, tag] : buttons) {
    LayoutNode made = documentMember("CCControlButton", name);
    made.position(x, 24).anchorPoint(0.5f, 0.5f).tag(tag).propSize("preferedSize", 50, 44, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "footerBtnClicked:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    row.child(made);
    x += 53;
  }
  LayoutNode root("CCBScenePartsFooter");
  root.contentSize(kDesignWidth, 48).child(row);
  return LayoutBuilder().root(root);
}

// Both instances of the card part sit at the same point, so they cover each other while nothing
// moves them. Two members are needed because a slide has an outgoing and an incoming card at once.
LayoutBuilder cardSlide() {
  LayoutNode root("CCBPartsMypageCardSlide");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(subFile("ccbPartsCardFullBefore_", "CCBPartsCardFull.ccb", 40, 100))
      .child(subFile("ccbPartsCardFullAfter_", "CCBPartsCardFull.ccb", 40, 100));
  return withTimelines(root, { "slideLeft", "slideRight" });
}

LayoutBuilder cardContainer() {
  LayoutNode upper = documentMember("CCNode", "ccbUpperNode_");
  upper.child(text("ccbCardLabel_", 160, 420))
      .child(text("ccbLabelRarity_", 60, 420))
      .child(sprite("ccbSpriteAttributeIcon_", "ui_common_mark_rose.png", 280, 420))
      .child(sprite("ccbPartnerSprite_", "ui_mypagedakai_mark_partner.png", 280, 390))
      .child(documentMember("CCBPartsGaugeCardBeloved", "ccbPartsGaugeCardBeloved_").position(100, 390));
  LayoutNode down = documentMember("CCNode", "ccbDownNode_");
  // The names line up with the loop index, and an empty one leaves that button without a member.
  // Index 1 gives ccbVoiceButton_ with tag 200 at x 100, and index 4 gives an unnamed button with
  // tag 500 at x 280.
  const char* names[] = { "", "ccbVoiceButton_", "ccbEpisodeButton_", "", "" };
  for (int i = 0; i < 5; ++i) {
    down.child(button(names[i], "pressed:", P::kCardButtonFirstX + P::kCardButtonStep * static_cast<float>(i),
                      P::kCardButtonsY, P::kCardButtonSize, P::kCardButtonSize, 100 * (i + 1)));
  }
  LayoutNode root("CCBPartsMypageCardContainer");
  root.contentSize(kDesignWidth, kDesignHeight).child(upper).child(down);
  return withTimelines(root, { "In", "out", "buttonIn", "buttonOut" });
}

LayoutBuilder missionDetail() {
  // Everything inside this node is lifted by its offset of 20: the banner at 160 lies at 180 in
  // the part. The buttons and the present label hang from the root and aren't shifted.
  LayoutNode base = documentMember("CCNode", "ccbNodeBase_");
  base.position(0, 20)
      .child(sprite("ccbSpriteBanner_", "ui_mypagedakai_mainmission_bg_001.jpg", 135, 160))
      .child(text("ccbLabelNo_", 30, 160))
      .child(text("ccbLabelMissionName_", 150, 160))
      .child(text("ccbLabelMissionCondition_", 135, 120))
      .child(documentMember("CCSprite", "ccbSpriteGauge_")
                 .position(P::kGaugeX, 95)
                 .anchorPoint(0, 0.5f)
                 .propSpriteFrame("displayFrame", "", "ui_mypagedakai_mission_gauge.png"))
      .child(text("ccbLabelProgressRate_", P::kRateX, 95))
      .child(documentMember("CCNode", "ccbNodeReward_").position(20, 50))
      .child(documentMember("CCScale9Sprite", "ccbSpriteRewardBg_").position(130, 40).contentSize(130, 56));
  // The two buttons are 100 wide around 70 and 200, so they cover 20 to 120 and 150 to 250 of the
  // 270 points. The again label shares its button's centre and is added after it, which draws it
  // on top.
  LayoutNode root("CCBPartsContainerMissionDetail");
  root.contentSize(P::kDetailWidth, P::kDetailHeight)
      .child(text("ccbLabelPresent_", 135, 190))
      .child(base)
      .child(button("ccbButtonCondition_", "pressedCondition:", P::kConditionX, P::kButtonsY, 100, 30))
      .child(button("ccbButtonAgain_", "pressedAgain:", P::kAgainX, P::kButtonsY, 100, 30))
      .child(sprite("ccbSpriteAgainLabel_", "ui_mypagedakai_mission_again.png", P::kAgainX, P::kButtonsY));
  return LayoutBuilder().root(root);
}

// The picture's centre, 147 and 30, is half of the 294 by 60 content size. Change the size and the
// centre together, or the picture no longer fills its frame.
LayoutBuilder frame(const char* className, const char* image) {
  LayoutNode root(className);
  root.contentSize(294, 60).child(sprite("", image, 147, 30));
  return LayoutBuilder().root(root);
}

// The 60 by 60 button around 140, 190 covers 110 to 170 across and 160 to 220 up, so the episode
// node at 160, 200 lies inside its touch area.
LayoutBuilder lossTime() {
  LayoutNode mypage = documentMember("CCNode", "ccbMypageNode");
  mypage.child(text("ccbMypageText_", 160, 300));
  LayoutNode root("CCBPartsLossTime");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(mypage)
      .child(documentMember("CCNode", "ccbMypageEpisodeAllow").position(160, 200))
      .child(button("ccbHiddenBtn", "pressed:", 140, 190, 60, 60, 1));
  return withTimelines(root, { "showMypage", "showMypageMission", "showQuest", "MypageEpisodeArrow" });
}

LayoutBuilder tutoGoSchool() {
  LayoutNode root("CCNode");
  root.contentSize(270, 150).child(sprite("", "ui_mypagedakai_mission_again.png", 135, 75));
  return LayoutBuilder().root(root);
}

}  // namespace

// Each call builds all layouts anew and hands them over by value, so a caller may change its copy.
// The keys end in .ccbi, while the references passed to subFile() end in .ccb.
std::vector<std::pair<std::string, LayoutBuilder>> mypageLayouts() {
  return {
    { "CCBSceneMypage.ccbi", scene() },
    { "CCBScenePartsFooter.ccbi", footer() },
    { "CCBPartsMypageCardSlide.ccbi", cardSlide() },
    { "CCBPartsMypageCardContainer.ccbi", cardContainer() },
    { "CCBPartsContainerMissionDetail.ccbi", missionDetail() },
    { "CCBPartsSchoolmapMissionStart.ccbi", frame("CCNode", "ui_mypagedakai_mission_start.png") },
    { "CCBPartsSchoolmapMissionClear.ccbi", frame("CCNode", "ui_mypagedakai_mission_clear.png") },
    { "CCBPartsContainerTutoGoSchool.ccbi", tutoGoSchool() },
    { "CCBPartsLossTime.ccbi", lossTime() },
  };
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A picture named by a layout above needs its entry here under exactly the same name.
const std::vector<PlaceholderImage>& mypageImages() {
  static const std::vector<PlaceholderImage> s_images = {
    { "ui_common_mark_rose.png", 24, 24, 230, 80, 120 },
    { "ui_mypagedakai_mark_partner.png", 40, 16, 240, 190, 60 },
    { "ui_mypagedakai_mainmission_bg_001.jpg", 270, 40, 90, 120, 200 },
    { "ui_mypagedakai_dailymissionbg_001.jpg", 270, 40, 200, 140, 80 },
    { "ui_mypagedakai_mission_gauge.png", 100, 8, 90, 200, 120 },
    { "ui_mypagedakai_mission_again.png", 90, 24, 160, 160, 220 },
    { "ui_mypagedakai_mission_start.png", 294, 60, 240, 120, 90 },
    { "ui_mypagedakai_mission_clear.png", 294, 60, 120, 200, 140 },
  };
  return s_images;
}

}  // namespace devlayouts
