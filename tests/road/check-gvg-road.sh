#!/usr/bin/env bash
# The guild-battle road on the desktop host against the stand-in game server: a fresh data folder
# plays the drama to the title and then goes home once; then, with replies-gvg in front (its home
# answer lists the guild-battle event), the title leads home; the friend menu's circle entry opens
# the circle's top page, whose answer names the player the circle's master, and the footer leads
# home again; the home carousel's guild-battle button opens the event top page (16000), which
# fetches "/gvg/top/" (answered from its reply file) and shows the page's text; the page's link to
# the grade and area entry, followed as a tap on the page reports it, opens scene 16009, where the
# highest grade's select button asks for its areas ("/event/area/list/") and shows them. Pictures
# of scene 16000, scene 16009 and its area list are kept in BUILD_DIR/road-pictures.
#   usage: check-gvg-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name=check-gvg-road
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once

gvg="${root}/tools/dev-server/replies-gvg"
# Several picture frames, so that the host numbers its pictures (frame-1450.png).
road="$("${root}/scripts/play-road" --replies "${gvg}" "${build}" "${data}" -- --frames 1850 \
  --touches "${root}/tools/dev-layouts/gvg-road.touches" \
  --screenshot "${shots}/frame.png" --screenshot-at 1450 --screenshot-at 1600 --screenshot-at 1800 2>&1)" || fail "the guild-battle launch failed" "${road}"
home="$(first_line "${road}" "^dev-server: /mypage/top2/ -> ${gvg}/mypage/top2\.json$")"
top="$(first_line "${road}" '^dev-server: /gvg/top/ -> ')"
scene="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 16000$')"
# The stand-in's page, handed to the web view once its answer has come.
page="$(first_line "${road}" '^java: ZelvothBridge\.updateURLScene\("<html>.*開発代表選抜戦')"
[ -n "${home}" ] || fail "the guild-battle folder did not answer the home request" "${road}"
circle="$(first_line "${road}" '^dev-server: /guild/top/get/ -> ')"
[ -n "${circle}" ] && [ "${circle}" -gt "${home}" ] || fail "the friend menu's circle entry did not ask for the circle's page" "${road}"
[ -n "${scene}" ] && [ "${scene}" -gt "${circle}" ] || fail "the guild-battle button did not open scene 16000" "${road}"
[ -n "${top}" ] && [ "${top}" -gt "${home}" ] || fail "the event top did not fetch its page" "${road}"
[ -n "${page}" ] && [ "${page}" -gt "${scene}" ] || fail "the event top did not show the page it fetched" "${road}"
link="$(first_line "${road}" '^link: frame 1500 action:changeScene/16009$')"
entry="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 16009$')"
[ -n "${link}" ] && [ "${link}" -gt "${page}" ] || fail "the page's link was not followed on the shown web view" "${road}"
[ -n "${entry}" ] && [ "${entry}" -gt "${link}" ] || fail "the page's link did not open scene 16009" "${road}"
# The circle master's tap on the highest grade's select button asks for the grade's areas.
areas="$(first_line "${road}" '^dev-server: /event/area/list/ -> .*/event/area/list\.json$')"
[ -n "${areas}" ] && [ "${areas}" -gt "${entry}" ] || fail "the grade's select button did not ask for its areas" "${road}"
[ -f "${shots}/frame-1800.png" ] || fail "no picture of the area list was taken" "${road}"
cp "${shots}/frame-1800.png" "${pictures}/gvg-BasicScene-16009-areas.png"
[ -f "${shots}/frame-1450.png" ] || fail "no picture of the event top was taken" "${road}"
[ -f "${shots}/frame-1600.png" ] || fail "no picture of the grade entry was taken" "${road}"
cp "${shots}/frame-1450.png" "${pictures}/gvg-BasicScene-16000.png"
cp "${shots}/frame-1600.png" "${pictures}/gvg-BasicScene-16009.png"
echo "check-gvg-road: the event top: picture ${pictures}/gvg-BasicScene-16000.png (frame 1450)"
echo "check-gvg-road: the grade entry: picture ${pictures}/gvg-BasicScene-16009.png (frame 1600)"
echo "check-gvg-road: the area list: picture ${pictures}/gvg-BasicScene-16009-areas.png (frame 1800)"
