#!/usr/bin/env bash
# Start-up and catalogue benchmarks, each as a ratio to its floor measured in the same run.
# Usage: bench/startup/run.sh BUILD_DIR
set -euo pipefail
bin="$(cd "$1" && pwd)/bench/bin"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
here=$(cd "$(dirname "$0")" && pwd)

peak() { (cd "$1" && "$2" 2>&1 >/dev/null | sed -n 's/^peak_rss_kib //p'); }
mean() { # hyperfine's mean in ms for a command run in a folder
  hyperfine --warmup 3 --runs "${3:-20}" --export-json "$work/h.json" --style none "cd $1 && $2" >/dev/null
  /usr/bin/python3 -c "import json;print('%.1f'%(json.load(open('$work/h.json'))['results'][0]['mean']*1000))"
}
ratio() { /usr/bin/python3 -c "print('%.2f' % ($1 / $2))"; }

/usr/bin/python3 "$here/make_medium.py" "$work/m2k" 2000 20000
floor=$(mean "$work/m2k" "$bin/bench_bare_window")
ours=$(mean "$work/m2k" "$bin/bench_start_first_paint")
echo "start-up, 2,000 entries + 20 KB tips: ${ours} ms vs bare window ${floor} ms = $(ratio "$ours" "$floor")x (goal <= 1.2x)"

for n in 100000 1000000; do
  /usr/bin/python3 "$here/make_medium.py" "$work/m$n" "$n" 100
  runs=10; [ "$n" -gt 100000 ] && runs=5
  floor=$(mean "$work/m$n" "$bin/bench_catalogue_floor" $runs)
  ours=$(mean "$work/m$n" "$bin/bench_catalogue_load" $runs)
  echo "catalogue $n entries: ${ours} ms vs floor ${floor} ms = $(ratio "$ours" "$floor")x;" \
       "peak $(( $(peak "$work/m$n" "$bin/bench_catalogue_load") / 1024 )) MiB" \
       "(floor $(( $(peak "$work/m$n" "$bin/bench_catalogue_floor") / 1024 )) MiB)"
done
