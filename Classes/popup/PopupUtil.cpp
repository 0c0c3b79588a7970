// @file One-line factories of the popups features open.
#include "Classes/popup/PopupUtil.h"

#include <string>

#include "Classes/ccb/parts/popup/CCBPartsContainerNavi.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupAppUpdateNotification.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupError.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGift.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupItemDetailContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/Util.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupPanels.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"
#include "platform/RunningScene.h"

using namespace PopupMasterTypes;

namespace PopupUtil {
namespace {

// Builds the game's popups by one pattern: a PopUpSize picks a layout name, load() turns it into a
// CCBPartsPopupMaster, and the factory then sets buttons, title and content. Plain text popups
// share buttonPopup(), item popups itemPopup() and navigator popups naviPopup(), while panels of
// other features are made through PopupPanels. A layout that cannot be loaded gives null, so
// callers have to check the result. addErrorPopup() also puts its popup into the running scene;
// the text factories leave showing it to the caller.
const char* const kClose = "閉じる";
const char* const kOk = "OK";
const char* const kCancel = "キャンセル";
const char* const kUse = "使用する";
const char* const kUpdate = "アップデートする";
const char* const kComment = "コメントする";
const char* const kNaviImage = "ui_popup_tipsnavi_001.png";
constexpr float kImageWidth = 270.0f;
constexpr int kNewCardPageApiType = 314;

// Indexed directly by PopUpSize, so the order must match that enum. A new size needs its name at
// the same position here, and the upper bound in popupFileName() has to move with it.
const char* const kLayouts[] = {
  "CCBPartsSmallPopup",       "CCBPartsMediumHeaderPopup",      "CCBPartsLargeHeaderPopup",
  "CCBPartsLargePopup",       "CCBPartsExLargeHeaderPopup",     "CCBPartsExLargeHeaderPopupMenu",
  "CCBPartsFullSizePopup",    "CCBPartsFullSizePopupNoHeader", "CCBPartsSmallPopup2",
  "CCBPartsLargePopup2",
};

// The base of all loading here: the loader decides which class is made, and the cast turns
// anything that is not a popup master into null.
CCBPartsPopupMaster* load(const char* layout, CCNodeLoader* loader) {
  // popupFileName() returns null for an unknown size; stopping here lets that reach the caller as
  // a null popup.
  if (!layout) return nullptr;
  return dynamic_cast<CCBPartsPopupMaster*>(Util::loadCustomParts("CCBPartsPopupMaster", layout, loader));
}

// Loads a plain popup master by size and sets its delegate, which may be null, before the caller
// fills in the rest.
CCBPartsPopupMaster* load(PopUpSize size, CCBPartsPopupMasterDelegate* delegate) {
  CCBPartsPopupMaster* popup = loadPopup(popupFileName(size));
  if (popup) popup->setDelegate(delegate);
  return popup;
}

// Visibility and text are separate settings, so both are made here. The popup must not be null.
void showTitle(CCBPartsPopupMaster* popup, const char* title) {
  popup->setTitleVisible(true);
  popup->setTitleText(title);
}

// The generic factories: layout and delegate, quantity, titles, then the text.
struct Buttons {
  // The one field without a default. Titles left out of the braces stay null, so { kQuantityNone }
  // describes a popup without buttons.
  ButtonQuantity quantity;
  const char* positive { nullptr };
  const char* negative { nullptr };
  const char* neutral { nullptr };
};

CCBPartsPopupMaster* buttonPopup(const Buttons& buttons, const char* text, PopUpSize size, const char* title,
                                 CCBPartsPopupMasterDelegate* delegate) {
  CCBPartsPopupMaster* popup = load(size, delegate);
  if (!popup) return nullptr;
  popup->setButtonQuantity(buttons.quantity);
  // A null title leaves that button's text as it is; the quantity set above decides which buttons
  // there are.
  if (buttons.positive) popup->setPositiveButtonTitle(buttons.positive);
  if (buttons.negative) popup->setNegativeButtonTitle(buttons.negative);
  if (buttons.neutral) popup->setNeutralButtonTitle(buttons.neutral);
  // Null and empty differ here: null leaves the title area untouched, while "" makes it visible
  // with no text. The factories with Title in their name therefore turn a null title into "".
  if (title) showTitle(popup, title);
  popup->setContainerString(text);
  return popup;
}

// A popup subclass of a later feature, made by its registered maker.
CCBPartsPopupMaster* panelPopup(const char* kind, PopupPanelArgs args) {
  // Overwrites whatever layout the caller put in. The arguments are taken by value, so the
  // caller's own copy stays as it was.
  args.layout = popupFileName(kLargeHeaderPopup);
  // Null when the kind has no maker, which PopupPanels logs, or when the maker returns a node that
  // is not a popup master.
  return dynamic_cast<CCBPartsPopupMaster*>(PopupPanels::make(kind, args));
}

// Shared by the two navigator factories. With image set, text is the path of a picture instead of
// the words to show; flag and text2 are passed on unchanged either way.
CCBPartsPopupMaster* naviPopup(bool image, const char* text, CCBPartsPopupMasterDelegate* delegate, bool flag,
                               const char* text2, CCBPartsContainerNaviDelegate* naviDelegate) {
  CCBPartsPopupMaster* popup = load(kSmallPopup, delegate);
  if (!popup) return nullptr;
  popup->setButtonQuantity(kQuantityNeutral);
  popup->setNeutralButtonTitle(kClose);
  popup->setTitleVisible(false);
  popup->setHeaderButtonVisible(false, nullptr);
  auto* navi = dynamic_cast<CCBPartsContainerNavi*>(
      Util::loadCustomParts("CCBPartsContainerNavi", CCBPartsContainerNaviBuilderLoader::loader()));
  // If the content part cannot be loaded, the popup still comes back, with its close button and
  // the navigator picture but no content.
  if (navi) {
    if (image) {
      navi->setImageData(text, flag, text2);
    } else {
      navi->setData(text, flag, text2);
    }
    navi->setDelegate(naviDelegate);
    popup->setContainer(navi);
  }
  CCSprite* mark = CCSprite::create(kNaviImage);
  // Anchored at its centre, so the position below is where the middle of the picture lies.
  mark->setAnchorPoint(CCPoint(0.5f, 0.5f));
  mark->setPosition(CCPoint(150, 265));
  popup->addChildFrameImage(mark);
  return popup;
}

// Reads the count from its text form: "3" gives 3. A null item, a missing key or a value that is
// not a CCString gives 0.
int countOf(CCDictionary* item) {
  auto* count = item ? dynamic_cast<CCString*>(item->objectForKey("count")) : nullptr;
  return count ? count->intValue() : 0;
}

CCBPartsPopupMaster* itemPopup(const char* title, const char* positiveTitle, CCDictionary* item,
                               CCBPartsPopupMasterDelegate* delegate) {
  CCBPartsPopupMaster* popup = load(kMediumHeaderPopup, delegate);
  if (!popup) return nullptr;
  showTitle(popup, title);
  // The count picks the buttons: an item held at least once gets the action button and a cancel
  // button, while a count of 0 leaves just OK, so the action cannot be chosen.
  if (countOf(item) > 0) {
    popup->setButtonQuantity(kQuantityPositiveNegative);
    popup->setPositiveButtonTitle(positiveTitle);
    popup->setNegativeButtonTitle(kCancel);
  } else {
    popup->setButtonQuantity(kQuantityNeutral);
    popup->setNeutralButtonTitle(kOk);
  }
  auto* detail = dynamic_cast<CCBPartsPopupItemDetailContainer*>(Util::loadCustomParts(
      "CCBPartsPopupItemDetailContainer", CCBPartsPopupItemDetailContainerBuilderLoader::loader()));
  // Without the detail part the popup is still returned, with its title and buttons.
  if (detail) {
    detail->setData(item);
    popup->setContainer(detail);
  }
  return popup;
}

CCDictionary* itemDictionary(unsigned count, const char* comment, const char* imagePath, const char* name) {
  CCDictionary* item = CCDictionary::create();
  // Stored as text because countOf() accepts a CCString; a number object would read as 0 and take
  // the action button away.
  item->setObject(CCString::create(std::to_string(count)), "count");
  // Null texts become empty strings, so the dictionary holds all four keys whatever the caller
  // passes.
  item->setObject(CCString::create(comment ? comment : ""), "comment");
  item->setObject(CCString::create(imagePath ? imagePath : ""), "imagePath");
  item->setObject(CCString::create(name ? name : ""), "name");
  return item;
}

}  // namespace

const char* popupFileName(PopUpSize size) {
  // Checked before the table is read, since a value cast from an int could lie outside the enum.
  // The null returned makes load() give up as well.
  if (size < kSmallPopup || size > kLargePopup2) {
    engine::assertFailed("PopUpSize " + std::to_string(static_cast<int>(size)) + " has no popup layout",
                         "Classes/popup/PopupUtil", "popupFileName", __LINE__);
    return nullptr;
  }
  return kLayouts[size];
}

// Loads by layout name, for layouts outside the size table too, and sets no delegate.
CCBPartsPopupMaster* loadPopup(const char* layout) { return load(layout, CCBPartsPopupMasterBuilderLoader::loader()); }

CCBPartsPopupMaster* quadrupleButtonPopup(const char* pos0, const char* pos1, const char* pos2, const char* pos3,
                                          const char* text, PopUpSize size, CCBPartsPopupMasterDelegate* delegate) {
  // Filled by hand because Buttons has room for three titles, while the four-button layout names
  // its buttons by position.
  CCBPartsPopupMaster* popup = load(size, delegate);
  if (!popup) return nullptr;
  popup->setButtonQuantity(kQuantityFour);
  popup->setPos0ButtonTitle(pos0);
  popup->setPos1ButtonTitle(pos1);
  popup->setPos2ButtonTitle(pos2);
  popup->setPos3ButtonTitle(pos3);
  popup->setContainerString(text);
  return popup;
}

CCBPartsPopupMaster* tripleButtonPopup(const char* positive, const char* negative, const char* neutral,
                                       const char* text, PopUpSize size, CCBPartsPopupMasterDelegate* delegate) {
  // The braces follow the field order of Buttons: quantity, positive, negative, neutral. The null
  // title leaves the title area alone.
  return buttonPopup({ kQuantitySmallThree, positive, negative, neutral }, text, size, nullptr, delegate);
}

CCBPartsPopupMaster* tripleButtonTitlePopup(const char* positive, const char* negative, const char* neutral,
                                            const char* text, PopUpSize size, const char* title,
                                            CCBPartsPopupMasterDelegate* delegate) {
  return buttonPopup({ kQuantitySmallThree, positive, negative, neutral }, text, size, title ? title : "", delegate);
}

CCBPartsPopupMaster* doubleButtonPopup(const char* positive, const char* negative, const char* text, PopUpSize size,
                                       CCBPartsPopupMasterDelegate* delegate) {
  // The neutral title is left out and stays null, so buttonPopup() does not touch that button.
  return buttonPopup({ kQuantityPositiveNegative, positive, negative }, text, size, nullptr, delegate);
}

CCBPartsPopupMaster* YesNoButtonPopup(const char* positive, const char* negative, const char* text, PopUpSize size,
                                      CCBPartsPopupMasterDelegate* delegate) {
  return doubleButtonPopup(positive, negative, text, size, delegate);
}

CCBPartsPopupMaster* doubleButtonTitlePopup(const char* positive, const char* negative, const char* text,
                                            PopUpSize size, const char* title, CCBPartsPopupMasterDelegate* delegate) {
  return buttonPopup({ kQuantityPositiveNegative, positive, negative }, text, size, title ? title : "", delegate);
}

CCBPartsPopupMaster* singleButtonPopup(const char* button, const char* text, PopUpSize size,
                                       CCBPartsPopupMasterDelegate* delegate) {
  // The single button is the neutral one, hence the two nulls before its title.
  return buttonPopup({ kQuantityNeutral, nullptr, nullptr, button }, text, size, nullptr, delegate);
}

CCBPartsPopupMaster* singleButtonPopup(const char* button, const char* text, PopUpSize size,
                                       CCTextAlignment /*alignment*/) {
  // Does not go through buttonPopup() because the text gets its own style: left-aligned, centred
  // vertically and white. No delegate is set.
  CCBPartsPopupMaster* popup = load(size, nullptr);
  if (!popup) return nullptr;
  popup->setButtonQuantity(kQuantityNeutral);
  popup->setNeutralButtonTitle(button);
  popup->setContainerString(text, kCCTextAlignmentLeft, kCCVerticalTextAlignmentCenter, ccc3(255, 255, 255));
  return popup;
}

CCBPartsPopupMaster* singleButtonTitlePopup(const char* button, const char* title, const char* text, PopUpSize size,
                                            CCBPartsPopupMasterDelegate* delegate) {
  return buttonPopup({ kQuantityNeutral, nullptr, nullptr, button }, text, size, title ? title : "", delegate);
}

CCBPartsPopupMaster* noButtonTitlePopup(const char* title, const char* text, PopUpSize size,
                                        CCBPartsPopupMasterDelegate* delegate) {
  return buttonPopup({ kQuantityNone }, text, size, title ? title : "", delegate);
}

CCBPartsPopupMaster* noButtonPopup(const char* text, PopUpSize size, CCBPartsPopupMasterDelegate* delegate) {
  CCBPartsPopupMaster* popup = buttonPopup({ kQuantityNone }, text, size, nullptr, delegate);
  if (!popup) return nullptr;
  // Shows the title area without setting a text, so it keeps what the layout holds.
  popup->setTitleVisible(true);
  // With no button to press, the popup is set to take clicks on the screen.
  popup->setScreenClickEnable(true);
  return popup;
}

CCBPartsPopupMaster* tableViewPopup(const char* button, const char* title, CCArray* data, PopUpSize size,
                                    CCBPartsListPopupTableView::TableCellType cellType,
                                    CCBPartsPopupMasterDelegate* delegate, const char* noDataText) {
  CCBPartsPopupMaster* popup = load(size, delegate);
  if (!popup) return nullptr;
  popup->setButtonQuantity(kQuantityNeutral);
  popup->setNeutralButtonTitle(button);
  // Sets the text but not the visibility, unlike showTitle(), so whether the title shows depends
  // on the layout. noDataText goes to the table along with the rows.
  popup->setTitleText(title);
  popup->setTableData(data, cellType, noDataText);
  return popup;
}

CCBPartsPopupMaster* tableViewPopup(const char* button, CCArray* data, PopUpSize size,
                                    CCBPartsListPopupTableView::TableCellType cellType,
                                    CCBPartsPopupMasterDelegate* delegate, const char* /*text*/) {
  // The variant without a title: the title area stays as the layout has it, and the table gets no
  // text of its own for an empty list.
  CCBPartsPopupMaster* popup = load(size, delegate);
  if (!popup) return nullptr;
  popup->setButtonQuantity(kQuantityNeutral);
  popup->setNeutralButtonTitle(button);
  popup->setTableData(data, cellType);
  return popup;
}

CCBPartsPopupMaster* doubleButtonTablePopup(const char* positive, const char* negative, const char* title,
                                            CCArray* data, PopUpSize size,
                                            CCBPartsListPopupTableView::TableCellType cellType,
                                            CCBPartsPopupMasterDelegate* delegate, const char* /*text*/) {
  CCBPartsPopupMaster* popup = load(size, delegate);
  if (!popup) return nullptr;
  // The same table content as in tableViewPopup(), but with a choice of two buttons.
  popup->setButtonQuantity(kQuantityPositiveNegative);
  popup->setPositiveButtonTitle(positive);
  popup->setNegativeButtonTitle(negative);
  popup->setTitleText(title);
  popup->setTableData(data, cellType);
  return popup;
}

CCBPartsPopupMaster* addErrorPopup(const char* button, const char* text, PopUpSize size) {
  // Looked up first, so nothing is loaded when there is no scene to show the popup in.
  CCScene* scene = RunningScene::scene();
  if (!scene) return engine::errorLineReturn<CCBPartsPopupMaster*>(nullptr, "PopupUtil: no running scene for the error popup");
  // Uses the error popup's own loader, so it calls the layout overload of load() directly and no
  // delegate is set.
  CCBPartsPopupMaster* popup = load(popupFileName(size), CCBPartsPopupErrorBuilderLoader::loader());
  if (!popup) return nullptr;
  popup->setButtonQuantity(kQuantityNeutral);
  popup->setNeutralButtonTitle(button);
  popup->setContainerString(text);
  // Added last, once the button and text are in place. The scene then holds the popup, and the
  // returned pointer is for further settings.
  scene->addChild(popup);
  return popup;
}

CCBPartsPopupMaster* webviewPopup(const char* title, const char* url, ZYWebViewDelegate* webDelegate,
                                  CCBPartsPopupMasterDelegate* delegate) {
  CCBPartsPopupMaster* popup = load(kLargeHeaderPopup, delegate);
  if (!popup) return nullptr;
  popup->setTitleText(title);
  popup->setButtonQuantity(kQuantityNeutral);
  popup->setNeutralButtonTitle(kClose);
  // The address is used as given; completing a relative one is done in webviewPopupWithSizeType()
  // alone.
  popup->setWebView(url, webDelegate);
  return popup;
}

// Joins a relative page to the base with one slash between them: "info/1" and "/info/1" both
// become base + "/info/1". The base is expected without a slash at its end, since none is trimmed.
std::string completeWebViewUrl(const std::string& url, const std::string& base) {
  // The prefix covers both http and https. compare() copes with shorter text, so an empty address
  // falls through to the last line and gives the base plus "/".
  if (url.compare(0, 4, "http") == 0) return url;
  if (!url.empty() && url.front() == '/') return base + url;
  return base + "/" + url;
}

CCBPartsPopupMaster* webviewPopupWithSizeType(const char* title, const char* url, int sizeType,
                                              ZYWebViewDelegate* webDelegate, CCBPartsPopupMasterDelegate* delegate) {
  // Kept in a local string because the web view calls below take a plain pointer into it; it has
  // to live until they return.
  const std::string page =
      completeWebViewUrl(url ? url : "", Network::ApiRequestGenerator::sharedApiGenerator()->getWebViewUrl());
  struct Shape {
    PopUpSize size;
    bool closeButton;
    bool title;
    int webView;  // 0 none, 1 in the content area, 2 full screen
  };
  // The shape for a size type not listed below: large layout with a title, no web view, and
  // buttons left as the layout has them.
  Shape shape { kLargeHeaderPopup, false, true, 0 };
  // Types 1 and 4 differ in layout size alone: both have a title, a close button and the page in
  // the content area. Types 2 and 3 fill the screen, and 3 drops the title.
  switch (sizeType) {
    case 1: shape = { kLargeHeaderPopup, true, true, 1 }; break;
    case 2: shape = { kFullSizePopup, false, true, 2 }; break;
    case 3: shape = { kFullSizePopup, false, false, 2 }; break;
    case 4: shape = { kMediumHeaderPopup, true, true, 1 }; break;
    default: break;
  }
  CCBPartsPopupMaster* popup = load(shape.size, delegate);
  if (!popup) return nullptr;
  if (shape.closeButton) {
    popup->setButtonQuantity(kQuantityNeutral);
    popup->setNeutralButtonTitle(kClose);
  } else if (shape.webView == 2) {
    // A full-screen page leaves no place for buttons, so they are switched off explicitly rather
    // than left to the layout.
    popup->setButtonQuantity(kQuantityNone);
  }
  popup->setTitleVisible(shape.title);
  if (shape.title) popup->setTitleText(title);
  if (shape.webView == 1) popup->setWebView(page.c_str(), webDelegate);
  if (shape.webView == 2) popup->setWebViewForFullScreen(page.c_str(), webDelegate);
  return popup;
}

CCBPartsPopupMaster* imagePopup(const char* title, CCSprite* sprite, PopUpSize size,
                                CCBPartsPopupMasterDelegate* delegate) {
  CCBPartsPopupMaster* popup = load(size, delegate);
  if (!popup) return nullptr;
  popup->setButtonQuantity(kQuantityNeutral);
  popup->setNeutralButtonTitle(kClose);
  popup->setTitleText(title);
  // Without a sprite or texture the popup is still usable: it has its title and close button, just
  // no picture.
  if (!sprite || !sprite->getTexture()) return popup;
  CCTexture2D* texture = sprite->getTexture();
  const CCSize textureSize = texture->getContentSize();
  // The frame covers the whole texture, while the proportions used below come from the sprite's
  // own content size.
  CCScale9Sprite* image = CCScale9Sprite::createWithSpriteFrame(
      CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, textureSize.width, textureSize.height)));
  const CCSize shown = sprite->getContentSize();
  // Scales to the fixed width and keeps the proportions: a sprite of 540 by 360 is shown at 270 by
  // 270 * 360 / 540 = 180. A width of 0 gives height 0 instead of a division by zero.
  const float height = shown.width > 0 ? kImageWidth * shown.height / shown.width : 0;
  image->setPreferredSize(CCSize(kImageWidth, height));
  popup->setContainer(image);
  return popup;
}

