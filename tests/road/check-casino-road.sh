#!/usr/bin/env bash
# The casino road on the desktop host against the stand-in game server: a fresh data folder plays
# the drama to the title and then goes home once; then the title leads home, whose footer's school
# button opens the school map (5000); the map footer's town button opens the casino top (24000),
# which lists the poker game and asks for the casino's state ("/casino/top/"); after its help page
# is closed, the game button lists the tables, the first opens the poker table (24001), and its OK
# button deals a hand after "/casino/poker/start/". Pictures of scenes 24000 and 24001 are kept in
# BUILD_DIR/road-pictures.
#   usage: check-casino-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name=check-casino-road
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once

# Two picture frames, so that the host numbers its pictures (frame-1250.png).
road="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 1900 \
  --touches "${root}/tools/dev-layouts/casino-road.touches" \
  --screenshot "${shots}/frame.png" --screenshot-at 1250 --screenshot-at 1850 2>&1)" \
  || fail "the casino launch failed" "${road}"
map="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 5000$')"
[ -n "${map}" ] || fail "the launch did not reach the school map" "${road}"
hall="$(line_after "${road}" "${map}" '^CCBSceneCasinoTop: the hall lists the poker game 1$')"
top="$(line_after "${road}" "${map}" '^dev-server: /casino/top/ -> ')"
scene="$(line_after "${road}" "${map}" 'frame [0-9]+: scene BasicScene 24000$')"
[ -n "${hall}" ] && [ -n "${scene}" ] || fail "the town button did not open the casino top" "${road}"
[ -n "${top}" ] && [ "${top}" -lt "${scene}" ] || fail "scene 24000 did not ask for the casino's state first" "${road}"
tables="$(line_after "${road}" "${scene}" '^CCBSceneCasinoTop: the tables of game 1 are listed$')"
[ -n "${tables}" ] || fail "the game button did not list the tables" "${road}"
[ -f "${shots}/frame-1250.png" ] || fail "no picture of the casino top was taken" "${road}"
cp "${shots}/frame-1250.png" "${pictures}/casino-BasicScene-24000.png"
echo "check-casino-road: the casino top: picture ${pictures}/casino-BasicScene-24000.png (frame 1250)"

table="$(line_after "${road}" "${tables}" 'frame [0-9]+: scene BasicScene 24001$')"
[ -n "${table}" ] || fail "the first table did not open scene 24001" "${road}"
start="$(line_after "${road}" "${table}" '^dev-server: /casino/poker/start/ -> ')"
dealt="$(line_after "${road}" "${table}" '^CCBPartsCasinoPokerGame: a hand of 5 cards is dealt$')"
[ -n "${start}" ] || fail "the OK button sent no poker start" "${road}"
[ -n "${dealt}" ] && [ "${dealt}" -gt "${start}" ] || fail "the poker start's answer dealt no hand" "${road}"
[ -f "${shots}/frame-1850.png" ] || fail "no picture of the poker table was taken" "${road}"
cp "${shots}/frame-1850.png" "${pictures}/casino-BasicScene-24001.png"
echo "check-casino-road: the poker table: picture ${pictures}/casino-BasicScene-24001.png (frame 1850)"
