// @file Response records of guild battles: battle status, support, oracle, members, event areas, the attack replay and the histories.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/Work/BattleEffectRecords.h"
#include "Classes/Work/PartnerRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "data/master/card/MSuperCooperationSkillSerif.h"

namespace Work {

// One guild's standing in the battle.
struct GvgGuildStatus {
  // The initialisers matter beyond decoding: GvgManager holds two of these as plain members, so
  // before the first answer its readers get zeros and an empty string instead of indeterminate
  // numbers.
  int p { 0 };
  int j { 0 };
  int f { 0 };
  int w { 0 };
  int c { 0 };
  int cu { 0 };
  std::string cd;
};

// Both the status answer and the attack answer carry this record under "cbs", so a member added
// here, with its key in the layout, is read for both.
struct CrystalBreakStatus {
  int c { 0 };
  int r { 0 };
  std::string e;
};

// GvgManager hands this record out by mutable reference, so its members can be changed one at a
// time. storeBattleStatus() then replaces the whole record, so such changes last no longer than
// the next stored status.
struct FeverStatus {
  int c { 0 };
  int m { 0 };
  int f { 0 };
  std::string e;
  int w { 0 };
  std::string we;
};

// One side's base.
struct GvgBattleBaseStatus {
  // A nested record held by value, so it is present even in a base that was never filled; test its
  // contents, not its existence.
  PartnerDetail p;
  std::string gi;
  std::string gn;
  std::string un;
};

// Combos arrive with the attack answer, as the list `c` of APIGvgBattleParam. The battle status
// has no such list, and storing a status therefore leaves the manager's combo count alone.
struct GvgBattleComboStatus {
  PartnerDetail p;
  int c { 0 };
  std::string un;
};

// A medal won into a box.
struct BoxMedal {
  // Used by the attack history and the crystal-break history alike, each of which keeps a list of
  // these under "bml".
  bool rf { false };
  int i { 0 };
  std::string n;
  int c { 0 };
  int r { 0 };
  int nr { 0 };
};

// Nested in GvgBattleHistory under "rh". The entry's own `un` would not collide with a key of the
// same name elsewhere, as keys are looked up per record.
struct GvgRecoveryHistory {
  std::string un;
  std::string an;
  int l { 0 };
};

// A record for a single text, kept as a type of its own because the reply nests it as an object
// under "jh".
struct GvgJoinHistory {
  std::string jun;
};

// The layout further down lists these members in another order. That is harmless, since each entry
// there binds a key to a member pointer and not to a position.
struct GvgAttackHistory {
  int at { 0 };
  bool cf { false };
  int c { 0 };
  std::string un;
  std::string eun;
  int el { 0 };
  int ebt { 0 };
  int pt { 0 };
  PartnerDetail ep;
  bool w { false };
  int sppt { 0 };
  int fpt { 0 };
  std::vector<BoxMedal> bml;
  bool f { false };
  bool sf { false };
};

// Everything in GvgAttackHistory except `el`, `ebt` and `w` is repeated here, and `ag` is added.
// The two types are unrelated to the compiler, so a member meant for both has to be added to both
// records and both layouts.
struct GvgCrystalBreakHistory {
  int at { 0 };
  bool cf { false };
  int c { 0 };
  std::string un;
  std::string eun;
  PartnerDetail ep;
  int pt { 0 };
  int sppt { 0 };
  int fpt { 0 };
  std::vector<BoxMedal> bml;
  bool f { false };
  bool sf { false };
  int ag { 0 };
};

// One entry of the battle's history; the nested histories keep their fresh state when absent.
struct GvgBattleHistory {
  // Room for all four nested histories exists in every entry, by value. An entry without "ch"
  // therefore still has a `ch`, with zeros, empty texts and an empty medal list, and no pointer
  // tells whether it was sent.
  std::string bd;
  bool uf { false };
  PartnerDetail p;
  int hat { 0 };
  GvgRecoveryHistory rh;
  GvgAttackHistory ah;
  GvgCrystalBreakHistory ch;
  GvgJoinHistory jh;
};

// The battle status reloaded by the battle screen.
struct APIGvgBattleStatus {
  // GvgManager::storeBattleStatus() takes over twelve of these sixteen members. It leaves out
  // `gmi`, `gb`, `egb` and `bhd`; the bases and the history date have setters of their own in the
  // manager, so whoever needs them must store them separately.
  std::string bed;
  int bp { 0 };
  int gmi { 0 };
  // Kept as the reply's text. storeBattleStatus() converts it to a time when it passes it to the
  // game-data manager.
  std::string bpd;
  int l { 0 };
  int ml { 0 };
  int dpnr { 0 };
  GvgBattleBaseStatus gb;
  GvgBattleBaseStatus egb;
  CrystalBreakStatus cbs;
  FeverStatus fs;
  GvgGuildStatus ugs;
  GvgGuildStatus egs;
  bool bnf { false };
  // The manager copies this list over its earlier log, so the log shown afterwards is exactly what
  // this answer held.
  std::vector<GvgBattleHistory> ghl;
  std::string bhd;
};

// This answer spells its recovery time out as "bpRecoveryDatetime", where the battle status uses
// "bpd". The two records can't share a layout even though both have a "bp".
struct APIGvgSupportParam {
  int bp { 0 };
  std::string bpRecoveryDatetime;
};

// Both times stay text here; no conversion takes place while reading, so a user of this record has
// to convert them.
struct APIGvgOracleParam {
  int oracleType { 0 };
  int bpRecovery { 0 };
  int bp { 0 };
  std::string bpRecoveryDatetime;
  int questPoint { 0 };
  std::string questPointMaxRecoveryDate;
};

// One row of the support list. The user id is a number here, unlike the user card ids in the
// replay records below, which are text.
struct GuildMemberSupportDetail {
  bool supportFlg { false };
  int userBattleType { 0 };
  int userId { 0 };
  std::string name;
  PartnerDetail partner;
  int level { 0 };
  int life { 0 };
  int bp { 0 };
  int pt { 0 };
};

// The two maxima belong to the support list and have separate places in GvgManager, apart from the
// player's own maximum life that a battle status sets. Writing one into the other's setter would
// mix the two displays.
struct APIGvgMemberParam {
  int totalSupportCount { 0 };
  int remainingSupportCount { 0 };
  int maxLife { 0 };
  int maxBp { 0 };
  std::vector<GuildMemberSupportDetail> guildMemberSupportDetailList;
};

// An element of ApiEventAreaListParam, whose list is the whole of that answer.
struct EventAreaDetail {
  int areaId { 0 };
  int entryCount { 0 };
};

// The wrapper is needed because the reply puts the list under a named key, and a layout describes
// the keys of a record.
struct ApiEventAreaListParam {
  std::vector<EventAreaDetail> eventAreaDetailList;
};

// Three ids without a list; unlike the area list, this answer carries no entry count.
struct ApiEventAreaEntryParam {
  int eventId { 0 };
  int gradeId { 0 };
  int areaId { 0 };
};

// The guild battle's replay records mirror those of PvP under short keys.
struct GvgBattleCardBonus {
  // Text, while the three members after it are numbers.
  std::string bt;
  int ao { 0 };
  int ad { 0 };
  int ah { 0 };
};

// Holds fifteen members that GvgBattleCard has too, under the same keys and types. It has no list
// of sub cards itself, so the nesting ends after one level.
struct GvgBattleSubCard {
  bool e { false };
  std::string uci;
  int ci { 0 };
  int lb { 0 };
  int dn { 0 };
  int ln { 0 };
  int lp { 0 };
  int clp { 0 };
  int mclp { 0 };
  int sl { 0 };
  int si { 0 };
  std::vector<int> seil;
  int ssi { 0 };
  std::vector<int> sseil;
  int cfi { 0 };
};

// Compared with the sub card this adds nine members: `bo`, `bd`, `bh`, the bonus list `bl`, `lo`,
// `ld`, `lh`, `mh` and the sub cards `bsl`. A key common to both kinds has to be added twice, here
// and in GvgBattleSubCard, each with its layout.
struct GvgBattleCard {
  bool e { false };
  std::string uci;
  int ci { 0 };
  int lb { 0 };
  int bo { 0 };
  int bd { 0 };
  int bh { 0 };
  std::vector<GvgBattleCardBonus> bl;
  int lp { 0 };
  int sl { 0 };
  int si { 0 };
  std::vector<int> seil;
  int cfi { 0 };
  int lo { 0 };
  int ld { 0 };
  int lh { 0 };
  int mh { 0 };
  // The element type is a separate record, not GvgBattleCard again, so a sub card offers no
  // bonuses or sub cards of its own.
  std::vector<GvgBattleSubCard> bsl;
  int dn { 0 };
  int ln { 0 };
  int clp { 0 };
  int mclp { 0 };
  int ssi { 0 };
  std::vector<int> sseil;
};

// A back member; its user card id is kept as text, a number as its decimal digits.
struct GvgCard {
  // Being text, it can be compared directly with the card ids in the actions, which are text too.
  std::string uci;
  int ci { 0 };
  int bc { 0 };
};

// One side's deck; unlike the PvP deck, a missing leader reads -1.
struct GvgBattleDeck {
  std::vector<GvgBattleCard> mcl;
  std::vector<GvgCard> scl;
  // With -1 as the start value, a GvgManager that has had no attack answer yet shows -1 as the
  // leader of both decks, not a card id of 0. Code that looks the leader up must allow for it.
  int lmci { -1 };
  std::vector<int> smcil;
};

// Carried in the list `asl` of an action detail; its counterpart GvgRecoveredStatus is in `rsl` of
// the same detail.
struct GvgAddStatus {
  int pst { 0 };
  int atc { 0 };
};

// `sf` comes as a number and reads true when absent.
struct GvgRecoveredStatus {
  int pst { 0 };
  // The initialiser and the reader differ on purpose of the key: a record built in code starts
  // with false, while one read from a reply without "sf" ends up true. Code that fills this record
  // by hand must set the flag itself.
  bool sf { false };
};

// The three ids `uci`, `fuci` and `suci` are text and start empty, so an unset one is an empty
// string and not 0.
struct GvgBattleActionDetail {
  bool e { false };
  std::string uci;
  std::string fuci;
  int sei { 0 };
  int ao { 0 };
  int ad { 0 };
  int ah { 0 };
  int est { 0 };
  std::string suci;
  std::vector<GvgAddStatus> asl;
  std::vector<GvgRecoveredStatus> rsl;
};

// Its details are of the same type as those of a cooperation skill action, so code that plays one
// detail can serve both.
struct GvgBattleAction {
  bool e { false };
  std::string uci;
  bool is { false };
  bool iss { false };
  bool iscs { false };
  int scsi { 0 };
  std::vector<GvgBattleActionDetail> adl;
};

// Two lists side by side: the actions of the turn and the turn-end actions. The second uses a
// record type shared with other battles, which is why its layout is named explicitly further down.
struct GvgBattleTurn {
  std::vector<GvgBattleAction> al;
  std::vector<TurnEndAction> tl;
};

// Differs from GvgBattleAction in naming several cards: `ucl` is a list of card ids where the
// ordinary action has the single `uci`.
struct GvgBattleCooperationSkillAction {
  bool e { false };
  std::vector<std::string> ucl;
  int csi { 0 };
  std::vector<GvgBattleActionDetail> adl;
};

// The whole replay: two decks, the turns and two lists of cooperation skill actions. Both decks
// have the same type, so swapping `ud` and `tud` would compile without a word.
struct GvgBattleStatus {
  GvgBattleDeck ud;
  int tui { 0 };
  GvgBattleDeck tud;
  std::vector<GvgBattleTurn> gtl;
  bool w { false };
  std::vector<GvgBattleCooperationSkillAction> csl;
  std::vector<GvgBattleCooperationSkillAction> tcl;
};

// The attack answer: the fight and the battle's state after it.
struct APIGvgBattleParam {
  // Ten members repeat the battle status under the same keys and types: `ugs`, `egs`, `bed`,
  // `cbs`, `fs`, `bp`, `bpd`, `l`, `ml` and `bhd`. setApiGvgBattleParam() merely keeps this
  // record, so the manager's separate life, fever or guild values stay unchanged until someone
  // sets them from here.
  GvgBattleStatus gs;
  std::vector<GvgBattleComboStatus> c;
  std::string bhd;
  // A single history entry, where the battle status brings the list `ghl`. Storing this answer
  // does not touch the manager's log.
  GvgBattleHistory gh;
  GvgGuildStatus ugs;
  GvgGuildStatus egs;
  std::string bed;
  CrystalBreakStatus cbs;
  FeverStatus fs;
  int bp { 0 };
  std::string bpd;
  int l { 0 };
  int ml { 0 };
  // Filled by the guild-battle work from the replay input, not read from the reply: the cut-in
  // lines of each super-cooperation, keyed as the PvP answer keys them.
  std::map<int, std::vector<MSuperCooperationSkillSerif>> superCooperationSerifMap;
};

// The same entry type as in the battle status, so code that shows the battle log can show this
// list too.
struct APIGvgHistoryParam {
  std::vector<GvgBattleHistory> gvgBattleHistoryList;
};

// A row of the result list. It carries the id `gvgMachingId`, which the detailed GvgHistory does
// not, so the id has to be taken from the row before moving on to the detail.
struct GvgResultHistory {
  int gvgMachingId { 0 };
  std::string battleDateTime;
  std::string battleName;
  bool winFlg { false };
  int pt { 0 };
  int enemyPt { 0 };
  std::string enemyGuildName;
};

// A list under a single key, like the event area answer.
struct APIGvgHistoryListParam {
  std::vector<GvgResultHistory> gvgResultHistoryList;
};

// Shares six members with GvgResultHistory, leaves out its id, and adds the enemy's guild id and
// partner.
struct GvgHistory {
  std::string battleDateTime;
  std::string battleName;
  bool winFlg { false };
  int pt { 0 };
  int enemyPt { 0 };
  std::string enemyGuildId;
  std::string enemyGuildName;
  PartnerDetail enemyPartner;
};

// Guild ids are text here, as they are in the guild row, while the user id is a number.
struct GvgPtRanking {
  bool userGuildFlg { false };
  int rank { 0 };
  int userId { 0 };
  std::string userName;
  PartnerDetail partner;
  int userLv { 0 };
  std::string guildName;
  std::string guildId;
  int pt { 0 };
};

// One battle with its ranking: the history is a single record and the ranking a list, and the two
// have to be read from the same answer.
struct APIGvgHistoryResultParam {
  GvgHistory gvgHistory;
  std::vector<GvgPtRanking> gvgPtRankingList;
};

// A turn-end action of the guild battle, under the short keys of its family.
struct GvgTurnEndActionLayout {
  // Not a ReplyRecordLayout specialization, because a type can have just one of those and
  // TurnEndAction is shared with other battles. Standing apart, it lets the guild battle read the
  // same record under its own short keys: "pst" fills `pvpStatusType` and "v" fills `value`.
  // GvgBattleTurn passes it by name.
  static const RecordLayout& get() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost no rebuild. The same holds for the layouts below.
    static const RecordLayout layout("GvgTurnEndAction", {
        field("e", &TurnEndAction::enemy),
        field("uci", &TurnEndAction::userCardId),
        field("pst", &TurnEndAction::pvpStatusType),
        field("v", &TurnEndAction::value),
    });
    return layout;
  }
};