CCBPartsPopupMaster* greetPopup(const char* title, CCDictionary* greeting, bool flag, bool flag2,
                                CCBPartsPopupGreetContainerDelegate* greetDelegate) {
  // Checked before the popup is loaded, so no empty popup is built. The make() call below cannot
  // succeed then; it is there for the error line it logs.
  if (!PopupPanels::has(PopupPanels::kGreetContainer)) {
    PopupPanels::make(PopupPanels::kGreetContainer, {});
    return nullptr;
  }
  CCBPartsPopupMaster* popup = load(kLargeHeaderPopup, nullptr);
  if (!popup) return nullptr;
  popup->setButtonQuantity(kQuantityPositiveNegative);
  popup->setPositiveButtonTitle(kComment);
  popup->setNegativeButtonTitle(kClose);
  popup->setTitleText(title);
  // Keeps the popup open when the comment button is pressed, so the content can deal with the
  // press.
  popup->setPositiveCloseFlag(false);
  PopupPanelArgs args;
  // The content gets the popup it will sit in, so the popup has to exist before the maker runs.
  args.popup = popup;
  args.data = greeting;
  args.flag = flag;
  args.flag2 = flag2;
  args.greetContainerDelegate = greetDelegate;
  CCNode* container = PopupPanels::make(PopupPanels::kGreetContainer, args);
  if (!container) return popup;
  // The content itself listens to the popup's buttons. The popup was loaded without a delegate,
  // and a container that is no popup delegate leaves it at null.
  popup->setDelegate(dynamic_cast<CCBPartsPopupMasterDelegate*>(container));
  popup->setContainer(container);
  return popup;
}

