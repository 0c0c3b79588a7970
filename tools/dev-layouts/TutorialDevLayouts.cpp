// @file The development layouts of the story scene and the tutorial, and the tutorial's data files.
#include "tools/dev-layouts/TutorialDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControl.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Every ordered pair of the three camera places left, centre and right, which makes six.
// novelScene adds one sequence for each name, in this order.
const char* const kCameraTimelines[6] = { "SceneCenterToRight", "SceneCenterToLeft", "SceneLeftToCenter",
                                          "SceneLeftToRight",   "SceneRightToCenter", "SceneRightToLeft" };

// A node bound to the document root under the given name. The default place is the middle of a 320
// by 480 screen, but a position counts from the parent, so a child that should sit on its parent's
// origin has to pass 0, 0.
LayoutNode member(const std::string& className, const std::string& name, float x = 160, float y = 240) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return node;
}

// A button that sends its selector to the document root on a touch up inside. With an empty name
// it is bound to no member, and the caller sets a tag on the returned node instead, as
// tutorialScene does. The position is set again after the choice because the unnamed node has none
// yet.
LayoutNode button(const std::string& name, const std::string& selector, float x, float y, float w = 60, float h = 30) {
  LayoutNode made = name.empty() ? LayoutNode("CCControlButton") : member("CCControlButton", name, x, y);
  made.position(x, y)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", w, h, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// A node known by its tag alone, with no member name; the centred anchor makes x and y its middle.
LayoutNode tagged(const std::string& className, int tag, float x, float y, bool visible = true) {
  LayoutNode node(className);
  node.tag(tag).position(x, y).anchorPoint(0.5f, 0.5f).visible(visible);
  return node;
}

// A flat rectangle that stands in for artwork, centred on x and y. A CCLayerColor ignores its
// anchor for positioning by default, so without the explicit false the point would be its lower
// left corner: a 70 by 30 face would sit 35 to the right of and 15 above its button. Callers pass
// tag 0 for plain decoration.
LayoutNode colour(int tag, float x, float y, float w, float h, unsigned char r, unsigned char g, unsigned char b,
                  bool visible) {
  LayoutNode node("CCLayerColor");
  node.tag(tag)
      .position(x, y)
      .contentSize(w, h)
      .anchorPoint(0.5f, 0.5f)
      .ignoreAnchorPointForPosition(false)
      .propColor3("color", r, g, b)
      .propByte("opacity", 200)
      .visible(visible);
  return node;
}

// A popup button taken from a sub-file and known by its tag. The reference ends in ".ccb" while
// the layout lists use ".ccbi", as with the other sub-files here.
LayoutNode popupButtonFile(int tag, float x, float y, bool visible) {
  LayoutNode node("CCBFile");
  node.tag(tag).position(x, y).anchorPoint(0.5f, 0.5f).visible(visible).propCCBFile("ccbFile",
                                                                                      "CCBPartsPopupButton.ccb");
  return node;
}

// Wraps a finished root into a layout, adding the timelines first and in list order. No node in
// these layouts has keyframes, so a timeline made here has a name and a length but moves nothing.
LayoutBuilder plain(const LayoutNode& root, std::vector<std::pair<const char*, float>> timelines = {}) {
  LayoutBuilder layout;
  for (const auto& [name, seconds] : timelines) layout.sequence(name, seconds);
  layout.root(root);
  return layout;
}

// The label and button of an answer sit at 0, 0 inside their answer node, so moving or hiding that
// node takes both along. The two answers use different selectors, which is how a handler tells
// them apart without tags.
LayoutBuilder novelScene() {
  LayoutNode window = member("CCBFile", "ccbMsgWindow", 160, 60);
  window.propCCBFile("ccbFile", "CCBPartsNovelMsgWindow.ccb");
  LayoutNode answer1 = member("CCNode", "ccbAnswer1", 160, 300);
  answer1.child(member("CCLabelTTF", "ccbAnswerLabel1", 0, 0)).child(button("ccbAnswerButton1", "pressedAns1Button:", 0, 0));
  LayoutNode answer2 = member("CCNode", "ccbAnswer2", 160, 200);
  answer2.child(member("CCLabelTTF", "ccbAnswerLabel2", 0, 0)).child(button("ccbAnswerButton2", "pressedAns2Button:", 0, 0));
  LayoutNode title = member("CCBFile", "ccbPartsNovelTitleName", 160, 400);
  title.propCCBFile("ccbFile", "CCBPartsNovelTitleName.ccb");
  LayoutNode root("CCBSceneNovelScript");
  root.contentSize(320, 480)
      .child(member("CCNode", "ccbCamera", 160, 0))
      .child(member("CCNode", "ccbCameraBG"))
      .child(member("CCSprite", "ccbSpriteBlackBG"))
      .child(window)
      .child(member("CCNode", "ccbMenu"))
      .child(answer1)
      .child(answer2)
      .child(title)
      .child(button("ccbMenuButton", "pressMenuButton:", 40, 460));
  LayoutBuilder layout;
  // Each camera move lasts half a second. The timelines must exist under these exact names, though
  // nothing in the scene is keyed to them.
  for (const char* timeline : kCameraTimelines) layout.sequence(timeline, 0.5f);
  layout.root(root);
  return layout;
}

// Both icons load the same icon file and differ only in the member name they are bound to. The
// sprite inside is bound to the icon's own document root, so its single name does not clash
// between the two.
LayoutBuilder messageWindow() {
  LayoutNode next = member("CCBFile", "ccbPartsNovelIconNext");
  next.propCCBFile("ccbFile", "CCBPartsNovelIcon.ccb");
  LayoutNode autoIcon = member("CCBFile", "ccbPartsNovelIconAuto");
  autoIcon.propCCBFile("ccbFile", "CCBPartsNovelIcon.ccb");
  LayoutNode window("CCBPartsNovelMsgWindow");
  window.child(member("CCSprite", "ccbNameBackSprite"))
      .child(member("CCLabelTTF", "ccbLabelName"))
      .child(member("CCSprite", "ccbSpriteTextBg"))
      .child(member("CCBPartsMessageText", "ccbMessageText"))
      .child(next)
      .child(autoIcon)
      .child(member("CCSprite", "ccbVoiceMarkSprite"));
  return plain(window, { { "In", 0.2f }, { "Idle", 0.5f }, { "Out", 0.2f }, { "typeOpacity", 0.2f } });
}

// All the buttons sent from this layout share the selector "pressed:", so the tags 100, 300, 400
// and 500 are what tells them apart. The layers 301, 401 and 501 take the tag of their button plus
// one, and the panels 1000 and 1100 number their inner buttons in the same way.
LayoutBuilder tutorialScene() {
  using P = TutorialPoints;
  LayoutNode skip = button("ccbSkipButton", "pressed:", P::kSkipX, P::kSkipY, 70, 30);
  skip.tag(100);
  LayoutNode root("CCBSceneTutorial");
  // Siblings of equal z order draw in the order they are added, so the backdrop has to come first
  // and the skip face before the skip button. The inner buttons of the panels count from the
  // panel's lower left corner: a 260 by 200 panel centred on (160, 260) starts at (30, 160), which
  // puts its button at (160, 200) on the screen.
  root.contentSize(320, 480)
      .child(colour(0, 160, 240, 320, 544, 40, 50, 90, true))  // the backdrop behind the story
      .child(tagged("CCNode", 200, 0, 0))
      .child(colour(0, P::kSkipX, P::kSkipY, 70, 30, 230, 230, 230, true))  // the skip button's face
      .child(skip)
      .child(button("", "pressed:", P::kMainX, P::kMainY, 60, 40).tag(300).visible(false))
      .child(colour(301, P::kMainX, P::kMainY, 64, 44, 255, 220, 0, false))
      .child(button("", "pressed:", P::kNewsX, P::kNewsY, 60, 40).tag(400).visible(false))
      .child(colour(401, P::kNewsX, P::kNewsY - 40, 20, 30, 255, 120, 0, false))
      .child(button("", "pressed:", P::kSchoolX, P::kSchoolY, 60, 40).tag(500).visible(false))
      .child(colour(501, P::kSchoolX, P::kSchoolY, 64, 44, 255, 220, 0, false))
      .child(tagged("CCSprite", 50, 160, 260, false))
      .child(popupButtonFile(700, P::kImageCloseX, P::kImageCloseY, false))
      .child(colour(1000, 160, 260, 260, 200, 40, 120, 200, false).child(popupButtonFile(1001, 130, 40, false)))
      .child(colour(1100, 160, 260, 260, 200, 200, 120, 40, false).child(popupButtonFile(1101, 130, 40, false)))
      .child(colour(1200, 290, 20, 40, 20, 255, 255, 255, true))
      .child(colour(1400, 160, 300, 240, 120, 90, 60, 160, false));
  return plain(root);
}

// The intro button, the intro id frame and the intro id label share the point (160, 40). The
// button starts visible and the other two hidden, so they can take its place without any move;
// show or hide the frame and its label together.
LayoutBuilder inputName() {
  LayoutNode intro = button("ccbIntroButton", "pressed:", 160, 40, 160, 30);
  LayoutNode name("CCScale9Sprite");
  name.member("ccbScale9SpriteName", kCCBTargetTypeDocumentRoot).position(160, 110).anchorPoint(0.5f, 0.5f).contentSize(175, 25);
  LayoutNode code("CCScale9Sprite");
  code.member("ccbScale9SpriteIntroId", kCCBTargetTypeDocumentRoot)
      .position(160, 40)
      .anchorPoint(0.5f, 0.5f)
      .contentSize(200, 25)
      .visible(false);
  LayoutNode root("CCBPartsInputNameContainer");
  root.contentSize(300, 150)
      .child(intro)
      .child(name)
      .child(code)
      .child(member("CCLabelTTF", "ccbNameLabel", 160, 110))
      .child(member("CCLabelTTF", "ccbIntroIdLabel", 160, 40).visible(false));
  return plain(root);
}

// tutorialLayouts uses this under two file names, the popup contents and the character select
// container, so a change here reaches both. The label sits in the middle of the 280 by 120 area.
LayoutBuilder popupContents() {
  LayoutNode root("CCBPartsTutorialPopupContents");
  root.contentSize(280, 120).child(member("CCLabelTTF", "ccbName", 140, 60));
  return plain(root);
}

// The content hangs below the origin: a layer 548 high centred on y -274 spans -548 to 0. The
// root's class name differs from the file name it is listed under, so a search for one does not
// find the other.
LayoutBuilder nightAnimation() {
  LayoutNode root("CCBPartsSchoolmapChangeTime");
  root.child(colour(0, 160, -274, 320, 548, 20, 20, 80, true)).child(member("CCNode", "ccbNodeChara", 160, -300));
  return plain(root, { { "Default Timeline", 1.5f } });
}

LayoutBuilder selectCharaScene() {
  using P = TutorialPoints;
  LayoutNode camera = member("CCNode", "ccbCamera", 160, 120);
  LayoutNode root("CCBSceneTutorialSelectChara");
  // The background is 640 wide and centred on x 160, so it spans -160 to 480 and still fills a 320
  // wide screen when shifted by up to 160 either way.
  root.contentSize(320, 480)
      .child(member("CCNode", "ccbCameraBg", 0, 0).child(colour(0, 160, 240, 640, 480, 90, 140, 90, true)))
      .child(camera)
      .child(member("CCNode", "ccbCharaName", 160, 420))
      .child(member("CCNode", "ccbSelectNode", 160, 40));
  // Five candidates in a row, at x 40, 100, 160, 220 and 280; at 50 wide they leave gaps of 10.
  // They share one selector, so the tag 1 to 5 gives the choice. The name has a single digit after
  // the "0", which holds for numbers up to 9.
  for (int i = 1; i <= 5; ++i) {
    LayoutNode candidate = button("ccbChara0" + std::to_string(i) + "Btn", "pressedButton", 40.0f + (i - 1) * 60, 40, 50, 40);
    candidate.tag(i);
    root.child(candidate);
  }
  // The fade has no position or anchor change, so it covers the screen from the lower left corner.
  // It is added after the candidates, which it dims once shown, and before the popup point, whose
  // contents stay bright above it.
  LayoutNode fade("CCLayerColor");
  fade.member("ccbFade", kCCBTargetTypeDocumentRoot)
      .contentSize(320, 480)
      .propColor3("color", 0, 0, 0)
      .propByte("opacity", 120)
      .visible(false);
  root.child(member("CCNode", "ccbEffect", 0, 0))
      .child(fade)
      .child(member("CCNode", "ccbPopupPoint", 160, 260))
      .child(button("ccbLeftBtn", "moveLeft", P::kLeftX, P::kSideY, 40, 60))
      .child(button("ccbRightBtn", "moveRight", P::kRightX, P::kSideY, 40, 60))
      .child(member("CCSprite", "ccbLeftArrow", P::kLeftX, P::kSideY))
      .child(member("CCSprite", "ccbRightArrow", P::kRightX, P::kSideY));
  return plain(root);
}

// The card is laid out around its centre: the 280 by 400 face on (0, 0) spans -140 to 140 and -200
// to 200, so negative positions are left of or below the middle.
LayoutBuilder charaSelectCard() {
  LayoutNode profileText("CCNode");
  profileText.member("ccbProfileTextNode", kCCBTargetTypeDocumentRoot).position(40, -100);
  for (int i = 1; i <= 12; ++i) {
    LayoutNode label("CCLabelTTF");
    label.tag(i).position(0, -12.0f * i).propText("string", "");
    profileText.child(label);
  }
  // Each button sits in a tagged holder, 10 with 11 and 20 with 21, so hiding the holder hides the
  // button. The text labels use 10 and 11 too; this works because a tag lookup sees direct
  // children only, so it has to start from the right parent.
  LayoutNode close("CCNode");
  close.tag(10).position(-60, -180).child(button("", "closeBtn", 0, 0, 100, 36).tag(11));
  LayoutNode select("CCNode");
  select.tag(20).position(60, -180).child(button("", "selectBtn", 0, 0, 100, 36).tag(21));
  LayoutNode root("CCBPartsCharaSelect");
  root.child(colour(0, 0, 0, 280, 400, 250, 250, 240, true))
      .child(member("CCSprite", "ccbChara", -70, 40))
      .child(member("CCSprite", "ccbCharaNameSprite", 60, 150))
      .child(member("CCNode", "ccbCharaName", 60, 150))
      .child(member("CCSprite", "ccbProfile", 60, 60))
      .child(member("CCSprite", "ccbProfileSprite", 60, 60))
      .child(profileText)
      .child(button("ccbVoiceBtn", "voiceBtn", 100, 110, 50, 30))
      .child(button("", "changeBtn", -100, 150, 50, 30))
      .child(close)
      .child(select);
  return plain(root, { { "SceneIdle", 0.5f } });
}

// The white layer starts hidden and no keyframe shows it, so these timelines only take their time.
// The root's class name is not the file name it is listed under.
LayoutBuilder screenfulEffect() {
  LayoutNode root("CCBPartsNovelWideUse");
  root.child(colour(0, 160, 240, 320, 480, 255, 255, 255, false));
  return plain(root, { { "SceneFadeIn", 0.3f }, { "SceneWhiteOut", 0.3f }, { "SceneWhiteIn", 0.3f }, { "SceneIdle", 1.0f } });
}

// The body goes in as it is, so it must already be well-formed XML with one top element, such as
// an array.
std::string plistOf(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

// The id of the extra character entry in tutorialDataFiles. It has to stay outside 11 to 15, the
// ids given to the five students, or two entries would share one id.
constexpr int kDefaultPartner = 18;

// One key with its value, always written as a string, so a number such as SceneOrder reaches the
// reader as text. Nothing is escaped: a key or value must not contain "&" or "<".
std::string entry(const std::string& key, const std::string& value) {
  return "<key>" + key + "</key><string>" + value + "</string>";
}

}  // namespace

// The scene refers to the message window and the title by file name, and the window refers to the
// icon, so renaming an entry here means changing those references as well.
std::vector<std::pair<std::string, LayoutBuilder>> novelScriptLayouts() {
  LayoutNode icon("CCBPartsNovelIcon");
  icon.child(member("CCSprite", "ccbSpriteIcon"));
  LayoutNode title("CCBPartsNovelTitleName");
  title.child(member("CCLabelTTF", "ccbLabelTitle", 0, 0));
  LayoutNode menu("CCBPartsNovelMenuContainer");
  menu.child(button("ccbAutoButton", "pressedAutoButton:", 160, 300))
      .child(button("ccbLogButton", "pressedLogButton:", 160, 240))
      .child(button("ccbSkipButton", "pressedSkipButton:", 160, 180));
  return {
    { "CCBSceneNovelScript.ccbi", novelScene() },
    { "CCBPartsNovelMsgWindow.ccbi", messageWindow() },
    { "CCBPartsNovelIcon.ccbi", plain(icon) },
    { "CCBPartsNovelTitleName.ccbi", plain(title, { { "In", 0.3f }, { "Out", 0.3f } }) },
    { "CCBPartsNovelMenuContainer.ccbi", plain(menu) },
  };
}

namespace {

// The explanation image scene: the scroll area (anchored at its top, as the scene reads it), the
// footer and the decide button.
LayoutBuilder explainImageScene() {
  using P = ExplainImagePoints;
  // The points give the lower edge of the scroll area, and adding the height turns it into the
  // upper edge: a lower edge of 50 and a height of 300 would give 350.
  LayoutNode scroll = member("CCNode", "ccbScroll", P::kScrollX, P::kScrollY + P::kScrollHeight);
  scroll.contentSize(P::kScrollWidth, P::kScrollHeight);
  LayoutNode footer = member("CCSprite", "ccbFooter", 160, P::kFooterY);
  footer.propSpriteFrame("displayFrame", "", "explain_footer.png");
  LayoutNode decide = testsupport::documentSubFile("ccbDecideButton", "CCBPartsButtonCommon.ccb");
  LayoutNode root("CCBSceneTutorialExplainImage");
  root.contentSize(320, 480).child(scroll).child(footer).child(decide);
  return plain(root);
}

}  // namespace

// Seventeen layouts: nine built by the functions above, five guides of one common shape, and three
// school map pictures put together at the end.
std::vector<std::pair<std::string, LayoutBuilder>> tutorialLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts = {
    { "CCBSceneTutorial.ccbi", tutorialScene() },
    { "CCBPartsInputNameContainer.ccbi", inputName() },
    { "CCBPartsTutorialPopupContents.ccbi", popupContents() },
    { "CCBPartsTutorialCharaSelectContainer.ccbi", popupContents() },
    { "CCBPartsSchoolmapNightAnimation.ccbi", nightAnimation() },
    { "CCBSceneTutorialSelectChara.ccbi", selectCharaScene() },
    { "CCBPartsCharaSelect.ccbi", charaSelectCard() },
    { "CCBPartsNovelScreenfulEffect.ccbi", screenfulEffect() },
    { "CCBSceneTutorialExplainImage.ccbi", explainImageScene() },
  };
  // The guides differ in name only. The same string serves as root class and, with ".ccbi" added,
  // as file name, so the two cannot drift apart.
  for (const char* guide : { "CCBPartsTutorialArrow", "CCBPartsTutorialItemWipe", "CCBPartsTutorialSchoolMap",
                             "CCBPartsTutorialSchoolMapVuduzirWindow", "CCBPartsTutorialAppointSelectBase" }) {
    LayoutNode root(guide);
    root.child(colour(0, 0, 0, 120, 80, 240, 200, 80, true));
    layouts.emplace_back(std::string(guide) + ".ccbi", plain(root, { { "Default Timeline", 1.0f } }));
  }
  // The school map's guide pictures: a place under its grey cover, the appointment list's icon
  // (shown only) and the story medal with its chip count.
  LayoutNode gray("CCLayerColor");
  gray.member("ccbLayerGray", kCCBTargetTypeDocumentRoot)
      .contentSize(kDesignWidth, kDesignHeight)
      .propColor3("color", 0, 0, 0)
      .propByte("opacity", 120);
  // The cover goes in first so that the green place draws over it and is not dimmed.
  LayoutNode place("CCBPartsTutorialSchoolMapPlace");
  place.child(gray).child(colour(0, 160, 260, 160, 100, 110, 170, 90, true));
  layouts.emplace_back("CCBPartsTutorialSchoolMapPlace.ccbi", plain(place, { { "Default Timeline", 1.0f } }));
  // The red disc and the count sit on the badge node's origin, so the badge moves or hides as a
  // whole. It is added to the icon last, to draw above the face and the button.
  LayoutNode badge = member("CCNode", "ccbNodeAppointmentBadge", 20, 20);
  badge.child(colour(0, 0, 0, 20, 20, 230, 60, 60, true)).child(member("CCLabelTTF", "ccbLabelAppointmentComplete", 0, 0));
  LayoutNode icon("CCBPartsSchoolMapAppointmentListIcon");
  icon.contentSize(60, 60)
      .child(colour(0, 30, 30, 56, 56, 240, 200, 90, true))
      .child(button("ccbControlButtonBadge", "pressedButton:", 30, 30, 60, 60))
      .child(badge);
  layouts.emplace_back("CCBPartsTutorialAppointmentListIcon.ccbi", plain(icon, { { "Default Timeline", 1.0f } }));
  // The medal is centred on its origin and reaches 18 to each side, so a label at x 30 stands 12
  // clear of its right edge.
  LayoutNode chip = member("CCLabelTTF", "ccbLabelChip", 30, 0);
  chip.propText("string", "").propFloatScale("fontSize", 14, kCCBScaleTypeAbsolute);
  LayoutNode medal("CCBPartsSchoolMapNovelMedal");
  medal.child(colour(0, 0, 0, 36, 36, 250, 210, 60, true)).child(chip);
  layouts.emplace_back("CCBPartsSchoolMapNovelMedal.ccbi", plain(medal, { { "Default Timeline", 1.0f } }));
  return layouts;
}

