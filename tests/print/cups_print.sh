#!/usr/bin/env bash
# Prints through the program's print code to a real CUPS queue whose backend
# is cups-pdf, waits for the PDF the backend writes and checks the cards on it.
# Starts the CUPS daemon when none runs and adds the queue when it is missing;
# stops and removes only what it started or added. The job carries a title of
# its own, and only the PDF of that job is checked. When the daemon cannot be
# started the test is skipped (exit 0, with a message), except under CI
# (CI=true), where it fails: there a print test must print.
#   tests/print/cups_print.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: cups_print.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
tool=$(realpath "$build/tests/morv_print_queue")
queue=MorvPdf
[ -x "$tool" ] || { echo "cups_print: $tool is not built" >&2; exit 1; }

work=$(mktemp -d)
cupsd_pid=""
queue_added=""
pdf=""
cleanup() {
    [ -n "$queue_added" ] && lpadmin -x "$queue" 2>/dev/null || true
    [ -n "$pdf" ] && rm -f "$pdf"
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

running() { lpstat -r 2>/dev/null | grep -q "is running"; }

if ! running; then
    cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
    [ -x "$cupsd" ] || { echo "cups_print: cupsd is not installed (scripts/setup-deps.sh installs it)" >&2; exit 1; }
    mkdir -p /run/cups 2>/dev/null || true
    "$cupsd" -f >"$work/cupsd.log" 2>&1 &
    cupsd_pid=$!
    for _ in $(seq 100); do
        running && break
        kill -0 "$cupsd_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! running; then
        if [ "${CI:-}" = true ]; then
            echo "cups_print: FAILED: the CUPS daemon cannot start here:" >&2
            sed 's/^/    /' "$work/cupsd.log" >&2
            exit 1
        fi
        echo "cups_print: SKIPPED: the CUPS daemon cannot start here:"
        sed 's/^/    /' "$work/cupsd.log"
        exit 0
    fi
fi

if ! lpstat -p "$queue" >/dev/null 2>&1; then
    # The driver's name as the daemon knows it, or the PPD file itself.
    model=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt\.ppd/ {print $1; exit}')
    if [ -n "$model" ]; then
        lpadmin -p "$queue" -E -v cups-pdf:/ -m "$model"
    else
        lpadmin -p "$queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    fi
    queue_added=yes
fi
cupsenable "$queue" 2>/dev/null || true
cupsaccept "$queue" 2>/dev/null || true

# cups-pdf writes into "Out" of its configuration, ${HOME} being the home of
# the job's owner; jobs it cannot place go to the anonymous folder.
home=$(getent passwd "$(id -un)" | cut -d: -f6)
out=$(awk '$1 == "Out" {print $2}' /etc/cups/cups-pdf.conf 2>/dev/null | tail -1)
out=${out:-/var/spool/cups-pdf/\${USER\}}
out=${out//\$\{HOME\}/$home}
out=${out//\$\{USER\}/$(id -un)}
anon=$(awk '$1 == "AnonDirName" {print $2}' /etc/cups/cups-pdf.conf 2>/dev/null | tail -1)
anon=${anon:-/var/spool/cups-pdf/ANONYMOUS}
touch "$work/before"

# As the tests run: settings in a fresh folder, and under the sanitizers of
# the test build Qt's and the system's own allocations are not reported.
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config"
export LSAN_OPTIONS="suppressions=$here/../lsan.supp" ASAN_OPTIONS=detect_leaks=1
# cups-pdf names its file after the job's title: letters and digits only, so
# that it keeps the title as it is, and this run's own.
title="morvcheck$$x$(date +%s%N)"
"$tool" print "$queue" "$title"

for _ in $(seq 600); do
    pdf=$(find "$out" "$anon" -maxdepth 1 -name "*${title}*.pdf" -newer "$work/before" 2>/dev/null | head -1 || true)
    if [ -n "$pdf" ] && ! lpstat -o "$queue" 2>/dev/null | grep -q .; then
        break
    fi
    pdf=""
    sleep 0.1
done
if [ -z "$pdf" ]; then
    echo "cups_print: no PDF of the job \"$title\" from the queue in $out or $anon within 60 s" >&2
    lpstat -l -o "$queue" >&2 || true
    tail -n 30 /var/log/cups/error_log >&2 2>/dev/null || true
    exit 1
fi
echo "cups_print: the queue wrote $pdf"
"$tool" check "$pdf"
echo "cups_print: passed"
