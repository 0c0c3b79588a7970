// @file The development layouts of the screens of a player looking for a guild.
#include "tools/dev-layouts/GuildEntryDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/GuildDevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = GuildEntryPoints;

namespace {

// Binds the name without testing it, unlike button(), so it must not be empty.
LayoutNode bound(const char* className, const std::string& name, float x, float y) {
  LayoutNode made(className);
  made.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}

// A button bound to the member (none when empty), calling the selector, with a caption below.
LayoutNode button(const std::string& name, float x, float y, const char* selector, int tag = 0, float width = 120,
                  float height = 30) {
  LayoutNode made("CCControlButton");
  // An empty name leaves the button unbound. It still reports touches, and its handler can tell it
  // from the others by its tag.
  if (!name.empty()) made.member(name, kCCBTargetTypeDocumentRoot);
  made.position(x, y)
      .tag(tag)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// The result is bound to nothing, so these texts stay fixed; a text that the screen changes has to
// be made with label() instead.
LayoutNode caption(const std::string& text, float x, float y) { return guildCaption(text, x, y); }

// Spans the whole 320 point width from x 0, so callers give only the height and the lower edge.
LayoutNode block(const std::string& name, float y, float height) {
  LayoutNode made = bound("CCNode", name, 0, y);
  made.contentSize(320, height);
  return made;
}

LayoutBuilder entranceContent() {
  // The node lies at the origin, so its children keep the coordinates of the content. Button and
  // caption share it and are hidden or shown together; the quest node below works the same way.
  LayoutNode create = bound("CCNode", "ccbCreateNode_", 0, 0);
  create.child(button("ccbCreateBtn_", 160, P::kCreateY, "pressedButton:", 200))
      .child(caption("サークルを作る", 160, P::kCreateY));
  LayoutNode quest = bound("CCNode", "ccbQuestNode_", 0, 0);
  quest.child(button("ccbQuestBtn_", 160, P::kQuestY, "pressedButton:", 201))
      .child(caption("クエストへ", 160, P::kQuestY));
  // Bound as a plain node although its name suggests a text: the words are a fixed caption inside
  // it, 30 points above the quest button, and only the node can be shown or hidden.
  LayoutNode condition = bound("CCNode", "ccbConditionTxt_", 0, 0);
  condition.child(caption("レベルが足りません", 160, P::kQuestY + 30));
  // The spelling "Conetnt" has to stay the same in three places: this class name, the container
  // reference in entranceScene() and the file name in guildEntryLayouts(). Correcting just one of
  // them breaks the lookup.
  LayoutNode root("CCBPartsGuildEntranceScrollConetnt");
  // Four buttons share "pressedButton:" and are told apart by tag: 100 search, 200 create, 201
  // quest, 300 help. The guidance button has a selector of its own, so it needs neither tag nor
  // name. The three blocks at kBlockY are 1 point high and serve as bound markers.
  root.contentSize(320, P::kContentHeight)
      .child(block("ccbNodeTopImage_", 360, 40).child(caption("サークルに入ろう", 160, 20)))
      .child(block("ccbNodeSerch_", P::kBlockY, 1))
      .child(block("ccbNodeHelp_", P::kBlockY, 1))
      .child(block("ccbNodeCreate_", P::kBlockY, 1))
      .child(button("ccbSerchBtn_", 160, P::kSearchY, "pressedButton:", 100))
      .child(caption("サークルを探す", 160, P::kSearchY))
      .child(button("ccbHelpBtn_", 160, P::kHelpY, "pressedButton:", 300))
      .child(caption("ヘルプ", 160, P::kHelpY))
      .child(create)
      .child(quest)
      .child(condition)
      .child(label("ccbGuildCreateConditionLabel_", 160, P::kCreateY - 30, 11))
      .child(button("", 160, P::kBlockY - 20, "guidanceBtnClicked:"))
      .child(caption("案内所", 160, P::kBlockY - 20));
  return LayoutBuilder().root(root);
}

LayoutBuilder entranceScene() {
  // The scroll area covers y 40 to 400. It ends at the title bar and leaves the lowest 40 points
  // for the guidance button, which covers 5 to 35.
  LayoutNode scroll = bound("CCBPartsScrollTemplateView", "ccbScrollTemp_", 0, 40);
  scroll.contentSize(320, 360).propIntegerLabeled("direction", 1).propCCBFile("container",
                                                                             "CCBPartsGuildEntranceScrollConetnt.ccb");
  LayoutNode root("CCBSceneGuildEntrance");
  // The guidance button here and the one in the scrolled content use the same selector but
  // different receivers: this one calls the scene, the other the content's own root, because each
  // file resolves selectors on its own document root.
  root.contentSize(320, 480)
      .child(guildBackdrop())
      .child(scroll)
      .child(button("ccbButtonGuildGuidance_", 260, 20, "guidanceBtnClicked:", 0, 100, 30))
      .child(caption("案内所", 260, 20))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 400));
  return LayoutBuilder().root(root);
}

