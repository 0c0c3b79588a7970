#!/usr/bin/env bash
# The PvP road on the desktop host against the stand-in game server: a fresh data folder plays
# the drama to the title and then goes home once; then the title leads home, the menu panel's
# PvP button opens the four-panel tutorial of a first visit (500), its decide button fetches the
# PvP top ("/pvp/top/get/") and opens scene 6000 with the development PvP event open; after the
# reward popup is closed, the battle button matches ("/pvp/targets/matching2/") and opens the
# opponent choice (6004) with the stand-in's three opponents, the computer opponent first.
# A second fresh folder plays the same road on through the battle preparation (6001), the
# playback (6008) with a tap on skip, to the result (6002) and its first popup. Pictures of
# scenes 6000, 6004, 6001, 6008 and 6002 are kept in BUILD_DIR/road-pictures.
#   usage: check-pvp-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name="check-pvp-road"
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once 900

road="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 950 \
  --touches "${root}/tools/dev-layouts/pvp-road.touches" \
  --screenshot "${shots}/frame.png" --screenshot-at 790 --screenshot-at 900 2>&1)" || fail "the PvP launch failed" "${road}"
home="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 1000$')"
tutorial="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 500$')"
top="$(first_line "${road}" '^dev-server: /pvp/top/get/ -> ')"
stack="$(first_line "${road}" '^CCBPartsPvpTopContainer: the page stacks [0-9]+ parts, [0-9]+ points tall, for event status 1 \(event 301\)$')"
pvp="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 6000$')"
matching="$(first_line "${road}" '^dev-server: /pvp/targets/matching2/ -> ')"
listed="$(first_line "${road}" '^CCBScenePvpSelectTarget: the opponent choice lists 3 opponents in 8 rows: ミッション相手, 対戦相手A, 対戦相手B$')"
choice="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 6004$')"
[ -n "${home}" ] || fail "the third launch did not reach home" "${road}"
[ -n "${tutorial}" ] && [ "${tutorial}" -gt "${home}" ] || fail "the PvP button did not open the four-panel tutorial" "${road}"
[ -n "${top}" ] && [ "${top}" -gt "${tutorial}" ] || fail "the tutorial's decide button did not fetch the PvP top" "${road}"
[ -n "${stack}" ] && [ "${stack}" -gt "${top}" ] || fail "the PvP top did not stack its page for the open event" "${road}"
[ -n "${pvp}" ] && [ "${pvp}" -gt "${top}" ] || fail "scene 6000 did not follow the PvP top's pre-call" "${road}"
[ -n "${matching}" ] && [ "${matching}" -gt "${pvp}" ] || fail "the battle button did not send the matching" "${road}"
[ -n "${listed}" ] && [ "${listed}" -gt "${matching}" ] || fail "the opponent choice did not list the three opponents" "${road}"
[ -n "${choice}" ] && [ "${choice}" -gt "${matching}" ] || fail "scene 6004 did not follow the matching" "${road}"
[ -f "${shots}/frame-790.png" ] || fail "no picture of the PvP top was taken" "${road}"
[ -f "${shots}/frame-900.png" ] || fail "no picture of the opponent choice was taken" "${road}"
cp "${shots}/frame-790.png" "${pictures}/pvp-BasicScene-6000.png"
cp "${shots}/frame-900.png" "${pictures}/pvp-BasicScene-6004.png"
echo "check-pvp-road: the PvP top: picture ${pictures}/pvp-BasicScene-6000.png (frame 790)"
echo "check-pvp-road: the opponent choice: picture ${pictures}/pvp-BasicScene-6004.png (frame 900)"

# The battle: on a second fresh data folder, the same road goes on from 6004. The first
# opponent's pick opens the battle preparation (6001); its battle button sends
# "/pvp/battle/execute2/" and opens the playback (6008), whose skip button shortens the opening;
# the stand-in's battle then plays to its result and leaves for the result (6002), whose chain
# starts with the affection up (popup 1000). Pictures of 6001, 6008 and 6002.
first_data="${data}"
data="$(mktemp -d)"
trap 'rm -rf "${first_data}" "${data}" "${shots}"' EXIT
go_home_once 900
{ cat "${root}/tools/dev-layouts/pvp-road.touches" "${root}/tools/dev-layouts/pvp-battle-road.touches"; } >"${shots}/battle.touches"
road="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 1400 \
  --touches "${shots}/battle.touches" --screenshot "${shots}/battle.png" \
  --screenshot-at 1000 --screenshot-at 1135 --screenshot-at 1350 2>&1)" || fail "the PvP battle launch failed" "${road}"