// From here on the specializations go from inner records to outer ones. C++ wants an explicit
// specialization declared before a use that would instantiate the general template, so a new
// nested record belongs above the record that contains it.
template <>
struct ReplyRecordLayout<GvgGuildStatus> {
  static const RecordLayout& get() {
    // Keys have meaning within one layout alone. Here "p" is a number, while in
    // GvgBattleBaseStatus it is a nested partner; "c" is a number here and a list of combos in
    // APIGvgBattleParam.
    static const RecordLayout layout("GvgGuildStatus", {
        field("p", &GvgGuildStatus::p),
        field("j", &GvgGuildStatus::j),
        field("f", &GvgGuildStatus::f),
        field("w", &GvgGuildStatus::w),
        field("c", &GvgGuildStatus::c),
        field("cu", &GvgGuildStatus::cu),
        field("cd", &GvgGuildStatus::cd),
    });
    return layout;
  }
};

// The key "e" is text in this record and in FeverStatus, but a flag in the battle cards and
// actions, so entries can't be copied between layouts without checking the member's type.
template <>
struct ReplyRecordLayout<CrystalBreakStatus> {
  static const RecordLayout& get() {
    static const RecordLayout layout("CrystalBreakStatus", {
        field("c", &CrystalBreakStatus::c),
        field("r", &CrystalBreakStatus::r),
        field("e", &CrystalBreakStatus::e),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<FeverStatus> {
  static const RecordLayout& get() {
    // "w" and "we" are separate keys, a number and a text; the same goes for "e" beside them.
    static const RecordLayout layout("FeverStatus", {
        field("c", &FeverStatus::c),
        field("m", &FeverStatus::m),
        field("f", &FeverStatus::f),
        field("e", &FeverStatus::e),
        field("w", &FeverStatus::w),
        field("we", &FeverStatus::we),
    });
    return layout;
  }
};

// The partner goes through recordField() because it is a record with a layout of its own, not a
// plain value. No layout for PartnerDetail is written here, so it has to come from the included
// headers.
template <>
struct ReplyRecordLayout<GvgBattleBaseStatus> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgBattleBaseStatus", {
        recordField("p", &GvgBattleBaseStatus::p),
        field("gi", &GvgBattleBaseStatus::gi),
        field("gn", &GvgBattleBaseStatus::gn),
        field("un", &GvgBattleBaseStatus::un),
    });
    return layout;
  }
};

