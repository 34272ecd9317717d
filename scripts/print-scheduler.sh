#!/usr/bin/env bash
# The printing tests' own print scheduler: CUPS's cupsd, unpacked into build/print rather than
# installed, so that no print service of the system's starts with it. Its configuration,
# spool, cache, state, logs and socket all live in build/print; its one queue "PDF", its
# default, takes the PDF a program sends as it is and writes it into build/print/out, named
# after the job's title. The system's scheduler, queues and default printer are never touched.
#
#   print-scheduler.sh unpack   fetches cupsd (apt-get download) unless it is unpacked already
#   print-scheduler.sh start    starts it; prints the CUPS_SERVER value for the tests
#   print-scheduler.sh stop     stops it (also one left behind by an interrupted run)
#
# Every wait is bounded; a scheduler that does not answer is stopped again, and start fails
# with the last lines of its log.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
base="$PWD/build/print"
unpacked="$base/cups-daemon"
cupsd="$unpacked/usr/sbin/cupsd"
pidfile="$base/cupsd.pid"
errorlog="$base/log/error_log"

say() { echo "print-scheduler: $*" >&2; }

# cupsd is built against one exact version of libcups2: the one installed is fetched.
unpack() {
    local version
    version=$(dpkg-query -W -f='${Version}' libcups2 2>/dev/null) || {
        say "libcups2 is not installed"
        return 1
    }
    [ -x "$cupsd" ] && [ "$(cat "$unpacked/version" 2>/dev/null)" = "$version" ] && return 0
    local download="$base/download"
    rm -rf "$download" "$unpacked"
    mkdir -p "$download" || return 1
    # apt's own download user may not write here; apt checks the package either way.
    if ! (cd "$download" && apt-get download -q -o APT::Sandbox::User="$(id -un)" \
        "cups-daemon=$version" >/dev/null); then
        say "could not download cups-daemon $version, the version of the installed libcups2"
        return 1
    fi
    dpkg-deb -x "$download"/cups-daemon_*.deb "$unpacked" || return 1
    rm -rf "$download"
    echo "$version" >"$unpacked/version"
    [ -x "$cupsd" ]
}

running_pid() {
    [ -f "$pidfile" ] || return 1
    local pid
    pid=$(cat "$pidfile")
    # Only a cupsd started from this folder, never a process that took the number since.
    [ -n "$pid" ] && [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$cupsd")" ] &&
        echo "$pid"
}

stop() {
    local pid
    if pid=$(running_pid); then
        kill -TERM "$pid" 2>/dev/null
        for _ in $(seq 1 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
    fi
    rm -f "$pidfile"
    if [ -f "$base/socket-dir" ]; then
        local dir
        dir=$(cat "$base/socket-dir")
        # Only the temporary folder start made, never a path the file was edited to name.
        case "$dir" in
        "${TMPDIR:-/tmp}"/tmp.*) rm -rf "$dir" ;;
        esac
        rm -f "$base/socket-dir"
    fi
    return 0
}

# The queue's device: it writes each job's document into the folder its URI names. cupsd runs
# a device program that only its owner may run as that owner, so as root it reaches any folder.
write_device() {
    mkdir -p "$base/bin/backend" "$base/bin/daemon" "$base/bin/filter" || return 1
    cp "$unpacked/usr/lib/cups/daemon/cups-exec" "$base/bin/daemon/" || return 1
    cat >"$base/bin/backend/pdffile" <<'END'
#!/bin/sh
# pdffile:FOLDER - each job's document, as it came, into FOLDER/TITLE.pdf.
if [ $# -eq 0 ]; then
    echo 'direct pdffile "Unknown" "PDF files in a folder"'
    exit 0
fi
folder=${DEVICE_URI#pdffile:}
name=$(printf '%s' "$3" | tr -c 'A-Za-z0-9._-' '_')
part="$folder/.$1.part"
if [ -n "${6:-}" ]; then
    cat -- "$6" >"$part" || exit 1
else
    cat >"$part" || exit 1
fi
# Whole or not at all: a reader never sees half a document.
mv -f "$part" "$folder/${name:-job$1}.pdf"
END
    chmod 0700 "$base/bin/backend/pdffile"
}

write_config() {
    local user group system_group
    if [ "$(id -u)" -eq 0 ]; then
        # cupsd runs its helpers as lp, never as root; the queue's device still runs as root.
        user="lp"
        group="lp"
        system_group=root
    else
        user=$(id -un)
        group=$(id -gn)
        system_group=$group
    fi
    cat >"$base/conf/cups-files.conf" <<END
User $user
Group $group
SystemGroup $system_group
ServerRoot $base/conf
StateDir $base/state
CacheDir $base/cache
RequestRoot $base/spool
TempDir $base/spool/tmp
ServerBin $base/bin
DataDir $unpacked/usr/share/cups
DocumentRoot $unpacked/usr/share/cups
AccessLog $base/log/access_log
ErrorLog $errorlog
PageLog $base/log/page_log
Printcap $base/printcap
END
    cat >"$base/conf/cupsd.conf" <<END
LogLevel info
Listen $socket
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
END
    cat >"$base/conf/printers.conf" <<END
<DefaultPrinter PDF>
Info The printing tests' PDF queue
DeviceURI pdffile:$base/out
State Idle
Accepting Yes
Shared No
JobSheets none none
OpPolicy default
ErrorPolicy abort-job
</DefaultPrinter>
END
}

answers() {
    CUPS_SERVER="$socket" timeout 2 lpstat -r 2>/dev/null | grep -q "scheduler is running"
}

start() {
    stop
    unpack || return 1
    rm -rf "${base:?}/conf" "$base/spool" "$base/cache" "$base/state" "$base/log" "$base/out" \
        "${base:?}/bin"
    mkdir -p "$base/conf/ppd" "$base/spool/tmp" "$base/cache" "$base/state" "$base/log" \
        "$base/out" || return 1
    # A socket's path must stay short; a long build path gets one in a private temporary folder.
    # Either way its folder is the owner's alone: whoever reaches the socket may change the
    # queue, whose device runs as the owner.
    mkdir -p "$base/socket" && chmod 700 "$base/socket" || return 1
    socket="$base/socket/cupsd.sock"
    if [ ${#socket} -gt 100 ]; then
        local dir
        dir=$(mktemp -d) || return 1
        echo "$dir" >"$base/socket-dir"
        socket="$dir/cupsd.sock"
    fi
    # cupsd looks for banner pages there; the queue prints none.
    mkdir -p "$unpacked/usr/share/cups/banners"
    write_device || return 1
    write_config
    "$cupsd" -f -c "$base/conf/cupsd.conf" -s "$base/conf/cups-files.conf" \
        </dev/null >"$base/log/cupsd.out" 2>&1 &
    echo $! >"$pidfile"
    # At most about 15 s in all, however slowly each question is answered.
    local deadline=$((SECONDS + 15))
    while [ "$SECONDS" -lt "$deadline" ]; do
        answers && break
        running_pid >/dev/null || break
        sleep 0.1
    done
    if ! answers; then
        say "the scheduler did not start; the end of its log:"
        tail -n 20 "$base/log/cupsd.out" "$errorlog" >&2 2>/dev/null
        stop
        return 1
    fi
    echo "$socket"
}

case "${1:-}" in
unpack) unpack ;;
start) start ;;
stop) stop ;;
*)
    echo "usage: $0 unpack|start|stop" >&2
    exit 2
    ;;
esac
