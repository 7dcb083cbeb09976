#!/usr/bin/env bash
# floors.sh SOURCES: the includes that the libraries' include paths cannot forbid. Rules and stat formulas include
# only other rules, the engine's core and the profile's plain value types, so they never reach a node, the store or a
# scene; only the engine includes SDL and libcurl; only the engine and the platform include SQLite.
cd "$1" || exit 2
includes() { grep -rH --include='*.h' --include='*.cpp' '^#include' "$@"; }
pure='^#include (<[^>]+>|"((battle|lobby)/rules|profile/stats|engine/core)/[a-z0-9_]+\.h"|"profile/(ids|keys|unit|unit_inventory|stage_mode|event_triggers)\.h"|"app/server/server_time\.h")$'
found=$(
    includes battle/rules lobby/rules profile/stats | awk -F: -v pure="$pure" '$2 !~ pure'
    includes --exclude-dir=engine . | grep -E ':#include <(SDL|curl/)'
    includes --exclude-dir=engine --exclude-dir=platform . | grep -E ':#include <sqlite3\.h>'
)
if [[ -n $found ]]; then
    echo "Includes below their floor:"
    echo "$found"
    exit 1
fi
