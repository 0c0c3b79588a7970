#!/usr/bin/env bash
# The quest road on the desktop host against the stand-in game server: a fresh data folder plays
# the drama to the title and then goes home once; the third launch goes home again and, with the
# quest road's taps, opens the chapter top page (7005) from the home menu's quest button on the
# development chapter 101, whose start button runs the start sequence (/quest/resource/get/, the
# quest archive, /quest/start/) into the walk (7000). The walk's taps play the normal area's set
# (execute2 of area 1) to its coin and area-clear popups, whose "進む" sends the boss area's
# execution (area 2) and opens the boss scene (7008); the fight is won in three turns and the road
# leaves to the chapter top page. A picture of each of the three screens is kept in
# BUILD_DIR/road-pictures.
#   usage: check-quest-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"

road_name="check-quest-road"
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
# Keeps the picture taken after FRAME as NAME.
#   usage: keep FRAME NAME OUTPUT
keep() {
  [ -f "${shots}/frame-$1.png" ] || fail "no picture was taken after frame $1" "$3"
  cp "${shots}/frame-$1.png" "${pictures}/quest-$2.png"
  echo "check-quest-road: $2: picture ${pictures}/quest-$2.png (frame $1)"
}

go_home_once

# The pictures: the chapter top page before its start tap (frame 560), the walk before its first
# tap (frame 700), the boss scene during the fight and the chapter top page the road ends on.
options=(--frames 1700 --touches "${root}/tools/dev-layouts/quest-road.touches" --screenshot "${shots}/frame.png")
for frame in 525 675 1075 1700; do options+=(--screenshot-at "${frame}"); done
road="$("${root}/scripts/play-road" "${build}" "${data}" -- "${options[@]}" 2>&1)" || fail "the quest launch failed" "${road}"
replies="${root}/tools/dev-server/replies"
home="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 1000$')"
top="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 7005$')"
chapter="$(first_line "${road}" '^CCBSceneQuestRizerAreaThumbnail: the chapter top opens on chapter 101$')"
resource="$(first_line "${road}" '^dev-server: /quest/resource/get/ -> ')"
archive="$(first_line "${road}" '^dev-server: /files/quest/quest101\.zip -> ')"
start="$(first_line "${road}" '^dev-server: /quest/start/ -> ')"
walk="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 7000$')"
normal="$(first_line "${road}" "^dev-server: /quest/area/execute2/ -> ${replies}/quest/area/execute2@questAreaId=1\.json$")"
bossArea="$(first_line "${road}" "^dev-server: /quest/area/execute2/ -> ${replies}/quest/area/execute2@questAreaId=2\.json$")"
boss="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 7008$')"
fight="$(first_line "${road}" '^CCBSceneQuestBossZv: the boss fight of area 2 opens with 3 turns$')"
won="$(first_line "${road}" '^CCBSceneQuestBossZv: the boss fight is won$')"
[ -n "${home}" ] || fail "the quest launch did not reach home" "${road}"
[ -n "${top}" ] && [ "${top}" -gt "${home}" ] || fail "home's quest button did not open scene 7005" "${road}"
[ -n "${chapter}" ] && [ "${chapter}" -gt "${home}" ] || fail "scene 7005 did not show the open development chapter" "${road}"
[ -n "${resource}" ] && [ "${resource}" -gt "${top}" ] || fail "the start button did not ask for the quest resources" "${road}"
[ -n "${archive}" ] && [ "${archive}" -gt "${resource}" ] || fail "the quest archive was not fetched after the resource answer" "${road}"
[ -n "${start}" ] && [ "${start}" -gt "${archive}" ] || fail "the quest start did not follow the archive" "${road}"
[ -n "${walk}" ] && [ "${walk}" -gt "${start}" ] || fail "scene 7000 did not follow the quest start" "${road}"
[ -n "${normal}" ] && [ "${normal}" -gt "${start}" ] || fail "the walk did not execute the normal area" "${road}"
[ -n "${bossArea}" ] && [ "${bossArea}" -gt "${normal}" ] || fail "the area-clear popup did not send the boss area's execution" "${road}"
[ -n "${boss}" ] && [ "${boss}" -gt "${bossArea}" ] || fail "scene 7008 did not follow the boss area's execution" "${road}"
[ -n "${fight}" ] && [ "${fight}" -gt "${bossArea}" ] || fail "scene 7008 did not replay the boss area's three turns" "${road}"
[ -n "${won}" ] && [ "${won}" -gt "${boss}" ] || fail "the boss fight was not won" "${road}"
back="$(line_after "${road}" "${won}" 'frame [0-9]+: scene BasicScene (7005|1000)$')"
[ -n "${back}" ] || fail "the won fight did not leave to scene 7005 or home" "${road}"
keep 525 BasicScene-7005 "${road}"
keep 675 BasicScene-7000 "${road}"
keep 1075 BasicScene-7008 "${road}"
keep 1700 BasicScene-7005-after "${road}"
echo "check-quest-road: the road passed"
