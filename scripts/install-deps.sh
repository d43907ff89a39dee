#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing need. Does nothing, silently, when
# they are all present; otherwise updates the package lists once and installs what is missing.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev uuid-dev
  valgrind  # CI runs the example and the lifetime tests under memcheck
  clang libclang-rt-14-dev  # the fuzz preset: clang, with libFuzzer and the sanitizer runtimes
  tzdata  # the date and time tests convert through named time zones
)

missing=()
for p in "${packages[@]}"; do
  # dpkg -s also succeeds for removed packages whose configuration is left, so read the status.
  if ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed$'; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing ${missing[*]}; run as root or install sudo" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