// Returns file names with their full text. The scene list names its scripts by file, so each
// sptFileName that is filled in must match an entry returned at the end.
std::vector<std::pair<std::string, std::string>> tutorialDataFiles() {
  // The gacha step (scene 4002 with its story), a story step, the partner choice (its script
  // opens scene 101), the student choice (scene 120) and the end step. A fresh player's resume
  // starts at the first.
  const std::string scenes = plistOf(
      "<array>"
      "<dict>" + entry("SceneOrder", "1") + entry("NetWorkNum", "71") + entry("sptFileName", "") + "</dict>"
      "<dict>" + entry("SceneOrder", "2") + entry("NetWorkNum", "10") + entry("sptFileName", "tutorial_dev_01.spt") +
      entry("skipType", "1") + "</dict>"
      "<dict>" + entry("SceneOrder", "3") + entry("NetWorkNum", "20") + entry("sptFileName", "tutorial_dev_02.spt") +
      entry("skipType", "0") + "</dict>"
      "<dict>" + entry("SceneOrder", "4") + entry("NetWorkNum", "131") + entry("sptFileName", "") + "</dict>"
      "<dict>" + entry("SceneOrder", "5") + entry("NetWorkNum", "1000") + entry("sptFileName", "") + "</dict>"
      "</array>");
  const char* const names[5] = { "アリス", "ベラ", "カミラ", "ダリア", "エマ" };
  std::string characters = "<array>";
  // The ids run from 11 to 15 and also form the picture and voice names: the first student gets
  // "ui_tutorial_name_11.png" and "voice_11_01".
  for (int i = 0; i < 5; ++i) {
    const std::string id = std::to_string(11 + i);
    characters += "<dict>" + entry("characterId", id) + entry("name", names[i]) + entry("headOffsetX", "0") +
                  entry("headOffsetY", "120") + entry("nameBgSprite", "ui_tutorial_name_bg.png") +
                  entry("charaNameSprite", "ui_tutorial_name_" + id + ".png") +
                  entry("charaSchoolSprite", "tutorial_chara_" + id + "_school.png") +
                  entry("charaCombatSprite", "tutorial_chara_" + id + "_combat.png") +
                  entry("profileSprite", "tutorial_profile_" + id + ".png");
    for (int line = 1; line <= 12; ++line) {
      characters += entry("profileText" + std::to_string(line), std::string(names[i]) + " " + std::to_string(line));
    }
    // The voice list is written by hand because entry can only make string values. The closing tag
    // at the end ends the dict opened at the top of the loop.
    characters += "<key>voiceList</key><array><string>voice_" + id + "_01</string><string>voice_" + id +
                  "_02</string></array></dict>";
  }
  // The partner until one is chosen: the tutorial gacha's last card.
  using Partner = TutorialPartnerCard;
  // This entry has keys the students lack, such as cardImagePath and gachaVoice, and lacks their
  // profile texts and voice list, so a reader cannot expect one set of keys for all characters.
  characters += "<dict>" + entry("characterId", std::to_string(kDefaultPartner)) + entry("name", Partner::kName) +
                entry("headOffsetX", "0") + entry("headOffsetY", "120") + entry("comment", Partner::kComment) +
                entry("cardImagePath", Partner::kImage) + entry("gachaVoice", Partner::kVoice) + "</dict>";
  characters += "</array>";
  // Auto-play, so that the road plays the story without taps.
  const std::string story =
      "auto 1\n"
      "message ようこそ、魔法学園へ。\n"
      "tutorialAnimation arrowNews\n"
      "message ここでお知らせが読めます。\n"
      "tutorialAnimation arrowNews\n"
      "message それでは、パートナーを選びましょう。\n";
  const std::string partner = "changeScene 101\n";
  // Text lines only: the player taps through them over the partner's card.
  const std::string gachaEnd =
      "message パートナーのカードが手に入りました。\n"
      "message カードはガチャで集められます。\n";
  // The scene list was already wrapped by plistOf, while the characters are wrapped only here;
  // wrapping either twice would nest one document in another.
  return {
    { "tutorialSceneData.plist", scenes },
    { "tutorialCharacterData.plist", plistOf(characters) },
    { "tutorial_dev_01.spt", story },
    { "tutorial_dev_02.spt", partner },
    { "tutoreal_07_gacha_end.spt", gachaEnd },
  };
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Its image name is the constant that the partner's cardImagePath uses, which keeps
// data and picture in step.
const std::vector<PlaceholderImage>& tutorialImages() {
  static const std::vector<PlaceholderImage> images = {
    { TutorialPartnerCard::kImage, 180, 250, 255, 235, 150 },
  };
  return images;
}

}  // namespace devlayouts
