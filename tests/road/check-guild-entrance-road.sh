#!/usr/bin/env bash
# The guild entrance road on the desktop host against the stand-in game server: a fresh data
# folder plays the drama to the title and then goes home once; then, with replies-noguild in
# front (its guild top page has no guild), the friend menu's circle entry asks for the top page
# and opens the entrance (12001), whose guidance button opens the guidance office (12100), whose
# first button asks for the recommended guilds and opens the search list (12006). Pictures of
# the entrance and of the list are kept in BUILD_DIR/road-pictures.
#   usage: check-guild-entrance-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name="check-guild-entrance-road"
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once

noguild="${root}/tools/dev-server/replies-noguild"
road="$("${root}/scripts/play-road" --replies "${noguild}" "${build}" "${data}" -- --frames 1100 \
  --touches "${root}/tools/dev-layouts/guild-entrance-road.touches" \
  --screenshot "${shots}/frame.png" --screenshot-at 740 --screenshot-at 1080 2>&1)" || fail "the guild entrance launch failed" "${road}"
top="$(first_line "${road}" "^dev-server: /guild/top/get/ -> ${noguild}/guild/top/get\.json$")"
entrance="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 12001$')"
guidance="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 12100$')"
recommend="$(first_line "${road}" '^dev-server: /guild/recommend/get/ -> ')"
list="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 12006$')"
[ -n "${top}" ] || fail "the guild-less top page was not asked for" "${road}"
[ -n "${entrance}" ] && [ "${entrance}" -gt "${top}" ] || fail "the guild-less top page did not open the entrance" "${road}"
[ -n "${guidance}" ] && [ "${guidance}" -gt "${entrance}" ] || fail "the entrance's guidance button did not open 12100" "${road}"
[ -n "${list}" ] && [ "${list}" -gt "${guidance}" ] || fail "the guidance office did not open the search list" "${road}"
[ -n "${recommend}" ] && [ "${recommend}" -gt "${guidance}" ] || fail "the search list did not ask for the recommended guilds" "${road}"
[ -f "${shots}/frame-740.png" ] || fail "no picture of the entrance was taken" "${road}"
[ -f "${shots}/frame-1080.png" ] || fail "no picture of the search list was taken" "${road}"
cp "${shots}/frame-740.png" "${pictures}/guildentrance-BasicScene-12001.png"
cp "${shots}/frame-1080.png" "${pictures}/guildentrance-BasicScene-12006.png"
echo "check-guild-entrance-road: pictures ${pictures}/guildentrance-BasicScene-12001.png and -12006.png"
