#!/usr/bin/env bash
# The Debian package as a user installs it, on a machine where it is not:
#   tests/package/installe.sh <the .deb> [c++ compiler]
# dpkg -i puts it under /usr; the consumer projects then build and run with
# no prefix given (find_package, pkg-config, and the short include form with
# a program's own folders before pupitre's); dpkg -r leaves no file behind.
# It changes the system: run it as root, on a machine for that (CI does).
set -euo pipefail
deb=$(realpath "$1")
cxx=${2:-c++}
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)

if dpkg -s pupitre-dev >/dev/null 2>&1 || [ -e /usr/include/pupitre ]; then
  echo "pupitre is already under /usr: this check needs a machine without it" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg -i "$deb"
dpkg -L pupitre-dev | while read -r path; do [ -f "$path" ] && echo "$path"; done >"$work/fichiers"
echo "installed: $(wc -l <"$work/fichiers") files"

for mode in find_package pkg-config; do
  for shadow in OFF first; do
    cmake -DMODE=$mode -DSHADOW=$shadow -DSOURCE="$source" -DPREFIX= -DWORK="$work/$mode-$shadow" \
      -DCXX="$(command -v "$cxx")" -P "$here/check.cmake"
  done
done
pupitre-demo </dev/null | tail -n 1

dpkg -r pupitre-dev
left=0
while read -r path; do
  if [ -e "$path" ]; then echo "left behind: $path"; left=1; fi
done <"$work/fichiers"
for folder in /usr/include/pupitre /usr/lib/cmake/pupitre /usr/share/doc/pupitre-dev; do
  if [ -e "$folder" ]; then echo "left behind: $folder"; left=1; fi
done
[ "$left" -eq 0 ] && echo "dpkg -r left no file behind"
exit "$left"
