#!/usr/bin/env bash
# The dice road on the desktop host against the stand-in game server: a fresh data folder plays
# the drama to the title and then goes home once; then, with replies-dice in front (its home
# answer lists the dice event), the title leads home, the home carousel's dice button opens the
# dice event top page (26000), which fetches "/dicegame/top/" (answered by the stand-in) and shows
# the page's text; the page's link opens the raise card screen (26001), which fetches
# "/raise/card/top/", back on the top page its other link opens the story list (26002); back on the
# top page its first link opens the board (26003) after "/dicegame/map/get/", where an upward drag
# on the normal die sends "/dicegame/dice/throw/" and the piece walks. Pictures of scenes 26000,
# 26001 and 26002 and of the board before and after the walk are kept in BUILD_DIR/road-pictures.
#   usage: check-dice-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name=check-dice-road
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once

dice="${root}/tools/dev-server/replies-dice"
# Two picture frames, so that the host numbers its pictures (frame-800.png).
road="$("${root}/scripts/play-road" --replies "${dice}" "${build}" "${data}" -- --frames 2700 \
  --touches "${root}/tools/dev-layouts/dice-road.touches" \
  --screenshot "${shots}/frame.png" --screenshot-at 800 --screenshot-at 1100 --screenshot-at 1650 \
  --screenshot-at 2200 --screenshot-at 2600 2>&1)" \
  || fail "the dice launch failed" "${road}"
home="$(first_line "${road}" "^dev-server: /mypage/top2/ -> ${dice}/mypage/top2\.json$")"
top="$(first_line "${road}" '^dev-server: /dicegame/top/ -> ')"
scene="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 26000$')"
# The stand-in's page, handed to the web view once its answer has come.
page="$(first_line "${road}" '^java: ZelvothBridge\.updateURLScene\("<html>.*開発みまわり')"
[ -n "${home}" ] || fail "the dice folder did not answer the home request" "${road}"
[ -n "${scene}" ] && [ "${scene}" -gt "${home}" ] || fail "the dice button did not open scene 26000" "${road}"
[ -n "${top}" ] && [ "${top}" -gt "${home}" ] || fail "the dice top did not fetch its page" "${road}"
[ -n "${page}" ] && [ "${page}" -gt "${top}" ] || fail "the dice top did not show the page it fetched" "${road}"
[ -f "${shots}/frame-800.png" ] || fail "no picture of the dice top was taken" "${road}"
cp "${shots}/frame-800.png" "${pictures}/dice-BasicScene-26000.png"
echo "check-dice-road: the dice top: picture ${pictures}/dice-BasicScene-26000.png (frame 800)"

raise_top="$(first_line "${road}" '^dev-server: /raise/card/top/ -> ')"
raise="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 26001$')"
story="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 26002$')"
[ -n "${raise}" ] && [ "${raise}" -gt "${page}" ] || fail "the page's link did not open scene 26001" "${road}"
[ -n "${raise_top}" ] && [ "${raise_top}" -gt "${page}" ] || fail "the raise card screen did not fetch its card" "${road}"
[ -n "${story}" ] && [ "${story}" -gt "${raise}" ] || fail "the page's link did not open scene 26002" "${road}"
[ -f "${shots}/frame-1100.png" ] && [ -f "${shots}/frame-1650.png" ] || fail "no picture of 26001 or 26002 was taken" "${road}"
cp "${shots}/frame-1100.png" "${pictures}/dice-BasicScene-26001.png"
cp "${shots}/frame-1650.png" "${pictures}/dice-BasicScene-26002.png"
echo "check-dice-road: the raise card screen and the story list: pictures dice-BasicScene-26001.png (frame 1100), dice-BasicScene-26002.png (frame 1650)"

map_get="$(first_line "${road}" '^dev-server: /dicegame/map/get/ -> ')"
board="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 26003$')"
drawn="$(first_line "${road}" '^CCBSceneDiceGame: map 1 opens on square 2$')"
throw="$(first_line "${road}" '^dev-server: /dicegame/dice/throw/ -> ')"
walk="$(first_line "${road}" '^CCBSceneDiceGame: the piece walks 3 squares$')"
[ -n "${map_get}" ] && [ "${map_get}" -gt "${story}" ] || fail "the page's link did not fetch the board" "${road}"
[ -n "${board}" ] && [ "${board}" -gt "${map_get}" ] || fail "the board's answer did not open scene 26003" "${road}"
[ -n "${drawn}" ] && [ "${drawn}" -gt "${map_get}" ] || fail "scene 26003 did not open as the dice board" "${road}"
[ -n "${throw}" ] && [ "${throw}" -gt "${board}" ] || fail "the drag on the normal die did not throw it" "${road}"
[ -n "${walk}" ] && [ "${walk}" -gt "${throw}" ] || fail "the piece did not walk the thrown squares" "${road}"
[ -f "${shots}/frame-2200.png" ] && [ -f "${shots}/frame-2600.png" ] || fail "no picture of the board was taken" "${road}"
cp "${shots}/frame-2200.png" "${pictures}/dice-BasicScene-26003-before.png"
cp "${shots}/frame-2600.png" "${pictures}/dice-BasicScene-26003-after.png"
echo "check-dice-road: the board before and after the walk: pictures dice-BasicScene-26003-before.png (frame 2200), dice-BasicScene-26003-after.png (frame 2600)"