CCBPartsPopupMaster* greetListPopup(CCBPartsPopupGreetingListDelegate* delegate) {
  // The layout is not set here, because panelPopup() fills it in for each of these panel popups.
  PopupPanelArgs args;
  args.greetingListDelegate = delegate;
  return panelPopup(PopupPanels::kGreetingList, args);
}

CCBPartsPopupMaster* giftPopup() { return giftPopup(nullptr); }

CCBPartsPopupMaster* giftPopup(CCBPartsPopupGiftDelegate* giftDelegate) {
  using Zorvik::CCB::Parts::Popup::CCBPartsPopupGift;
  // Loaded with the gift popup's loader and cast to its class, since setGiftDelegate() is not
  // reached through the popup master type. A failed load or cast gives null, which is returned.
  auto* popup = dynamic_cast<CCBPartsPopupGift*>(
      load(popupFileName(kLargeHeaderPopup), Zorvik::CCB::Parts::Popup::CCBPartsPopupGiftBuilderLoader::loader()));
  if (popup) popup->setGiftDelegate(giftDelegate);
  return popup;
}

CCBPartsPopupMaster* paymentProductItemList(CCBPartsPopupPaymentProductListDelegate* delegate) {
  PopupPanelArgs args;
  args.paymentProductListDelegate = delegate;
  return panelPopup(PopupPanels::kPaymentProductList, args);
}

