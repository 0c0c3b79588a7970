// @file Every row layout of the dice-game, election, produce-event, wish and casino tables: each column fills its own field, and the keys name real fields.
#include "data/master/MasterHolders.h"
#include "tests/data/MasterRowsSupport.h"

namespace {

// Carries a list of row types as template arguments. It has no members, so an object of it costs
// nothing and serves to hand the list to a function.
template <class... Rows>
struct RowList {};

// Adds to the base fixture a way to run its roundTrip check over a whole list of row types.
class EventLayoutsTest : public datatest::MasterRowsTest {
 protected:
  // The parameter has no name because its value is not used; the compiler takes the row types from
  // its type. The fold over the comma operator then calls roundTrip once for each type, from left
  // to right. A row type is covered here by standing in the Rows list, so a new table has to be
  // added there, and a type left out is passed over without a message.
  template <class... Rows>
  void roundTripAll(RowList<Rows...>) {
    (roundTrip<Rows>(), ...);
  }
};

using Rows = RowList<
    MDicegameEvent,
    MDicegameMapGroup,
    MDicegameMapSpecialGroup,
    MDicegameMap,
    MDicegameMass,
    MDicegameMapDecoration,
    MDicegameClearMapReward,
    MDicegameDice,
    MDicegameChallenge,
    MDicegameSpecialCard,
    MDicegameNovel,
    MDicegameCharacterNovel,
    MDicegameNovelChallenge,
    MDicegameNovelChallengeAnimation,
    MDicegameNovelChoice,
    MDicegameNovelChoiceAnimation,
    MDicegameVoice,
    MRaiseLevel,
    MRaiseLevelDistributionCount,
    MRaiseCard,
    MRaiseCardPoint,
    MRaiseCardSkill,
    MElectionEvent,
    MElectionVotingSerif,
    MElectionDailyRankingPrefigure,
    MProduceRankingPointNovel,
    MProduceMemoriesLevelNovel,
    MProduceRankingPointReward,
    MProduceSuccessPattern,
    MProduceMemoriesLevelSerif,
    MProduceMemoriesLevel,
    MProduceQuest,
    MProduceQuestReward,
    MProduceRankingPointResource,
    MProduceMemoriesLevelRangeImg,
    MProduceSpecialCard,
    MProduceQuestItem,
    MProduceMemoriesLevelReward,
    MProduceMemoriesLevelClearResource,
    MProduceDropCard,
    MProduceMemoriesReward,
    MProduceCommunication,
    MProduceEvent,
    MProduceRankingRankReward,
    MProduceSuccessTypeSerif,
    MProduceVoice,
    MWishSpecialEncountPvp,
    MWishSpecialEventJudge,
    MWishVoice,
    IGuildWishBingoChallenge,
    MWishBingoSheet,
    MWishChallengeVoice,
    MWishBingoMassClearCondition,
    MWishEventJudge,
    MWishSpecialCard,
    IGuildWishBingoClearMass,
    MWishBingoBonus,
    MWishEncountPvp,
    MWishChallengeGroup,
    MWishRoulette,
    MWishSpecialEncountTreasureHunt,
    IUserWishTreasureHunt,
    IUserWish,
    MWishRouletteDetail,
    MWishItem,
    IGuildWishBingo,
    MWishBingo,
    MWishItemGroup,
    MWishChallenge,
    IGuildWishBbsRelation,
    MWishBingoMass,
    MWishEncountPvpRankBonus,
    MWishQuest,
    MWishBingoCountReward,
    MWishEncountTreasureHunt,
    MWishChallengeItem,
    MWishCharacter,
    MWishOpeningNovel,
    MCasinoFeverTable,
    MPoker,
    MPokerHandCorrect,
    MCasinoTable,
    MCasinoFever,
    MCasinoDoubleupRate,
    MCasinoGame,
    MPokerHandOdds,
    MCasinoDoubleup,
    MCasino,
    MCasinoSerif>;

// The empty Rows object selects the whole list, so all its types are checked in this one test, in
// the order in which they are listed.
TEST_F(EventLayoutsTest, EveryColumnFillsItsOwnField) { roundTripAll(Rows {}); }

}  // namespace
