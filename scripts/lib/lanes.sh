# Lanes for scripts/test: jobs that share nothing run beside each other, each as soon as the jobs
# it needs have passed. A job's output goes to a log of its own, printed whole when the job ends,
# so that logs never interleave; every job is a phase of the table (scripts/lib/phases.sh). A job
# that runs Windows programs does so on an Xvfb of its own in its own copy of the prepared Wine
# prefix, since programs sharing a prefix share pointer, focus and clipboard. An interrupt ends
# every job, its processes, its Xvfb and its wineserver.
QUORVEL_LOGS=$QUORVEL_BUILD/logs
QUORVEL_LANES=$QUORVEL_BUILD/lanes

job_names=()
declare -A job_needs job_command job_pid job_state
failed=()
not_run=()

# job NAME NEEDS COMMAND...: NAME runs COMMAND once every job named in NEEDS (a list separated by
# spaces) has passed; if one of them failed or did not run, neither does NAME. COMMAND runs in a
# subshell of its own with errexit, as a script would.
job() {
    local name=$1 needs=$2
    shift 2
    job_names+=("$name")
    job_needs[$name]=$needs
    job_command[$name]=$(printf '%q ' "$@")
    job_state[$name]=waiting
}

# run_jobs: runs every job declared, then returns; failed and not_run name those that did not pass.
# An interrupt ends the caller, whose EXIT trap is to end the jobs still running (end_every_job).
run_jobs() {
    mkdir -p "$QUORVEL_LOGS"
    trap 'exit 130' INT
    trap 'exit 143' TERM
    # Not in a condition: a job started there would run with errexit ignored.
    start_ready_jobs
    while [ "$jobs_running" -gt 0 ]; do
        # wait -n misses a job that a signal ended, so each job is looked at after any ends.
        wait -n 2>/dev/null || true
        end_finished_jobs
        [ "$jobs_ended" -gt 0 ] || sleep 1
        start_ready_jobs
    done
}

# start_ready_jobs: starts each waiting job whose needs have passed; jobs_running counts those
# running then.
start_ready_jobs() {
    local name need
    jobs_running=0
    for name in "${job_names[@]}"; do
        if [ "${job_state[$name]}" = waiting ]; then
            for need in ${job_needs[$name]}; do
                case ${job_state[$need]} in
                passed) ;;
                failed | not-run)
                    log "$name: not run, since $need did not pass"
                    job_state[$name]=not-run
                    not_run+=("$name")
                    ;;
                *) continue 2 ;;
                esac
            done
            [ "${job_state[$name]}" = waiting ] && start_job "$name"
        fi
        [ "${job_state[$name]}" = running ] && jobs_running=$((jobs_running + 1))
    done
    return 0
}

# start_job NAME: a process group of its own, so that ending the job ends all it started.
start_job() {
    log "$1: started"
    set -m
    run_job "$1" </dev/null >"$QUORVEL_LOGS/$1.log" 2>&1 &
    job_pid[$1]=$!
    set +m
    job_state[$1]=running
}

# run_job NAME: the job's subshell. Its EXIT trap ends what the job started and adds its phase.
run_job() {
    QUORVEL_JOB_NAME=$1
    phase_mark QUORVEL_JOB_MARK
    trap end_job EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    eval "${job_command[$1]}"
}

end_job() {
    local status=$? to
    # Its cleanup is not cut short: a job that hangs in it is killed (end_every_job).
    trap '' INT TERM
    [ -z "${QUORVEL_XVFB_PID:-}" ] || end_wine_session
    stop_private_display
    phase_mark to
    phase_line "$QUORVEL_JOB_NAME" "$QUORVEL_JOB_MARK" "$to" >>"$QUORVEL_PHASES"
    exit $status
}

# end_finished_jobs [all]: prints the log of each job that has ended (with "all", of every job
# still running, waiting for it) and counts its failure; jobs_ended counts them.
end_finished_jobs() {
    local name status
    jobs_ended=0
    for name in "${job_names[@]}"; do
        [ "${job_state[$name]}" = running ] || continue
        [ "${1:-}" = all ] || ! kill -0 "${job_pid[$name]}" 2>/dev/null || continue
        status=0
        wait "${job_pid[$name]}" || status=$?
        jobs_ended=$((jobs_ended + 1))
        log "---- $name: log"
        cat "$QUORVEL_LOGS/$name.log" >&2
        if [ $status -eq 0 ]; then
            job_state[$name]=passed
            log "---- $name: passed"
        else
            job_state[$name]=failed
            failed+=("$name")
            log "---- $name: FAILED (status $status)"
        fi
    done
}

# end_every_job: ends the jobs still running, whole process groups, and the wineservers of their
# prefixes, then prints their logs; a job that ignores the request for half a minute is killed.
# A job still waiting is counted as not run.
end_every_job() {
    local name pid prefix running=()
    for name in "${job_names[@]}"; do
        case ${job_state[$name]} in
        running) running+=("${job_pid[$name]}") ;;
        waiting)
            job_state[$name]=not-run
            not_run+=("$name")
            ;;
        esac
    done
    [ ${#running[@]} -eq 0 ] && return 0
    log "ending every job still running"
    for pid in "${running[@]}"; do
        kill -TERM -- "-$pid" 2>/dev/null || true
    done
    for _ in $(seq 30); do
        any_group_alive "${running[@]}" || break
        sleep 1
    done
    for pid in "${running[@]}"; do
        kill -KILL -- "-$pid" 2>/dev/null || true
    done
    for prefix in "$WINEPREFIX" "$QUORVEL_LANES"/*/wineprefix; do
        [ -d "$prefix" ] && WINEPREFIX=$prefix end_wine_session
    done
    end_finished_jobs all
}

# any_group_alive PID...: whether a process is left in any of these process groups.
any_group_alive() {
    local pid
    for pid in "$@"; do
        kill -0 -- "-$pid" 2>/dev/null && return 0
    done
    return 1
}

# in_lane COMMAND...: in a job, runs COMMAND on an Xvfb of the job's own, in the job's own copy
# of the prepared prefix (build/lanes/JOB/wineprefix); scripts COMMAND starts share both.
in_lane() {
    local lane=$QUORVEL_LANES/$QUORVEL_JOB_NAME
    # Under the prepared prefix's lock, so that nothing runs in it while it is copied.
    acquire_display_lock
    rm -rf "$lane"
    mkdir -p "$lane/wineprefix"
    copy_wine_prefix "$WINEPREFIX" "$lane/wineprefix"
    release_display_lock
    export WINEPREFIX=$lane/wineprefix
    start_private_display
    "$@"
}

# with_private_display COMMAND...: in a job, runs COMMAND on an Xvfb of the job's own.
with_private_display() {
    start_private_display
    "$@"
}
