# Shared pieces of the road checks that play on from home (sourced, not run): the failure exit,
# the first log line matching a pattern, and the two launches that bring a fresh data folder
# home once. The sourcing script sets road_name, root, build and data first.

fail() {
  echo "${road_name}: $1" >&2
  echo "${2:-}" >&2
  exit 1
}

first_line() { grep -n -m1 -E "$2" <<<"$1" | cut -d: -f1 || true; }

# The first launch plays the drama to the title; the second registers the player and goes home
# with the home road's taps, so that the next launch finds home without the first day's popups.
go_home_once() {
  local first second
  first="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 900 2>&1)" || fail "the first launch failed" "${first}"
  [ -n "$(first_line "${first}" 'frame [0-9]+: scene BasicScene 2$')" ] || fail "the first launch did not reach the title" "${first}"
  second="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames "${1:-700}" \
    --touches "${root}/tools/dev-layouts/home-road.touches" 2>&1)" || fail "the second launch failed" "${second}"
  [ -n "$(first_line "${second}" 'frame [0-9]+: scene BasicScene 1000$')" ] || fail "the second launch did not reach home" "${second}"
}
