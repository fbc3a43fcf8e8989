# Sourced by the printing tests: starts a CUPS server of the test's own, in a scratch folder, with
# one PDF queue (cups-pdf) as its default printer. The machine's own CUPS, printers and default
# printer are never touched; programs see this server through CUPS_SERVER.
#   start_private_cups FOLDER   -> exports CUPS_SERVER, sets CUPS_PID
#   stop_private_cups

start_private_cups() {
    local d=$1
    mkdir -p "$d"/{root,cache,state,spool,log,run}
    chmod 755 "$d" "$d"/*
    chmod 710 "$d/spool" && chgrp lp "$d/spool" 2>/dev/null || true
    cat >"$d/root/cupsd.conf" <<CONF
Listen $d/run/cups.sock
WebInterface No
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
    cat >"$d/root/cups-files.conf" <<CONF
ServerRoot $d/root
CacheDir $d/cache
StateDir $d/state
RequestRoot $d/spool
TempDir $d/spool
AccessLog $d/log/access_log
ErrorLog $d/log/error_log
PageLog $d/log/page_log
User lp
Group lp
SystemGroup root lpadmin
CONF
    /usr/sbin/cupsd -c "$d/root/cupsd.conf" -s "$d/root/cups-files.conf" || return 1
    export CUPS_SERVER="$d/run/cups.sock"
    for _ in $(seq 100); do
        lpstat -r >/dev/null 2>&1 && break
        sleep 0.1
    done
    lpstat -r >/dev/null 2>&1 || return 1
    CUPS_PID=$(cat "$d/state/cupsd.pid" 2>/dev/null || pgrep -n -f "cupsd -c $d/root/cupsd.conf")
    lpadmin -p VelmoraTestPDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
        -o pdftops-renderer-default=pdftocairo || return 1
    lpadmin -d VelmoraTestPDF || return 1
}

stop_private_cups() {
    if [ -n "${CUPS_PID:-}" ] && kill "$CUPS_PID" 2>/dev/null; then
        # The server writes its cache while it stops; its folder can go only after it has gone.
        for _ in $(seq 50); do
            kill -0 "$CUPS_PID" 2>/dev/null || break
            sleep 0.1
        done
    fi
    unset CUPS_SERVER CUPS_PID
    return 0
}
