#!/usr/bin/python3
"""A whole reading through the accessibility interface, as a screen reader user makes it.

Starts the real program and, through AT-SPI only, finds the controls by their accessible names,
types a name, chooses a birth date from the three lists, presses Show, reads the Life Path number,
presses it to read how it was worked out and closes that window, reads the first card of the Life
Path page, steps Next and Back through the cards, reads the Destiny number, opens Enter Your Own
Cards on the spread page and reads its nine positions and the mark of a card typed in twice, turns
to the Birth & Year Cards page and reads its cards and Personal Year Number and the working of that
number, turns to the Numerology Chart and reads its numbers in their rings, their cards, the working
of one of them and the timeline of the Pinnacles and Challenges, keeps the reading in the
journal through File, Keep in Journal with a note typed into its dialog, finds it in the journal
window through File, Journal and its search, opens its Patterns window and finds the chart of the
most frequent cards (drawn by the chart plugin the program finds beside itself), opens the report
with Save and reads its first lines.
Then starts the program again with a saved
reading named on the command line, as a file manager does, and reads the Life Path number of the
reading it opens. Prints what it read; fails with a message naming what was missing.

    a11y_reading.py path/to/velmora

Run it inside an X server and a session bus of its own:
    xvfb-run -a -s "-noreset" dbus-run-session -- /usr/bin/python3 a11y_reading.py path/to/velmora
The X server must not reset when its last client leaves ("-noreset"): the accessibility bus
launcher connects to it and leaves, and a program connecting during the reset fails to start.
Exits 77 (skipped) when pyatspi is not installed.
"""

import os
import shutil
import datetime
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
except ImportError:
    print("SKIP: pyatspi is not installed (Debian packages python3-pyatspi gir1.2-atspi-2.0 python3-gi)")
    sys.exit(77)

WAIT_SECONDS = 20.0  # the longest wait for any one thing to appear
POLL_SECONDS = 0.05  # Qt 6.4 sends few window events: the tree is polled

# The reading: John Smith, born 28 December 1999, has Life Path 5 and Destiny 8; the Life Path
# cards start with Temperance. The Life Path is worked out as 1 + 3 + 10 = 14, then 1 + 4 = 5.
NAME, DAY, MONTH, YEAR = "John Smith", "28", "December", "1999"
LIFE_PATH, DESTINY = "5", "8"
FIRST_LIFE_PATH_CARD = "Temperance"
WORKING_TITLE = "How the Life Path Number is worked out"
WORKING_STEPS = ["1 + 3 + 10 = 14", "1 + 4 = 5"]
# The reading file opened from the command line: 2 June 1985 has Life Path 4.
FILE_DETAILS = ("Bea Lind", "2", "June", "1985")
FILE_LIFE_PATH = "4"
# Its Birth Cards: 12 + 28 + 1999 = 2039 gives 14, then 5.
BIRTH_CARDS = ["Temperance", "The Hierophant"]
PERSONAL_YEAR_TITLE = "How the Personal Year Number is worked out"
# Its chart: the vowels O and I make 15, so 6 (The Lovers); the consonants 29, then 11 (Justice);
# the 28th gives 1 (The Magician); 5 + 8 = 13, so 4 (The Emperor). The Pinnacles 4, 2, 6, 4 and the
# Challenges 2, 0, 2, 2 run in periods that end at 31, 40 and 49.
CHART_NUMBERS = [("Heart's Desire", "6", "The Lovers"), ("Personality", "11", "Justice"),
                 ("Birthday", "1", "The Magician"), ("Maturity", "4", "The Emperor")]
TIMELINE_NAME = "Pinnacles and Challenges over the years"
TIMELINE_FIGURES = ["First period, from birth to age 31, 1999 to 2030: Pinnacle 4, Challenge 2.",
                    "Second period, from age 31 to 40, 2030 to 2039: Pinnacle 2, Challenge 0.",
                    "Third period, from age 40 to 49, 2039 to 2048: Pinnacle 6, Challenge 2.",
                    "Fourth period, from age 49, 2048 on: Pinnacle 4, Challenge 2."]
CAPTION = "Velmora v1.45"
NOTE = "Kept through the accessibility bus"


class Failure(Exception):
    pass


