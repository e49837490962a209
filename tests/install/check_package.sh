#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it as a distribution would: lintian --pedantic
# finds no error and no warning, the AppStream data and menu entry validate, and the package
# holds its copyright and changelog, compressed manual pages, the private library (versioned
# SONAME, found through the programs' RUNPATH, no development files), binaries hardened and
# stripped as Debian's are, and each dependency once.
set -euo pipefail
build=$1
out=$(mktemp -d /tmp/start-package-XXXXXX)
trap 'rm -rf "$out"' EXIT
fail() { echo "$*"; exit 1; }
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/start_*.deb)

# Lintian warns once that it runs as root (CI does); that is no finding about the package.
lintian --pedantic --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2) \
  || fail "lintian finds errors or warnings in $(basename "$deb")"

root=$out/root
dpkg-deb -x "$deb" "$root"
arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
id=de.mustervorlagen.start
for f in usr/bin/start usr/bin/start-check usr/bin/start-make "usr/lib/$arch/start/libfrom.so.1" \
         usr/share/doc/start/copyright usr/share/doc/start/changelog.Debian.gz \
         usr/share/man/man1/start.1.gz usr/share/man/man1/start-check.1.gz usr/share/man/man1/start-make.1.gz \
         "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml"; do
  [ -e "$root/$f" ] || fail "not in the package: $f"
done
leftover=$(cd "$root" && find . -name '*.h' -o -name '*.pc' -o -name libfrom.so -o -path '*/man/*' -name '*.[0-9]')
[ -z "$leftover" ] || fail "development or uncompressed files in the package: $leftover"

head -1 "$root/usr/share/doc/start/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  || fail "copyright is not machine-readable"
grep -q '^License: Expat$' "$root/usr/share/doc/start/copyright" || fail "copyright names no MIT licence"
version=$(dpkg-deb -f "$deb" Version)
zcat "$root/usr/share/doc/start/changelog.Debian.gz" | head -1 | grep -qF "start ($version) " \
  || fail "changelog.Debian.gz does not start with version $version"

dynamic() { readelf -d "$root/$1"; }
dynamic "usr/lib/$arch/start/libfrom.so.1" | grep -q 'Library soname: \[libfrom.so.1\]' || fail "libfrom has no versioned SONAME"
for program in usr/bin/start usr/bin/start-check usr/bin/start-make; do
  dynamic "$program" | grep -qF "Library runpath: [\$ORIGIN/../lib/$arch/start]" || fail "$program: no RUNPATH to libfrom"
  dynamic "$program" | grep -Eq 'FLAGS.*(BIND_NOW| NOW)' || fail "$program: not linked with -z now"
  found=$(env -u LD_LIBRARY_PATH ldd "$root/$program" | awk '$1 == "libfrom.so.1" {print $3}')
  [ "$(realpath -ms "$found")" = "$root/usr/lib/$arch/start/libfrom.so.1" ] \
    || fail "$program does not find its libfrom through its RUNPATH: $found"
done
for binary in usr/bin/start usr/bin/start-check usr/bin/start-make "usr/lib/$arch/start/libfrom.so.1"; do
  ! readelf -S "$root/$binary" | grep -qE '\.comment|\.symtab' || fail "$binary is not stripped as Debian strips"
done

appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null \
  || fail "$(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml")"
desktop-file-validate "$root/usr/share/applications/$id.desktop"

depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ *([^ (]+).*/\1/')
twice=$(sort <<<"$names" | uniq -d)
[ -z "$twice" ] || fail "named more than once in Depends: $twice ($depends)"
for lib in libqt6widgets6 libqt6gui6 libzip4 libspng0 libglib2.0-0 libc6 shared-mime-info; do
  grep -qx "$lib" <<<"$names" || fail "no dependency on $lib: $depends"
done
[ -z "$(dpkg-deb -f "$deb" Recommends)" ] || fail "recommends: $(dpkg-deb -f "$deb" Recommends)"
echo "$(basename "$deb"): lintian clean; Depends: $depends"
