// @file The development master database.
#include "tools/dev-layouts/DevMasterDB.h"
#include "tools/dev-layouts/LoginStampDevLayouts.h"

#include <filesystem>

#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/master/MasterTableSchema.h"
#include "data/master/card/MCard.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterStandImage.h"
#include "data/master/common/MBanner.h"
#include "data/master/common/MConfig.h"
#include "data/master/talk/MTalk.h"
#include "data/master/talk/MTalkRoom.h"
#include "data/master/shop/MShop.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopItem.h"
#include "data/master/voice/MVoice.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserShopPurchaseCount.h"
#include "data/user/IUserStatus.h"
#include "data/user/IUserTalk.h"

namespace devlayouts {

namespace {

template <class... Rows>
bool createTables() {
  return (Data::createMasterTableFor(Data::MasterRowLayout<Rows>::get()) && ...);
}

}  // namespace

bool writeMasterDB(const std::string& folder) {
  std::error_code error;
  std::filesystem::remove(folder + Data::DatabaseSettings::kMasterFileName, error);
  Data::MasterDB::destroyInstance();
  Data::DatabaseSettings::setFolder(folder);
  // The tables the stand-in's master and game-start replies fill, then those the road's screens
  // read on the way home (the home's new-talk count reads the talk tables).
  const bool written = Data::MasterDB::sharedDB()->getMasterDB() != nullptr &&
                       createTables<MConfig, MBanner, MCard, MCharacter, IUserStatus, IUserCard, IUserDeck, IUserDeckCard,
                                    IUserMoney, IUserMainMission, IUserCardDictionary, MCharacterStandImage, MVoice>()
                       // One line per screen's tables:
                       && createTables<MTalkRoom, MTalk, IUserTalk>()
                       // the item shops: their master tables, the purchase counts and the items bought;
                       && createTables<MShop, MShopDisplay, MShopArticle, MShopItem, IUserShopPurchaseCount,
                                       IUserConsumeItem>()
                       // the login-bonus stamp cards;
                       && createLoginStampTables();
  Data::MasterDB::destroyInstance();
  return written;
}

}  // namespace devlayouts
