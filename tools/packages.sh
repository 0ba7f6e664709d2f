# The set-up that ./play and ./check share. They source it from the top of the project.

# The packages of packages.txt: all of them, or only those above its heading for tests.
all_packages() { grep -v -e '^#' -e '^$' packages.txt; }
game_packages() { sed '/^# Tests/,$d' packages.txt | grep -v -e '^#' -e '^$'; }

# install_missing PACKAGE...
install_missing() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    # Said only before the first build; from then on CMake names whatever is still missing.
    if [ ! -f build/release/build.ninja ]; then
      echo "This is not Debian, so nothing is installed for you. You need the equivalents of:" >&2
      echo "$*" | fold -s >&2
    fi
    return
  fi

  local installed missing as_root=()
  installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' |
    sed -n 's/^installed //p')
  mapfile -t missing < <(printf '%s\n' "$@" | grep -vxF "$installed")
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}
