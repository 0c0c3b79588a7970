// @file Request kinds to server paths and web-page addresses.
#include "Classes/network/ApiInformation.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiSettings.h"
#include "engine/base/CCString.h"

namespace Network {

namespace {

struct ApiPath {
  int type;
  const char* path;
};

// The server path of every API kind, sent exactly as listed.
constexpr ApiPath kApiPaths[] = {
    {102, "/gacha/top"},
    {103, "/gacha/ticket"},
    {104, "/gacha/draw"},
    {105, "/gacha/result"},
    {107, "/gacha/mixer/cardlist"},
    {108, "/novel/cardepisode/get"},
    {109, "/data/character/voice/get"},
    {110, "/data/character/voice/get2"},
    {111, "/dictionary/reward/list/get"},
    {112, "/dictionary/reward/receive"},
    {113, "/pvp/battle/execute2"},
    {114, "/pvp/targets/matching2"},
    {115, "/pvp/top/get"},
    {116, "/pvp/promotion/refuse"},
    {117, "/pvp/season/ranking/get"},
    {118, "/pvp/season/status/get"},
    {119, "/quest/resource/get"},
    {120, "/quest/start"},
    {121, "/quest/area/execute2"},
    {122, "/deck/search"},
    {123, "/deck/update"},
    {124, "/usercard/powerup2"},
    {125, "/usercard/limitbreak2"},
    {126, "/usercard/sell2"},
    {127, "/usercard/kizunaburst"},
    {128, "/usercard/protect/update2"},
    {129, "/usercard/converge"},
    {130, "/usercard/present"},
    {131, "/map/status2"},
    {132, "/map/accept"},
    {133, "/map/clear"},
    {134, "/map/chat"},
    {135, "/map/appointment/accept"},
    {136, "/map/appointment/clear"},
    {137, "/quest/mission"},
    {138, "/story/charactermission"},
    {139, "/shop/purchase"},
    {140, "/shop/product/list"},
    {141, "/costume/box/top"},
    {142, "/costume/box/draw"},
    {143, "/user/item/use"},
    {144, "/user/item/use/novel"},
    {145, "/gift/open"},
    {146, "/gift/unopened/get"},
    {147, "/gift/opened/get"},
    {148, "/dev/gift/openall"},
    {149, "/purchase/android/product/get"},
    {150, "/purchase/android/product/give"},
    {151, "/purchase/age/authorize"},
    {152, "/auth/user"},
    {153, "/register/user"},
    {154, "/version/status"},
    {155, "/entry/get"},
    {156, "/accountshift/result/put"},
    {157, "/action/behave"},
    {158, "/mydata/get2"},
    {159, "/mydata/profilemessage/put"},
    {160, "/user/partnercard/put"},
    {161, "/data/gamestart/get"},
    {162, "/data/gamestart/get2"},
    {163, "/data/master/get"},
    {164, "/data/each/get"},
    {165, "/data/character/get"},
    {166, "/novel/get2"},
    {167, "/data/card/get2"},
    {168, "/tutorial/progress/get"},
    {169, "/tutorial/progress/update2"},
    {170, "/tutorial/partner/put2"},
    {171, "/user/name/update"},
    {172, "/invite/invited/register"},
    {173, "/mypage/top2"},
    {174, "/coupon/code/input"},
    {175, "/invite/get"},
    {176, "/bbs/topic/create2"},
    {177, "/bbs/topic/delete2"},
    {178, "/bbs/topic/get2"},
    {179, "/bbs/topic/getlong"},
    {180, "/bbs/response/create2"},
    {181, "/bbs/response/delete2"},
    {182, "/bbs/response/get2"},
    {183, "/bbs/user/topic/response/get2"},
    {184, "/bbs/user/topic/create/get2"},
    {185, "/produce/top"},
    {186, "/produce/ranking/get"},
    {187, "/produce/quest/get"},
    {188, "/produce/quest/execute"},
    {189, "/produce/quest/communication"},
    {190, "/message/userlist/get"},
    {191, "/message/list/get"},
    {192, "/message/send"},
    {193, "/like/recieve/get"},
    {194, "/like/send"},
    {195, "/accountshift/code/get"},
    {196, "/accountshift/code/put"},
    {197, "/guild/top/get"},
    {198, "/guild/create"},
    {199, "/guild/delete"},
    {200, "/guild/update"},
    {201, "/guild/search/get"},
    {202, "/guild/recommend/get"},
    {203, "/guild/member/leave"},
    {204, "/guild/member/delete"},
    {205, "/guild/members/get"},
    {206, "/guild/members/history"},
    {207, "/guild/member/applications/get"},
    {208, "/guild/member/application/request"},
    {209, "/guild/member/application/delete"},
    {210, "/guild/member/application/approve"},
    {211, "/guild/member/application/reject"},
    {212, "/guild/invite/get"},
    {213, "/guild/invite/request"},
    {214, "/guild/invite/abandon"},
    {215, "/guild/invite/refuse"},
    {216, "/guild/member/application/request/get"},
    {217, "/guild/bbs/response/create"},
    {218, "/guild/bbs/response/delete"},
    {219, "/guild/bbs/responses/get"},
    {220, "/guild/master/delegate"},
    {221, "/guild/invest"},
    {222, "/guild/master/appointment"},
    {223, "/guild/invite/await/get"},
    {224, "/guild/invite/await/put"},
    {225, "/guild/invite/search"},
    {226, "/guild/invite/request/get"},
    {227, "/guild/search/ranking/get"},
    {228, "/raid/top"},
    {229, "/raid/quest/list"},
    {230, "/raid/quest/get"},
    {231, "/raid/quest/execute2"},
    {232, "/raid/boss/advance"},
    {233, "/raid/boss/execute"},
    {234, "/raid/reliefrequest/send"},
    {235, "/raid/boss/list"},
    {236, "/raid/history/list/get"},
    {237, "/raid/history/detail/get"},
    {238, "/gvg/history/list/get"},
    {239, "/gvg/history/result"},
    {240, "/gvg/battle/history"},
    {241, "/gvg/battle"},
    {242, "/gvg/battle/status"},
    {243, "/gvg/oracle"},
    {244, "/gvg/member"},
    {245, "/gvg/support"},
    {246, "/gvg/top"},
    {247, "/event/area/entry"},
    {248, "/event/area/list"},
    {249, "/novel/eventstory/get"},
    {250, "/user/badge/get"},
    {251, "/user/badge/put"},
    {252, "/talk/sync/put"},
    {253, "/talk/async/put"},
    {254, "/beloved/character/get"},
    {255, "/talk/room/group/favorite"},
    {256, "/talk/resource/voice/get"},
    {257, "/talk/create/get"},
    {258, "/stamp/select/reward"},
    {259, "/casino/top"},
    {260, "/casino/poker/start"},
    {261, "/casino/poker/result"},
    {262, "/casino/doubleup/start"},
    {263, "/casino/doubleup/end"},
    {264, "/election/top"},
    {265, "/election/voting/top"},
    {266, "/election/voting/execute"},
    {267, "/election/daily/ranking/prefigure"},
    {268, "/sns/message/show"},
    {269, "/sns/twitter/post"},
    {270, "/dicegame/top"},
    {271, "/dicegame/map/get"},
    {272, "/dicegame/dice/throw"},
    {273, "/dicegame/challenge/exec"},
    {274, "/dicegame/challenge/cancel"},
    {275, "/raise/card/top"},
    {276, "/raise/card/enhance"},
    {277, "/minivoth/room/get"},
    {278, "/minivoth/room/visit"},
    {279, "/minivoth/room/edit"},
    {280, "/minivoth/resource/room/get"},
    {281, "/minivoth/resource/interior/get"},
    {282, "/minivoth/resource/gimmick/get"},
    {283, "/minivoth/resource/character/get"},
    {284, "/minivoth/deck/item/edit"},
    {285, "/minivoth/deck/character/edit"},
    {286, "/minivoth/communication/exec"},
    {287, "/minivoth/communication/clear"},
    {288, "/minivoth/communication/cancel"},
    {289, "/minivoth/board/update"},
    {290, "/minivoth/item/sell"},
    {291, "/minivoth/tutorial/update"},
    {292, "/minivoth/tutorial/communication/exec"},
    {293, "/minivoth/board/check"},
    {294, "/minivoth/interior/sell"},
    {295, "/user/setting/update"},
    {296, "/wish/top"},
    {297, "/wish/quest/get"},
    {298, "/wish/quest/treasure/execute"},
    {299, "/wish/quest/execute"},
    {300, "/wish/pvp/execute"},
    {301, "/wish/roulette/get"},
    {302, "/wish/roulette/execute"},
    {303, "/wish/challenge/get"},
    {304, "/wish/challenge/execute"},
    {305, "/wish/bingo/challenge"},
    {306, "/wish/guild/history"},
    {307, "/wish/bingo/sheet/next"},
    {308, "/wish/bingo/info/get"},
    {309, "/event/round/history/list"},
    {310, "/event/round/member/list"},
    {311, "/usercard/warehouse/put"},
    {312, "/usercard/warehouse/take"},
};

// How a web page's address is built.
enum class WebForm {
  Domain,   // the API domain followed by the path
  Assets,   // the API domain, "/assets/html/", then the path
  Product,  // the web-view URL, "/product/assets/html/", then the path
  Tip,      // the web-view URL followed directly by the path
};

struct WebPage {
  int type;
  WebForm form;
  const char* path;
};

constexpr WebPage kWebPages[] = {
    {313, WebForm::Domain, "/html/announce.html"},
    {314, WebForm::Domain, "/gachainfo/newcardinfo.html"},
    {315, WebForm::Domain, "/missionbingonotice.html"},
    {316, WebForm::Domain, "/guildbattlehistory.html"},
    {317, WebForm::Domain, "/guildbattlereward.html"},
    {318, WebForm::Domain, "/help/useterms/useterms_details1.html"},
    {319, WebForm::Domain, "/help/useterms/useterms_details1.html?isBack=false"},
    {320, WebForm::Domain, "/worlddetail.html"},
    {321, WebForm::Domain, "/boardterms.html"},
    {322, WebForm::Domain, "/gachainfo/info1.html"},
    {323, WebForm::Domain, "/gachainfo/info2.html"},
    {324, WebForm::Domain, "/gachainfo/notice.html"},
    {325, WebForm::Domain, "/zorvikbattleinfo.html"},
    {326, WebForm::Domain, "/zorvikbattleinfo2.html"},
    {327, WebForm::Domain, "/zorvikbattle_entryinfo.html"},
    {328, WebForm::Tip, "assets/html/beginnerTip.html"},
    {329, WebForm::Domain, "/gachainfo/bonuspanel.html"},
    {330, WebForm::Domain, "/gachainfo/rankinginfo1.html"},
    {331, WebForm::Domain, "/html/notice.html"},
    {332, WebForm::Assets, "resourcecomic/comic.html"},
    {333, WebForm::Assets, "teachingtactics.html"},
    {334, WebForm::Assets, "transfer.html"},
    {335, WebForm::Assets, "terms.html"},
    {336, WebForm::Assets, "notice.html"},
    {337, WebForm::Assets, "help.html"},
    {338, WebForm::Assets, "gacharate.html"},
    {339, WebForm::Assets, "announce.html"},
    {340, WebForm::Assets, "teachingtactics/other/map.html"},
    {341, WebForm::Assets, "help/guild/guild.html"},
    {342, WebForm::Assets, "help/useterms/useterms.html?policy"},
    {343, WebForm::Product, "boardterms.html"},
    {344, WebForm::Product, "tweet.html"},
    {345, WebForm::Product, "facebook.html"},
    {346, WebForm::Product, "album/missionlist.html"},
    {347, WebForm::Assets, "pvp/top10.html"},
    {348, WebForm::Product, "pvp/titlelist.html"},
    {349, WebForm::Product, "pvp/guide.html"},
    {350, WebForm::Assets, "help/guildbattle/guildbattle.html"},
    {351, WebForm::Product, "pvp/skills.html"},
    {352, WebForm::Product, "pvp/season_skills.html"},
    {353, WebForm::Product, "pvp/howtoplay_season.html"},
    {354, WebForm::Assets, "help/guildbattle/guildbattle_details14.html"},
    {355, WebForm::Assets, "help/guildbattle/guildbattle_details99.html"},
    {356, WebForm::Assets, "help/bonds/bonds.html"},
    {357, WebForm::Product, "pvp/howtoplay.html"},
    {358, WebForm::Assets, "pvp/reward.html"},
    {359, WebForm::Assets, "pvp/ranking.html"},
    {360, WebForm::Assets, "event/box/eventbox.html?"},
    {361, WebForm::Assets, "pvp/pvpadvantage_detail.html"},
    {362, WebForm::Domain, "/assets/html/produce/ranking.html"},
    {363, WebForm::Domain, "/assets/html/produce/reward.html"},
    {364, WebForm::Product, "produce/spcard.html"},
    {365, WebForm::Product, "produce/howtoplay.html"},
    {366, WebForm::Product, "produce/spcard.html"},
    {367, WebForm::Product, "produce/itemeffect.html"},
    {368, WebForm::Assets, "help/produce/produce.html"},
    {369, WebForm::Product, "guild/aboutfacility.html"},
    {370, WebForm::Assets, "guild/postlist.html"},
    {371, WebForm::Assets, "rookie/rookiecampaign.html"},
    {372, WebForm::Domain, "/assets/html/help/casino/casino.html"},
    {373, WebForm::Assets, "raid/reward.html"},
    {374, WebForm::Assets, "raid/ranking.html"},
    {375, WebForm::Product, "raid/howtoplay.html"},
    {376, WebForm::Product, "raid/spcard.html"},
    {377, WebForm::Product, "raid/about.html"},
    {378, WebForm::Assets, "help/raid/raid.html"},
    {379, WebForm::Assets, "help/raid/raid_details6.html"},
    {380, WebForm::Assets, "help/rescue/rescue_details6.html"},
    {381, WebForm::Assets, "gvg/reward.html"},
    {382, WebForm::Assets, "gvg/ranking.html"},
    {383, WebForm::Assets, "help/gvg/gvg.html"},
    {384, WebForm::Product, "gvg/howtoplay.html"},
    {385, WebForm::Assets, "gvg/areareward.html?gradeId="},
    {386, WebForm::Product, "talk/how_to_talk_telephone.html?1"},
    {387, WebForm::Product, "talk/how_to_talk_telephone.html?2"},
    {388, WebForm::Product, "talk/how_to_talk_telephone.html?3"},
    {389, WebForm::Assets, "help/diceevent/diceevent.html"},
    {390, WebForm::Product, "dicegame/dicegame_map_reward.html"},
    {391, WebForm::Assets, "help/diceevent/diceevent_detail1.html"},
    {392, WebForm::Product, "degree/how_to_degree.html"},
    {393, WebForm::Assets, "help/minivoth/minivoth_details14.html"},
    {394, WebForm::Assets, "help/minivoth/minivoth_details6.html"},
    {395, WebForm::Assets, "help/wishevent/wishevent.html"},
    {396, WebForm::Assets, "help/wishevent/wisheventdetail3/wishevent.html"},
    {397, WebForm::Assets, "help/wishevent/wishevent_details4.html"},
    {398, WebForm::Domain, "/assets/html/wish/rivalreward.html"},
    {399, WebForm::Domain, "/assets/html/wish/tresurereward.html"},
    {400, WebForm::Product, "wish/bingoreward.html"},
    {401, WebForm::Product, "wish/rankreward.html"},
    {402, WebForm::Product, "wish/rouletreward.html"},
    {403, WebForm::Domain, "/assets/html/help/wishevent/wisheventdetail5/wishevent.html"},
    {404, WebForm::Domain, "/assets/html/help/shop/shop_details3.html"},
};

template <class Entry, size_t N>
const Entry* findByType(const Entry (&table)[N], int type) {
  const auto found =
      std::find_if(std::begin(table), std::end(table), [type](const Entry& entry) { return entry.type == type; });
  return found == std::end(table) ? nullptr : found;
}

const char* autoreleased(const std::string& text) { return CCString::create(text)->getCString(); }

}  // namespace

ApiInformation* ApiInformation::s_instance = nullptr;

ApiInformation* ApiInformation::sharedApiInformation() {
  if (!s_instance) s_instance = new ApiInformation();
  return s_instance;
}

void ApiInformation::destroyInstance() {
  if (!s_instance) return;
  ApiInformation* instance = s_instance;
  s_instance = nullptr;
  instance->release();
}

ApiInformation::ApiInformation()
    : m_domain(ApiSettings::apiDomain()), m_frontendUrl(ApiRequestGenerator::sharedApiGenerator()->getWebViewUrl()) {}

const char* ApiInformation::getApiPath(int type) {
  const ApiPath* entry = findByType(kApiPaths, type);
  return entry ? entry->path : nullptr;
}

const char* ApiInformation::getApiUrl(int type) {
  const char* path = getApiPath(type);
  if (!path) return getWebViewApiUrl(type, 0);
  return autoreleased(m_domain + path + m_suffix);
}

const char* ApiInformation::getWebViewApiUrl(int type, int number) {
  return autoreleased(webPageAddress(type, number));
}

std::string ApiInformation::webPageAddress(int type, int number) const {
  if (type == API_GACHA_ANIMATION_PAGE) {
    if (number == 99) return m_domain + "/assets/animation/gacha/gacha.html";
    char page[64];
    std::snprintf(page, sizeof(page), "/assets/animation/gacha%02d/gacha.html", number);
    return m_domain + page;
  }
  const WebPage* page = findByType(kWebPages, type);
  if (!page) return std::string();
  const std::string webViewUrl = ApiRequestGenerator::sharedApiGenerator()->getWebViewUrl();
  switch (page->form) {
    case WebForm::Domain:
      return m_domain + page->path;
    case WebForm::Assets:
      return m_domain + "/assets/html/" + page->path;
    case WebForm::Product:
      return webViewUrl + "/product/assets/html/" + page->path;
    case WebForm::Tip:
      return buildFrontendProductURL(page->path);
  }
  return std::string();
}

std::string ApiInformation::buildFrontendURL(const char* path) const { return m_frontendUrl + (path ? path : ""); }

std::string ApiInformation::buildFrontendProductURL(const char* path) const {
  return ApiRequestGenerator::sharedApiGenerator()->getWebViewUrl() + (path ? path : "");
}

void ApiInformation::setApiPath(const char* text) {
  if (!text || std::string(text) != "REVIEWING") return;
  m_domain = ApiSettings::reviewDomain();
}

}  // namespace Network