def wait_for(what, look, seconds=WAIT_SECONDS):
    """Polls look() until it returns something; fails naming what did not come."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = look()
        except Failure:
            raise
        except Exception:  # the tree changes under the search while windows open and close
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"{what} did not appear within {seconds:.0f} s")
        time.sleep(POLL_SECONDS)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role, name=None, test=None, only_showing=True):
    """The first descendant of a role (and name), among the showing ones unless told otherwise."""
    def matches(acc):
        return (acc is not None and acc.getRoleName() == role
                and (name is None or acc.name == name)
                and (not only_showing or showing(acc))
                and (test is None or test(acc)))
    return pyatspi.findDescendant(root, matches)


def text_of(acc):
    try:
        text = acc.queryText()
    except NotImplementedError:
        raise Failure(f"'{acc.name}' ({acc.getRoleName()}) has no text a screen reader can read") from None
    return text.getText(0, text.characterCount)


def press(acc, action="Press"):
    actions = acc.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            actions.doAction(i)
            return
    names = [actions.getName(i) for i in range(actions.nActions)]
    raise Failure(f"'{acc.name}' ({acc.getRoleName()}) has no action {action}, only {names}")


def type_keys(text):
    for char in text:
        pyatspi.Registry.generateKeyboardEvent(ord(char), None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)  # Return


def labelled_by(acc):
    names = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def choose(form, purpose, entry):
    """Chooses an entry of a list, as Qt 6.4 lets a screen reader do it: the list is found by its
    purpose (its description; on Linux its name is the current entry), pressed open, and the
    entry typed into its popup."""
    combo = wait_for(f"the list '{purpose}'",
                     lambda: find(form, "combo box", test=lambda a: a.description == purpose))
    # A press that lands while the previous list's popup is still closing opens nothing, as a
    # second click does for a user; so the list is pressed again after a while.
    for attempt in range(1, 4):
        press(combo)
        try:
            wait_for(f"the open popup of '{purpose}'", lambda: showing(combo.getChildAtIndex(0)),
                     seconds=WAIT_SECONDS / 3)
            break
        except Failure:
            if attempt == 3:
                raise
    type_keys(entry)
    wait_for(f"'{entry}' chosen in '{purpose}'", lambda: combo.name == entry)
    return combo


def page(window, title):
    return wait_for(f"the page '{title}'", lambda: find(window, "filler", title))


def card_picture(page_acc):
    # The card picture is the page's only image, named by the card's title.
    return wait_for(f"the card picture of '{page_acc.name}'", lambda: find(page_acc, "image"))


def run(velmora, home):
    # A display number taken by an X server this run cannot reach (another session's, from a
    # race of xvfb-run -a) shows up here, before the program aborts on it.
    if shutil.which("xdpyinfo") and subprocess.run(["xdpyinfo"], stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL).returncode != 0:
        raise Failure(f"the X server at DISPLAY={os.environ.get('DISPLAY')} does not answer")
    subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                   check=True, stdout=subprocess.DEVNULL)
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_RUNTIME_DIR=runtime,
               LANG="C.UTF-8", LC_ALL="C.UTF-8")

    def with_program(arguments, steps):
        program = subprocess.Popen([velmora] + arguments, env=env)
        try:
            return steps(program, application(program))
        finally:
            program.kill()
            program.wait()

    read = with_program([], reading_steps)
    # A saved reading named on the command line, as a file manager starts the program.
    saved = os.path.join(home, "Bea Lind.vlm")
    with open(saved, "wb") as file:
        file.write(reading_file(*FILE_DETAILS))
    read += with_program([saved], opened_file_steps)
    return read


def reading_file(*lines):
    """A reading file: each line's Windows-1252 codes raised by one, ended by CR LF."""
    return b"".join(bytes(code + 1 for code in line.encode("cp1252")) + b"\r\n" for line in lines)


