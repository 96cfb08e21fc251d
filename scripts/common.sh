# Shared by scripts/run and scripts/test: package install and configure/build helpers.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Test jobs: one per core. Build jobs: also bounded by memory, since one sanitizer compile of a
# widget test takes close to 2 GiB and a full set of cores ran the compiler out of memory.
TEST_JOBS="$(nproc)"
build_jobs() {
  local avail_gib
  avail_gib="$(awk '/^MemAvailable:/ {print int($2 / 1048576)}' /proc/meminfo 2>/dev/null || echo 0)"
  local jobs=$(( (avail_gib - 2) / 2 ))
  (( jobs > TEST_JOBS )) && jobs=$TEST_JOBS
  (( jobs < 1 )) && jobs=1
  echo "$jobs"
}
JOBS="$(build_jobs)"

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
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" "$@"
  # The build encrypts the sample product database with this key.
  ensure_product_db_key "$dir/bin/etc/product-db.key"
}

# build BUILD_DIR [cmake --build args...]: when the build stops (a compiler killed for memory
# while other work runs on the machine, say), it resumes once with a quarter of the jobs; a real
# compile error fails again at once.
build() {
  local dir="$1"; shift
  cmake --build "$dir" -j "$JOBS" "$@" && return 0
  local fewer=$(( (JOBS + 3) / 4 ))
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
TSAN_SETTINGS="halt_on_error=1 second_deadlock_stack=1 suppressions=$ROOT/scripts/tsan.supp"
