#!/bin/sh
# play_seeds.sh SNIPER LEVELS MISSIONS SEED...
# For each seed, on a fresh save: the autopilot plays hunt levels LEVELS, then the same levels
# as boss hunts (challenge) on the save that run left, then missions MISSIONS on a save of its
# own; every run must win everything it plays (exit 0). A failing run's lines are printed.
# When LEVELS stops short of level 5 the boss hunts are opened with the save editor first.
sniper=$1 levels=$2 missions=$3
shift 3
dir=$(mktemp -d) || exit 2
trap 'rm -rf "$dir"' EXIT
failed=0
run() {
    label=$1
    shift
    if "$sniper" play --headless "$@" >"$dir/out" 2>"$dir/err"; then
        echo "$label: $(grep '^summary:' "$dir/out")"
    else
        echo "$label: FAILED (exit $?)"
        grep -v ': hit \|: kills \|: coins ' "$dir/out"
        tail -n 5 "$dir/err"
        failed=1
    fi
}
for seed in "$@"; do
    save="$dir/seed$seed.json"
    run "seed $seed levels $levels" --levels "$levels" --seed "$seed" --store "$save"
    case $levels in
    [0-4] | [0-4]-[0-4]) "$sniper" save --store "$save" set Unlocked 6 >/dev/null ;;
    esac
    run "seed $seed levels $levels --challenge" --levels "$levels" --challenge --seed "$seed" --store "$save"
    run "seed $seed missions $missions" --missions "$missions" --seed "$seed" --store "$dir/missions$seed.json"
done
exit $failed
