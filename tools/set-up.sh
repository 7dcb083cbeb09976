# What ./play and ./check have in common. They set `root` to the project's folder and read this file in.

install_missing_packages() {
    local package missing=() elevated=()
    while read -r package; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done < <(grep -vE '^\s*(#|$)' "$root/packages.txt")
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || elevated=(sudo)
    "${elevated[@]}" apt-get update
    "${elevated[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTIONS...]. Once is enough: from then on Ninja sees to it.
configure() {
    [[ -f $1/build.ninja ]] || cmake -S "$root" -B "$1" -G Ninja "${@:2}"
}
