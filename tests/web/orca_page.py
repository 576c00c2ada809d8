#!/usr/bin/python3
"""Plays the page by keys alone in Chromium while Orca reads it, and checks
what the player hears: from the start, through the hardware and the software
shops, to a bought computer with its system, the Windows desktop, My
Computer, the browser's job page and the bank, the chat; then a save and a
load, the About window, the disco with F2 inside its box, and a lost game
with its question answered by keys.

Run by orca_page.sh, which starts the virtual screen, the buses, Speech
Dispatcher (whose output module appends every utterance to $KVARNUS_SPOKEN),
Orca, the site's server and the browser. Every action is a key press sent
with xdotool to the browser's window; every check is on the speech. AT-SPI
is only looked at: to know where a Tab has taken the focus in the page, so
which name Orca must read (and to tell where the focus was when something
was not heard).

What the page says as the desktop game does is the desktop's test's phrase
(tests/ui/orca_play.py, SAID); what a browser says otherwise is in PAGE_SAID
below. What the page does not say yet is in MISSING, each with what it
lacks: such a check, when it fails, is printed as XFAIL and the play goes
on; heard, it is printed as XPASS, for the entry to go."""
import os
import re
import subprocess
import sys
import time

import pyatspi

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui"))
os.environ.setdefault("KVARNUS_GAME_PID", os.environ["KVARNUS_BROWSER_PID"])
import orca_play as desk  # noqa: E402  (the phrases and the game's figures)

# What a browser says where the desktop's toolkit says otherwise; the
# second column as in SAID.
PAGE_SAID = {
    # The page has loaded, and the main window's first control has the
    # focus: Orca says so as it comes into the page.
    "loaded":         ("Finished loading Компьютерная игра Кварнус.", ""),
    # a window is a landmark of the page, read as the focus comes into it
    "main window":    ("region Игра Кварнус v 2.34", ""),
    # a shop is a modal dialog on the page, the desktop's is a window
    "window":         ("{title} dialog", ""),
    # a dialog is read with its title and then its text, as the desktop's
    # reads its labels, but with no full stop after the text (its description)
    "defect title":   ("Внимание брак dialog", ""),
    "defect":         ("Внимание брак dialog Вам продали бракованный товар Будете брать еще один", ""),
    # a plain box is a dialog named by its title and its text, both of
    # which the desktop's box reads
    "hired box":      ("Компьютерная игра Кварнус Вас взяли на работу. dialog", ""),
    # the chat's text, which takes the focus: Orca's web script calls a
    # focusable element of no widget's role "clickable" where an ancestor
    # takes clicks (the desktop, which takes every click of the game's);
    # the text grows as lines come
    "chat text":      ("www.chat-vstrecha.ru {lines} clickable.", ""),
}

# What the page does not say yet (or does not do), by phrase: why.
MISSING = {
    "window": "the shop's title is not read as it opens: the focus comes to it from the "
              "main window's button of the same name, and Orca's web script leaves unsaid "
              "a new ancestor named as the object the focus left (it reads \"dialog\" alone)",
    "bank": "the bank's title is not read as it opens, as the shops' (its button is "
            "\"Банк\" too)",
}

NEW_GAME = desk.NEW_GAME
START_CASH = desk.START_CASH
SAY_TIMEOUT = desk.SAY_TIMEOUT
TABS = desk.TABS
# How long a phrase of MISSING is waited for: the first time, and after
# that (Orca reads what goes with a control at once after its name).
MISSING_FIRST_TIMEOUT = 5.0
MISSING_TIMEOUT = 1.0
FOCUS = desk.FOCUS
DEPOSIT = "Положить на счет, %"  # the bank's sum to put on the account

started = time.monotonic()
browser_pid = os.environ["KVARNUS_BROWSER_PID"]
speech = desk.Speech(os.environ["KVARNUS_SPOKEN"])
xfailed = {}  # phrase -> times it was not heard
xpassed = set()


def entry(key):
    return PAGE_SAID[key] if key in PAGE_SAID else desk.SAID[key]


def told(key):
    """A text the game tells as it happens: Orca reads the desktop's
    notification ("notification Ваши деньги 100.") and the page's live
    region the text alone ("Ваши деньги 100")."""
    text, need = desk.SAID[key]
    if not text.startswith("notification "):
        raise KeyError(key)
    return text[len("notification "):].rstrip("."), need


