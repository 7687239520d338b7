#!/usr/bin/env bash
# Builds a Debian package of Kanalwerk (Debian 12): build/ with the program, installed into a staging
# root, runtime dependencies from dpkg-shlibdeps, a man page from --help, lintian. With --check it then
# unpacks the package into an empty root and runs the program from there.
# The package lands in build-package/kanalwerk_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
[ "${1:-}" = "--check" ] && check=1

bash scripts/install-deps.sh
bash scripts/build.sh

out=build-package
root=$out/root
rm -rf "$out"
mkdir -p "$root"
DESTDIR="$PWD/$root" cmake --install build --prefix /usr >/dev/null
strip --strip-unneeded --remove-section=.comment "$root/usr/bin/kanalwerk"

version=$(sed -n 's/^project(Kanalwerk VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
doc=$root/usr/share/doc/kanalwerk

# Man pages from the program's own --help and --version: English, and German in man/de.
mkdir -p "$root/usr/share/man/man1" "$root/usr/share/man/de/man1"
KANALWERK_LANGUAGE=en LC_ALL=C.UTF-8 help2man --no-info --section 1 \
    --name "edit DBox-2 channel lists, record radio, make MP3s" \
    --version-string "$version" "$root/usr/bin/kanalwerk" | gzip -9n > "$root/usr/share/man/man1/kanalwerk.1.gz"
KANALWERK_LANGUAGE=de LC_ALL=C.UTF-8 help2man --no-info --section 1 --locale C.UTF-8 \
    --name "DBox-2-Kanallisten bearbeiten, Radio aufnehmen, MP3 erstellen" \
    --version-string "$version" "$root/usr/bin/kanalwerk" | gzip -9n > "$root/usr/share/man/de/man1/kanalwerk.1.gz"

# Copyright (machine-readable) and changelog, as Debian policy asks of every binary package.
mkdir -p "$doc"
{
    echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    echo "Upstream-Name: Kanalwerk"
    echo
    echo "Files: *"
    echo "Copyright: 2026 The Kanalwerk developers"
    echo "License: GPL-2.0+"
    echo " On Debian systems, the complete text of the GNU General Public License version 2"
    echo " can be found in /usr/share/common-licenses/GPL-2."
} > "$doc/copyright"
{
    echo "kanalwerk ($version) unstable; urgency=medium"
    echo
    echo "  * Package of Kanalwerk $version."
    echo
    echo " -- Kanalwerk developers <kanalwerk@example.org>  $(date -R -d @"${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}")"
} | gzip -9n > "$doc/changelog.gz"

# Runtime dependencies: the libraries the program links, as dpkg-shlibdeps finds them, plus the Qt
# plugins it loads at run time (SQLite driver, X11 platform, SVG icon), which no linker sees.
work=$out/shlibdeps
mkdir -p "$work/debian"
printf 'Source: kanalwerk\n\nPackage: kanalwerk\nArchitecture: any\n' > "$work/debian/control"
deps=$(cd "$work" && dpkg-shlibdeps -O -e"$PWD/../root/usr/bin/kanalwerk" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
deps="$deps, libqt6sql6-sqlite, qt6-qpa-plugins, libqt6svg6"
rm -rf "$work"

size=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
mkdir -p "$root/DEBIAN"
cat > "$root/DEBIAN/control" <<CONTROL
Package: kanalwerk
Version: $version
Architecture: $arch
Maintainer: Kanalwerk developers <kanalwerk@example.org>
Installed-Size: $size
Depends: $deps
Recommends: pulseaudio | pipewire-pulse
Section: sound
Priority: optional
Description: DBox-2 channel list editor and radio recorder
 Kanalwerk is for owners of a DBox-2 satellite or cable receiver running the
 Neutrino firmware. It keeps a local channel database built from the
 receiver's zapit files, edits services and bouquets and writes them back over
 FTP and telnet; records the radio the receiver plays into the sound input,
 cuts it into named tracks; edits them, encodes them to MP3 with LAME and keeps
 a catalogue of the MP3 collection.
CONTROL
find "$root" -type d -exec chmod 0755 {} +
(cd "$root" && find usr -type f -exec md5sum {} + | sort -k2 > DEBIAN/md5sums)
deb=$out/kanalwerk_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "Paket: $deb"

# lintian: errors fail the build; warnings are shown.
lintian --fail-on error "$deb" || { echo "lintian meldet Fehler" >&2; exit 1; }
appstreamcli validate --no-net "$root/usr/share/metainfo/org.kanalwerk.kanalwerk.metainfo.xml" >/dev/null
desktop-file-validate "$root/usr/share/applications/kanalwerk.desktop"

if [ $check -eq 1 ]; then
    # The package alone: unpacked into an empty root, every library found, the program runs from there and
    # holds no path of the build folder.
    unpacked=$(mktemp -d)
    trap 'rm -rf "$unpacked"' EXIT
    dpkg -x "$deb" "$unpacked"
    if ldd "$unpacked/usr/bin/kanalwerk" | grep -q "not found"; then
        ldd "$unpacked/usr/bin/kanalwerk" | grep "not found" >&2
        exit 1
    fi
    "$unpacked/usr/bin/kanalwerk" --version | grep -qx "Kanalwerk $version"
    [ -f "$unpacked/usr/share/kanalwerk/help/kanalwerk.html" ] && [ -f "$unpacked/usr/share/kanalwerk/help/kanalwerk_en.html" ]
    # Both languages come from the program itself, without the source tree.
    KANALWERK_LANGUAGE=en "$unpacked/usr/bin/kanalwerk" --help | grep -q "^Usage: kanalwerk"
    KANALWERK_LANGUAGE=de "$unpacked/usr/bin/kanalwerk" --help | grep -q "^Aufruf: kanalwerk"
    if grep -aq "$PWD" "$unpacked/usr/bin/kanalwerk"; then
        echo "Das Programm enthält einen Pfad des Build-Ordners." >&2
        exit 1
    fi
    echo "Paketprüfung: ok"
fi