choice="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 6004$')"
prepare="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 6001$')"
battle="$(first_line "${road}" '^dev-server: /pvp/battle/execute2/ -> ')"
playback="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 6008$')"
skip="$(first_line "${road}" '^CCBScenePvpBattleAnimeZv: skip shortens the opening$')"
leave="$(first_line "${road}" '^CCBScenePvpBattleAnimeZv: the playback leaves for scene 6002$')"
result="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 6002$')"
beloved="$(first_line "${road}" '^CCBScenePvpResult: popup 1000 opens$')"
[ -n "${choice}" ] || fail "the battle launch did not reach the opponent choice" "${road}"
[ -n "${prepare}" ] && [ "${prepare}" -gt "${choice}" ] || fail "the opponent's pick did not open the battle preparation" "${road}"
[ -n "${battle}" ] && [ "${battle}" -gt "${prepare}" ] || fail "the preparation's battle button did not send the battle" "${road}"
[ -n "${playback}" ] && [ "${playback}" -gt "${battle}" ] || fail "scene 6008 did not follow the battle" "${road}"
[ -n "${skip}" ] && [ "${skip}" -gt "${playback}" ] || fail "the skip button did not shorten the playback's opening" "${road}"
[ -n "${leave}" ] && [ "${leave}" -gt "${skip}" ] || fail "the replayed battle did not leave for the result" "${road}"
[ -n "${result}" ] && [ "${result}" -gt "${leave}" ] || fail "scene 6002 did not follow the playback" "${road}"
[ -n "${beloved}" ] && [ "${beloved}" -gt "${result}" ] || fail "the result's chain did not open the affection up" "${road}"
for frame in 1000 1135 1350; do
  [ -f "${shots}/battle-${frame}.png" ] || fail "no picture of frame ${frame} was taken" "${road}"
done
cp "${shots}/battle-1000.png" "${pictures}/pvp-BasicScene-6001.png"
cp "${shots}/battle-1135.png" "${pictures}/pvp-BasicScene-6008.png"
cp "${shots}/battle-1350.png" "${pictures}/pvp-BasicScene-6002.png"
echo "check-pvp-road: the battle preparation: picture ${pictures}/pvp-BasicScene-6001.png (frame 1000)"
echo "check-pvp-road: the playback after the skip: picture ${pictures}/pvp-BasicScene-6008.png (frame 1135)"
echo "check-pvp-road: the result with the affection up: picture ${pictures}/pvp-BasicScene-6002.png (frame 1350)"

# The party screen: on a fresh data folder, the PvP road goes on from 6004. Its party button
# opens the deck tutorial of a first visit (500), whose decide button opens the party screen
# (2200) with the stand-in's five decks; the first page's name bar opens the name dialog, the
# touch script closes it with a new name, and the rename is sent ("/deck/update/"). A picture
# of 2200 after the rename.
deck_road() {
  local road choice tutorial form paged renamed
  # The folders of the launches before are removed at the end too.
  deck_left_data="${data}"
  data="$(mktemp -d)"
  trap 'rm -rf "${first_data:-}" "${deck_left_data}" "${data}" "${shots}"' EXIT
  go_home_once 900
  { cat "${root}/tools/dev-layouts/pvp-road.touches" "${root}/tools/dev-layouts/pvp-deck-road.touches"; } >"${shots}/deck.touches"
  road="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 1200 \
    --touches "${shots}/deck.touches" \
    --screenshot "${shots}/deck.png" --screenshot-at 1150 2>&1)" || fail "the PvP party launch failed" "${road}"
  choice="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 6004$')"
  tutorial="$(line_after "${road}" "${choice:-0}" 'frame [0-9]+: scene BasicScene 500$')"
  form="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 2200$')"
  paged="$(first_line "${road}" '^CCBScenePvpDeckForm: the party screen pages 5 decks from page 1: デッキ1, デッキ2, デッキ3, デッキ4, デッキ5$')"
  renamed="$(first_line "${road}" '^dev-server: /deck/update/ -> ')"
  [ -n "${choice}" ] || fail "the party launch did not reach the opponent choice" "${road}"
  [ -n "${tutorial}" ] || fail "the party button did not open the deck tutorial" "${road}"
  [ -n "${form}" ] && [ "${form}" -gt "${tutorial}" ] || fail "the tutorial's decide button did not open scene 2200" "${road}"
  [ -n "${paged}" ] && [ "${paged}" -gt "${tutorial}" ] || fail "the party screen did not page the stand-in's five decks" "${road}"
  [ -n "${renamed}" ] && [ "${renamed}" -gt "${paged}" ] || fail "the rename did not send the decks" "${road}"
  [ -f "${shots}/deck.png" ] || fail "no picture of the party screen was taken" "${road}"
  cp "${shots}/deck.png" "${pictures}/pvp-BasicScene-2200.png"
  echo "check-pvp-road: the party screen: picture ${pictures}/pvp-BasicScene-2200.png (frame 1150)"
}
deck_road