CCBPartsPopupMaster* raidCampaignsList(int bossBattleId, CCBPartsPopupRaidCampaignsListDelegate* delegate) {
  PopupPanelArgs args;
  // The general value field carries the boss battle id for this kind; gvgGuildSupportList() puts
  // the guild type into the same field.
  args.value = bossBattleId;
  args.raidCampaignsListDelegate = delegate;
  return panelPopup(PopupPanels::kRaidCampaignsList, args);
}

CCBPartsPopupMaster* raidSubjugationHistoryList(CCBPartsPopupRaidSubjugationHistoryListDelegate* delegate) {
  PopupPanelArgs args;
  args.raidSubjugationHistoryListDelegate = delegate;
  return panelPopup(PopupPanels::kRaidSubjugationHistoryList, args);
}

CCBPartsPopupMaster* gvgGuildSupportList(CCBPartsPopupGvgGuildSupportDelegate* delegate, int guildType) {
  PopupPanelArgs args;
  args.gvgGuildSupportDelegate = delegate;
  args.value = guildType;
  return panelPopup(PopupPanels::kGvgGuildSupport, args);
}

CCBPartsPopupMaster* appUpdateNotification(const char* title, const char* text, int kind) {
  CCBPartsPopupMaster* popup =
      load(popupFileName(kMediumHeaderPopup), CCBPartsPopupAppUpdateNotificationBuilderLoader::loader());
  if (!popup) return nullptr;
  // An offered update can be declined with the close button. A kind that matches neither test
  // leaves the buttons as the layout has them.
  if (kind == kAppUpdateOffered) {
    popup->setButtonQuantity(kQuantityPositiveNegative);
    popup->setPositiveButtonTitle(kUpdate);
    popup->setNegativeButtonTitle(kClose);
  } else if (kind == kAppUpdateRequired) {
    // A required update has a single button, coloured red, which leads to the update; no close
    // button is offered.
    popup->setButtonQuantity(kQuantityNeutral);
    popup->setNeutralButtonTitle(kUpdate);
    popup->setButtonColorRed(kNeutral);
  }
  popup->setTitleText(title);
  popup->setContainerString(text);
  return popup;
}