// The list entry "c" of the attack answer uses this layout for its elements, and inside an element
// "c" is a number again.
template <>
struct ReplyRecordLayout<GvgBattleComboStatus> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgBattleComboStatus", {
        recordField("p", &GvgBattleComboStatus::p),
        field("c", &GvgBattleComboStatus::c),
        field("un", &GvgBattleComboStatus::un),
    });
    return layout;
  }
};

// Must stay above both history layouts that list medals.
template <>
struct ReplyRecordLayout<BoxMedal> {
  static const RecordLayout& get() {
    static const RecordLayout layout("BoxMedal", {
        field("rf", &BoxMedal::rf),
        field("i", &BoxMedal::i),
        field("n", &BoxMedal::n),
        field("c", &BoxMedal::c),
        field("r", &BoxMedal::r),
        field("nr", &BoxMedal::nr),
    });
    return layout;
  }
};

// Of its keys, "un" also appears in the enclosing families of records, yet it is read from the
// object under "rh" alone.
template <>
struct ReplyRecordLayout<GvgRecoveryHistory> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgRecoveryHistory", {
        field("un", &GvgRecoveryHistory::un),
        field("an", &GvgRecoveryHistory::an),
        field("l", &GvgRecoveryHistory::l),
    });
    return layout;
  }
};

