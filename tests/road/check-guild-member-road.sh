#!/usr/bin/env bash
# The guild member road on the desktop host against the stand-in game server: a fresh data folder
# plays the drama to the title and then goes home once; then the friend menu's circle entry asks
# for the own guild's top page and opens the guild top (12000), whose member button asks for the
# members and opens the member list (12003). A picture of the member list is kept in
# BUILD_DIR/road-pictures.
#   usage: check-guild-member-road.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
road_name="check-guild-member-road"
# shellcheck source=road-kit.sh
source "${root}/tests/road/road-kit.sh"
road_begin "$1"
go_home_once

replies="${root}/tools/dev-server/replies"
road="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 1200 \
  --touches "${root}/tools/dev-layouts/guild-member-road.touches" \
  --screenshot "${shots}/frame.png" --screenshot-at 1000 --screenshot-at 1150 2>&1)" || fail "the guild member launch failed" "${road}"
top="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 12000$')"
members="$(first_line "${road}" "^dev-server: /guild/members/get/ -> ${replies}/guild/members/get\.json$")"
list="$(first_line "${road}" 'frame [0-9]+: scene BasicScene 12003$')"
[ -n "${top}" ] || fail "the friend menu's circle entry did not open the guild top" "${road}"
[ -n "${list}" ] && [ "${list}" -gt "${top}" ] || fail "the guild top's member button did not open 12003" "${road}"
[ -n "${members}" ] && [ "${members}" -gt "${top}" ] || fail "the member list was not answered from its reply file" "${road}"
[ -f "${shots}/frame-1150.png" ] || fail "no picture of the member list was taken" "${road}"
cp "${shots}/frame-1150.png" "${pictures}/guildmember-BasicScene-12003.png"
echo "check-guild-member-road: picture ${pictures}/guildmember-BasicScene-12003.png"