LayoutBuilder guidanceTopScene() {
  static const char* const kCaptions[] = { "おすすめサークル", "条件を指定して検索", "前回の代表選抜戦順位で検索",
                                           "加入申請中のサークル", "勧誘を受けているサークル", "メンバーを探す",
                                           "勧誘設定", "承認待ちメンバー", "勧誘中メンバー" };
  // Runs parallel to the captions: entry tag - 1 belongs to the button with that tag. Only tags 6,
  // 8 and 9 have a member name. A new button needs an entry in both arrays and a higher loop
  // limit.
  static const char* const kMembers[] = { "", "", "", "", "", "ccbButtonMemberSearch_", "", "ccbButtonMemberApplication_",
                                          "ccbButtonMemberInvite_" };
  // The node starts at y 40, so the heights computed in the loop are 40 points lower than on the
  // screen.
  LayoutNode main = bound("CCNode", "ccbNodeMain_", 0, 40);
  main.contentSize(320, P::kGuidanceTopY);
  for (int tag = 1; tag <= 9; ++tag) {
    // The first button is 20 points below the top of the list and each further one a step lower,
    // so tag 9 lies eight steps under tag 1.
    const float y = P::kGuidanceTopY - 20 - P::kGuidanceStep * static_cast<float>(tag - 1);
    main.child(button(kMembers[tag - 1], 160, y, "pressedButton:", tag, 240, 30)).child(caption(kCaptions[tag - 1], 160, y));
  }
  // The scroll view names no container file, and the button list is its sibling, not its child;
  // the list is added after it and drawn over it.
  LayoutNode scroll = bound("CCBPartsScrollTemplateView", "ccbScrollView_", 0, 40);
  scroll.contentSize(320, 360).propIntegerLabeled("direction", 1);
  LayoutNode root("CCBSceneGuildGuidanceTop");
  root.contentSize(320, 480)
      .child(guildBackdrop())
      .child(scroll)
      .child(main)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 400));
  return LayoutBuilder().root(root);
}

// The node the policy picker opens in, over the whole form (added last).
LayoutNode pickerHolder() {
  // The holder must be the last child added to a screen, since later siblings are drawn over
  // earlier ones and an open picker would otherwise end up behind the form.
  LayoutNode picker = bound("CCNode", "ccbScrollPickerNode_", 0, 0);
  picker.contentSize(320, 480);
  return picker;
}

// The creation and settings forms' shared members, from the name bar at the top down.
LayoutNode profileForm(const char* rootClass) {
  // The bar covers x 60 to 260. The label that shows the name is not its child: it is placed on
  // the form at the bar's y plus 15, half the bar's height, so it falls on the bar's centre line.
  // The comment bar repeats this.
  LayoutNode nameBar = bound("CCNode", "ccbNameEditBarNode_", 60, P::kNameBarY);
  nameBar.contentSize(200, 30).child(bound("CCScale9Sprite", "ccbNameEditBoxSprite_", 100, 15));
  LayoutNode commentBar = bound("CCNode", "ccbCommentEditBarNode_", 60, P::kCommentBarY);
  commentBar.contentSize(200, 30).child(bound("CCScale9Sprite", "ccbCommentEditBoxSprite_", 100, 15));
  LayoutNode comment = label("ccbLabelGuildComment_", 160, P::kCommentBarY + 15);
  comment.propText("string", "よろしくおねがいします");
  LayoutNode policy = label("ccbActionPlanTxt_", 160, P::kPolicyY);
  // The text shown while no policy has been chosen. The label shares its centre with the picker
  // button, for which it serves as caption.
  policy.propText("string", "未設定");
  LayoutNode root(rootClass);
  // The policy button calls "pressedPicker:", while the approval buttons share "pressedButton:"
  // with whatever the caller adds. Tags 200 (OFF) and 201 (ON) are therefore taken, and a caller's
  // button needs another one.
  root.contentSize(320, 480)
      .child(guildBackdrop())
      .child(caption("サークル名", 30, P::kNameBarY + 15))
      .child(nameBar)
      .child(label("ccbLabelGuildName_", 160, P::kNameBarY + 15))
      .child(caption("活動方針", 30, P::kPolicyY))
      .child(button("ccbActionPlanBtn_", 160, P::kPolicyY, "pressedPicker:", 0, 200, 30))
      .child(policy)
      .child(caption("コメント", 30, P::kCommentBarY + 15))
      .child(commentBar)
      .child(comment)
      .child(caption("自動承認", 30, P::kApprovalY))
      .child(button("ccbAutoApprovalBtnOFF_", 120, P::kApprovalY, "pressedButton:", 200, 70, 30))
      .child(caption("OFF", 120, P::kApprovalY))
      .child(button("ccbAutoApprovalBtnON_", 220, P::kApprovalY, "pressedButton:", 201, 70, 30))
      .child(caption("ON", 220, P::kApprovalY))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, GuildPoints::kInnerHeaderY));
  // The header and footer are attached before the form is returned, so the save button and the
  // picker holder that the callers add come after them.
  return withHeaderAndFooter(root, "ccbCommonHeader_", "ccbCommonFooter_", true);
}

