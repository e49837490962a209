#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it: the files are where Debian wants them and
# the dependencies come from dpkg-shlibdeps (the libraries the programs are linked against).
# tools/check-package-in-debootstrap installs it on a fresh Debian 12 tree (not run here).
set -euo pipefail
build=$1
out=$(mktemp -d /tmp/start-package-XXXXXX)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/start_*.deb)
files=$(dpkg-deb -c "$deb")
for f in ./usr/bin/start ./usr/bin/start-check ./usr/share/applications/de.mustervorlagen.start.desktop \
         ./usr/share/metainfo/de.mustervorlagen.start.metainfo.xml; do
  grep -q " $f\$" <<<"$files" || { echo "not in the package: $f"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libzip4 libspng0 libglib2.0-0 libc6; do
  grep -q "$lib" <<<"$depends" || { echo "no dependency on $lib: $depends"; exit 1; }
done
echo "$(basename "$deb"): Depends: $depends"
