#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that are missing, naming them first.
set -euo pipefail
cd "$(dirname "$0")/.."

wanted=$(grep -v '^\s*#' packages.txt | sed 's/\s*#.*//' | grep -v '^\s*$' || true)
missing=()
for package in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
