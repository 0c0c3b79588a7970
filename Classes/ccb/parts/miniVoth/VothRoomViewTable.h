// @file The room scene's view types as one table: the panel each shows, the footer's look, the
// header, which touches are on, blur, the like button and the music, and the rules around it.
#pragma once

class VothRoomViewTable {
 public:
  static constexpr int kViewCount = 17;
  static constexpr int kNoPanel = -1;
  static constexpr const char* kTopBgm = "bgm_minivoth_top.mp3";
  static constexpr const char* kShopBgm = "bgm_minivoth_charashop.mp3";
  static constexpr const char* kBoardBgm = "bgm_minivoth_charaboard.mp3";

  // The view types of the scene.
  enum eViewType {
    kViewTop = 0,
    kViewCommunication = 1,
    kViewSelectCommunication = 2,
    kViewItemSetting = 3,
    kViewDeck = 4,
    kViewCharaList = 5,
    kViewShop = 6,
    kViewSkillBoard = 7,
    kViewItemMenu = 8,
    kViewInteriorMenu = 9,
    kViewInteriorControl = 10,
    kViewInteriorPlacing = 11,
    kViewVisit = 12,
    kViewVisitFromSeason = 13,
    kViewOtherUserInfo = 14,
    kViewMessage = 15,
    kViewGreeting = 16,
  };

  // The panel tags of the panel host.
  enum ePanelTag {
    kPanelRoomFooter = 0,
    kPanelCommunication = 1,
    kPanelSelectCommunication = 2,
    kPanelDeck = 3,
    kPanelCharaList = 4,
    kPanelItemSetting = 5,
    kPanelShopItemList = 6,
    kPanelSkillBoard = 7,
    kPanelItemMenu = 8,
    kPanelInteriorMenu = 9,
    kPanelInteriorControl = 10,
    kPanelOtherRoomFooter = 11,
    kPanelOtherUserInfo = 12,
    kPanelMessage = 13,
    kPanelGreeting = 14,
    kPanelCount = 15,
  };

  // What the arrows (previous and next character) do on entering the view.
  enum eArrows { kArrowsKept, kArrowsEnabled, kArrowsDisabled };

  struct View {
    int viewType { 0 };
    int panelTag { kNoPanel };
    int footerViewType { 8 };
    bool header { true };
    bool scrolling { false };
    bool charaTaps { false };
    bool interiorTouches { false };
    bool blur { false };
    // Shown once the mini-room tutorial is complete; hidden in every other view.
    bool likeButton { false };
    const char* music { kTopBgm };
    eArrows arrows { kArrowsKept };
  };

  // The row of a view type; null for a view type outside 0..16.
  static const View* find(int viewType);
  // The panel tag a view type shows; kNoPanel for view type 13 and any unknown one.
  static int panelTagOf(int viewType);

  // Whether every walker walks: always in a visit, in views 0, 10, 12 and 13 once the tutorial is
  // complete; otherwise all but the selected one stand idle.
  static bool walkersWalk(int viewType, bool visit, bool tutorialComplete);
  // Footer view type 7 and the character list keep the school-map footer's buttons off until
  // the footer's "in" timeline ends.
  static bool footerWaitsForIn(int footerViewType, int viewType);
  // The tutorial progress values at which the top view poses character 1 on cell 150.
  static bool posesTutorialCharacter(int viewType, int tutorialProgress);
  // The music to play when entering a view with `current` playing; null when it keeps playing.
  static const char* musicToStart(const char* current, int viewType);
};
