#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what desktops and packagers read there:
# the validators pass, the programs answer without a display and find their private library,
# and with the Development component libfrom builds through pkg-config, its header alone.
set -euo pipefail
build=$1
# The sanitizers the build was made with (comma-separated), if any.
sanitize=${2:-}
prefix=$(mktemp -d /tmp/start-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=de.mustervorlagen.start
privatedir=$(cd "$prefix" && dirname "$(find . -name libfrom.so.1 | head -1)")
expected=(bin/start bin/start-check bin/start-make "$privatedir/libfrom.so.1" "share/applications/$id.desktop"
          "share/metainfo/$id.metainfo.xml" share/man/man1/start.1.gz share/man/man1/start-check.1.gz share/man/man1/start-make.1.gz
          share/doc/start/copyright)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for f in "${expected[@]}"; do [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }; done
case "$privatedir" in */lib/*/start) ;; *) echo "libfrom not in a private folder: $privatedir"; exit 1 ;; esac
[ -z "$(find "$prefix" -name '*.h' -o -name '*.pc' -o -name libfrom.so)" ] \
  || { echo "development files installed without the Development component"; exit 1; }

appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$prefix/share/applications/$id.desktop"
for page in start start-check start-make; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "man page $page.1: $warnings"; exit 1; }
done

for program in start start-check start-make; do
  env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --version | grep -q "^$program [0-9]"
done

# A C program against the installed header and library, found through pkg-config only: the
# header needs nothing beside it, and the program finds the library through its RUNPATH.
cmake --install "$build" --prefix "$prefix" --component Development >/dev/null
[ "$(cd "$prefix/include/start" && find . -type f)" = ./from/from.h ] || { echo "more than from.h installed"; exit 1; }
cat > "$prefix/use_from.c" <<'C'
#include "from/from.h"
int main(void) { return From_CloseFile(From_OpenFile("no such archive")) == 0 ? 0 : 1; }
C
export PKG_CONFIG_PATH="$prefix/${privatedir%/start}/pkgconfig"
# shellcheck disable=SC2046
cc -std=c11 -Wall -Werror ${sanitize:+-fsanitize=$sanitize} "$prefix/use_from.c" -o "$prefix/use_from" \
  $(pkg-config --cflags --libs from)
env -u LD_LIBRARY_PATH "$prefix/use_from"
echo "installed and valid in a temporary prefix"
