// @file The development layouts of the school map's place scene and its parts.
#include "tools/dev-layouts/SchoolMapPlaceDevLayouts.h"

#include <string>

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

using testsupport::documentMember;
using testsupport::documentSubFile;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = SchoolMapPlacePoints;

namespace {

// Makes a documentMember node and moves it in one expression, so the result can go straight into
// child(). Position defaults to (0, 0), the parent's origin.
LayoutNode memberAt(const char* className, const std::string& name, float x = 0, float y = 0) {
  LayoutNode node = documentMember(className, name);
  node.position(x, y);
  return node;
}

// Does for documentSubFile what memberAt does for documentMember, but takes no default position.
// The file string must match a file name that some layout set registers; the names used by
// placeScene() and student() are keys of schoolMapPlaceLayouts().
LayoutNode subFileAt(const std::string& name, const std::string& file, float x, float y) {
  LayoutNode node = documentSubFile(name, file);
  node.position(x, y);
  return node;
}

// Children are listed back to front, since cocos2d draws siblings of equal z-order in the order
// they were added. The dark mask therefore covers the background, students and lock, while the
// chat, header, footer and wipe stay above it.
LayoutBuilder placeScene() {
  // Background, weather and scroll view share kScrollY, so they line up. The scroll view runs from
  // 60 to 60 + 380 = 440: it begins where the 60-point footer ends and stops where the header
  // starts. Change one of these constants and the others have to follow.
  LayoutNode background = memberAt("CCNode", "ccbNodeBG", 0, P::kScrollY);
  background.child(memberAt("CCSprite", "ccbSpriteBG"));
  LayoutNode scroll = documentMember("CCBPartsScrollTemplateView", "ccbScrollViewCharacters");
  scroll.position(0, P::kScrollY).contentSize(kDesignWidth, P::kScrollHeight).propIntegerLabeled("direction", 0);
  // The mask spans the whole design size and starts hidden, so the scene opens undimmed.
  LayoutNode mask = documentMember("CCLayerGradient", "ccbSpriteBlackMask");
  mask.contentSize(kDesignWidth, kDesignHeight).visible(false);
  // The lock node sits at the origin, which makes its label's (160, 240) a scene coordinate too.
  LayoutNode lock = memberAt("CCNode", "ccbNodeLock");
  lock.child(label("ccbLabelOpenCondition_", 160, 240));
  LayoutNode root("CCBSceneSchoolMapPlace");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(60, 50, 40))
      .child(background)
      .child(memberAt("CCNode", "ccbNodeWeather", 0, P::kScrollY))
      .child(scroll)
      .child(lock)
      .child(memberAt("CCNode", "ccbNodeNoCharacter"))
      .child(mask)
      .child(memberAt("CCNode", "ccbNodePlaceChat_"))
      .child(memberAt("CCNode", "ccbNodePlaceSelect"))
      .child(subFileAt("ccbPartsSchoolMapHeader", "CCBPartsSchoolMapHeader.ccbi", 0, P::kHeaderY))
      .child(subFileAt("ccbPartsAppointmentListIcon", "CCBPartsSchoolMapAppointmentListIcon.ccbi", P::kListIconX,
                       P::kListIconY))
      .child(subFileAt("ccbPartsSchoolMapFooter", "CCBPartsSchoolMapFooter.ccbi", 0, P::kFooterY))
      .child(memberAt("CCNode", "ccbNodeChangeTime"))
      .child(subFileAt("ccbPartsMovePlaceAnim", "CCBPartsMovePlaceAnim.ccbi", 160, 240));
  return withTimelines(root, { "Lock", "NoCharacter" });
}

// The two area labels are placed relative to ccbNodeAreaPlace at (160, 20), so they land at x 100
// and x 200 of the bar and move or hide with that node. ccbNodeStudents hangs below the bar: y -20
// here is 420 in the scene.
LayoutBuilder header() {
  LayoutNode area = memberAt("CCNode", "ccbNodeAreaPlace", 160, 20);
  area.child(label("ccbLabelAreaName", -60, 0)).child(label("ccbLabelPlaceName", 40, 0));
  LayoutNode root("CCBPartsSchoolMapHeader");
  root.contentSize(kDesignWidth, 40)
      .child(memberAt("CCSprite", "ccbSpriteTimeIcon", 20, 20))
      .child(label("ccbLabelDate", 280, 20))
      .child(label("ccbLabelMapName", 160, 20))
      .child(area)
      .child(memberAt("CCNode", "ccbNodeStudents", 0, -20));
  return withTimelines(root, { "in", "out", "chipNodeIn", "chipNodeOut", "casinoAppealIn", "casinoAppealOut" });
}