// A layout with one entry still needs the braces of a list, since the constructor takes a list of
// fields.
template <>
struct ReplyRecordLayout<GvgJoinHistory> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgJoinHistory", {
        field("jun", &GvgJoinHistory::jun),
    });
    return layout;
  }
};

// All fifteen members have an entry. A member added to the struct without one would compile and
// then keep its initial value whatever the reply says.
template <>
struct ReplyRecordLayout<GvgAttackHistory> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgAttackHistory", {
        field("at", &GvgAttackHistory::at),
        field("cf", &GvgAttackHistory::cf),
        field("c", &GvgAttackHistory::c),
        field("un", &GvgAttackHistory::un),
        field("eun", &GvgAttackHistory::eun),
        field("el", &GvgAttackHistory::el),
        field("ebt", &GvgAttackHistory::ebt),
        field("pt", &GvgAttackHistory::pt),
        field("sppt", &GvgAttackHistory::sppt),
        field("fpt", &GvgAttackHistory::fpt),
        field("f", &GvgAttackHistory::f),
        field("sf", &GvgAttackHistory::sf),
        recordListField("bml", &GvgAttackHistory::bml).endsAtGap(),
        field("w", &GvgAttackHistory::w),
        recordField("ep", &GvgAttackHistory::ep),
    });
    return layout;
  }
};

