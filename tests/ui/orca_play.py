#!/usr/bin/python3
"""Plays the real game by keys alone while Orca reads it, and checks what the
player hears: from the start, through the hardware and the software shops
(and an item out of stock), to the Windows desktop, the virus scan, the
browser's job page, the chat and the bank; the disco and the date with F2
inside their boxes, a save and a load, the About window and the scan's
result; then loses the game and answers the game-over question.

Run by orca_play.sh, which starts the virtual screen, the buses, Speech
Dispatcher (whose output module appends every utterance to $KVARNUS_SPOKEN),
Orca and the game. Every action is a key press sent with xdotool to the
focused window; every check is on the speech. AT-SPI is only looked at: to
know where a Tab has taken the focus, so which name Orca must read (and to
tell where the focus was when something was not heard)."""
import os
import re
import subprocess
import sys
import time

import pyatspi

# What the player hears, in one place. A {field} is filled in by the step (a
# {field} left open stands for a number); the rest must match a whole
# utterance, spaces squeezed ("bank" and "balance": a part of the dialog's
# one). Orca's own words (roles: "push button", "frame", ...) are in English:
# Orca runs in the C locale.
#
# The second column names the part of the game's accessibility a phrase
# needs, for whoever must mend one; empty: what the toolkit says by itself:
#   focus  - clickable labels and pictures take the Tab focus, Space clicks
#   price  - a shop's item, reached by Tab, is read with its group and
#            "Цена : N"
#   cash   - a change of the cash is announced
#   status - F2 says the cash, the experience and the mood
#   figures - the bank's figures named with their headings, as the cash is
#            ("Ваши деньги 12000"): when a dialog opens, Orca reads its labels
#            of three words and more, and a bare figure not at all
#   told   - what the game tells as it happens: the scan's result as it
#            appears, the chat's page as it opens and its lines as they come,
#            the mood's jump, a save and a load (to the screen reader alone)
#   names  - a window named where its caption says nothing (the splash), the
#            About window's title read with its version
SAID = {
    "sound box":      ("alert Компьютерная игра Кварнус.", ""),
    "box button":     ("OK push button.", ""),
    "main window":    ("Игра Кварнус v 2.34 frame.", ""),
    "window":         ("{title} frame.", ""),
    "button":         ("{name} push button.", ""),
    "item":           ("{group}. Цена : {price}.", "price"),
    # the software shop's label reads "Цена", without the colon
    "soft item":      ("{group}. Цена {price}.", "price"),
    "defect":         ("Внимание брак dialog Вам продали бракованный товар Будете брать еще один.", ""),
    "defect ok":      ("Ok push button.", ""),
    "cash":           ("notification Ваши деньги {cash}.", "cash"),
    "status":         ("notification Ваши деньги {cash}. Опыт {experience}. Настроение {mood} %", "status"),
    "my computer":    ("Окно Моего Компьютера panel.", "focus"),
    "browser":        ("Internet Explorer 5.0 panel.", "focus"),
    "hired":          ("Вас взяли на работу.", ""),
    "bank":           ("Банк dialog", ""),
    "deposit":        ("Положить на счет, % {value} spin button.", ""),
    "figure":         ("{value}", ""),
    "balance":        ("На Вашем счете {balance}", "figures"),
    # the boxes without an owner, read once they have the focus: the title,
    # an utterance holding the text, the default button
    "out of stock":   ("alert Внимание.", ""),
    "out of stock text": ("Извините у нас эти диски закончились", ""),
    "game over":      ("alert Game Over.", ""),
    "game over text": ("В порыве отчаяния вы повесились на шнуре от мышки Хотите попробовать еще раз?", ""),
    "yes":            ("Да push button.", ""),
    "splash":         ("Кварнус frame.", "names"),
    # Orca reads "..." as "dot dot dot"
    "scan result":    ("notification Вирусы не обнаружены", "told"),
    "chat page":      ("notification www.chat-vstrecha.ru", "told"),
    "mood":           ("notification Настроение {mood} %", "told"),
    "saved":          ("notification Игра сохранена.", "told"),
    "loaded":         ("notification Игра загружена.", "told"),
    "about":          ("О программе dialog", ""),
    "about title":    ("Kvarnus Версия 2.34", "names"),
}

