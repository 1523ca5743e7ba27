# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that make Debian systems and chroots: the Debian
# mirror this machine's apt already uses, so that nothing is fetched from
# anywhere else.

# The URIs of apt's entries that name the suite $1: a deb822 .sources file's,
# or a one-line "deb" entry's, in the order apt reads them.
debian_mirrors_of_suite() {
  local suite=$1 f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] || continue
    awk -v dist="$suite" 'BEGIN { RS = ""; FS = "\n" }
        {
            uri = ""; deb = 0; suite = 0
            for (i = 1; i <= NF; i++) {
                n = split($i, w, /[ \t]+/)
                if (w[1] == "Types:") for (j = 2; j <= n; j++) if (w[j] == "deb") deb = 1
                if (w[1] == "URIs:") uri = w[2]
                if (w[1] == "Suites:") for (j = 2; j <= n; j++) if (w[j] == dist) suite = 1
            }
            if (deb && suite && uri != "") print uri
        }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$f" ]] || continue
    awk -v dist="$suite" '$1 == "deb" {
            i = 2
            if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
            if ($(i + 1) == dist) print $i
        }' "$f"
  done
}

# The mirror for the release $1, without a trailing slash: the one apt uses
# for that release where it has one, else the one it uses for this machine's
# own release (the same archive holds every release; the security archive
# has a suite of another name and is never taken). Fails where there is none.
debian_mirror_for_release() {
  local release=$1 own mirror
  mirror=$(debian_mirrors_of_suite "$release" | head -n 1)
  if [[ -z "$mirror" ]]; then
    own=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [[ -n "$own" ]] && mirror=$(debian_mirrors_of_suite "$own" | head -n 1)
  fi
  [[ -n "$mirror" ]] || return 1
  echo "${mirror%/}"
}