// Here "sf" is read with plain field(), as in the attack history; the number form with its true
// default belongs to GvgRecoveredStatus.
template <>
struct ReplyRecordLayout<GvgCrystalBreakHistory> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgCrystalBreakHistory", {
        field("at", &GvgCrystalBreakHistory::at),
        field("cf", &GvgCrystalBreakHistory::cf),
        field("c", &GvgCrystalBreakHistory::c),
        field("un", &GvgCrystalBreakHistory::un),
        field("eun", &GvgCrystalBreakHistory::eun),
        recordField("ep", &GvgCrystalBreakHistory::ep),
        field("pt", &GvgCrystalBreakHistory::pt),
        field("sppt", &GvgCrystalBreakHistory::sppt),
        field("fpt", &GvgCrystalBreakHistory::fpt),
        field("f", &GvgCrystalBreakHistory::f),
        field("sf", &GvgCrystalBreakHistory::sf),
        field("ag", &GvgCrystalBreakHistory::ag),
        recordListField("bml", &GvgCrystalBreakHistory::bml).endsAtGap(),
    });
    return layout;
  }
};

// The four nested histories are read whatever `hat` says; no entry here depends on the value of
// another.
template <>
struct ReplyRecordLayout<GvgBattleHistory> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgBattleHistory", {
        field("bd", &GvgBattleHistory::bd),
        field("uf", &GvgBattleHistory::uf),
        recordField("p", &GvgBattleHistory::p),
        field("hat", &GvgBattleHistory::hat),
        recordField("rh", &GvgBattleHistory::rh),
        recordField("ah", &GvgBattleHistory::ah),
        recordField("ch", &GvgBattleHistory::ch),
        recordField("jh", &GvgBattleHistory::jh),
    });
    return layout;
  }
};

// The lists of records in this header are marked with endsAtGap(), the lists of plain numbers and
// texts are not. A new record list should follow its neighbours.
template <>
struct ReplyRecordLayout<APIGvgBattleStatus> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIGvgBattleStatus", {
        field("bed", &APIGvgBattleStatus::bed),
        field("bp", &APIGvgBattleStatus::bp),
        field("gmi", &APIGvgBattleStatus::gmi),
        field("bpd", &APIGvgBattleStatus::bpd),
        field("l", &APIGvgBattleStatus::l),
        field("ml", &APIGvgBattleStatus::ml),
        field("dpnr", &APIGvgBattleStatus::dpnr),
        recordField("gb", &APIGvgBattleStatus::gb),
        recordField("egb", &APIGvgBattleStatus::egb),
        recordField("cbs", &APIGvgBattleStatus::cbs),
        recordField("fs", &APIGvgBattleStatus::fs),
        recordField("ugs", &APIGvgBattleStatus::ugs),
        recordField("egs", &APIGvgBattleStatus::egs),
        field("bnf", &APIGvgBattleStatus::bnf),
        recordListField("ghl", &APIGvgBattleStatus::ghl).endsAtGap(),
        field("bhd", &APIGvgBattleStatus::bhd),
    });
    return layout;
  }
};

// Long and short keys meet here: "bp" as in the battle status, but the time under its full name.
template <>
struct ReplyRecordLayout<APIGvgSupportParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIGvgSupportParam", {
        field("bp", &APIGvgSupportParam::bp),
        field("bpRecoveryDatetime", &APIGvgSupportParam::bpRecoveryDatetime),
    });
    return layout;
  }
};

// Each key equals its member's name. The key is the text looked up in the reply, so renaming a
// member must not change the string beside it.
template <>
struct ReplyRecordLayout<APIGvgOracleParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIGvgOracleParam", {
        field("oracleType", &APIGvgOracleParam::oracleType),
        field("bpRecovery", &APIGvgOracleParam::bpRecovery),
        field("bp", &APIGvgOracleParam::bp),
        field("bpRecoveryDatetime", &APIGvgOracleParam::bpRecoveryDatetime),
        field("questPoint", &APIGvgOracleParam::questPoint),
        field("questPointMaxRecoveryDate", &APIGvgOracleParam::questPointMaxRecoveryDate),
    });
    return layout;
  }
};