LayoutBuilder createScene() {
  LayoutNode root = profileForm("CCBSceneGuildCreate");
  // The member name is spelled "Crete" and has to match the binding letter for letter. Tag 100
  // means create on this form.
  root.child(button("ccbGuildCreteBtn_", 160, P::kSaveY, "pressedButton:", 100, 160, 36))
      .child(caption("作成する", 160, P::kSaveY))
      .child(pickerHolder());
  return LayoutBuilder().root(root);
}

LayoutBuilder settingScene() {
  LayoutNode root = profileForm("CCBSceneGuildSetting");
  // Tags count per scene: here 100 disbands the guild, 101 hands over the leadership and 300
  // saves, while 100 on the creation form creates one. A handler must not be shared between the
  // two forms by tag alone.
  root.child(button("ccbGuildEditBtn_", 160, P::kSaveY, "pressedButton:", 300, 160, 36))
      .child(caption("変更する", 160, P::kSaveY))
      .child(button("", 80, P::kDeleteY, "pressedButton:", 101, 120, 30))
      .child(caption("マスター委任", 80, P::kDeleteY))
      .child(button("ccbGuildDeleteBtn_", 240, P::kDeleteY, "pressedButton:", 100, 120, 30))
      .child(caption("解散する", 240, P::kDeleteY))
      .child(pickerHolder());
  return LayoutBuilder().root(root);
}

// The guild cell (285 x 125 as laid out; the cell sizes itself): the owner's card, the texts,
// the rank, power, comment and button nodes.
LayoutBuilder searchCell() {
  LayoutNode background("CCScale9Sprite");
  // A CCScale9Sprite is anchored at its centre by default; the (0, 0) anchor makes the background
  // fill the cell from its lower left corner.
  background.member("ccbSpriteBg_", kCCBTargetTypeDocumentRoot).anchorPoint(0, 0).contentSize(285, 125);
  // Children of the title node count from (83, 107), so the name is centred at x 143 and the level
  // at x 233 in the cell. Moving the node moves both.
  LayoutNode title = bound("CCNode", "ccbNodeTitle_", 83, 107);
  title.child(label("ccbLabelName_", 60, 0)).child(label("ccbLabelLv_", 150, 0, 9));
  LayoutNode rank = bound("CCNode", "ccbNodeRank_", 30, 107);
  rank.child(label("ccbLabelRank_", 0, 0));
  LayoutNode power = bound("CCNode", "ccbNodePower_", 83, 30);
  power.child(label("ccbLabelPower_", 80, 0, 10));
  LayoutNode comment = bound("CCNode", "ccbNodeComment_", 0, 4);
  comment.child(label("ccbComment_", 180, 20, 10));
  // The button row lies at y -21, below the cell's lower edge as laid out. It holds three empty
  // nodes for buttons: one near the middle of the 285 wide cell and one to each side.
  LayoutNode buttons = bound("CCNode", "ccbNodeButton_", 0, -21);
  buttons.child(bound("CCNode", "ccbNodeButtonCenter_", 142, 0))
      .child(bound("CCNode", "ccbNodeButtonLeft_", 90, 0))
      .child(bound("CCNode", "ccbNodeButtonRight_", 195, 0));
  // The 60 x 60 tile covers x 10 to 70, which keeps it clear of the title and power nodes starting
  // at x 83.
  LayoutNode chara = subFile("ccbChar_", "CCBPartsThumb.ccb", 10, 50);
  LayoutNode root("CCBPartsGuildSearchListCell");
  root.contentSize(285, 125)
      .child(background)
      .child(chara)
      .child(title)
      .child(rank)
      .child(label("ccbGuildOwnerUserName_", 160, 85, 10))
      .child(label("ccbRegistrationNumber_", 250, 85, 10))
      .child(label("ccbPolicy_", 160, 65, 10))
      .child(power)
      .child(comment)
      .child(buttons)
      .child(bound("CCNode", "ccbCellBtn_", 0, 0));
  return LayoutBuilder().root(root);
}