MAIN = "Игра Кварнус v 2.34"
HARD = "Магазин Железа"
SOFT = "Магазин Софта"
NEW_GAME = "Новая игра"
START_CASH = 12000
CASH_LIMIT = -900  # below -1000 the game is lost
# The cheapest complete computer with a modem: (item, its group, price), in
# the order bought; the modem is reached back from the CD-ROM with Shift+Tab.
HARDWARE = [('Intel Pentium I "166"', "Процессоры", 1000), ("100 Mb", "Жесткие диски", 1000),
            ("8 Mb", "Память", 300), ("Монитор Samsung 17'", "Разное", 5000),
            ("Мышь и Клавиатура", "Разное", 500), ("CD - ROM", "Разное", 500),
            ("Модем 56К", "Разное", 1000)]
BACK = {"Модем 56К"}
SYSTEM = ("Windows 95", "Оперционные системы", 100)
ANTIVIRUS = ("Антивирус касперского", "Антивирусы", 1000)
SCAN_SECONDS = 100  # a step of the scan's bar a second
# The mood's gauge stops at 100, and a jump is told where the gauge moves by
# two points or more: from near the top the disco's ten points and the
# date's twenty would move it by less, or not at all, and nothing would be
# told. From this mood down (it falls a point a second) every outcome of
# the disco and the date is told: the ten points and the thugs' ten back,
# the good date's twenty, the bad one's fifty down.
MOOD_JUMPS_TOLD = 88
CHAT_LINE_SECONDS = 5  # the chat's next line comes within this
OUT_OF_STOCK = "Aids"
# What loses the game at once: 35000 against at most 12000 in cash.
LOSS = ('Intel Pentium IV "3500"', "Процессоры", 35000)
JOB_LINK = "Работа"
JOB = "Работа рассыльщиком почты 1$ вчас"

# How long one thing may take to be said; the machine may be busy.
SAY_TIMEOUT = 15.0
TABS = 60  # at most this many Tabs to reach a control
# Utterances that tell where the focus has gone: "<name> <role>."
FOCUS_ROLES = ("push button", "link", "label", "image", "icon", "toggle button", "check box",
               "radio button", "menu item", "page tab", "text", "list item", "table cell",
               "spin button", "combo box", "slider")
FOCUS = re.compile(r"(?P<name>.*) (?P<role>%s)\." % "|".join(FOCUS_ROLES))

started = time.monotonic()
game_pid = os.environ["KVARNUS_GAME_PID"]