// `pt` and `bp` keep short keys although the rest of this record is spelled out.
template <>
struct ReplyRecordLayout<GuildMemberSupportDetail> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GuildMemberSupportDetail", {
        field("supportFlg", &GuildMemberSupportDetail::supportFlg),
        field("userBattleType", &GuildMemberSupportDetail::userBattleType),
        field("userId", &GuildMemberSupportDetail::userId),
        field("name", &GuildMemberSupportDetail::name),
        recordField("partner", &GuildMemberSupportDetail::partner),
        field("level", &GuildMemberSupportDetail::level),
        field("life", &GuildMemberSupportDetail::life),
        field("bp", &GuildMemberSupportDetail::bp),
        field("pt", &GuildMemberSupportDetail::pt),
    });
    return layout;
  }
};

// The member rows come through the GuildMemberSupportDetail layout above, which in turn reads each
// row's partner.
template <>
struct ReplyRecordLayout<APIGvgMemberParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIGvgMemberParam", {
        field("totalSupportCount", &APIGvgMemberParam::totalSupportCount),
        field("remainingSupportCount", &APIGvgMemberParam::remainingSupportCount),
        field("maxLife", &APIGvgMemberParam::maxLife),
        field("maxBp", &APIGvgMemberParam::maxBp),
        recordListField("guildMemberSupportDetailList", &APIGvgMemberParam::guildMemberSupportDetailList).endsAtGap(),
    });
    return layout;
  }
};

// Comes before the list layout that reads its elements through it.
template <>
struct ReplyRecordLayout<EventAreaDetail> {
  static const RecordLayout& get() {
    static const RecordLayout layout("EventAreaDetail", {
        field("areaId", &EventAreaDetail::areaId),
        field("entryCount", &EventAreaDetail::entryCount),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiEventAreaListParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiEventAreaListParam", {
        recordListField("eventAreaDetailList", &ApiEventAreaListParam::eventAreaDetailList).endsAtGap(),
    });
    return layout;
  }
};

// Stands alone: no other record in this header contains this one.
template <>
struct ReplyRecordLayout<ApiEventAreaEntryParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiEventAreaEntryParam", {
        field("eventId", &ApiEventAreaEntryParam::eventId),
        field("gradeId", &ApiEventAreaEntryParam::gradeId),
        field("areaId", &ApiEventAreaEntryParam::areaId),
    });
    return layout;
  }
};

// "bt" is bound to a text member; the overload of field() follows from the member's type, so
// changing that type changes how the key is read.
template <>
struct ReplyRecordLayout<GvgBattleCardBonus> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgBattleCardBonus", {
        field("bt", &GvgBattleCardBonus::bt),
        field("ao", &GvgBattleCardBonus::ao),
        field("ad", &GvgBattleCardBonus::ad),
        field("ah", &GvgBattleCardBonus::ah),
    });
    return layout;
  }
};

// Two number lists, "seil" and "sseil", differ by one letter, as do "si" and "ssi". Each pair has
// equal types, so a mix-up would go unnoticed by the compiler.
template <>
struct ReplyRecordLayout<GvgBattleSubCard> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgBattleSubCard", {
        field("e", &GvgBattleSubCard::e),
        field("uci", &GvgBattleSubCard::uci),
        field("ci", &GvgBattleSubCard::ci),
        field("lb", &GvgBattleSubCard::lb),
        field("dn", &GvgBattleSubCard::dn),
        field("ln", &GvgBattleSubCard::ln),
        field("lp", &GvgBattleSubCard::lp),
        field("clp", &GvgBattleSubCard::clp),
        field("mclp", &GvgBattleSubCard::mclp),
        field("sl", &GvgBattleSubCard::sl),
        field("si", &GvgBattleSubCard::si),
        intListField("seil", &GvgBattleSubCard::seil),
        field("ssi", &GvgBattleSubCard::ssi),
        intListField("sseil", &GvgBattleSubCard::sseil),
        field("cfi", &GvgBattleSubCard::cfi),
    });
    return layout;
  }
};

