# Shared by scripts/run and scripts/test: package install and configure/build helpers.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Build and test jobs are bounded by the memory available when they start, each kind of job by
# its own share, and by the cores: one sanitizer compile of a widget test takes close to 2 GiB,
# a sanitizer link of the window or report tests up to 4 GiB, and a set of jobs sized by cores
# alone ran out of memory on a machine that other work shares. So did the tests, 15 display
# tests at once taking 18 GB: one test process with a window on the X server and Mesa's renderer
# takes about 1.4 GiB under AddressSanitizer (the program's smoke tests up to 1.8 GiB), and up to
# 0.9 GiB under ThreadSanitizer (most of them a quarter of that).
CORES="$(nproc)"
COMPILE_GIB=2
LINK_GIB=4
TEST_MIB=1400
TSAN_TEST_MIB=900
available_mib() {
  awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo 2>/dev/null || echo 0
}
available_gib() { echo $(( $(available_mib) / 1024 )); }
# Links that may run at once (Ninja's link pool): at most two, and fewer when the memory left
# after a reserve for the rest of the machine would not hold them.
link_jobs() {
  local jobs=$(( ($(available_gib) - 2) / (2 * LINK_GIB) ))
  (( jobs > 2 )) && jobs=2
  (( jobs < 1 )) && jobs=1
  echo "$jobs"
}
LINK_JOBS="${SUITE_LINK_JOBS:-$(link_jobs)}"
# Compile jobs: what is left once the link pool has its share.
build_jobs() {
  local jobs=$(( ($(available_gib) - 2 - LINK_JOBS * LINK_GIB) / COMPILE_GIB ))
  (( jobs > CORES )) && jobs=$CORES
  (( jobs < 1 )) && jobs=1
  echo "$jobs"
}
# test_jobs MIB: test processes of MIB each that the memory available now holds after a reserve
# for the rest of the machine, at most one per core. The tests that are not display tests take
# less, so the run never needs more than this.
test_jobs() {
  local jobs=$(( ($(available_mib) - 2048) / $1 ))
  (( jobs > CORES )) && jobs=$CORES
  (( jobs < 1 )) && jobs=1
  echo "$jobs"
}
install_packages() {
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done < "$ROOT/scripts/packages.txt"
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [[ "$(id -u)" -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

# ensure_product_db_key KEY_FILE: the installation's product database key (64 hex digits from
# the system's random source, readable by the owner only), made once. The key is never printed.
ensure_product_db_key() {
  local file="$1"
  [[ -s "$file" ]] && return 0
  mkdir -p "$(dirname "$file")"
  local tmp
  tmp="$(umask 077 && mktemp "$file.XXXXXX")"
  (umask 077 && head -c 32 /dev/urandom | od -An -v -tx1 | tr -d ' \n' >"$tmp" && echo >>"$tmp")
  chmod 600 "$tmp"
  mv -f "$tmp" "$file"
  echo "New product database key in $file"
}

# configure BUILD_DIR BUILD_TYPE [extra cmake args...]
configure() {
  local dir="$1" type="$2"; shift 2
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # Paths inside the checkout count relative to it, so another clone of the same sources finds
  # the compiler's earlier results.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DSUITE_LINK_JOBS="$LINK_JOBS" \
    "${launcher[@]}" "$@"
  # The build encrypts the sample product database with this key.
  ensure_product_db_key "$dir/bin/etc/product-db.key"
}

# build BUILD_DIR [cmake --build args...]: compile jobs by the memory available when it starts
# (the link pool was sized when the folder was configured). Should the build still stop (a
# compiler killed for memory by a burst of other work on the machine), it resumes once with a
# quarter of the jobs; a real compile error fails again at once, and nothing of the failed step
# is kept, so the resume hides no fault of ours.
build() {
  local dir="$1"; shift
  local jobs
  jobs="$(build_jobs)"
  echo "Building $dir with $jobs compile jobs, $LINK_JOBS links at a time"
  cmake --build "$dir" -j "$jobs" "$@" && return 0
  local fewer=$(( (jobs + 3) / 4 ))
  echo "Build stopped; resuming with $fewer jobs"
  cmake --build "$dir" -j "$fewer" "$@"
}

# configure_and_build BUILD_DIR BUILD_TYPE [extra cmake args...]
configure_and_build() {
  configure "$@"
  build "$1"
}

# The ThreadSanitizer settings of both sanitizer runs: Qt is not built with ThreadSanitizer, so
# scripts/tsan.supp names the reports from inside it that the sanitizer cannot judge.
TSAN_SETTINGS="$(grep -v '^#' "$ROOT/scripts/tsan.options") suppressions=$ROOT/scripts/tsan.supp"

# run_filtered_tests DIR EXECUTABLE FILTER: runs the tests of EXECUTABLE that FILTER selects,
# in DIR. Fails as they do, and also when none ran or one skipped itself: a filter that no longer
# matches (a renamed test) or a fixture that cannot run here would otherwise pass untested.
run_filtered_tests() {
  local dir="$1" executable="$2" filter="$3" log status=0
  log="$(mktemp)"
  (cd "$dir" && "$executable" --gtest_filter="$filter") 2>&1 | tee "$log" || status=$?
  if (( status == 0 )); then
    if ! grep -q '^\[==========\] [1-9][0-9]* tests\? from .* ran\.' "$log"; then
      echo "No test of $(basename "$executable") matches $filter" >&2
      status=1
    elif grep -q '^\[  SKIPPED \]' "$log"; then
      echo "A test of $(basename "$executable") that $filter selects skipped itself" >&2
      status=1
    fi
  fi
  rm -f "$log"
  return "$status"
}

# start_test_display: one X server for the whole test run, for the tests that draw through
# OpenGL on the X platform; exports DISPLAY and XAUTHORITY, and the server ends with the script.
# The server of xvfb-run resets itself each time its last client leaves, and a test process
# that connects while it does is turned away ("could not connect to display"): with hundreds of
# short GL test processes on 15 jobs that happened now and then. This one never resets, takes
# more clients than the jobs can open, and has answered a client before the tests start.
start_test_display() {
  if ! command -v Xvfb >/dev/null; then
    echo "No Xvfb: the tests that need a display will fail" >&2
    return 0
  fi
  SUITE_DISPLAY_DIR="$(mktemp -d -t suite-display.XXXXXX)"
  local dir="$SUITE_DISPLAY_DIR" cookie
  cookie="$(mcookie)"
  # The server takes every cookie of its file, whatever display the entry names; the clients
  # look theirs up by the display number, known once the server has chosen a free one.
  xauth -q -f "$dir/server" add :0 . "$cookie" 2>/dev/null
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -maxclients 512 \
    -auth "$dir/server" 3>"$dir/number" >"$dir/log" 2>&1 &
  SUITE_DISPLAY_PID=$!
  trap stop_test_display EXIT
  # The server writes its number once it takes clients (or ends without one).
  if ! wait_until 600 display_chosen "$dir/number" || [[ ! -s "$dir/number" ]]; then
    display_failed "Xvfb did not start"
    return 1
  fi
  export DISPLAY=":$(tr -dc 0-9 <"$dir/number")" XAUTHORITY="$dir/client"
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie" 2>/dev/null
  if ! wait_until 600 display_answers; then
    display_failed "The X server on $DISPLAY does not answer"
    return 1
  fi
  echo "X server on $DISPLAY for the display tests"
}

# wait_until TENTHS COMMAND...: true as soon as COMMAND succeeds, false after TENTHS tenths of a
# second.
wait_until() {
  local tenths="$1"; shift
  until "$@"; do
    (( tenths-- > 0 )) || return 1
    sleep 0.1
  done
}
display_chosen() { [[ -s "$1" ]] || ! kill -0 "$SUITE_DISPLAY_PID" 2>/dev/null; }
display_answers() { xdpyinfo >/dev/null 2>&1; }
display_failed() {
  echo "$1:" >&2
  cat "$SUITE_DISPLAY_DIR/log" >&2
}

stop_test_display() {
  if [[ -n "${SUITE_DISPLAY_PID:-}" ]]; then
    kill "$SUITE_DISPLAY_PID" 2>/dev/null || true
    wait "$SUITE_DISPLAY_PID" 2>/dev/null || true
    SUITE_DISPLAY_PID=""
  fi
  if [[ -n "${SUITE_DISPLAY_DIR:-}" ]]; then rm -rf "$SUITE_DISPLAY_DIR"; fi
  SUITE_DISPLAY_DIR=""
}