CCBPartsPopupMaster* cardDetailQuadruplePopup(CCNode* node, bool partnerDisabled, CCBPartsPopupMasterDelegate* delegate) {
  CCBPartsPopupMaster* popup = load(kLargeHeaderPopup, delegate);
  if (!popup) return nullptr;
  popup->setTitleVisible(true);
  popup->setButtonQuantity(kQuantityFour);
  popup->setPos0ButtonTitle(kClose);
  popup->setPos1ButtonTitle("詳細を\n見る");
  popup->setPos2ButtonTitle("グッバイ\nする");
  popup->setPos3ButtonTitle("パートナー\nに設定");
  popup->setButtonColorBlue(kPos0);
  // Colour and touch state are separate settings: the first makes the partner button look
  // disabled, the second stops it from being pressed.
  if (partnerDisabled) {
    popup->setButtonColorDisable(kPos3);
    popup->setPos3ButtonEnable(false);
  }
  // The caller's node becomes the content, in place of the text the other button factories set.
  popup->setCustomContainer(node);
  return popup;
}

CCBPartsPopupMaster* newCardIntroducePopup(CCBPartsPopupMasterDelegate* /*delegate*/) {
  // This layout has no PopUpSize, so it is loaded by name.
  CCBPartsPopupMaster* popup = loadPopup("CCBPartsEventInfoPopup");
  if (!popup) return nullptr;
  showTitle(popup, "新生徒紹介");
  // Shown because the popup has no buttons at the bottom.
  popup->setHeaderButtonVisible(true, nullptr);
  popup->setButtonQuantity(kQuantityNone);
  const char* url = Network::ApiInformation::sharedApiInformation()->getApiUrl(kNewCardPageApiType);
  // A null address becomes an empty one, so the web view is never handed a null pointer.
  popup->setWebView(url ? url : "", nullptr);
  return popup;
}

