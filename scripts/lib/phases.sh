# Phase times for scripts/test: each phase's wall time, the machine's CPU seconds meanwhile (every
# process on it, from /proc/stat) and the phase's own (its commands', from `times`), printed as
# one table at the end of every run, so that a phase grown slower shows in any log. On a shared
# machine the wall times swell with the neighbours' work; the own CPU seconds do not. Wine starts
# each Windows program apart from its caller, so their time counts among the machine's only.
QUORVEL_PHASES=$QUORVEL_BUILD/phases.tsv

# machine_cpu_seconds: CPU time spent by every process since boot (user, nice, system, irq,
# softirq and steal), in seconds.
machine_cpu_seconds() {
    awk -v hz="$(getconf CLK_TCK)" '/^cpu /{printf "%.2f\n", ($2+$3+$4+$7+$8+$9)/hz; exit}' /proc/stat
}

# phase_mark VAR: sets VAR to now: wall, machine CPU and own CPU seconds. Own CPU is the user and
# system time of this shell's finished children, so `times` runs in this shell itself (in a
# command substitution it would count a subshell's children).
phase_mark() {
    local record
    record=$(mktemp)
    times >"$record"
    printf -v "$1" '%s %s %s' "$EPOCHREALTIME" "$(machine_cpu_seconds)" \
        "$(awk 'NR==2{for(i=1;i<=2;i++){split($i,t,/[ms]/); s+=t[1]*60+t[2]}; print s}' "$record")"
    rm -f "$record"
}

# start_phase_table: empties the table and marks the run's start.
start_phase_table() {
    mkdir -p "$QUORVEL_BUILD"
    : >"$QUORVEL_PHASES"
    phase_mark QUORVEL_RUN_MARK
}

# phase_line NAME FROM TO: NAME's line of the table, between two marks.
phase_line() {
    awk -v name="$1" -v run="${QUORVEL_RUN_MARK%% *}" -v from="$2" -v to="$3" \
        'BEGIN{split(from, f, " "); split(to, t, " ");
               printf "%s\t%.1f\t%.1f\t%.1f\t%.1f\n", name, f[1]-run, t[1]-f[1], t[2]-f[2], t[3]-f[3]}'
}

# timed_phase NAME COMMAND...: runs COMMAND and adds its line to the table; returns its status.
timed_phase() {
    local name=$1 from to status=0
    shift
    phase_mark from
    "$@" || status=$?
    phase_mark to
    phase_line "$name" "$from" "$to" >>"$QUORVEL_PHASES"
    return $status
}

# print_phase_table: every phase in the order it started, then the whole run.
print_phase_table() {
    local now
    phase_mark now
    {
        printf '%-20s %8s %8s %14s %10s\n' phase "start s" "wall s" "machine CPU s" "own CPU s"
        {
            sort -t$'\t' -s -k2,2n "$QUORVEL_PHASES"
            phase_line "whole run" "$QUORVEL_RUN_MARK" "$now"
        } | awk -F'\t' '{printf "%-20s %8.0f %8.0f %14.0f %10.0f\n", $1, $2, $3, $4, $5}'
    } | sed 's/^/== /' >&2
}
