# Fills the manual page of velmo-cli from its --help text, so that the page
# lists what the program does:  awk -f help-to-roff.awk HELP TEMPLATE
# The template's comment line HELP SECTIONS becomes the help's description
# and a COMMANDS section.
function roff(text) {
    gsub(/\\/, "\\e", text)
    gsub(/-/, "\\-", text)
    sub(/^[.']/, "\\\\&&", text)
    return text
}
function emit(line) { sections = sections line "\n" }

FNR == NR {
    if (FNR == 1) next                            # the summary: the NAME section
    if (/^usage:/) { in_usage = 1; next }         # the synopsis: SYNOPSIS
    if (in_usage && /^ /) next
    if (/^\(the commands that sound are missing/) {
        print "help-to-roff: " $0 > "/dev/stderr"
        failed = 1
        exit 1
    }
    if (/^commands:$/) { in_commands = 1; emit(".SH COMMANDS"); next }
    if (/^$/) { in_usage = 0; paragraph_ends = started; next }
    if (!in_commands) {
        if (paragraph_ends) emit(".PP")
        paragraph_ends = 0
        started = 1
        emit(roff($0))
    } else if (/^      /) {
        sub(/^ +/, "")
        emit(roff($0))
    } else if (/^  /) {
        sub(/^ +/, "")
        name = $1
        emit(".TP")
        emit("\\fB" roff(name) "\\fR" roff(substr($0, length(name) + 1)))
    }
    next
}
/^\.\\" HELP SECTIONS$/ { printf "%s", sections; next }
{ print }
END { if (failed) exit 1 }
