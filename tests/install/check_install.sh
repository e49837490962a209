#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what desktops and packagers read there:
# the validators pass, the programs answer without a display, and libfrom builds through
# pkg-config.
set -euo pipefail
build=$1
# The sanitizers the build was made with (comma-separated), if any.
sanitize=${2:-}
prefix=$(mktemp -d /tmp/start-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=de.mustervorlagen.start
libdir=$(cd "$prefix" && dirname "$(find . -name libfrom.so | head -1)")
expected=(bin/start bin/start-check "$libdir/libfrom.so" "$libdir/pkgconfig/from.pc"
          include/start/from/from.h "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
          share/man/man1/start.1 share/man/man1/start-check.1)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for f in "${expected[@]}"; do [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }; done

appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$prefix/share/applications/$id.desktop"
for page in start start-check; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "man page $page.1: $warnings"; exit 1; }
done

for program in start start-check; do
  env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --version | grep -q "^$program [0-9]"
done

# A C program against the installed header and library, found through pkg-config only.
cat > "$prefix/use_from.c" <<'C'
#include "from/from.h"
int main(void) { return From_CloseFile(From_OpenFile("no such archive")) == 0 ? 0 : 1; }
C
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
# shellcheck disable=SC2046
cc -std=c11 -Wall -Werror ${sanitize:+-fsanitize=$sanitize} "$prefix/use_from.c" -o "$prefix/use_from" \
  $(pkg-config --cflags --libs from)
LD_LIBRARY_PATH="$prefix/$libdir" "$prefix/use_from"
echo "installed and valid in a temporary prefix"
