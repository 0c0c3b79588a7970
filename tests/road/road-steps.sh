# Steps the road checks share; sourced by them. The sourcing script sets root (the tree), build
# (the build folder) and data (the launches' data folder) and defines fail MESSAGE [OUTPUT].

# The line number of the first line of OUTPUT matching REGEX, empty when none.
#   usage: first_line OUTPUT REGEX
first_line() { grep -n -m1 -E "$2" <<<"$1" | cut -d: -f1 || true; }

# The line number of the first line of OUTPUT after line AFTER matching REGEX, empty when none.
#   usage: line_after OUTPUT AFTER REGEX
line_after() { awk -v after="$2" -v pattern="$3" 'NR > after && $0 ~ pattern { print NR; exit }' <<<"$1"; }

# On a fresh data folder: the first launch plays the drama to the title, the second registers the
# player and goes home with the home road's taps, so that a later launch finds home without the
# first day's popups.
#   usage: go_home_once
go_home_once() {
  local first second
  first="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 900 2>&1)" || fail "the first launch failed" "${first}"
  [ -n "$(first_line "${first}" 'frame [0-9]+: scene BasicScene 2$')" ] || fail "the first launch did not reach the title" "${first}"
  second="$("${root}/scripts/play-road" "${build}" "${data}" -- --frames 700 \
    --touches "${root}/tools/dev-layouts/home-road.touches" 2>&1)" || fail "the second launch failed" "${second}"
  [ -n "$(first_line "${second}" 'frame [0-9]+: scene BasicScene 1000$')" ] || fail "the second launch did not reach home" "${second}"
}