// The five working buttons share one selector, so their tags 10 to 50 are what tells them apart; a
// new button needs a tag of its own. The tap guard gets no selector and starts hidden.
LayoutBuilder footer() {
  const char* const pressed = "pressedButton:";
  // Both place arrows hang from one node, so they can be hidden together. They sit at x 30 and
  // 290, mirrored about the centre 160, and at y 100, above the 60-point bar.
  LayoutNode next = memberAt("CCNode", "ccbNextPlaceNode_");
  next.child(button("CCControlButton", "ccbCtlBtnRight_", pressed, 40, 290, 100, 50, 50))
      .child(button("CCControlButton", "ccbCtlBtnLeft_", pressed, 50, 30, 100, 50, 50));
  LayoutNode root("CCBPartsSchoolMapFooter");
  root.contentSize(kDesignWidth, 60)
      .child(memberAt("CCSprite", "ccbFooterBgSprite_", 160, 30))
      .child(button("CCControlButton", "ccbControlButtonBack", pressed, 10, 40, 30))
      .child(button("CCControlButton", "ccbControlButtonStudents_", pressed, 20, 160, 30))
      .child(button("CCControlButton", "ccbControlButtonMypage_", pressed, 30, 280, 30))
      .child(next)
      .child(button("CCControlButton", "ccbCtlBtnTapGuard_", nullptr, 0, 160, 200).visible(false));
  return withTimelines(root, { "in", "out" });
}

// The badge is added after the button, so it draws on top of it, and its label shows and hides
// with it.
LayoutBuilder listIcon() {
  LayoutNode badge = memberAt("CCNode", "ccbNodeAppointmentBadge", 20, 20);
  badge.child(label("ccbLabelAppointmentComplete", 0, 0));
  LayoutNode root("CCBPartsSchoolMapAppointmentListIcon");
  root.contentSize(50, 50).child(button("CCControlButton", "ccbControlButtonBadge", "pressedButton:", 0, 0, 0, 50, 50)).child(badge);
  return withTimelines(root, { "ScaleIn", "FadeIn", "FadeOut" });
}

// A bare root of screen size with the two timelines. The root class, CCBPartsBasicAnim, differs
// from the file name under which schoolMapPlaceLayouts() registers it.
LayoutBuilder moveWipe() { return withTimelines(LayoutNode("CCBPartsBasicAnim").contentSize(kDesignWidth, kDesignHeight), { "in", "out" }); }

