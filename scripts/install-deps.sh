#!/usr/bin/env bash
# Installs every Debian 12 package the build, the program and the tests need.
# Safe to run again: apt-get only installs what is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache clang-format
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev qt6-qpa-plugins
    qt6-multimedia-dev libqt6multimedia6 libqt6svg6
    libcurl4-openssl-dev libpulse-dev libmp3lame-dev qtkeychain-qt6-dev libexpat1-dev
    qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
    python3 python3-pyftpdlib python3-mutagen
    ffmpeg sox libsox-fmt-all pulseaudio pulseaudio-utils
    xvfb xauth desktop-file-utils
    lame clang libfuzzer-14-dev libclang-rt-14-dev
    dpkg-dev lintian help2man librsvg2-bin appstream
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo_cmd apt-get update -q
    $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
