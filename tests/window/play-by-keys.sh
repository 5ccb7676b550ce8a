# Plays the real executable by its keys, for the window tests that source this. They set `folder` first,
# work in that folder, and start the game with `start_to_menu`.
#
# No step waits for a fixed time. The driver plays the same way first and takes a picture at each stop, and
# every key is sent when the window shows that picture.

command -v xclip >/dev/null || { echo "FAILED: xclip is missing, by which the tests read back what they type"; exit 1; }
# Without a display the game tells of it through the dialog program, which a case may have made one that never
# stops talking, and that would fill the disk before the case gave up.
xdpyinfo >/dev/null 2>&1 || { echo "FAILED: there is no display to play on"; exit 1; }

unset WAYLAND_DISPLAY SDL_VIDEODRIVER DBUS_SESSION_BUS_ADDRESS
export SDL_AUDIODRIVER=dummy HOME=$folder GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 GTK_USE_PORTAL=0
export MAGICK_THREAD_LIMIT=1
export ASAN_OPTIONS=detect_leaks=0  # the graphics drivers keep memory to the end
export TSAN_OPTIONS=halt_on_error=1  # a report of ThreadSanitizer ends the game there, with code 66

readonly PATIENCE=90  # s for one step
readonly ENTER=13 DOWN=40 UP=38 PAUSE=49

# The part of the window, which is twice the stage, by which a stop is known. Nothing moves in any of them.
readonly MIDDLE=320x80+352+440 START_MENU=320x160+352+160 PAUSE_MENU=320x160+352+260
declare -A patch=([title]=320x80+352+280 [select]=160x40+808+28 [newGame]=$START_MENU [loadGame]=$START_MENU
                  [resume]=$PAUSE_MENU [saveGame]=$PAUSE_MENU [saveFailed]=760x64+136+448
                  [loadFailed]=720x180+152+390)

game=

# What the game said, and the files of the folder of saves, where a test has one.
fail() {
    echo "FAILED: $1"
    [ -z "${saves:-}" ] || ls -laR "$saves"
    cat -v errors
    exit 1
}

# One stop for the driver: a key, the time for the game to settle, and the picture that the window should show.
stop() { printf 'down %s\nup %s\nwait %s\nshot %s.png\n' "$1" "$1" "$3" "$2"; }

rehearse() {
    printf 'wait 6000\nshot title.png\n'
    stop $ENTER newGame 500
    stop $DOWN loadGame 100
    printf 'down %s\nup %s\n' $UP $UP
    stop $ENTER selectTutorial 1500
    stop $ENTER select 500
    stop $ENTER tutorial 5500
    for n in 2 3 4; do stop $ENTER tutorial$n 1500; done
    stop $ENTER level 300
    stop $PAUSE resume 500
    stop $DOWN saveGame 100
}

shows() {
    local part=${patch[$1]:-$MIDDLE}
    [ -e "$1.rgb" ] || convert "$1.png" -sample 200% -crop "$part" -depth 8 "$1.rgb"
    import -silent -window "$window" -crop "$part" -depth 8 rgb:- | cmp -s - "$1.rgb"
}

# Repeats a command until it succeeds.
until_true() {
    local end=$((SECONDS + PATIENCE))
    until "$@"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before: $*"
        ((SECONDS < end)) || fail "never came true: $*"
        sleep 0.1
    done
}

at() {
    until_true shows "$1"
    xdotool key "$2"
}

has_reached() {
    shows "$1" && return 0
    xdotool key "$2"
    return 1
}

has_left() {
    shows "$1" || return 0
    xdotool key "$2"
    return 1
}

# For a stop that ignores keys at first. The key must be one that does no harm at the next stop.
leave() {
    until_true shows "$1"
    until_true has_left "$1" "$2"
}

focus() {
    found=$(xdotool search --onlyvisible --name "^$1\$" | tail -1) && [ -n "$found" ] &&
        xdotool windowfocus "$found" 2>/dev/null && [ "$(xdotool getwindowfocus -f)" = "$found" ]
}

# The dialog's question whether to replace a file that is there: its other window of a dialog's kind.
question() {
    local id
    for id in $(xdotool search --onlyvisible --class '^Zenity$'); do
        [ "$(xdotool getwindowname "$id")" != "$1" ] && xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q DIALOG &&
            found=$id && return 0
    done
    return 1
}

# What the focused field holds, once all of it is selected: the selection is shared on the display.
field_text() {
    xdotool key ctrl+a
    timeout 5 xclip -out -selection primary 2>/dev/null
}

# A dialog that is not ready yet may drop keys, and so may one that has only just been told of a letter that the
# keyboard lacked, so this reads back what was typed before it answers, and types again until it has closed.
# Asked whether to replace a file, it says yes: Return is the question's default.
has_taken() {
    if question "$1"; then
        xdotool windowfocus "$found" 2>/dev/null && xdotool sleep 0.5 key Return sleep 1
        return 1
    fi
    focus "$1" || return 0
    xdotool key ctrl+l ctrl+a type "$2"
    xdotool sleep 0.5
    [ "$(field_text)" = "$2" ] || return 1
    xdotool key Return sleep 1
    return 1
}

# Chooses a file in the dialog with that title, by typing its whole path.
answer_dialog() {
    until_true focus "$1"
    until_true has_taken "$1" "$2"
    until_true focus Drovanta
}

# The game is started by the command in the arguments, with the executable added.
start_to_menu() {
    "$@" 2>errors &
    game=$!
    until_true focus Drovanta
    window=$found
    at title q
}

enter_level() {
    leave selectTutorial q
    leave select Return
    until_true shows tutorial
    until_true has_reached level q
}

# The game, started by the command in the arguments, paused in the first level with "save game" chosen.
pause_in_play() {
    start_to_menu "$@"
    at newGame Return
    enter_level
    xdotool key 1
    at resume Down
}

# For a rehearsal: the notice that a save or a load shows where no file can be.
fails_to() {
    printf 'down %s\nup %s\nwait 100\npick %s\nwait 1500\nshot %s.png\n' $ENTER $ENTER "$folder/missing/save.txt" "$1"
}

quit() {
    kill -TERM "$game"
    wait "$game" || fail "exit code $?"
    game=
}