CCBPartsPopupMaster* naviCharaPopup(const char* text, CCBPartsPopupMasterDelegate* delegate, bool flag,
                                    const char* text2, CCBPartsContainerNaviDelegate* naviDelegate) {
  return naviPopup(false, text, delegate, flag, text2, naviDelegate);
}

CCBPartsPopupMaster* naviCharaImagePopup(const char* imagePath, CCBPartsPopupMasterDelegate* delegate, bool flag,
                                         const char* text2, CCBPartsContainerNaviDelegate* naviDelegate) {
  return naviPopup(true, imagePath, delegate, flag, text2, naviDelegate);
}

CCBPartsPopupMaster* itemDetailPopup(const char* title, CCDictionary* item, CCBPartsPopupMasterDelegate* delegate) {
  return itemPopup(title, kUse, item, delegate);
}

CCBPartsPopupMaster* itemDetailPopupOfMaterial(const char* title, const char* positiveTitle, CCDictionary* item,
                                               CCBPartsPopupMasterDelegate* delegate) {
  // Differs from itemDetailPopup() in the action button's title, which the caller chooses here; it
  // is shown when the count is above 0.
  return itemPopup(title, positiveTitle, item, delegate);
}

CCBPartsPopupMaster* itemDetailPopup(const char* title, unsigned count, const char* comment, const char* imagePath,
                                     const char* name, CCBPartsPopupMasterDelegate* delegate) {
  // Packs the loose values into the dictionary form, so both overloads follow the same path: a
  // count of 0 ends in the single OK button here too.
  return itemPopup(title, kUse, itemDictionary(count, comment, imagePath, name), delegate);
}

CCBPartsPopupMaster* itemDetailPopupOfMaterial(const char* title, const char* positiveTitle, unsigned count,
                                               const char* comment, const char* imagePath, const char* name,
                                               CCBPartsPopupMasterDelegate* delegate) {
  return itemPopup(title, positiveTitle, itemDictionary(count, comment, imagePath, name), delegate);
}

std::string Replace(const std::string& text, const std::string& from, const std::string& to) {
  // An empty replacement goes to a helper of its own that takes no replacement text; any other
  // goes to the general one.
  return to.empty() ? Util::replaceEmpty(text, from) : Util::replace(text, from, to);
}

}  // namespace PopupUtil
