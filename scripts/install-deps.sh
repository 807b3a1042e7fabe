#!/usr/bin/env bash
# Installs every Debian 12 package that building and testing the project needs.
# Idempotent: packages already present are skipped; needs root (or sudo).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libssl-dev openssl
  zlib1g-dev clang-format
  qt6-base-dev qt6-base-private-dev qt6-shadertools-dev qt6-shader-baker qt6-declarative-dev qt6-declarative-private-dev
  libqt6opengl6-dev qt6-qpa-plugins libarchive-dev qtkeychain-qt6-dev gnome-keyring dbus
  qt6-websockets-dev python3-websockets qt6-httpserver-dev
  libspdlog-dev qt6-l10n-tools qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript
  libx11-dev libxcb1-dev libxcb-record0-dev libxkbcommon-x11-dev xdotool wmctrl
  xdg-utils file bc
  qt6-webengine-dev
  libcereal-dev rapidjson-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav ffmpeg gstreamer1.0-tools
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  pulseaudio pulseaudio-utils espeak-ng sox libpulse-dev
  xvfb openbox xauth x11-utils x11-xserver-utils libgl1-mesa-dri libgl-dev libegl-dev fonts-dejavu-core fonts-ipafont-gothic
  fonts-nanum fonts-wqy-microhei fonts-tlwg-loma
  qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-templates qml6-module-qttest libqt6svg6
  qml6-module-qt-labs-settings qml6-module-qtquick-dialogs qml6-module-qtquick-shapes qml6-module-qtqml
  qml6-module-qtmultimedia qml6-module-qtquick-particles
  qt6-webchannel-dev
  qml6-module-qtcore qt6-translations-l10n
)

missing=()
# npm fetches the tracker's solutions below; Debian's when the machine has none.
if ! command -v npm >/dev/null 2>&1; then packages+=(npm); fi
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
else
  echo "install-deps: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# MediaPipe's own web solutions (Apache-2.0; WASM, graphs and models inside) for the tracker
# process, and the tracking tests' pictures, into the project cache (never into git). Pinned
# versions, checked by their registry shasums: the newer face_mesh aborts on Xvfb's WebGL.
cache="$(cd "$(dirname "$0")/.." && pwd)/.cache"
fetch_solution() { # folder-under-the-cache package version sha1 sha512 (the registry's shasum and integrity)
  local target="$cache/$1"
  if [ -f "$target/.sha512" ] && [ "$(cat "$target/.sha512")" = "$5" ]; then return 0; fi
  local work
  work=$(mktemp -d)
  (cd "$work" && npm pack --silent "$2@$3" >/dev/null)
  local archive
  archive=$(ls "$work"/*.tgz)
  if [ "$(sha1sum "$archive" | cut -d' ' -f1)" != "$4" ] || [ "$(sha512sum "$archive" | cut -d' ' -f1)" != "$5" ]; then
    echo "install-deps: $2@$3 does not match its shasum" >&2
    rm -rf "$work"
    exit 1
  fi
  rm -rf "$target"
  mkdir -p "$target"
  tar -xzf "$archive" -C "$target" --strip-components=1
  chmod -R u+rwX,go+rX "$target"
  echo "$5" >"$target/.sha512"
  rm -rf "$work"
}
fetch_solution mediapipe/face_mesh @mediapipe/face_mesh 0.4.1633559619 f917e4448e25bc375a905d1d910f1bca450c5e23 \
  55cf1c763c52e7e3b68278d61fd2a7718a540955d3d21ef5e0a95602ccaa26f25b22050906aa69a5b231f3259c033043c66ff97184ae048e69e724883f1cdc12
fetch_solution mediapipe/hands @mediapipe/hands 0.4.1675469240 f032b2f5deff5a69430693f94be45dd9854e803f \
  1b1a19bcbd669a12711718eeca3eef9c2fbe248b889c6ce71c18a7e5ced94aafd16dc9c6c9f11c26b90cfdb32ee4ad4ccffd8aa3ebc45faffec1ec261073eb1e
# The sign-in pages' OpenID Connect client (Apache-2.0), built into the account resources.
fetch_solution oidc-client oidc-client 1.11.5 020aa193d68a3e1f87a24fcbf50073b738de92bb \
  2dc2ab282f00bf49bf283ff81059a8f5283c7d243e58525606b9ad59dfad664367dd64ffb101b744498f00d13db73ce16e35ba5644cdcb8c6101709f3c0a403a

fetch_picture() { # name package=version path-in-package
  local target="$cache/fixtures/$1"
  if [ -s "$target" ]; then return 0; fi
  local work
  work=$(mktemp -d)
  chmod 777 "$work" # apt's download user writes there
  # A machine whose package lists were cleaned reads them again first.
  (cd "$work" && { apt-get download -qq "$2" 2>/dev/null || { $SUDO apt-get update -qq && apt-get download -qq "$2"; }; })
  mkdir -p "$cache/fixtures"
  dpkg-deb --fsys-tarfile "$work"/*.deb | tar -xO "$3" >"$target.part"
  mv "$target.part" "$target"
  rm -rf "$work"
}
fetch_picture astronaut.png python3-skimage=0.19.3-8 ./usr/lib/python3/dist-packages/skimage/data/astronaut.png
fetch_picture handSrc.jpg opencv-doc=4.6.0+dfsg-12 ./usr/share/doc/opencv-doc/opencv4/html/handSrc.jpg