// Twenty-four entries for twenty-four members, in another order than the struct. When adding one,
// compare by name and not by position.
template <>
struct ReplyRecordLayout<GvgBattleCard> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgBattleCard", {
        field("e", &GvgBattleCard::e),
        field("uci", &GvgBattleCard::uci),
        field("ci", &GvgBattleCard::ci),
        field("lb", &GvgBattleCard::lb),
        field("dn", &GvgBattleCard::dn),
        field("ln", &GvgBattleCard::ln),
        field("bo", &GvgBattleCard::bo),
        field("bd", &GvgBattleCard::bd),
        field("bh", &GvgBattleCard::bh),
        recordListField("bl", &GvgBattleCard::bl).endsAtGap(),
        field("lp", &GvgBattleCard::lp),
        field("clp", &GvgBattleCard::clp),
        field("mclp", &GvgBattleCard::mclp),
        field("sl", &GvgBattleCard::sl),
        field("si", &GvgBattleCard::si),
        intListField("seil", &GvgBattleCard::seil),
        field("ssi", &GvgBattleCard::ssi),
        intListField("sseil", &GvgBattleCard::sseil),
        field("cfi", &GvgBattleCard::cfi),
        field("lo", &GvgBattleCard::lo),
        field("ld", &GvgBattleCard::ld),
        field("lh", &GvgBattleCard::lh),
        field("mh", &GvgBattleCard::mh),
        recordListField("bsl", &GvgBattleCard::bsl).endsAtGap(),
    });
    return layout;
  }
};

// "uci" goes to a text member, which is what lets an id sent as a number arrive as its digits.
template <>
struct ReplyRecordLayout<GvgCard> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgCard", {
        field("uci", &GvgCard::uci),
        field("ci", &GvgCard::ci),
        field("bc", &GvgCard::bc),
    });
    return layout;
  }
};

// The front and back lists have different element types: "mcl" uses the full card layout and "scl"
// the three-key one. "smcil" is a plain list of numbers.
template <>
struct ReplyRecordLayout<GvgBattleDeck> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgBattleDeck", {
        recordListField("mcl", &GvgBattleDeck::mcl).endsAtGap(),
        recordListField("scl", &GvgBattleDeck::scl).endsAtGap(),
        field("lmci", &GvgBattleDeck::lmci),
        intListField("smcil", &GvgBattleDeck::smcil),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<GvgAddStatus> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgAddStatus", {
        field("pst", &GvgAddStatus::pst),
        field("atc", &GvgAddStatus::atc),
    });
    return layout;
  }
};

// numberFlagField() is needed for "sf", which is sent as a number. So {"pst": 3} gives `pst` 3 and
// `sf` true, since an absent flag counts as set here.
template <>
struct ReplyRecordLayout<GvgRecoveredStatus> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgRecoveredStatus", {
        field("pst", &GvgRecoveredStatus::pst),
        numberFlagField("sf", &GvgRecoveredStatus::sf),
    });
    return layout;
  }
};

// The two status lists have different layouts, and only the recovered one has the flag that is
// sent as a number.
template <>
struct ReplyRecordLayout<GvgBattleActionDetail> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgBattleActionDetail", {
        field("e", &GvgBattleActionDetail::e),
        field("uci", &GvgBattleActionDetail::uci),
        field("fuci", &GvgBattleActionDetail::fuci),
        field("sei", &GvgBattleActionDetail::sei),
        field("ao", &GvgBattleActionDetail::ao),
        field("ad", &GvgBattleActionDetail::ad),
        field("ah", &GvgBattleActionDetail::ah),
        field("est", &GvgBattleActionDetail::est),
        field("suci", &GvgBattleActionDetail::suci),
        recordListField("asl", &GvgBattleActionDetail::asl).endsAtGap(),
        recordListField("rsl", &GvgBattleActionDetail::rsl).endsAtGap(),
    });
    return layout;
  }
};

// "is", "iss" and "iscs" are three separate flags, and "scsi" is a number; the keys look alike, so
// take care when editing them.
template <>
struct ReplyRecordLayout<GvgBattleAction> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgBattleAction", {
        field("e", &GvgBattleAction::e),
        field("uci", &GvgBattleAction::uci),
        field("is", &GvgBattleAction::is),
        field("iss", &GvgBattleAction::iss),
        field("iscs", &GvgBattleAction::iscs),
        field("scsi", &GvgBattleAction::scsi),
        recordListField("adl", &GvgBattleAction::adl).endsAtGap(),
    });
    return layout;
  }
};

// The turn-end list names its layout as the third template argument. Once that is given, the
// record and element types have to be written out too. Without it the short keys of the guild
// battle would not be the ones looked up.
template <>
struct ReplyRecordLayout<GvgBattleTurn> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgBattleTurn", {
        recordListField("al", &GvgBattleTurn::al).endsAtGap(),
        recordListField<GvgBattleTurn, TurnEndAction, GvgTurnEndActionLayout>("tl", &GvgBattleTurn::tl).endsAtGap(),
    });
    return layout;
  }
};

// "ucl" is a list of texts and needs stringListField(); intListField() is for the number lists
// elsewhere.
template <>
struct ReplyRecordLayout<GvgBattleCooperationSkillAction> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgBattleCooperationSkillAction", {
        field("e", &GvgBattleCooperationSkillAction::e),
        stringListField("ucl", &GvgBattleCooperationSkillAction::ucl),
        field("csi", &GvgBattleCooperationSkillAction::csi),
        recordListField("adl", &GvgBattleCooperationSkillAction::adl).endsAtGap(),
    });
    return layout;
  }
};