def pattern(key, **values):
    """The phrase as a pattern over one utterance ("told cash": the live
    region's text of SAID's "cash")."""
    text = told(key[5:])[0] if key.startswith("told ") else entry(key)[0]
    parts = re.split(r"\{(\w+)\}", text)
    out = ""
    for i, part in enumerate(parts):
        if i % 2 == 0:
            out += re.escape(part)
        else:
            out += re.escape(str(values[part])) if part in values else r"(?P<%s>-?\d+)" % part
    return re.compile(out)


def described(key, **values):
    text, need = told(key[5:]) if key.startswith("told ") else entry(key)
    for field, value in values.items():
        text = text.replace("{%s}" % field, str(value))
    return f"{key} «{text}»" + (f" (the game's {need} accessibility)" if need else "")


def fail(message, since=None):
    print(f"FAIL: {message} ({time.monotonic() - started:.0f} s in)")
    said = speech.read()
    print(f"--- the last {min(40, len(said))} utterances" +
          (f" (those of this step from #{since})" if since is not None else ""))
    for i in range(max(0, len(said) - 40), len(said)):
        print(f"{i:4} {said[i]}")
    print(f"--- where the focus is: {focus.describe()}")
    sys.exit(1)


def check_running():
    if not os.path.exists(f"/proc/{browser_pid}"):
        print("FAIL: the browser has ended")
        sys.exit(1)


def wait(what, test, since, timeout=SAY_TIMEOUT, missing=None):
    """The first utterance from index `since` on for which test gives a
    truth, as (index, truth). None comes within the timeout: a failure, or
    where `missing` names an entry of MISSING, an XFAIL and None."""
    if missing in MISSING:
        timeout = MISSING_TIMEOUT if xfailed.get(missing) else MISSING_FIRST_TIMEOUT
    deadline = time.monotonic() + timeout
    while True:
        said = speech.read()
        for i in range(since, len(said)):
            found = test(said[i])
            if found:
                if missing in MISSING and missing not in xpassed:
                    xpassed.add(missing)
                    print(f"XPASS: heard {what}: MISSING[{missing!r}] can go")
                return i, found
        if time.monotonic() > deadline:
            if missing in MISSING:
                if not xfailed.get(missing):
                    print(f"XFAIL: not heard within {timeout:.0f} s: {what}: {MISSING[missing]}")
                xfailed[missing] = xfailed.get(missing, 0) + 1
                return None
            fail(f"not heard within {timeout:.0f} s: {what}", since)
        check_running()
        time.sleep(0.05)


def heard(key, since, timeout=SAY_TIMEOUT, missing=None, **values):
    """Waits for the phrase as a whole utterance; gives its index and match
    (None for a phrase of MISSING not heard, by its key or `missing`)."""
    return wait(described(key, **values), pattern(key, **values).fullmatch, since, timeout,
                missing=missing or key)


def heard_in(key, since, timeout=SAY_TIMEOUT, **values):
    """Waits for an utterance holding the phrase."""
    return wait(described(key, **values) + " within an utterance",
                pattern(key, **values).search, since, timeout, missing=key)


def step(title, since):
    """Prints what was said during a step."""
    print(f"== {title} ({time.monotonic() - started:.0f} s)")
    for line in speech.read()[since:]:
        print(f"   {line}")


