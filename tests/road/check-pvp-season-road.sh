#!/usr/bin/env bash
# The season PvP road on the desktop host against the stand-in game server: a fresh data folder
# plays the drama to the title and then goes home once; then, with replies-season in front (its
# PvP top is a season answer), the title leads home, the menu panel's PvP button opens the
# four-panel tutorial of a first visit (500), its decide button fetches the PvP top
# ("/pvp/top/get/") and opens the season top (6050). After the reward popup is closed, the
# page's battle button matches ("/pvp/targets/matching2/") and the season opponent list shows
# the stand-in's three opponents, the computer opponent first; picking it shows the versus
# panel, the back button returns to the list and to the page; the ranking button fetches the
# season ranking ("/pvp/season/ranking/get/") and shows it; back, and the reward button shows
# the reward list. Pictures of the season top, the opponent list, the versus panel, the ranking
# and the reward list are kept in BUILD_DIR/road-pictures.
#   usage: check-pvp-season-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name="check-pvp-season-road"
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once 900

season="${root}/tools/dev-server/replies-season"
road="$("${root}/scripts/play-road" --replies "${season}" "${build}" "${data}" -- --frames 1280 \
  --touches "${root}/tools/dev-layouts/pvp-season-road.touches" \
  --screenshot "${shots}/frame.png" --screenshot-at 780 --screenshot-at 880 --screenshot-at 970 \
  --screenshot-at 1150 --screenshot-at 1270 2>&1)" || fail "the season PvP launch failed" "${road}"
home="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 1000$')"
tutorial="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 500$')"
top="$(first_line "${road}" "^dev-server: /pvp/top/get/ -> ${season}/pvp/top/get\.json$")"
scene="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 6050$')"
matching="$(first_line "${road}" "^dev-server: /pvp/targets/matching2/ -> ${season}/pvp/targets/matching2\.json$")"
listed="$(first_line "${road}" '^CCBPartsPvpSeasonSelectTargerUser: the season opponent list shows 3 opponents in 6 rows: シーズン練習相手, シーズン相手A, シーズン相手B$')"
view() { first_line "${road}" "^CCBScenePvpSeasonTop: the season top shows view $1, \"$2\"$"; }
[ -n "${home}" ] || fail "the third launch did not reach home" "${road}"
[ -n "${tutorial}" ] && [ "${tutorial}" -gt "${home}" ] || fail "the PvP button did not open the four-panel tutorial" "${road}"
[ -n "${top}" ] && [ "${top}" -gt "${tutorial}" ] || fail "the season folder did not answer the PvP top" "${road}"
[ -n "${scene}" ] && [ "${scene}" -gt "${top}" ] || fail "scene 6050 did not follow the season top answer" "${road}"
[ -n "${matching}" ] && [ "${matching}" -gt "${scene}" ] || fail "the battle button did not send the season matching" "${road}"
[ -n "${listed}" ] && [ "${listed}" -gt "${matching}" ] || fail "the opponent list did not show the three season opponents" "${road}"
targets="$(view 3 対戦相手選択)"
prepare="$(view 4 対戦準備)"
[ -n "${targets}" ] && [ "${targets}" -gt "${matching}" ] || fail "the season top did not show the opponent list" "${road}"
[ -n "${prepare}" ] && [ "${prepare}" -gt "${targets}" ] || fail "the pick did not show the versus panel" "${road}"
back="$(line_after "${road}" "${prepare}" '^CCBScenePvpSeasonTop: the season top shows view 3, "対戦相手選択"$')"
page="$(line_after "${road}" "${prepare}" '^CCBScenePvpSeasonTop: the season top shows view 0, "対抗戦"$')"
[ -n "${back}" ] || fail "the back button did not return from the versus panel to the list" "${road}"
[ -n "${page}" ] && [ "${page}" -gt "${back}" ] || fail "the back button did not return from the list to the page" "${road}"
ranking="$(line_after "${road}" "${page}" '^dev-server: /pvp/season/ranking/get/ -> ')"
ranked="$(view 2 シーズンランキング)"
[ -n "${ranking}" ] || fail "the ranking button did not fetch the season ranking" "${road}"
[ -n "${ranked}" ] && [ "${ranked}" -gt "${ranking}" ] || fail "the season top did not show the ranking" "${road}"
rewards="$(view 1 報酬一覧)"
[ -n "${rewards}" ] && [ "${rewards}" -gt "${ranked}" ] || fail "the reward button did not show the reward list" "${road}"
for shot in 780:6050 880:6050-targets 970:6050-versus 1150:6050-ranking 1270:6050-rewards; do
  frame="${shot%%:*}"
  name="${shot#*:}"
  [ -f "${shots}/frame-${frame}.png" ] || fail "no picture at frame ${frame} was taken" "${road}"
  cp "${shots}/frame-${frame}.png" "${pictures}/pvp-season-BasicScene-${name}.png"
  echo "check-pvp-season-road: picture ${pictures}/pvp-season-BasicScene-${name}.png (frame ${frame})"
done