class Speech:
    """The utterances written by the output module, each ended by \\036."""

    def __init__(self, path):
        self.path = path
        self.said = []

    def read(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            whole = f.read().split("\x1e\n")
        self.said = [" ".join(u.split()) for u in whole[:-1]]  # the last one may be half written
        return self.said

    def mark(self):
        return len(self.read())

    def wait(self, what, test, since, timeout=SAY_TIMEOUT, required=True):
        """The first utterance from index `since` on for which test gives a
        truth; fails when none comes within the timeout (or, not required,
        gives None)."""
        deadline = time.monotonic() + timeout
        polls = 0
        while True:
            polls += 1
            if polls % 10 == 0:
                give_focus()
            said = self.read()
            for i in range(since, len(said)):
                found = test(said[i])
                if found:
                    return i, found
            if time.monotonic() > deadline:
                if not required:
                    return None
                fail(f"not heard within {timeout:.0f} s: {what}", since)
            check_running()
            time.sleep(0.05)


speech = Speech(os.environ["KVARNUS_SPOKEN"])


def phrase(key, **values):
    """The table's phrase as a pattern over one utterance."""
    text = SAID[key][0]
    parts = re.split(r"\{(\w+)\}", text)
    pattern = ""
    for i, part in enumerate(parts):
        if i % 2 == 0:
            pattern += re.escape(part)
        else:
            pattern += re.escape(str(values[part])) if part in values else r"(?P<%s>-?\d+)" % part
    return re.compile(pattern)


def described(key, **values):
    text, need = SAID[key]
    for field, value in values.items():
        text = text.replace("{%s}" % field, str(value))
    return f"{key} «{text}»" + (f" (the game's {need} accessibility)" if need else "")


def heard(key, since, timeout=SAY_TIMEOUT, **values):
    """Waits for the phrase as a whole utterance; gives its index and match."""
    return speech.wait(described(key, **values), phrase(key, **values).fullmatch, since, timeout)


def heard_in(key, since, timeout=SAY_TIMEOUT, **values):
    """Waits for an utterance holding the phrase."""
    return speech.wait(described(key, **values) + " within an utterance",
                       phrase(key, **values).search, since, timeout)


def transcript(since, until=None):
    return speech.read()[since:until]


def fail(message, since=None):
    print(f"FAIL: {message} ({time.monotonic() - started:.0f} s in)")
    said = speech.read()
    print(f"--- the last {min(40, len(said))} utterances" +
          (f" (those of this step from #{since})" if since is not None else ""))
    for i in range(max(0, len(said) - 40), len(said)):
        print(f"{i:4} {said[i]}")
    print(f"--- where the focus is: {focus.describe()}")
    x_focus = xdotool("getwindowfocus")
    print("--- the window with the X server's keyboard focus: " +
          (" ".join(xdotool("getwindowname", x_focus[0])) if x_focus else "none"))
    sys.exit(1)


def check_running():
    if not os.path.exists(f"/proc/{game_pid}"):
        print("FAIL: the game has ended")
        sys.exit(1)


class Focus:
    """Where the keyboard focus is, as AT-SPI tells: only looked at, to know
    what Orca should be reading after a Tab (and to explain a failure)."""

    def __init__(self):
        self.window = None
        self.controls = []

    def _active_window(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "kvarnus":
                continue
            for window in app:
                if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
                    return window
        return None

    def active_title(self):
        """The title of the game's active window, or None."""
        try:
            window = self._active_window()
            return window.name if window is not None else None
        except Exception:  # it went away while it was looked at
            return None

    def _gather(self, window):
        self.window, self.controls = window, []
        stack = [window]
        while stack:
            acc = stack.pop()
            if acc.getState().contains(pyatspi.STATE_FOCUSABLE) and acc is not window:
                self.controls.append(acc)
            stack.extend(c for c in acc if c is not None)

    def now(self):
        """The focused control, or None (between windows, or none has it)."""
        try:
            window = self._active_window()
            if window is None:
                return None
            if self.window is None or window != self.window:
                self._gather(window)
            for attempt in range(2):
                for acc in self.controls:
                    acc.clear_cache()
                    if acc.getState().contains(pyatspi.STATE_FOCUSED):
                        return acc
                self._gather(window)  # the window's controls have changed
        except Exception:  # an object went away while it was looked at
            self.window = None
        return None

    def describe(self):
        acc = self.now()
        if acc is None:
            return "nothing focused in an active window of the game"
        try:
            return f"{acc.getRoleName()} {acc.name!r} in {self.window.name!r}"
        except Exception as e:
            return f"unknown ({e})"


focus = Focus()


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def give_focus():
    """There is no window manager on the virtual screen: when a window of the
    game closes, nobody hands the keyboard to the one below it. Does what a
    window manager would: keeps the keyboard on the window the game has made
    active (a box it has just opened included: a focus handed on as the box
    opened would otherwise leave the keys with the window under it), or else
    on the topmost window of the game shown. A box the game has not made
    active is not given the keyboard here."""
    windows = xdotool("search", "--onlyvisible", "--pid", game_pid)
    if not windows:
        return
    now = xdotool("getwindowfocus")[:1]
    active = focus.active_title()
    wanted = xdotool("search", "--all", "--onlyvisible", "--pid", game_pid, "--name",
                     "^%s$" % re.escape(active)) if active else []
    if len(wanted) == 1:
        if now != wanted:
            xdotool("windowfocus", "--sync", wanted[0])
    elif now not in ([w] for w in windows):
        xdotool("windowfocus", "--sync", windows[-1])


def key(name):
    """Presses a key in the focused window; gives the index of the first
    utterance that can follow it."""
    give_focus()
    since = speech.mark()
    subprocess.run(["xdotool", "key", name], check=True)
    return since


def step(title, since):
    """Prints what was said during a step."""
    print(f"== {title} ({time.monotonic() - started:.0f} s)")
    for line in transcript(since):
        print(f"   {line}")


def message_box_open():
    """Whether a box under the game's title is open (a plain message, the
    error box)."""
    return bool(xdotool("search", "--all", "--onlyvisible", "--pid", game_pid, "--name",
                        "^Компьютерная игра Кварнус$"))


boxes_closed = 0  # the utterances up to the last box the play closed


def close_box(name):
    """Presses the key that closes the box with the focus and waits until
    it is gone: a box open after that is one the play did not open."""
    global boxes_closed
    since = key(name)
    deadline = time.monotonic() + SAY_TIMEOUT
    while message_box_open():
        if time.monotonic() > deadline:
            fail(f"{name} did not close the message box", since)
        time.sleep(0.05)
    boxes_closed = speech.mark()
    return since


def answer_sound_box():
    """Without a sound device the music's error box comes once, at a moment
    of its own in the first seconds, and takes the focus: read to its button
    and answered with Return, it gives the focus back."""
    i, _ = heard("sound box", boxes_closed)
    heard("box button", i)
    close_box("Return")


def move(back=False, retry=True):
    """Tab (or Shift+Tab): gives the index where Orca reads the control the
    focus has moved to, and its name."""
    if message_box_open():
        answer_sound_box()
    # Where the focus is before the key: once the window has it back (the
    # focus it restores is not the one the Tab moves to).
    give_focus()
    deadline = time.monotonic() + SAY_TIMEOUT
    while (before := focus.now()) is None and time.monotonic() < deadline:
        time.sleep(0.05)
    since = key("shift+Tab" if back else "Tab")
    deadline = time.monotonic() + SAY_TIMEOUT
    while True:
        now = focus.now()
        if now is not None and now != before:
            break
        if time.monotonic() > deadline:
            if retry and message_box_open():  # it came with the key
                return move(back, retry=False)
            fail(f"{'Shift+' if back else ''}Tab did not move the focus", since)
        time.sleep(0.05)
    name = now.name

    def read(text):  # a spin button's value comes between its name and role
        m = FOCUS.fullmatch(text)
        return m and (m["name"] == name or m["name"].startswith(name + " "))
    i, _ = speech.wait(f"the focus read after {'Shift+' if back else ''}Tab: {name!r} "
                       f"({now.getRoleName()})", read, since)
    return i, name


def tab_to(name, back=False):
    """Moves the focus with Tab (or Shift+Tab) until Orca reads `name`; gives
    the index where it was read."""
    for _ in range(TABS):
        i, now = move(back)
        if now == name:
            return i
    fail(f"{TABS} {'Shift+' if back else ''}Tabs did not reach {name!r}")


def answer_box(since):
    """Waits for a message box's OK button to be read and presses Return."""
    heard("box button", since)
    return close_box("Return")


def cash_after(since, expected):
    """Waits until the announced cash is the expected one."""
    pattern = phrase("cash")

    def said(text):
        m = pattern.fullmatch(text)
        return m if m and int(m["cash"]) == expected else None
    return speech.wait(described("cash", cash=expected), said, since)


def status():
    """F2: the cash and the mood, as heard; and the index of the first
    utterance after the key."""
    since = key("F2")
    _, m = heard("status", since)
    return int(m["cash"]), int(m["mood"]), since


def start():
    """Up to the main window with the focus in it. Without a sound device the
    music's error box comes first; it is read and answered with Return."""
    since = 0
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        said = speech.read()
        box = next((i for i in range(since, len(said)) if phrase("sound box").fullmatch(said[i])), None)
        if box is not None:
            # The box's text is read after its title, before its button.
            i, _ = heard("box button", box)
            if i < box + 2:
                fail("the message box's text was not read", box)
            print(f"message box read: {said[box + 1:i]}")
            since = answer_box(box)
            continue
        if xdotool("search", "--onlyvisible", "--name", f"^{MAIN}$"):
            give_focus()
            # The box may come just after the main window shows and take the
            # focus before the window is read: then it is answered first.
            window, box = phrase("main window"), phrase("sound box")
            i, _ = speech.wait(f"{described('main window')} or {described('sound box')}",
                               lambda t: window.fullmatch(t) or box.fullmatch(t), since)
            if window.fullmatch(speech.said[i]):
                return i
            continue
        time.sleep(0.1)
    fail("the main window did not come", since)


def open_shop(button, title, since):
    tab_to(button)
    since = key("space")
    window, box, main = phrase("window", title=title), phrase("sound box"), phrase("main window")
    i, _ = speech.wait(f"{described('window', title=title)} or {described('sound box')}",
                       lambda t: window.fullmatch(t) or box.fullmatch(t) or main.fullmatch(t),
                       since)
    if main.fullmatch(speech.said[i]):
        # The music's box took the key and went before it was read (its
        # device came meanwhile): the main window has the focus back.
        return open_shop(button, title, since)
    if box.fullmatch(speech.said[i]):
        # The music's box came with the key and took it: answered, the focus
        # is back on the button.
        answer_sound_box()
        # Either the shop had opened under the box, or the key went to it.
        if focus.active_title() != title:
            return open_shop(button, title, since)
    return since


def close_shop():
    """Tabs to the window's Ok and presses it; the focus comes back to the
    main window."""
    tab_to("Ok")
    since = key("space")
    heard("main window", since)
    return since


def buy(name, group, price, cash, first=False, back=False, said="item", defect_twice=True):
    """Reaches the item by Tab, hears it with its price, buys it with Space and
    answers the defective-goods dialog with Return ("Ok": another one, which
    the hardware shop charges too); gives the cash heard afterwards."""
    if first:
        # The focus the shop opens with is read without the price: a Tab
        # away and a Shift+Tab back read it as any other.
        move()
        since = tab_to(name, back=True)
    else:
        since = tab_to(name, back)
    heard(said, since, group=group, price=price)
    since = key("space")
    i, _ = speech.wait(f"after buying: {described('defect')} or {described('cash', cash=cash - price)}",
                       lambda t: phrase("defect").fullmatch(t) or
                       phrase("cash", cash=cash - price).fullmatch(t), since)
    if phrase("cash").fullmatch(speech.said[i]):
        return cash - price
    heard("defect ok", i)
    since = key("Return")
    paid = 2 * price if defect_twice else price
    cash_after(since, cash - paid)
    return cash - paid


def new_game():
    """Starts a new game: the cash and the mood are full again, the computer
    bought so far is kept."""
    tab_to(NEW_GAME)
    since = key("space")
    cash_after(since, START_CASH)
    cash, mood, since = status()
    if cash != START_CASH or mood < 95:
        fail(f"after a new game F2 says cash {cash}, mood {mood}", since)


def buy_computer():
    cash = START_CASH
    since = open_shop(HARD, HARD, speech.mark())
    # The shop opens with the focus on its first item.
    heard("button", since, name=HARDWARE[0][0])
    step("the hardware shop opens", since)
    first = True
    for name, group, price in HARDWARE:
        if cash - 2 * price < CASH_LIMIT:
            # A defective one would cost it twice: the cash might not do.
            since = close_shop()
            new_game()
            cash = START_CASH
            open_shop(HARD, HARD, speech.mark())
            step(f"cash {cash} after a new game, the shop again", since)
            first = False
        since = speech.mark()
        cash = buy(name, group, price, cash, first=first, back=name in BACK)
        first = False
        step(f"bought {name}: cash {cash}", since)
    since = close_shop()
    step("the hardware shop closes", since)

    heard_cash, mood, since = status()
    if heard_cash != cash:
        fail(f"F2 says the cash is {heard_cash}, the purchases left {cash}", since)
    step(f"F2: cash {heard_cash}, mood {mood}", since)
    if mood < 50 or cash < SYSTEM[2] + ANTIVIRUS[2] + 400:
        # The mood loses a point a second, and at nought the game is over.
        since = speech.mark()
        new_game()
        cash = START_CASH
        step("a new game, for the mood or the cash", since)

    since = open_shop(SOFT, SOFT, speech.mark())
    name, group, price = SYSTEM
    cash = buy(name, group, price, cash, said="soft item", defect_twice=False)
    step(f"bought {name}: cash {cash}", since)
    since = speech.mark()
    name, group, price = ANTIVIRUS
    cash = buy(name, group, price, cash, said="soft item", defect_twice=False)
    step(f"bought {name}: cash {cash}", since)
    since = speech.mark()
    out_of_stock()
    step("an item out of stock: the warning read and answered by Return", since)
    since = close_shop()
    step("the software shop closes", since)
    return cash


def answer(box, text, button, since):
    """Waits for a box without an owner to be read, as it takes the focus:
    its title, its text, its default button; then presses Return. Gives
    the index of the first utterance after the key."""
    i, _ = heard(box, since)
    j, _ = heard(button, i)
    if not any(phrase(text).search(t) for t in transcript(i + 1, j)):
        fail(f"the box's text was not read: {described(text)}", i)
    return key("Return")


def out_of_stock():
    """Space on "Aids", which is never in stock: the warning takes the focus
    and is read, Return closes it, and the focus is back on the item, which
    Return did not press again (no second warning)."""
    tab_to(OUT_OF_STOCK)
    since = answer("out of stock", "out of stock text", "box button", key("space"))
    heard("button", since, name=OUT_OF_STOCK)
    if any(phrase("out of stock").fullmatch(t) for t in transcript(since)):
        fail("the warning came again: Return pressed the item behind it", since)


def lose():
    """The dearest processor leaves the cash far below -1000: the clock's
    next tick asks whether to try again. The question takes the focus and is
    read; Return answers "Да", a new game, and the focus is back in the shop
    on the item, not bought a second time."""
    name, group, price = LOSS
    since = open_shop(HARD, HARD, speech.mark())
    since = tab_to(name)
    heard("item", since, group=group, price=price)
    since = key("space")
    i, _ = speech.wait(f"after buying: {described('defect')} or {described('game over')}",
                       lambda t: phrase("defect").fullmatch(t) or
                       phrase("game over").fullmatch(t), since)
    if phrase("defect").fullmatch(speech.said[i]):
        heard("defect ok", i)
        i = key("Return")
    step(f"bought {name}", since)
    since = answer("game over", "game over text", "yes", i)
    cash_after(since, START_CASH)
    heard("button", since, name=name)
    step("the game-over question read and answered by Return: a new game", i)
    cash, mood, since = status()
    if cash != START_CASH or mood < 95:
        fail(f"after the answer F2 says cash {cash}, mood {mood}", since)
    since = close_shop()
    step("the hardware shop closes", since)


def desktop():
    """My Computer, the browser, a job, the bank."""
    since = speech.mark()
    tab_to("Мой Компьютер")
    key("space")
    # Its window comes after the desktop's icons in the Tab order.
    tab_to("Закрыть Мой Компьютер")
    heard("my computer", since)
    step("My Computer opens; Tab into it", since)
    since = key("space")
    _, now = speech.wait("the focus read after My Computer closes", FOCUS.fullmatch, since)
    step(f"My Computer closes, the focus goes to {now['name']!r}", since)

    since = speech.mark()
    tab_to("Выйти в Интернет")
    key("space")
    tab_to(JOB_LINK)
    heard("browser", since)
    step("the browser opens; Tab to the link", since)
    since = key("space")
    tab_to(JOB)
    step("the job page; Tab to the job", since)
    since = key("space")
    i, _ = heard("hired", since)
    heard("box button", i)
    since = close_box("Escape")
    step("hired; Escape closes the message", i)

    # The wage comes to the account every second: a bank still empty is
    # left and looked at again.
    deadline = time.monotonic() + 30
    while True:
        since = speech.mark()
        tab_to("Банк")
        since = key("space")
        i, _ = heard_in("bank", since)
        _, m = heard_in("balance", i)
        # The focus is in the sum to put on the account: the arrows change it.
        heard("deposit", i, value=0)
        heard("figure", key("Up"), value=1)
        heard("figure", key("Down"), value=0)
        step(f"the bank: {m['balance']} on the account; Up and Down in the sum", since)
        since = close_shop()
        step("the bank's Ok", since)
        if int(m["balance"]) > 0:
            return
        if time.monotonic() > deadline:
            fail("no wage on the bank account within 30 s", since)


def reaches(name, back=False):
    """Whether Tab (or Shift+Tab) brings Orca to read `name` within a round of
    the window's controls."""
    for _ in range(TABS):
        _, now = move(back)
        if now == name:
            return True
    return False


def start_scan():
    """Space on the antivirus: the scan runs for a hundred seconds while the
    play goes on, its window open (the desktop's other windows would close
    it); gives the index from which its result is listened for. The window
    is there once Tab reaches its close mark; a press that opened nothing
    (the key taken by a box that came just then) is made again."""
    since = speech.mark()
    for _ in range(3):
        tab_to("Антивирус Касперского")
        scan = key("space")
        if reaches("Закрыть проверку на вирусы"):
            step("the virus scan starts", since)
            return scan, time.monotonic()
    fail("Space on the antivirus opened no scan window, three times", since)


def scan_result(scan):
    """The scan's result is said as it appears, without a Tab onto it."""
    since, begun = scan
    result = phrase("scan result")
    deadline = begun + SCAN_SECONDS + 2 * SAY_TIMEOUT
    while not any(result.search(t) for t in transcript(since)):
        if time.monotonic() > deadline:
            fail(f"not heard within {SCAN_SECONDS} s and more: {described('scan result')}", since)
        # The mood falls a point a second and must outlast the scan; a new
        # game would take the system, and the desktop with it.
        _, mood, asked = status()
        if mood < 40:
            disco()
        else:
            # Paced by what is said meanwhile (Orca reads the scan's bar now
            # and then); a quiet spell is no fault: F2 asks again.
            speech.wait("the next utterance", lambda t: True, asked + 1, required=False)
    step("the scan's result, as it appears", since)


def chat():
    """«Чат»: the page is read as it opens, each new line as it comes, and
    the whole text is reached by Tab."""
    since = speech.mark()
    tab_to("Чат")
    opened = key("space")
    i, _ = heard_in("chat page", opened)
    step("the chat opens", since)
    # A new line: a notification that is none of the game's figures.
    line = re.compile(r"notification (?!Ваши деньги|Настроение|www\.)\S.*")
    j, _ = speech.wait("a new line of the chat as it comes (the game's told accessibility)",
                       line.fullmatch, i + 1, timeout=CHAT_LINE_SECONDS + SAY_TIMEOUT)
    step(f"a new line of the chat: {speech.said[j]!r}", i + 1)
    for _ in range(TABS):
        k, name = move()
        if name.startswith("www.chat-vstrecha.ru"):
            step("Tab reaches the chat's text", k)
            break
    else:
        fail(f"{TABS} Tabs did not reach the chat's text", since)

    # Closed, the browser tells nothing more.
    since = speech.mark()
    tab_to("Закрыть Internet Explorer", back=True)
    key("space")
    step("the browser closes", since)


def answer_boxes_until(key_name, what, since):
    """Answers with Return each box read from `since` on (its OK button
    heard), until `what` has been heard and no box is open: the disco and
    the date may show a second box, and the mood told may come from under
    it. Gives the index and match of `what`."""
    global boxes_closed
    pattern, button = phrase(what), phrase("box button")
    # What the boxes lead to comes once the first is answered: a `what` said
    # before it is an earlier step's (the thugs' ten points told late, as
    # the next step began), and the key may not have opened the box yet.
    found, answered, first = None, since - 1, None
    deadline = time.monotonic() + 3 * SAY_TIMEOUT
    while found is None or message_box_open():
        said = speech.read()
        for i in range(since, len(said)):
            if i > answered and button.fullmatch(said[i]):
                answered = i
                first = i if first is None else first
                key("Return")
            elif found is None and first is not None and pattern.fullmatch(said[i]):
                found = i, pattern.fullmatch(said[i])
        if time.monotonic() > deadline:
            fail(f"after {key_name}: {described(what)} not heard, or a box left open", since)
        time.sleep(0.05)
    boxes_closed = speech.mark()
    return found


def disco(f2=False):
    """The disco (and F2 inside its box): the mood's jump is said once its
    boxes are answered."""
    cash, mood, since = status()
    if cash < 200:
        fail(f"F2 says the cash is {cash}: too little for the disco", since)
    since = speech.mark()
    tab_to("Дискотека 200$")
    opened = key("space")
    i, _ = heard("box button", opened)
    if f2:
        # F2 in the box says the figures as in any window.
        heard("status", key("F2"))
        step("the disco's box; F2 inside it", since)
    i, m = answer_boxes_until("the disco", "mood", i)
    step(f"the disco: mood {m['mood']} told", opened)


def mood_down_to(limit):
    """F2, each time once the last one has been heard, until the mood heard
    is at most `limit` (it falls a point a second); gives the index where
    the first F2 was pressed."""
    first = None
    deadline = time.monotonic() + 101 - limit + 2 * SAY_TIMEOUT
    while True:
        _, mood, since = status()
        first = since if first is None else first
        if mood <= limit:
            return first
        if time.monotonic() > deadline:
            fail(f"the mood heard by F2 did not fall to {limit}", since)


def leisure():
    """The disco with F2 inside its box, and the date: the mood's jump is
    said once the boxes are answered. The date may go badly (2000 and 50
    points of mood gone); the cash and the mood are made full first where
    that would end the game, and the mood then let fall until the gauge can
    show each jump."""
    cash, mood, _ = status()
    if cash - 200 - 2000 < -1000 + 100 or mood - 50 < 20:
        new_game()
    since = mood_down_to(MOOD_JUMPS_TOLD)
    print(f"== F2 until the mood is down to {MOOD_JUMPS_TOLD}: {len(transcript(since))} utterances"
          f" ({time.monotonic() - started:.0f} s)")
    disco(f2=True)

    since = speech.mark()
    tab_to("Развлечся")
    opened = key("space")
    i, m = answer_boxes_until("the date", "mood", opened)
    step(f"the date: mood {m['mood']} told", since)


def save_and_load():
    since = speech.mark()
    tab_to("Сохранить")
    heard_in("saved", key("space"))
    tab_to("Загрузить")
    heard_in("loaded", key("space"))
    step("saved and loaded, each told", since)


def about():
    """«Справка»: the About window is read with its title and version, and
    Space on its Ok closes it."""
    since = speech.mark()
    tab_to("Справка")
    opened = key("space")
    i, _ = heard_in("about", opened)
    heard_in("about title", i)
    # Its one button has the focus; nothing else takes it.
    heard("button", i, name="Ok")
    step("the About window", since)
    heard("main window", key("space"))


def main_flow():
    since = start()
    step("the main window", 0)

    cash, mood, since = status()
    if cash != START_CASH or not 0 < mood <= 101:
        fail(f"at the start F2 says cash {cash}, mood {mood}", since)
    step("F2 at the start", since)

    if not any(phrase("splash").fullmatch(t) for t in transcript(0, since)):
        fail(f"the splash was not heard by its title: {described('splash')}", 0)
    if any("frmZast" in t for t in transcript(0, since)):
        fail("the splash's internal name was heard", 0)

    buy_computer()
    desktop()
    chat()
    save_and_load()
    about()
    leisure()
    # The mood and the cash full again for the scan's hundred seconds; the
    # new game takes the system, which the desktop needs.
    since = speech.mark()
    new_game()
    open_shop(SOFT, SOFT, speech.mark())
    name, group, price = SYSTEM
    buy(name, group, price, START_CASH, said="soft item", defect_twice=False)
    close_shop()
    step("a new game, the system again", since)
    scan_result(start_scan())
    lose()
    print(f"played by keys under Orca in {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main_flow()
