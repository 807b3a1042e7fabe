#!/usr/bin/env bash
# Installs every Debian 12 package that building and testing the project needs.
# Idempotent: packages already present are skipped; needs root (or sudo).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  zlib1g-dev clang-format
  qt6-base-dev qt6-base-private-dev qt6-shadertools-dev qt6-declarative-dev qt6-declarative-private-dev
  libqt6opengl6-dev qt6-qpa-plugins libarchive-dev qtkeychain-qt6-dev gnome-keyring dbus
  libspdlog-dev qt6-l10n-tools qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript
  libx11-dev libxcb1-dev
  libcereal-dev rapidjson-dev
  xvfb xauth x11-utils libgl1-mesa-dri libgl-dev libegl-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