// The balloon holds its sprite first and its text second, so the text draws over the sprite, and
// hiding the balloon hides both.
LayoutBuilder student() {
  LayoutNode balloon = memberAt("CCNode", "ccbNodeLightChat");
  LayoutNode text = memberAt("CCLabelTTF", "ccbLabelLightChat");
  text.propText("string", "");
  balloon.child(memberAt("CCSprite", "ccbSpriteLightChat")).child(text);
  // The press area is a fixed 100 by 200 points, whatever figure is put into ccbNodeCharacter. It
  // reports a touch released inside it to the document root.
  LayoutNode press("CCControlButton");
  press.member("ccbCtlButtonCharacter", kCCBTargetTypeDocumentRoot)
      .position(P::kStudentButtonX, P::kStudentButtonY)
      .propSize("preferedSize", P::kStudentButtonWidth, P::kStudentButtonHeight, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedCharacter:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsSchoolMapPlaceCharacter");
  root.child(balloon)
      .child(documentSubFile("ccbPartsSchoolMapChatIcon", "CCBPartsSchoolMapChatIcon.ccbi"))
      .child(memberAt("CCNode", "ccbNodeCharacter"))
      .child(press);
  return withTimelines(root, { "FukidashiIn", "FukidashiOut", "Default Timeline" });
}

// The three sprites lie on top of each other at the root's origin. The chat and appointment icons
// have fade timelines named after them, the chip has none.
LayoutBuilder chatIcon() {
  LayoutNode root("CCBPartsSchoolMapChatIcon");
  for (const char* name : { "ccbSpriteIconChat", "ccbSpriteIconAppointment", "ccbSpriteChip" }) root.child(memberAt("CCSprite", name));
  return withTimelines(root, { "chatFadeIn", "chatFadeOut", "appointmentFadeIn", "appointmentFadeOut" });
}

// The message window file is not among the entries of schoolMapPlaceLayouts(), so another layout
// set has to supply it wherever this chat is loaded. The other two nodes are empty holders.
LayoutBuilder chat() {
  LayoutNode root("CCBPartsSchoolMapPlaceChat");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(subFileAt("ccbMsgWindow", "CCBPartsNovelMsgWindow.ccbi", 160, 60))
      .child(memberAt("CCNode", "ccbNodeItemWipe_", 160, 300))
      .child(memberAt("CCNode", "ccbNodeAppointSelect_"));
  return LayoutBuilder().root(root);
}

// Builds four rows whose member names and button tags both come from n, counted from 1. A loader
// binds members by their exact text, so the spelling here must equal the one the class asks for.
LayoutBuilder appointSelect() {
  LayoutNode root("CCBPartsSchoolAppointSelectBase");
  for (int n = 1; n <= 4; ++n) {
    const std::string k = std::to_string(n);
    // Rows go downwards, 80 points apart: n = 1 gives y 320 and n = 4 gives y 80. Labels are
    // relative to the row, so the first title lies at (120, 330).
    LayoutNode row = memberAt("CCNode", "ccbApoointNode" + k + "_", 160, 400 - 80 * n);
    row.child(label("ccbAppointTitle" + k + "_", -40, 10))
        .child(label("ccbAppointReward" + k + "_", 40, -10))
        .child(button("CCBPartsButtonSoundTap", "ccbAppointButton" + k + "_", "pressedSelect:", n, 0, 0,
                      P::kRowButtonWidth, P::kRowButtonHeight));
    root.child(row);
  }
  // There is one timeline per row besides the three for all rows, so changing the loop's bound
  // means changing this list too.
  return withTimelines(root, { "AppointSelect1", "AppointSelect2", "AppointSelect3", "AppointSelect4",
                               "AppointSelectAll_IN", "AppointSelectAll_OUT", "AppointSelectAll_LOOP" });
}

// The frame is added after the item, so it draws over it; both sit at the root's origin.
LayoutBuilder itemWipe() {
  LayoutNode root("CCBPartsSchoolMapPlaceChatItemWipe");
  root.child(memberAt("CCSprite", "ccbSpriteRewardItem")).child(memberAt("CCSprite", "ccbSpriteRewardItemFrame"));
  return withTimelines(root, { "RewardIn", "RewardOut" });
}

// The label sits at the middle of the 260 by 120 body.
LayoutBuilder rewardBody() {
  LayoutNode root("CCBPartsContainerSchoolMapReward");
  root.contentSize(260, 120).child(label("ccbLabelReward_", 130, 60));
  return LayoutBuilder().root(root);
}

// The sub node starts at y 20 and is 30 high, so it ends at 50, exactly where ccbPostionNode_ is
// placed. Its labels are relative to it: ccbSubPostionPlace_ ends up at (80, 20).
LayoutBuilder acceptBody() {
  LayoutNode sub = memberAt("CCNode", "ccbSubPostionNode_", 20, 20);
  sub.contentSize(10, 30)
      .child(memberAt("CCScale9Sprite", "ccbSubPostion9Sprite_"))
      .child(label("ccbSubPostionArea_", 2, 0))
      .child(label("ccbSubPostionPlace_", 60, 0));
  LayoutNode root("CCBPartsContainerAppointmentAccept");
  root.contentSize(260, 160)
      .child(label("ccbLabelAppointmentEndTime_", 130, 130))
      .child(label("ccbLabelCharacterEndTime_", 130, 90))
      .child(memberAt("CCNode", "ccbPostionNode_", 20, 50))
      .child(sub);
  return LayoutBuilder().root(root);
}

}  // namespace

// Every call builds all the layouts afresh and returns them by value, so a caller may change its
// copy. The key is the file name that sub-file references use, so renaming an entry also means
// changing the subFileAt or documentSubFile calls that name it.
std::vector<std::pair<std::string, LayoutBuilder>> schoolMapPlaceLayouts() {
  return {
    { "CCBSceneSchoolMapPlace.ccbi", placeScene() },
    { "CCBPartsSchoolMapHeader.ccbi", header() },
    { "CCBPartsSchoolMapFooter.ccbi", footer() },
    { "CCBPartsSchoolMapAppointmentListIcon.ccbi", listIcon() },
    { "CCBPartsMovePlaceAnim.ccbi", moveWipe() },
    { "CCBPartsSchoolMapPlaceCharacter.ccbi", student() },
    { "CCBPartsSchoolMapChatIcon.ccbi", chatIcon() },
    { "CCBPartsSchoolMapPlaceChat.ccbi", chat() },
    { "CCBPartsSchoolAppointSelectBase.ccbi", appointSelect() },
    { "CCBPartsSchoolMapPlaceChatItemWipe.ccbi", itemWipe() },
    { "CCBPartsContainerSchoolMapReward.ccbi", rewardBody() },
    { "CCBPartsContainerAppointmentAccept.ccbi", acceptBody() },
  };
}

}  // namespace devlayouts