class Focus:
    """Where the keyboard focus is in the page, as AT-SPI tells."""

    def __init__(self):
        self.document = None
        self.controls = []

    def _document(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "Chromium":
                continue
            stack = [app]
            while stack:
                acc = stack.pop()
                if acc.getRole() == pyatspi.ROLE_DOCUMENT_WEB:
                    return acc
                stack.extend(c for c in acc if c is not None)
        return None

    def _gather(self):
        self.controls = []
        stack = [self.document]
        while stack:
            acc = stack.pop()
            # the page itself takes the focus on the way round, unread
            if acc.getState().contains(pyatspi.STATE_FOCUSABLE) and acc is not self.document:
                self.controls.append(acc)
            stack.extend(c for c in acc if c is not None)

    def now(self):
        """The focused control of the page, or None."""
        try:
            if self.document is None:
                self.document = self._document()
                if self.document is None:
                    return None
                self._gather()
            for attempt in range(2):
                for acc in self.controls:
                    acc.clear_cache()
                    if acc.getState().contains(pyatspi.STATE_FOCUSED):
                        return acc
                self._gather()  # the page's controls have changed
        except Exception:  # an object went away while it was looked at
            self.document = None
        return None

    def describe(self):
        acc = self.now()
        if acc is None:
            return "nothing focused in the page"
        try:
            return f"{acc.getRoleName()} {acc.name!r}"
        except Exception as e:
            return f"unknown ({e})"


focus = Focus()


def key(name):
    """Presses a key in the browser's window; gives the index of the first
    utterance that can follow it."""
    since = speech.mark()
    subprocess.run(["xdotool", "key", name], check=True)
    return since


def move(back=False):
    """Tab (or Shift+Tab): gives the index where Orca reads the control the
    focus has moved to, and its name."""
    # Where the focus is before the key, once it is anywhere (it may be on
    # nothing, where a window that had it has closed).
    deadline = time.monotonic() + 1
    while (before := focus.now()) is None and time.monotonic() < deadline:
        time.sleep(0.05)
    since = key("shift+Tab" if back else "Tab")
    deadline = time.monotonic() + SAY_TIMEOUT
    while True:
        now = focus.now()
        if now is not None and now != before:
            break
        if time.monotonic() > deadline:
            fail(f"{'Shift+' if back else ''}Tab did not move the focus", since)
        time.sleep(0.05)
    name = now.name
    # Orca reads "…" as three dots
    spoken = name.replace("…", "...")

    chat_text = re.compile(re.escape(entry("chat text")[0]).replace(r"\{lines\}", ".*"))

    def read(text):  # a spin button's value comes between its name and role
        m = FOCUS.fullmatch(text)
        if not m and spoken.startswith("www.chat-vstrecha.ru"):
            return chat_text.fullmatch(text)
        return m and (m["name"] == spoken or m["name"].startswith(spoken + " "))
    i, _ = wait(f"the focus read after {'Shift+' if back else ''}Tab: {name!r} "
                f"({now.getRoleName()})", read, since)
    return i, name


def tab_to(name, back=False):
    """Moves the focus with Tab until Orca reads `name`; gives the index
    where it was read."""
    for _ in range(TABS):
        i, now = move(back)
        if now == name:
            return i
    fail(f"{TABS} {'Shift+' if back else ''}Tabs did not reach {name!r}")


def cash_after(since, expected):
    """Waits until the cash told is the expected one."""
    p = pattern("told cash")

    def said(text):
        m = p.fullmatch(text)
        return m if m and int(m["cash"]) == expected else None
    return wait(described("told cash", cash=expected), said, since)


def status():
    """F2: the cash and the mood, as heard from the live region."""
    found = heard("told status", key("F2"))
    return (int(found[1]["cash"]), int(found[1]["mood"])) if found else None


def start():
    """Up to the main window with the focus in it: on its first button."""
    i, _ = heard("loaded", 0, timeout=60)
    j, _ = heard("button", i, name=NEW_GAME)
    return j


def open_shop(button, title):
    tab_to(button)
    since = key("space")
    heard("window", since, title=title)
    return since


def close_shop(button, back=False):
    """Tabs (or Shift+Tabs) to the window's Ok and presses it: the focus
    comes back to the main window's button that opened it."""
    tab_to("Ok", back)
    since = key("space")
    heard("button", since, name=button)
    return since


def buy(name, group, price, cash, said="item", defect_twice=True):
    """Reaches the item by Tab, hears it with its price, buys it with Space and
    answers the defective-goods dialog with Return ("Ok": another one, which
    the hardware shop charges too); gives the cash told afterwards."""
    if (now := focus.now()) is not None and now.name == name:
        # The focus the shop opens with: a Tab away and a Shift+Tab back
        # read it as any other.
        move()
        since = tab_to(name, back=True)
    else:
        since = tab_to(name)
    heard(said, since, group=group, price=price)
    since = key("space")
    defect, cash_told = pattern("defect title"), pattern("told cash", cash=cash - price)
    i, _ = wait(f"after buying: {described('defect title')} or {described('told cash', cash=cash - price)}",
                lambda t: defect.fullmatch(t) or pattern("defect").fullmatch(t) or
                cash_told.fullmatch(t), since)
    if cash_told.fullmatch(speech.said[i]):
        return cash - price
    heard("defect", since)
    heard("defect ok", i)
    since = key("Return")
    paid = 2 * price if defect_twice else price
    cash_after(since, cash - paid)
    return cash - paid


def new_game():
    """A new game: the cash and the mood are full again, the computer bought
    so far is kept."""
    tab_to(NEW_GAME)
    since = key("space")
    cash_after(since, START_CASH)
    figures = status()
    if figures and (figures[0] != START_CASH or figures[1] < 95):
        fail(f"after a new game F2 says cash {figures[0]}, mood {figures[1]}", since)


def buy_computer():
    cash = START_CASH
    since = open_shop(desk.HARD, desk.HARD)
    step("the hardware shop opens", since)
    for name, group, price in desk.HARDWARE:
        if cash - 2 * price < desk.CASH_LIMIT:
            # A defective one would cost it twice: the cash might not do.
            since = close_shop(desk.HARD)
            new_game()
            cash = START_CASH
            open_shop(desk.HARD, desk.HARD)
            step(f"cash {cash} after a new game, the shop again", since)
        since = speech.mark()
        cash = buy(name, group, price, cash)
        step(f"bought {name}: cash {cash}", since)
    since = close_shop(desk.HARD)
    step("the hardware shop closes", since)

    # The mood loses a point a second, and at nought the game is over: full
    # again for the rest of the play.
    since = speech.mark()
    new_game()
    cash = START_CASH
    step("a new game, for the mood and the cash", since)

    since = open_shop(desk.SOFT, desk.SOFT)
    name, group, price = desk.SYSTEM
    cash = buy(name, group, price, cash, said="soft item", defect_twice=False)
    step(f"bought {name}: cash {cash}", since)
    # Its Ok comes before the system in the Tab order.
    since = close_shop(desk.SOFT, back=True)
    step("the software shop closes", since)
    return cash


def desktop():
    """My Computer, the browser, a job, the bank."""
    since = speech.mark()
    tab_to("Мой Компьютер")
    key("space")
    tab_to("Закрыть Мой Компьютер")
    heard_in("my computer", since)
    step("My Computer opens; Tab into it", since)
    since = key("space")
    found = wait("the focus read after My Computer closes", FOCUS.fullmatch, since,
                 missing="focus after close")
    step(f"My Computer closes, the focus goes to {found[1]['name'] if found else None!r}", since)

    since = speech.mark()
    tab_to("Выйти в Интернет")
    key("space")
    tab_to(desk.JOB_LINK)
    heard_in("browser", since)
    step("the browser opens; Tab to the link", since)
    since = key("space")
    tab_to(desk.JOB)
    step("the job page; Tab to the job", since)
    since = key("space")
    i, _ = wait(f"{described('hired')} or {described('hired box')}",
                lambda t: pattern("hired").fullmatch(t) or pattern("hired box").fullmatch(t), since)
    heard("box button", i)
    since = key("Escape")
    step("hired; Escape closes the message", i)

    # The wage comes to the account every second: a bank still empty is
    # left and looked at again.
    deadline = time.monotonic() + 30
    while True:
        since = speech.mark()
        tab_to("Банк")
        since = key("space")
        opened = heard_in("bank", since)
        i = opened[0] if opened else since
        balance = heard_in("balance", i)
        # The focus is in the sum to put on the account: the arrows change it.
        if not heard_in("deposit", i, value=0):
            # Where it is not, Tab takes it there.
            j = tab_to(DEPOSIT)
            # and there it must be read, missing or not as the bank opens
            wait(described("deposit", value=0), pattern("deposit", value=0).fullmatch, j)
        heard("figure", key("Up"), value=1)
        heard("figure", key("Down"), value=0, missing="sum down")
        m = balance[1] if balance else {"balance": "(not heard)"}
        step(f"the bank: {m['balance']} on the account; Up and Down in the sum", since)
        since = close_shop("Банк")
        step("the bank's Ok", since)
        if not balance or int(m["balance"]) > 0:
            return
        if time.monotonic() > deadline:
            fail("no wage on the bank account within 30 s", since)


def chat():
    """«Чат»: the page is told as it opens, each new line as it comes, and
    the whole text is reached by Tab; then the browser is closed."""
    since = speech.mark()
    tab_to("Чат")
    opened = key("space")
    i, _ = heard_in("told chat page", opened)
    step("the chat opens", since)
    # A new line: a text told that is none of the game's figures.
    line = re.compile(r"(?!Ваши деньги|Настроение|www\.)\S.*")
    told_lines = {t for t in speech.read()[:i + 1]}
    j, _ = wait("a new line of the chat as it comes",
                lambda t: line.fullmatch(t) and t not in told_lines and not FOCUS.fullmatch(t) and
                not t.endswith(" percent."), i + 1, timeout=desk.CHAT_LINE_SECONDS + SAY_TIMEOUT)
    step(f"a new line of the chat: {speech.said[j]!r}", i + 1)
    for _ in range(TABS):
        k, name = move()
        if name.startswith("www.chat-vstrecha.ru"):
            step("Tab reaches the chat's text", k)
            break
    else:
        fail(f"{TABS} Tabs did not reach the chat's text", since)
    since = speech.mark()
    tab_to("Закрыть Internet Explorer", back=True)
    key("space")
    step("the browser closes", since)


def save_and_load():
    """Each told as it happens, in the game's words."""
    since = speech.mark()
    tab_to("Сохранить")
    heard_in("told saved", key("space"))
    tab_to("Загрузить")
    heard_in("told loaded", key("space"))
    step("saved and loaded, each told", since)


def about():
    """«Справка»: the About window is read with its title and version, and
    Space on its Ok closes it, the focus back on «Справка»."""
    since = speech.mark()
    tab_to("Справка")
    opened = key("space")
    i, _ = heard_in("about", opened)
    heard_in("about title", i)
    heard("button", i, name="Ok")
    step("the About window", since)
    heard("button", key("space"), name="Справка")


def quiet(since, spell=1.0, longest=5.0):
    """Waits until nothing new has been said for `spell` seconds (at most
    `longest`): Orca may read the focus again after a text told."""
    heard_until, last = len(speech.read()), time.monotonic()
    deadline = last + longest
    while time.monotonic() - last < spell and time.monotonic() < deadline:
        time.sleep(0.05)
        if len(speech.read()) != heard_until:
            heard_until, last = len(speech.said), time.monotonic()
    return max(since, heard_until)


def box_focused():
    now = focus.now()
    return now if now is not None and now.name == "OK" else None


def answer_boxes(what):
    """Return answers the box with the focus, and each box that comes after
    it (the disco may show a second, with the same text, whose name Orca then
    leaves unsaid: told apart by its button, a new object with the focus),
    until `what` is told and no box is left. Gives the match of `what`."""
    told_now = pattern(what)
    answered = box_focused()
    seen = key("Return")
    found = None
    deadline = time.monotonic() + 3 * SAY_TIMEOUT
    while found is None or box_focused():
        said = speech.read()
        for i in range(seen, len(said)):
            if found is None and told_now.fullmatch(said[i]):
                found = told_now.fullmatch(said[i])
        seen = len(said)
        if (now := box_focused()) is not None and now != answered:
            answered = now
            key("Return")
        if time.monotonic() > deadline:
            fail(f"{described(what)} not heard, or a box left open", seen)
        check_running()
        time.sleep(0.05)
    return found


def disco():
    """The disco, and F2 inside its box: the mood's jump is told once the
    boxes are answered."""
    figures = status()
    if figures and figures[0] < 200:
        new_game()
    since = speech.mark()
    tab_to("Дискотека 200$")
    opened = key("space")
    heard("box button", opened)
    i, _ = heard("told status", key("F2"))
    step("the disco's box; F2 inside it", since)
    quiet(i)
    m = answer_boxes("told mood")
    step(f"the disco: mood {m['mood']} told", opened)


def lose():
    """The dearest processor leaves the cash far below -1000: the clock's
    next tick asks whether to try again. The question takes the focus and is
    read; Return answers «Да», a new game."""
    name, group, price = desk.LOSS
    since = open_shop(desk.HARD, desk.HARD)
    heard("item", tab_to(name), group=group, price=price)
    bought = key("space")
    yes = pattern("yes")
    i, _ = wait(f"after buying: {described('yes')}",
                lambda t: yes.fullmatch(t) or pattern("defect ok").fullmatch(t), bought)
    if not yes.fullmatch(speech.said[i]):
        i, _ = heard("yes", key("Return"))
    if not any(pattern("game over text").search(t) for t in speech.read()[bought:i]):
        fail(f"the question's text was not read: {described('game over text')}", bought)
    step(f"bought {name}: the game-over question read", since)
    answered = key("Return")
    cash_after(answered, START_CASH)
    step("answered by Return: a new game", answered)
    close_shop(desk.HARD)


def main_flow():
    since = start()
    step("the page has loaded", 0)
    figures = status()
    if figures and (figures[0] != START_CASH or not 0 < figures[1] <= 101):
        fail(f"at the start F2 says cash {figures[0]}, mood {figures[1]}", since)
    buy_computer()
    desktop()
    chat()
    save_and_load()
    about()
    disco()
    lose()
    print(f"played by keys under Orca in {time.monotonic() - started:.0f} s")
    for key_name, times in xfailed.items():
        print(f"XFAIL {key_name} ({times} times): {MISSING[key_name]}")


if __name__ == "__main__":
    main_flow()
