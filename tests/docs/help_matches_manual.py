#!/usr/bin/env python3
"""Each program's --help against its manual page and the README: the same options and commands,
no more and no fewer, so that the three cannot drift apart; and each page names the other three
under SEE ALSO. fpsim's commands are its control lines: the same set in its --help, its manual
page and the table of sim/README.md.

    help_matches_manual.py BIN_DIR SOURCE_DIR
"""
import os
import re
import subprocess
import sys

LONG = re.compile(r"(?<![\w-])--[a-z][a-z0-9-]*")
SHORT = re.compile(r"(?<![\w-])-[a-zA-Z](?![\w-])")


def options(text):
    return set(LONG.findall(text)) | set(SHORT.findall(text))


def help_text(binary, program):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([os.path.join(binary, program), "--help"], capture_output=True, text=True, env=env,
                          timeout=30)
    if done.returncode != 0:
        sys.exit(f"{program} --help: exit code {done.returncode}")
    if not done.stdout.strip():
        sys.exit(f"{program} --help wrote nothing on standard output")
    return done.stdout


def roff_to_text(roff):
    """The words of a manual page: font changes and escapes out, '\\-' as '-'."""
    text = roff.replace("\\-", "-")
    text = re.sub(r"\\f[BIRP]", "", text)
    text = re.sub(r"\\[&|^]", "", text)
    return text


def sections(roff, names):
    """The text of the named sections (.SH NAME) of a manual page."""
    out, keep = [], False
    for line in roff.splitlines():
        if line.startswith(".SH"):
            keep = line[3:].strip().strip('"') in names
            continue
        if keep:
            out.append(line)
    return roff_to_text("\n".join(out))


def help_commands(text, start, end):
    """Command words of a --help text: the first word of each line indented by two blanks between
    the line `start` and the line `end`."""
    commands, inside = set(), False
    for line in text.splitlines():
        if line.strip() == start:
            inside = True
            continue
        if inside and (line.strip() == end or (line and not line.startswith(" "))):
            break
        if inside:
            m = re.match(r"^  ([a-z][a-z-]*)(\s|$)", line)
            if m:
                commands.add(m.group(1))
    return commands


def manual_commands(roff, section):
    """Command words of a manual page: the first word after each .TP of a section."""
    commands, lines, inside = set(), roff.splitlines(), False
    for i, line in enumerate(lines):
        if line.startswith(".SH"):
            inside = line[3:].strip().strip('"') == section
            continue
        if inside and line.startswith(".TP") and i + 1 < len(lines):
            entry = roff_to_text(lines[i + 1])
            words = entry.split()
            first = next((w for w in words if not w.startswith(".")), "")
            first = first.strip('"[],')
            if re.match(r"^[a-z][a-z-]*$", first):
                commands.add(first)
            # Further commands of the same entry: `.BR x-report ", " operators-report ", " z-report`.
            commands.update(re.findall(r'",\s*"\s+([a-z][a-z-]*)', entry))
    return commands


def readme_table_commands(markdown, heading):
    """Command words of a README table: the first word of each `code` in the first cell of each row
    of the table under the heading `heading`, up to the next heading."""
    commands, inside = set(), False
    for line in markdown.splitlines():
        if line.startswith("#"):
            inside = line.strip() == heading or line.startswith(heading + " ")
            continue
        if inside and line.startswith("|"):
            first_cell = line.split("|")[1]
            commands.update(re.findall(r"`([a-z][a-z-]*)", first_cell))
    return commands


def compare(what, expected, found, where):
    problems = []
    if expected - found:
        problems.append(f"{what} in --help but not in {where}: {sorted(expected - found)}")
    if found - expected:
        problems.append(f"{what} in {where} but not in --help: {sorted(found - expected)}")
    return problems


def main():
    binary, source = sys.argv[1], sys.argv[2]
    readme = open(os.path.join(source, "README.md"), encoding="utf-8").read()
    sim_readme = open(os.path.join(source, "sim", "README.md"), encoding="utf-8").read()
    programs = {
        # program: (manual sections with its options, its commands: (help start, help end, manual section))
        "fptool": (["SYNOPSIS", "OPTIONS"], None),
        "fptool-cli": (["SYNOPSIS", "OPTIONS", "COMMANDS"], ("Наредби:", "Опции:", "COMMANDS")),
        "fptool-admin": (["SYNOPSIS", "COMMANDS", "OPTIONS"], ("Употреба: fptool-admin НАРЕДБА", "", "COMMANDS")),
        "fpsim": (["SYNOPSIS", "OPTIONS"], ("Control lines:", "Options:", "CONTROL LINES")),
    }
    problems = []
    for program, (option_sections, command_spec) in programs.items():
        text = help_text(binary, program)
        roff = open(os.path.join(source, "man", program + ".1"), encoding="utf-8").read()
        page = f"man/{program}.1"
        help_options = options(text)
        problems += [f"{program}: {p}" for p in compare("options", help_options,
                                                       options(sections(roff, option_sections)), page)]
        # The README (sim/README.md for fpsim) names each of them, in `code`.
        where = sim_readme if program == "fpsim" else readme
        for option in sorted(help_options):
            if not re.search(r"`[^`]*(?<![\w-])" + re.escape(option) + r"(?![\w-])[^`]*`", where):
                problems.append(f"{program}: option {option} not in {'sim/README.md' if program == 'fpsim' else 'README.md'}")
        see_also = sections(roff, ["SEE ALSO"])
        for other in programs:
            if other != program and not re.search(re.escape(other) + r"\s*\(1\)", see_also):
                problems.append(f"{program}: {page} has no {other}(1) under SEE ALSO")
        if command_spec:
            start, end, section = command_spec
            help_cmds = help_commands(text, start, end)
            if not help_cmds:
                problems.append(f"{program}: no commands found in --help")
            problems += [f"{program}: {p}" for p in compare("commands", help_cmds, manual_commands(roff, section), page)]
            if program == "fpsim":
                problems += [f"{program}: {p}" for p in compare(
                    "control lines", help_cmds, readme_table_commands(sim_readme, "## Control lines"), "sim/README.md")]
                continue
            for command in sorted(help_cmds):
                if not re.search(r"`[^`]*(?<![\w-])" + re.escape(command) + r"(?![\w-])[^`]*`", readme):
                    problems.append(f"{program}: command {command} not in README.md")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
