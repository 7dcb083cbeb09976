# For the tests that run the real programs. Each gets a folder `work`, and takes its children with it when it ends.
set -euo pipefail

work=$(mktemp -d)
clean_up() {
    local children
    children=$(jobs -p)
    [[ -z $children ]] || kill $children 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*"
    tail -n 40 "$work"/*.log
    exit 1
}

# ends_with STATUS TEXT COMMAND...: the command ends with that status, having printed the text.
ends_with() {
    local status=0
    "${@:3}" >"$work/last.log" 2>&1 || status=$?
    ((status == $1)) || fail "${*:3} ended with $status, not $1"
    grep -qF -- "$2" "$work/last.log" || fail "${*:3} did not say: $2"
}

# eventually COMMAND...: tries until it succeeds. The patience is for a loaded machine.
eventually() {
    local deadline=$((SECONDS + 180))
    until "$@"; do
        ((SECONDS < deadline)) || fail "never came true: $*"
        sleep 0.2
    done
}
