#!/usr/bin/python3
"""What a screen reader hears of Zodiquill: the real program, read over the
real AT-SPI bus (Qt's bridge, not Qt's in-process answers), as Orca would.

Usage: tst_screen_reader.py ZODIQUILL WRITE_RECORD
Run inside run-under-x.sh, which gives it a private X display, D-Bus session
and accessibility bus. Exit 0 when every check holds, 1 otherwise.
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zqdrive as zq  # noqa: E402

PROGRAM, WRITE_RECORD = sys.argv[1], sys.argv[2]
CAPTION = re.compile(r"^Zodiquill v")
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def labels(acc):
    return [zq.name(t) for t in zq.relation_targets(acc, "labelled-by")]


def controls(win):
    """Every showing control of the window, in reading order, as a screen
    reader's flat review walks it."""
    return [c for c in zq.walk(win) if "showing" in zq.states(c)]


def read_window(win, title):
    """Prints what a screen reader learns of each control and checks that
    every control the keyboard can reach has a name."""
    print(f"-- {title}: {zq.role(win)} {zq.name(win)!r}")
    for c in controls(win):
        role, st = zq.role(c), zq.states(c)
        extra = ""
        if role == "combo box":
            extra = f" holds {zq.combo_value(c)!r} labelled {labels(c)}"
        elif "Text" in zq.interfaces(c) and role == "text":
            extra = f" reads {zq.text_of(c)[:40]!r}"
        print(f"   {role} {zq.name(c)!r}{extra} {sorted(st & {'focusable', 'enabled'})}"
              f" {zq.action_names(c)}")
        if "focusable" in st:
            check(zq.name(c).strip() != "", f"{title}: focusable {role} has a name")
        if role in ("push button", "image", "icon"):
            check(zq.name(c).strip() != "", f"{title}: {role} has a name")
        if role == "link":
            check("Press" in zq.action_names(c), f"{title}: link {zq.name(c)[:30]!r} can be pressed")


def check_list(win, purpose, item):
    combo = zq.by_label(win, purpose, role="combo box")
    check(zq.name(combo) == item, f"list {purpose!r} is named {item!r} (is {zq.name(combo)!r})")
    check(zq.combo_value(combo) == item,
          f"list {purpose!r} holds {item!r} (reads {zq.combo_value(combo)!r})")
    check(labels(combo)[:1] == [purpose], f"list {item!r} is labelled {purpose!r} ({labels(combo)})")
    return combo


def main():
    folder = tempfile.mkdtemp(prefix="screen-reader-")
    record = os.path.join(folder, "ada.chi")
    subprocess.run([WRITE_RECORD, record, "Ada"], check=True)

    program = zq.launch([PROGRAM], stdout=subprocess.DEVNULL)
    try:
        app = zq.find_app(pid=program.pid, timeout=30)
        main_screen = zq.wait_window(app, CAPTION)
        zq.get(main_screen, role="text", name="Name")

        # The main screen, as read from the top.
        read_window(main_screen, "main screen")
        check(zq.role(main_screen) == "frame", f"main screen is a frame ({zq.role(main_screen)})")
        month = check_list(main_screen, "Month of birth", "January")
        day = check_list(main_screen, "Day of birth", "1")
        year = check_list(main_screen, "Year of birth", "1936")

        # A choice is heard at once, by mouse and by keys.
        zq.select_combo(month, "March")
        zq.select_combo(day, "5", via="keys")
        zq.select_combo(year, "1980", via="keys")
        check_list(main_screen, "Month of birth", "March")
        check_list(main_screen, "Day of birth", "5")
        check_list(main_screen, "Year of birth", "1980")

        # A message box says its icon in words.
        zq.press_button(main_screen, "Proceed")
        box, text = zq.wait_message_box(app, "Zodiquill")
        read_window(box, "message box")
        check("Please Enter Your Name" in text, f"the message is read ({text!r})")
        icons = [c for c in controls(box) if zq.role(c) in ("label", "image")
                 and zq.name(c) == "Information"]
        check(len(icons) == 1, "the message box's icon is named")
        zq.press_button(box, "OK")
        zq.wait_gone(box)

        # On to a Chinese reading.
        zq.type_text(zq.get(main_screen, role="text", name="Name"), "Grace")
        zq.select_radio(zq.get(main_screen, role="radio button", name="Female"))
        zq.select_radio(zq.get(main_screen, role="radio button", name="Chinese Zodiac"))
        zq.press_button(main_screen, "Proceed")
        result = zq.wait_window(app, CAPTION, role="frame", exclude=[main_screen],
                                pred=lambda w: zq.find(w, role="menu bar") is not None)
        zq.get(result, role="label", name="Ms. / Mrs. Grace")
        read_window(result, "result screen")
        planet = zq.by_label(result, "Ruling Planet", role="text")
        check(zq.text_of(planet) != "", "ruling planet is read")
        check(zq.find(result, role="label", name="Monkey") is not None, "1980 is a Monkey year")

        # The about box: its separator lines are separators, not unnamed frames.
        zq.menu(result, "Help", "About Software", via="action")
        about = zq.wait_window(app, CAPTION, role="dialog")
        zq.get(about, role="push button", name="OK")
        read_window(about, "about box")
        unnamed = [zq.role(c) for c in controls(about)
                   if not zq.name(c).strip() and zq.role(c) not in ("separator", "filler")]
        check(unnamed == [], f"the about box has nothing unnamed ({unnamed})")
        check(len(zq.find_all(about, role="separator")) == 2, "the about box has two separators")
        zq.press_button(about, "OK")
        zq.wait_gone(about)

        # A record handed over while the report is open opens once it closes.
        zq.press_button(result, "Print")
        report = zq.wait_window(app, CAPTION, role="dialog")
        zq.get(report, role="push button", name="Save")
        second = subprocess.run([PROGRAM, record], timeout=30, stdout=subprocess.DEVNULL)
        check(second.returncode == 0, f"a second start hands the record over ({second.returncode})")
        check("showing" in zq.states(report), "the report stays open meanwhile")
        check(zq.find(result, role="label", name="Ms. / Mrs. Grace") is not None,
              "the result screen stays meanwhile")
        zq.activate(report)
        zq.key("Escape")
        zq.wait_gone(report)
        handed = zq.wait_window(app, CAPTION, role="frame",
                                pred=lambda w: zq.find(w, role="label", name="Ms. / Mrs. Ada"))
        check(zq.find(handed, role="label", name="Horse") is not None,
              "the handed-over record is read: 7 March 1990 is a Horse year")
    finally:
        zq.stop(program)

    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except zq.ZQError as e:
        print(f"FAIL {e}")
        sys.exit(1)