// "csl" and "tcl" share one element layout, as "ud" and "tud" share the deck layout; the key alone
// decides which member is filled.
template <>
struct ReplyRecordLayout<GvgBattleStatus> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgBattleStatus", {
        recordField("ud", &GvgBattleStatus::ud),
        field("tui", &GvgBattleStatus::tui),
        recordField("tud", &GvgBattleStatus::tud),
        recordListField("gtl", &GvgBattleStatus::gtl).endsAtGap(),
        recordListField("csl", &GvgBattleStatus::csl).endsAtGap(),
        recordListField("tcl", &GvgBattleStatus::tcl).endsAtGap(),
        field("w", &GvgBattleStatus::w),
    });
    return layout;
  }
};

// `superCooperationSerifMap` has no entry on purpose, as it isn't part of the reply. After reading
// it is whatever it was before, and the work has to fill it before the record is stored for the
// replay scenes.
template <>
struct ReplyRecordLayout<APIGvgBattleParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIGvgBattleParam", {
        recordField("gs", &APIGvgBattleParam::gs),
        recordListField("c", &APIGvgBattleParam::c).endsAtGap(),
        field("bhd", &APIGvgBattleParam::bhd),
        recordField("gh", &APIGvgBattleParam::gh),
        recordField("ugs", &APIGvgBattleParam::ugs),
        recordField("egs", &APIGvgBattleParam::egs),
        field("bed", &APIGvgBattleParam::bed),
        recordField("cbs", &APIGvgBattleParam::cbs),
        recordField("fs", &APIGvgBattleParam::fs),
        field("bp", &APIGvgBattleParam::bp),
        field("bpd", &APIGvgBattleParam::bpd),
        field("l", &APIGvgBattleParam::l),
        field("ml", &APIGvgBattleParam::ml),
    });
    return layout;
  }
};

// Uses the same entry layout as "ghl" in the battle status, so a key added to GvgBattleHistory is
// read in both places.
template <>
struct ReplyRecordLayout<APIGvgHistoryParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIGvgHistoryParam", {
        recordListField("gvgBattleHistoryList", &APIGvgHistoryParam::gvgBattleHistoryList).endsAtGap(),
    });
    return layout;
  }
};

// The key "gvgMachingId" is looked up letter by letter, so its spelling has to stay as it is.
template <>
struct ReplyRecordLayout<GvgResultHistory> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgResultHistory", {
        field("gvgMachingId", &GvgResultHistory::gvgMachingId),
        field("battleDateTime", &GvgResultHistory::battleDateTime),
        field("battleName", &GvgResultHistory::battleName),
        field("winFlg", &GvgResultHistory::winFlg),
        field("pt", &GvgResultHistory::pt),
        field("enemyPt", &GvgResultHistory::enemyPt),
        field("enemyGuildName", &GvgResultHistory::enemyGuildName),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<APIGvgHistoryListParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIGvgHistoryListParam", {
        recordListField("gvgResultHistoryList", &APIGvgHistoryListParam::gvgResultHistoryList).endsAtGap(),
    });
    return layout;
  }
};

// The partner is under "enemyPartner" here, not under the short "p" or "ep" of the battle records.
template <>
struct ReplyRecordLayout<GvgHistory> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgHistory", {
        field("battleDateTime", &GvgHistory::battleDateTime),
        field("battleName", &GvgHistory::battleName),
        field("winFlg", &GvgHistory::winFlg),
        field("pt", &GvgHistory::pt),
        field("enemyPt", &GvgHistory::enemyPt),
        field("enemyGuildId", &GvgHistory::enemyGuildId),
        field("enemyGuildName", &GvgHistory::enemyGuildName),
        recordField("enemyPartner", &GvgHistory::enemyPartner),
    });
    return layout;
  }
};

// Mixes spelled-out keys with the short "pt", which is a number in every record of this header
// that has it.
template <>
struct ReplyRecordLayout<GvgPtRanking> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GvgPtRanking", {
        field("userGuildFlg", &GvgPtRanking::userGuildFlg),
        field("rank", &GvgPtRanking::rank),
        field("userId", &GvgPtRanking::userId),
        field("userName", &GvgPtRanking::userName),
        recordField("partner", &GvgPtRanking::partner),
        field("userLv", &GvgPtRanking::userLv),
        field("guildName", &GvgPtRanking::guildName),
        field("guildId", &GvgPtRanking::guildId),
        field("pt", &GvgPtRanking::pt),
    });
    return layout;
  }
};

// The last and outermost layout: it reaches PartnerDetail twice, through the history's enemy
// partner and through the partner of each ranking row.
template <>
struct ReplyRecordLayout<APIGvgHistoryResultParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIGvgHistoryResultParam", {
        recordField("gvgHistory", &APIGvgHistoryResultParam::gvgHistory),
        recordListField("gvgPtRankingList", &APIGvgHistoryResultParam::gvgPtRankingList).endsAtGap(),
    });
    return layout;
  }
};

}  // namespace Work