def application(program):
    def find_application():
        if program.poll() is not None:
            raise Failure(f"the program ended with status {program.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == "Velmora" and child.get_process_id() == program.pid:
                return child
        return None

    return wait_for("the program on the accessibility bus", find_application)


def opened_file_steps(program, velmora):
    result = wait_for("the result window of the reading file",
                      lambda: find(velmora, "frame", CAPTION, test=lambda f: find(f, "page tab list")))
    life_path = page(result, "Tarot & Life Path Number")
    number = wait_for("the value 'Life Path number'", lambda: find(life_path, "label", "Life Path number"))
    if text_of(number) != FILE_LIFE_PATH:
        raise Failure(f"the reading file gives Life Path '{text_of(number)}', not {FILE_LIFE_PATH}")
    if find(velmora, "frame", CAPTION, test=lambda f: find(f, "text", "Name")):
        raise Failure("the personal details form is still open beside the reading of the file")
    return [f"opened {' '.join(FILE_DETAILS)} from the command line: Life Path number {text_of(number)}"]


def reading_steps(program, velmora):
    read = []

    # The personal details form.
    form = wait_for("the personal details form",
                    lambda: find(velmora, "frame", CAPTION, test=lambda f: find(f, "text", "Name")))
    name_box = find(form, "text", "Name")
    name_box.queryEditableText().setTextContents(NAME)
    wait_for(f"'{NAME}' in the name box", lambda: text_of(name_box) == NAME)
    read.append(f"name box: {text_of(name_box)}")

    day = choose(form, "Birth day", DAY)
    if "Birth Day" not in labelled_by(day):
        raise Failure(f"the day list is not labelled by 'Birth Day' (labelled by {labelled_by(day)})")
    choose(form, "Birth month", MONTH)
    choose(form, "Birth year", YEAR)
    read.append(f"birth date: {DAY} {MONTH} {YEAR}")
    press(wait_for("the button 'Show Tarot Numerology Reading'",
                   lambda: find(form, "push button", "Show Tarot Numerology Reading")))

    # The result window: the Life Path page in front.
    result = wait_for("the result window",
                      lambda: find(velmora, "frame", CAPTION, test=lambda f: find(f, "page tab list")))
    life_path = page(result, "Tarot & Life Path Number")
    number = wait_for("the value 'Life Path number'", lambda: find(life_path, "label", "Life Path number"))
    if text_of(number) != LIFE_PATH:
        raise Failure(f"Life Path number reads '{text_of(number)}', not {LIFE_PATH}")
    planet = find(life_path, "label", "Planet")
    read.append(f"Life Path number: {text_of(number)} (planet {text_of(planet) if planet else '?'})")

    # The number in its ring, pressed: the window that shows how it was worked out.
    press(wait_for("the button 'How the Life Path Number is worked out'",
                   lambda: find(life_path, "push button", "How the Life Path Number is worked out")))
    working = wait_for(f"the window '{WORKING_TITLE}'", lambda: find(velmora, "dialog", WORKING_TITLE))
    steps = wait_for("the steps of the working", lambda: find(working, "text", "Steps"))
    step_lines = wait_for("the lines of the steps", lambda: [l for l in text_of(steps).splitlines() if l])
    for line in WORKING_STEPS:
        if line not in step_lines:
            raise Failure(f"the working has no line '{line}': {step_lines}")
    read.append("working: " + " | ".join(l for l in step_lines if "=" in l or l.startswith("Your")))
    press(wait_for("the button 'Close'", lambda: find(working, "push button", "Close")))
    wait_for(f"the window '{WORKING_TITLE}' to close",
             lambda: not find(velmora, "dialog", WORKING_TITLE, only_showing=False))

    picture = card_picture(life_path)
    first_card = picture.name
    if not first_card.startswith(FIRST_LIFE_PATH_CARD):
        raise Failure(f"the first Life Path card is '{first_card}', not {FIRST_LIFE_PATH_CARD}")
    if not picture.description:
        raise Failure(f"the picture of '{first_card}' has no description")
    if not find(life_path, "label", first_card):
        raise Failure(f"no title '{first_card}' beside the card picture")
    read.append(f"first card: {first_card} - picture: {picture.description}")

    # Next and Back through the cards of the page (the window's own Back is outside the page).
    press(wait_for("the card button 'Next'", lambda: find(life_path, "push button", "Next")))
    second = wait_for("the second card", lambda: picture.name if picture.name != first_card else None)
    read.append(f"after Next: {second}")
    press(find(life_path, "push button", "Back"))
    wait_for(f"'{first_card}' again after Back", lambda: picture.name == first_card)
    read.append(f"after Back: {picture.name}")

    # The Destiny page, through its tab.
    press(wait_for("the tab 'Tarot & Destiny Number'", lambda: find(result, "page tab", "Tarot & Destiny Number")))
    destiny = page(result, "Tarot & Destiny Number")
    if showing(life_path):
        raise Failure("the Life Path page is still showing behind the Destiny page")
    destiny_number = wait_for("the value 'Destiny number'", lambda: find(destiny, "label", "Destiny number"))
    if text_of(destiny_number) != DESTINY:
        raise Failure(f"Destiny number reads '{text_of(destiny_number)}', not {DESTINY}")
    read.append(f"Destiny number: {text_of(destiny_number)} (first card {card_picture(destiny).name})")

    read += own_cards_steps(velmora, result)
    read += birth_year_steps(velmora, result)
    read += chart_steps(velmora, result)
    read += journal_steps(velmora, result)

    # The report, opened with the window's Save button.
    press(wait_for("the button 'Save'", lambda: find(result, "push button", "Save")))
    report_window = wait_for("the report window", lambda: find(velmora, "dialog", CAPTION))
    report = wait_for("the report text", lambda: find(report_window, "text", "Report"))
    lines = wait_for("the report's first lines", lambda: [l for l in text_of(report).splitlines() if l][:3])
    if lines[0] != f"Name: {NAME}":
        raise Failure(f"the report starts '{lines[0]}', not 'Name: {NAME}'")
    if f"Date of Birth: {DAY} {MONTH} {YEAR}" not in lines:
        raise Failure(f"no birth date in the report's first lines {lines}")
    read.append("report: " + " | ".join(lines))
    return read


def one_digit(number):
    while number > 9:
        number = sum(int(digit) for digit in str(number))
    return number


def birth_year_steps(velmora, result):
    """The fourth page: the Birth Cards by their pictures, the Year Cards, and the Personal Year
    Number of today's year (October to December count 1 to 3), pressed for its working."""
    read = []
    press(wait_for("the tab 'Birth & Year Cards'", lambda: find(result, "page tab", "Birth & Year Cards")))
    cards_page = page(result, "Birth & Year Cards")
    for card in BIRTH_CARDS:
        picture = wait_for(f"the picture 'Birth Card: {card}'",
                           lambda card=card: find(cards_page, "image", f"Birth Card: {card}"))
        if not picture.description:
            raise Failure(f"the picture of the Birth Card {card} has no description")
    year_cards = [wait_for(f"the picture '{which}'",
                           lambda which=which: find(cards_page, "image",
                                                    test=lambda a: a.name.startswith(which)))
                  for which in ("Year Card: ", "Next Year Card: ")]
    for picture in year_cards:
        if not picture.description:
            raise Failure(f"the picture '{picture.name}' has no description")
    # The line over the Year Card in force names the card of its picture.
    current = year_cards[0].name.removeprefix("Year Card: ")
    if not find(cards_page, "label", test=lambda a: a.name.startswith("From ") and a.name.endswith(f": {current}")):
        raise Failure(f"no line 'From ... to ...: {current}' over the Year Card")

    year = datetime.date.today().year
    expected = one_digit(3 + 1 + one_digit(year))
    number = wait_for("the value 'Personal Year number'",
                      lambda: find(cards_page, "label", "Personal Year number"))
    if text_of(number) != str(expected):
        raise Failure(f"the Personal Year Number reads '{text_of(number)}', not {expected}")
    press(wait_for(f"the button '{PERSONAL_YEAR_TITLE}'",
                   lambda: find(cards_page, "push button", PERSONAL_YEAR_TITLE)))
    working = wait_for(f"the window '{PERSONAL_YEAR_TITLE}'", lambda: find(velmora, "dialog", PERSONAL_YEAR_TITLE))
    steps = wait_for("the steps of the working", lambda: find(working, "text", "Steps"))
    last = f"Your Personal Year Number for {year} is {expected}."
    wait_for(f"the line '{last}'", lambda: last in text_of(steps))
    press(wait_for("the button 'Close'", lambda: find(working, "push button", "Close")))
    wait_for(f"the window '{PERSONAL_YEAR_TITLE}' to close",
             lambda: not find(velmora, "dialog", PERSONAL_YEAR_TITLE, only_showing=False))
    read.append(f"Birth Cards: {', '.join(BIRTH_CARDS)}; Year Cards: "
                f"{', '.join(p.name for p in year_cards)}; Personal Year Number {text_of(number)}")
    return read


def chart_steps(velmora, result):
    """The fifth page: each number in its ring by the name of its value, its working button and
    its card's picture with a description; the Heart's Desire pressed for its working; the timeline
    read from its description."""
    read = []
    press(wait_for("the tab 'Numerology Chart'", lambda: find(result, "page tab", "Numerology Chart")))
    chart = page(result, "Numerology Chart")
    for caption, expected, card in CHART_NUMBERS:
        number = wait_for(f"the value '{caption} number'", lambda c=caption: find(chart, "label", f"{c} number"))
        if text_of(number) != expected:
            raise Failure(f"the {caption} Number reads '{text_of(number)}', not {expected}")
        title = f"How the {caption} Number is worked out"
        wait_for(f"the button '{title}'", lambda t=title: find(chart, "push button", t, only_showing=False))
        picture = wait_for(f"the picture '{caption} card: {card}'",
                           lambda c=caption, k=card: find(chart, "image", f"{c} card: {k}", only_showing=False))
        if not picture.description:
            raise Failure(f"the picture of the {caption} card has no description")
    title = "How the Heart's Desire Number is worked out"
    press(find(chart, "push button", title, only_showing=False))
    working = wait_for(f"the window '{title}'", lambda: find(velmora, "dialog", title))
    steps = wait_for("the steps of the working", lambda: find(working, "text", "Steps"))
    wait_for("the line 'Your Heart's Desire Number is 6.'",
             lambda: "Your Heart's Desire Number is 6." in text_of(steps))
    press(wait_for("the button 'Close'", lambda: find(working, "push button", "Close")))
    wait_for(f"the window '{title}' to close", lambda: not find(velmora, "dialog", title, only_showing=False))

    timeline = wait_for(f"the chart '{TIMELINE_NAME}'", lambda: find(chart, "chart", TIMELINE_NAME, only_showing=False))
    for figures in TIMELINE_FIGURES:
        if figures not in timeline.description:
            raise Failure(f"the timeline's description lacks '{figures}': {timeline.description}")
    if "Today, at age " not in timeline.description:
        raise Failure(f"the timeline's description says nothing of today: {timeline.description}")
    read.append("Numerology Chart: " + ", ".join(f"{c} {n} ({k})" for c, n, k in CHART_NUMBERS)
                + f"; timeline: {timeline.description}")
    return read


def focused_within(acc):
    return acc.getState().contains(pyatspi.STATE_FOCUSED) or find(
        acc, "text", test=lambda a: a.getState().contains(pyatspi.STATE_FOCUSED), only_showing=False)


def own_cards_steps(velmora, result):
    """The spread page's Enter Your Own Cards: the dialog's nine positions, each read by its label
    and meaning; The Fool typed into two of them is marked on both, naming the other, and OK stays
    unavailable. Cancel leaves the reading's spread as it was."""
    read = []
    press(wait_for("the tab 'Numerology Spread'", lambda: find(result, "page tab", "Numerology Spread")))
    spread = page(result, "Numerology Spread")
    press(wait_for("the button 'Enter Your Own Cards\u2026'",
                   lambda: find(spread, "push button", "Enter Your Own Cards\u2026")))
    dialog = wait_for("the dialog 'Enter Your Own Cards'",
                      lambda: find(velmora, "dialog", "Enter Your Own Cards - Velmora"))
    positions = [wait_for(f"the card of 'Position {k}'",
                          lambda k=k: find(dialog, "combo box",
                                           test=lambda a: f"Position {k}" in labelled_by(a)))
                 for k in range(1, 10)]
    for k, box in enumerate(positions, start=1):
        if not box.description.startswith(f"Card {k} - "):
            raise Failure(f"position {k} does not read its meaning: '{box.description}'")
    read.append(f"own cards: position 1, {positions[0].description}")

    # By the keyboard, as the dialog opens with position 1 taking it: The Fool typed there, then
    # Tab on to position 2 and The Fool again.
    wait_for("the keyboard in position 1", lambda: focused_within(positions[0]))
    type_keys("fool")
    # On a busy machine the list of matches may still be closing when Tab arrives, and it takes
    # that Tab; the keyboard stays in position 1 then, and Tab is pressed again.
    for _ in range(3):
        pyatspi.Registry.generateKeyboardEvent(0xFF09, None, pyatspi.KEY_SYM)  # Tab
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and not focused_within(positions[1]):
            time.sleep(0.1)
        if focused_within(positions[1]) or not focused_within(positions[0]):
            break
    wait_for("the keyboard in position 2", lambda: focused_within(positions[1]))
    type_keys("fool")
    for k, other in ((1, 2), (2, 1)):
        mark = f"The Fool is chosen for position {other} as well."
        wait_for(f"the mark '{mark}' on position {k}", lambda k=k, mark=mark: mark in positions[k - 1].description)
    ok = find(dialog, "push button", "OK")
    if ok is None or ok.getState().contains(pyatspi.STATE_ENABLED):
        raise Failure("OK can be pressed with a card chosen twice")
    read.append(f"own cards: position 2, {positions[1].description}")
    press(wait_for("the button 'Cancel'", lambda: find(dialog, "push button", "Cancel")))
    wait_for("the dialog to close",
             lambda: not find(velmora, "dialog", "Enter Your Own Cards - Velmora", only_showing=False))
    return read


def menu_item(window, name):
    """A menu item of a window's menus, found whether its menu is open or not."""
    return wait_for(f"the menu item '{name}'",
                    lambda: find(window, "menu item", name, only_showing=False))


def journal_steps(velmora, result):
    """Keeps the reading through the File menu with a note, then finds it in the journal window."""
    read = []
    press(menu_item(result, "Keep in Journal"))
    dialog = wait_for("the note dialog", lambda: find(velmora, "dialog", "Keep in Journal - Velmora"))
    note = wait_for("the note box", lambda: find(dialog, "text", "Note"))
    note.queryEditableText().setTextContents(NOTE)
    wait_for("the note typed", lambda: text_of(note) == NOTE)
    press(wait_for("the button 'OK'", lambda: find(dialog, "push button", "OK")))
    wait_for("the note dialog to close", lambda: not find(velmora, "dialog", "Keep in Journal - Velmora"))
    read.append(f"kept in the journal with the note '{NOTE}'")

    press(menu_item(result, "Journal\u2026"))
    journal = wait_for("the journal window", lambda: find(velmora, "filler", "Velmora Journal")
                       or find(velmora, "frame", "Velmora Journal") or find(velmora, "window", "Velmora Journal"))
    readings = wait_for("the list 'Kept readings'", lambda: find(journal, "table", "Kept readings"))
    search = wait_for("the box 'Search the journal'", lambda: find(journal, "text", "Search the journal"))
    wait_for(f"'{NAME}' among the kept readings", lambda: find(readings, "table cell", NAME))
    # The search filters once typing pauses: a text found nowhere empties the list, words of the note
    # bring the reading back.
    search.queryEditableText().setTextContents("zebra")
    wait_for("an empty list for 'zebra'", lambda: not find(readings, "table cell", NAME))
    search.queryEditableText().setTextContents("accessibility bus")
    cell = wait_for(f"'{NAME}' found by words of its note", lambda: find(readings, "table cell", NAME))
    kept_note = wait_for("the kept note", lambda: find(journal, "text", "Note"))
    wait_for("the kept note's text", lambda: text_of(kept_note) == NOTE)
    cards = [find(journal, "image", test=lambda a, k=k: a.name.startswith(f"Position {k}: "))
             for k in range(1, 10)]
    if not all(cards):
        raise Failure("the journal does not show the nine cards of the reading")
    read.append(f"journal: found '{cell.name}' by its note; cards {', '.join(c.name for c in cards[:3])}, ...")
    # The Patterns window's charts come from the program's chart plugin, found beside the program.
    press(wait_for("the button 'Patterns\u2026'", lambda: find(journal, "push button", "Patterns\u2026")))
    patterns = wait_for("the Patterns window", lambda: find(velmora, "filler", "Velmora Patterns")
                        or find(velmora, "frame", "Velmora Patterns") or find(velmora, "window", "Velmora Patterns"))
    chart = wait_for("the chart of the most frequent cards", lambda: pyatspi.findDescendant(
        patterns, lambda a: a is not None and a.name == "Chart of the cards that came up most often" and showing(a)))
    if chart.getRoleName() == "label":
        raise Failure("the Patterns window shows no charts: its chart plugin did not load")
    read.append(f"patterns: '{chart.name}' ({chart.getRoleName()})")
    press(wait_for("the Patterns window's button 'Close'", lambda: find(patterns, "push button", "Close")))
    press(wait_for("the button 'Close'", lambda: find(journal, "push button", "Close")))
    return read


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    velmora = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as home:
        try:
            read = run(velmora, home)
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
    for line in read:
        print(line)
    print("PASS: a reading through the accessibility interface")
    return 0


if __name__ == "__main__":
    sys.exit(main())