LayoutBuilder searchListScene() {
  LayoutNode navi = bound("CCNode", "ccbNodeNavi_", 0, 360);
  navi.contentSize(320, 40).child(label("ccbLabelCharaNavi_", 160, 20, 10));
  LayoutNode belt = bound("CCNode", "ccbNodeBelt_", 0, 330);
  belt.contentSize(320, 30).child(label("ccbLabelEventName_", 160, 15));
  // This node covers y 320 to 360 and the belt 330 to 360, so the two overlap; the buttons are
  // added later and lie on top. Tag 1 is help and tag 2 refresh.
  LayoutNode top = bound("CCNode", "ccbNodeTopButton_", 0, 320);
  top.contentSize(320, 40)
      .child(button("", 80, 20, "pressedButton:", 1, 100, 30))
      .child(caption("ヘルプ", 80, 20))
      .child(button("", 240, 20, "pressedButton:", 2, 100, 30))
      .child(caption("更新", 240, 20));
  // The filter is placed as a node of its class, not as a reference to a layout file, so nothing
  // from CCBPartsCommonFilter.ccbi is read for it here.
  LayoutNode filter = bound("CCBPartsCommonFilter", "ccbPartsCommonFilter_", 0, 290);
  filter.contentSize(320, 30);
  // On a tall screen the scene moves the table down by 32 and makes it 64 taller; this height
  // keeps its top just below the top buttons there (and 44 below them on a short screen).
  LayoutNode table = bound("CCNode", "ccbNodeTable_", 17, 0);
  table.contentSize(285, 316);
  LayoutNode root("CCBSceneGuildSearchList");
  // The table comes right after the backdrop, so the bars and the filter are drawn over rows that
  // reach under them.
  root.contentSize(320, 480)
      .child(guildBackdrop())
      .child(table)
      .child(navi)
      .child(belt)
      .child(top)
      .child(filter)
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 400));
  return LayoutBuilder().root(root);
}

LayoutBuilder filterButton() {
  LayoutNode root("CCBPartsCommonFilterBtn");
  // These two member names have no trailing underscore, unlike the others in these layouts, and
  // must be kept that way to bind. The button is centred at (60, 15) and fills the 120 x 30 root.
  root.contentSize(120, 30).child(button("ccbButton", 60, 15, "pressedButton:", 0, 120, 30)).child(label("ccbLabelTitle", 60, 15));
  return LayoutBuilder().root(root);
}

LayoutBuilder guidanceSearchPart() {
  // The box and its label share the centre (160, 340), and the power box and its label do the same
  // at (160, 220). A box moved alone would leave its text behind.
  LayoutNode name = bound("CCScale9Sprite", "ccbScaleGuildName_", 160, 340);
  name.contentSize(200, 30);
  LayoutNode power = bound("CCScale9Sprite", "ccbScaleAtkPoint_", 160, 220);
  power.contentSize(200, 30);
  LayoutNode root("CCBPartsGuildGuidanceSearch");
  // Tag 1 chooses the policy, 2 the automatic approval and 3 starts the search. The first two
  // buttons have their bound labels at the same centre, added after them so that the chosen value
  // shows on top.
  root.contentSize(320, 400)
      .child(caption("サークル名", 160, 365))
      .child(name)
      .child(label("ccbLabelGuildName_", 160, 340))
      .child(caption("活動方針", 60, 300))
      .child(button("", 200, 300, "pressedButton:", 1, 160, 30))
      .child(label("ccbLabelDirectionSelect_", 200, 300))
      .child(caption("自動承認", 60, 260))
      .child(button("", 200, 260, "pressedButton:", 2, 160, 30))
      .child(label("ccbLabelAutoAccept_", 200, 260))
      .child(caption("平均総戦闘力", 160, 245))
      .child(power)
      .child(label("ccbLabelAtkPoint_", 160, 220))
      .child(button("", 160, 150, "pressedButton:", 3, 160, 36))
      .child(caption("検索する", 160, 150));
  return LayoutBuilder().root(root);
}

