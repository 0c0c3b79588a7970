#!/usr/bin/env bash
# The school map road on the desktop host against the stand-in game server: a fresh data folder
# plays the drama to the title and then goes home once; then the title leads home, whose common
# footer's school button opens the school map (5000) after the map status ("/map/status2/"); a
# tap on the first area zooms to it and opens the place select, whose first place opens the place
# scene (5002) with the stand-in's two students. The first visit reloads the map once for the new
# game day, as a map seen on an earlier day does. Pictures of scenes 5000 and 5002 are kept in
# BUILD_DIR/road-pictures.
#   usage: check-schoolmap-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name=check-schoolmap-road
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once

# Two picture frames, so that the host numbers its pictures (frame-950.png).
road="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 1500 \
  --touches "${root}/tools/dev-layouts/schoolmap-road.touches" \
  --screenshot "${shots}/frame.png" --screenshot-at 950 --screenshot-at 1450 2>&1)" \
  || fail "the school map launch failed" "${road}"
home="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 1000$')"
status="$(line_after "${road}" "${home:-0}" '^dev-server: /map/status2/ -> ')"
scene="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 5000$')"
drawn="$(first_line "${road}" '^CCBSceneRizerSchoolMap: map 1 opens with 2 areas$')"
[ -n "${home}" ] || fail "the launch did not reach home" "${road}"
[ -n "${status}" ] || fail "the school button sent no map status" "${road}"
[ -n "${scene}" ] && [ "${scene}" -gt "${status}" ] || fail "scene 5000 did not follow the map status" "${road}"
[ -n "${drawn}" ] && [ "${drawn}" -gt "${scene}" ] || fail "scene 5000 did not open as the school map" "${road}"
[ -f "${shots}/frame-950.png" ] || fail "no picture of the school map was taken" "${road}"
cp "${shots}/frame-950.png" "${pictures}/schoolmap-BasicScene-5000.png"
echo "check-schoolmap-road: the school map: picture ${pictures}/schoolmap-BasicScene-5000.png (frame 950)"

place="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 5002$')"
students="$(first_line "${road}" '^CCBSceneSchoolMapPlace: place 100 shows 2 students$')"
[ -n "${place}" ] && [ "${place}" -gt "${drawn}" ] || fail "the area and place taps did not open scene 5002" "${road}"
[ -n "${students}" ] && [ "${students}" -gt "${drawn}" ] || fail "scene 5002 did not show the stand-in's students" "${road}"
[ -f "${shots}/frame-1450.png" ] || fail "no picture of the place scene was taken" "${road}"
cp "${shots}/frame-1450.png" "${pictures}/schoolmap-BasicScene-5002.png"
echo "check-schoolmap-road: the place scene: picture ${pictures}/schoolmap-BasicScene-5002.png (frame 1450)"
