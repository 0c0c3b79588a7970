# Shared steps of the feature roads on the desktop host (sourced, not run): the road's folders,
# the failure exit, log line lookups and the two launches that bring a fresh data folder home
# once. The sourcing script sets `road_name` (the prefix of its messages) and `root` (the source
# tree) first.

# Sets `build`, a fresh data folder `data` and a picture folder `shots` (both removed at the end)
# and `pictures`, BUILD_DIR/road-pictures, where the road keeps its pictures.
#   usage: road_begin BUILD_DIR
road_begin() {
  build="$1"
  data="$(mktemp -d)"
  shots="$(mktemp -d)"
  trap 'rm -rf "${data}" "${shots}"' EXIT
  pictures="${build}/road-pictures"
  mkdir -p "${pictures}"
}

# usage: fail MESSAGE [OUTPUT]
fail() {
  echo "${road_name}: $1" >&2
  echo "${2:-}" >&2
  exit 1
}

# The number of the first line of OUTPUT that matches REGEX, empty when none.
#   usage: first_line OUTPUT REGEX
first_line() { grep -n -m1 -E "$2" <<<"$1" | cut -d: -f1 || true; }

# The number of the first line of OUTPUT after line AFTER that matches REGEX, empty when none.
#   usage: line_after OUTPUT AFTER REGEX
line_after() { awk -v after="$2" -v pattern="$3" 'NR > after && $0 ~ pattern { print NR; exit }' <<<"$1"; }

# The first launch plays the drama to the title; the second registers the player and goes home
# with the home road's taps (FRAMES frames, 700 by default), so that the next launch finds home
# without the first day's popups.
#   usage: go_home_once [FRAMES]
go_home_once() {
  local first second
  first="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 900 2>&1)" || fail "the first launch failed" "${first}"
  [ -n "$(first_line "${first}" 'frame [0-9]+: scene BasicScene 2$')" ] || fail "the first launch did not reach the title" "${first}"
  second="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames "${1:-700}" \
    --touches "${root}/tools/dev-layouts/home-road.touches" 2>&1)" || fail "the second launch failed" "${second}"
  [ -n "$(first_line "${second}" 'frame [0-9]+: scene BasicScene 1000$')" ] || fail "the second launch did not reach home" "${second}"
}