LayoutBuilder guidanceSearchScene() {
  LayoutNode root("CCBSceneGuildGuidanceSearch");
  // The search part receives its own button touches, but the picker node is bound to the scene, so
  // the part has to go through the scene to open a picker in it.
  root.contentSize(320, 480)
      .child(guildBackdrop())
      .child(subFile("ccbPartsGuildGuidanceSearch_", "CCBPartsGuildGuidanceSearch.ccb", 0, 0))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 400))
      .child(pickerHolder());
  return LayoutBuilder().root(root);
}

LayoutBuilder boardScene() {
  // The table covers y 96 to 381, above the message bar placed at 50 and below the title bar at
  // 400.
  LayoutNode table = bound("CCNode", "ccbTableViewContainer_", 0, 96);
  table.contentSize(320, 285);
  LayoutNode root("CCBSceneGuildBBS");
  // The screen adds the footer and its menu holder itself and has no common header. The footer
  // therefore gets kCommonFooterTag here, so that code looking for it by tag finds it.
  root.contentSize(320, 480)
      .child(guildBackdrop())
      .child(table)
      .child(subFile("ccbPartsMessageBar_", "CCBPartsCommunityMessageBar.ccb", 0, 50))
      .child(footerMenuHolder())
      .child(subFile("ccbPartsFooter_", "CCBScenePartsFooter.ccb", 0, 0).tag(kCommonFooterTag))
      .child(subFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb", 0, 400));
  return LayoutBuilder().root(root);
}

LayoutBuilder createMessage() {
  LayoutNode root("CCBPartsContainerGuildCreateMsg");
  root.contentSize(260, 160)
      .child(label("ccbLabelTextTop_", 130, 140))
      .child(label("ccbLabelTextBottom_", 130, 70));
  return LayoutBuilder().root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> guildEntryLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts;
  // The names end in ".ccbi", while references in other layouts end in ".ccb"; the rest has to
  // agree exactly.
  layouts.emplace_back("CCBPartsGuildEntranceScrollConetnt.ccbi", entranceContent());
  layouts.emplace_back("CCBSceneGuildEntrance.ccbi", entranceScene());
  layouts.emplace_back("CCBSceneGuildGuidanceTop.ccbi", guidanceTopScene());
  layouts.emplace_back("CCBSceneGuildCreate.ccbi", createScene());
  layouts.emplace_back("CCBPartsContainerGuildCreateMsg.ccbi", createMessage());
  layouts.emplace_back("CCBSceneGuildSetting.ccbi", settingScene());
  layouts.emplace_back("CCBPartsGuildSearchListCell.ccbi", searchCell());
  layouts.emplace_back("CCBPartsGuildGuidanceSearch.ccbi", guidanceSearchPart());
  layouts.emplace_back("CCBSceneGuildGuidanceSearch.ccbi", guidanceSearchScene());
  layouts.emplace_back("CCBSceneGuildSearchList.ccbi", searchListScene());
  layouts.emplace_back("CCBSceneGuildBBS.ccbi", boardScene());
  layouts.emplace_back("CCBPartsCommonFilterBtn.ccbi", filterButton());
  // A bare root of the filter's class, without size or children: the file can be loaded, and what
  // the filter shows has to be added by the class.
  layouts.emplace_back("CCBPartsCommonFilter.ccbi", LayoutBuilder().root(LayoutNode("CCBPartsCommonFilter")));
  LayoutNode titleMessage("CCBPartsContainerTitleMessage");
  titleMessage.contentSize(260, 100).child(label("ccbTitleLabel_", 130, 75)).child(label("ccbMessageLabel_", 130, 40));
  layouts.emplace_back("CCBPartsContainerTitleMessage.ccbi", LayoutBuilder().root(titleMessage));
  return layouts;
}

}  // namespace devlayouts
