#!/usr/bin/python3
"""Plays the real game through AT-SPI alone, as a screen reader user would:
reads the cash and the mood, buys a computer and a system, opens My Computer,
the browser and the job page, takes a job and reads the wage in the bank.
Every control that offers an action must have a name."""
import sys
import time

import pyatspi
from gi.repository import GLib

MAIN = "Игра Кварнус v 2.34"
HARD = "Магазин Железа"
SOFT = "Магазин Софта"
DEFECT = "Внимание брак"
CASH_HINT = "У вас в наличии денег (не считая, что в банке)"
PROCESSOR = 'Intel Pentium I "166"'

# The cheapest complete computer with a modem, in the order bought, and the
# system after it.
HARDWARE = [("Монитор Samsung 17'", 5000), (PROCESSOR, 1000), ("100 Mb", 1000),
            ("8 Mb", 300), ("Мышь и Клавиатура", 500), ("CD - ROM", 500),
            ("Модем 56К", 1000)]
SYSTEM = ("Windows 95", 100)
CASH_LIMIT = -1000  # below it the game is lost

started = time.monotonic()
checked = set()


def fail(message):
    print(f"FAIL: {message} ({time.monotonic() - started:.0f} s in)")
    sys.exit(1)


def fresh(acc):
    try:
        acc.clear_cache()
    except Exception:
        pass
    return acc


def children(acc):
    return [c for c in fresh(acc) if c is not None]


def tree(acc):
    yield acc
    for child in children(acc):
        yield from tree(child)


def showing(acc):
    return fresh(acc).getState().contains(pyatspi.STATE_SHOWING)


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


# The longest the music's error box may take to come: the open's bound and
# the next tick of the clock that tries it.
MUSIC_ERROR_WITHIN = 7.0


def wait_for(what, probe, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = probe()
        except GLib.GError:
            found = None  # an object went away while it was looked at (the splash closing)
        if found:
            return found
        time.sleep(0.1)
    fail(f"{what}: not within {timeout:.0f} s")


def the_game():
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "kvarnus":
                return app
    return wait_for("the game on the accessibility bus", probe, 30)


def top_levels(app, role):
    return [w for w in children(app) if w.getRole() == role and showing(w)]


def window(app, role, name, timeout=10.0):
    return wait_for(f"the window {name!r}",
                    lambda: next((w for w in top_levels(app, role) if w.name == name), None),
                    timeout)


def find(root, role, name=None, description=None, timeout=5.0):
    def probe():
        for acc in tree(root):
            if acc.getRole() != role or not showing(acc):
                continue
            if name is not None and acc.name != name:
                continue
            if description is not None and acc.description != description:
                continue
            return acc
    return wait_for(f"a shown {role} {name or description!r} in {root.name!r}", probe, timeout)


def press(acc):
    names = actions(acc)
    if "Press" not in names:
        fail(f"{acc.name!r} ({acc.getRoleName()}) offers no press: {names}")
    acc.queryAction().doAction(names.index("Press"))


def check_named(root):
    """Every control offering an action has a name."""
    for acc in tree(root):
        if actions(acc) and not acc.name.strip():
            fail(f"a {acc.getRoleName()} with the actions {actions(acc)} has no name "
                 f"(in {root.name!r})")
    checked.add(root.name)


def answer_alerts(app):
    """Presses OK on every message box shown; gives back their texts."""
    texts = []
    for alert in top_levels(app, pyatspi.ROLE_ALERT):
        texts += [a.name for a in tree(alert) if a.getRole() == pyatspi.ROLE_LABEL and a.name]
        check_named(alert)
        ok = next((a for a in tree(alert)
                   if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name in ("OK", "Ok")), None)
        if ok is not None:
            press(ok)
    return texts


def cash(main):
    # Read as "Ваши деньги 12000": the label beside it, then the figure.
    return int(fresh(find(main, pyatspi.ROLE_LABEL, description=CASH_HINT)).name.split()[-1])


def mood(main):
    gauge = find(main, pyatspi.ROLE_PROGRESS_BAR, "Настроение")
    return fresh(gauge).queryValue().currentValue


def buy(app, main, shop, item, price):
    """Presses an item and answers a defective-goods dialog with "Ok" (take
    another one); returns the cash afterwards."""
    before = cash(main)
    press(find(shop, pyatspi.ROLE_PUSH_BUTTON, item))
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        dialogs = [d for d in top_levels(app, pyatspi.ROLE_DIALOG) if d.name == DEFECT]
        if dialogs:
            check_named(dialogs[0])
            press(find(dialogs[0], pyatspi.ROLE_PUSH_BUTTON, "Ok"))
            wait_for("the defective-goods dialog closes",
                     lambda: not any(d.name == DEFECT for d in top_levels(app, pyatspi.ROLE_DIALOG)))
        now = cash(main)
        if now < before:
            print(f"bought {item} for {before - now}")
            return now
        time.sleep(0.1)
    fail(f"buying {item!r}: the cash stayed at {before}")


def close_shop(app, shop):
    name = shop.name
    press(find(shop, pyatspi.ROLE_PUSH_BUTTON, "Ok"))
    wait_for(f"the shop {name!r} closes",
             lambda: not any(w.name == name for w in top_levels(app, pyatspi.ROLE_FRAME)))


def price_of_focused(app, shop, item):
    """The keyboard focus on an item shows its price, as the pointer does."""
    button = find(shop, pyatspi.ROLE_PUSH_BUTTON, item)
    button.queryComponent().grabFocus()
    wait_for(f"the focus on {item!r}", lambda: fresh(button).getState().contains(pyatspi.STATE_FOCUSED))

    def shown():  # the price is read with its label: "Цена : 1000"
        for label in tree(shop):
            words = label.name.split(" : ")
            if label.getRole() == pyatspi.ROLE_LABEL and len(words) == 2 and words[1].isdigit():
                return words[1]
    return wait_for("the price read with «Цена :»", shown), fresh(button).description


def buy_computer(app, main):
    """Buys the hardware and the system; starts a new game and tries again
    when defective goods have left too little cash to finish."""
    for attempt in range(4):
        press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Магазин Железа"))
        shop = window(app, pyatspi.ROLE_FRAME, HARD)
        check_named(shop)
        if attempt == 0:
            # Not the first item: the focus the shop gives itself on opening
            # shows no price.
            shown, said = price_of_focused(app, shop, "Модем 56К")
            if shown != "1000" or said != "Разное. Цена : 1000":
                fail(f"focus on the modem: price shown {shown!r}, read with it {said!r}")
            print(f"focus on the modem shows and reads its price: {said}")
        left = sum(p for _, p in HARDWARE) + SYSTEM[1]
        money = cash(main)
        for item, price in HARDWARE:
            money = buy(app, main, shop, item, price)
            left -= price
            if money - left < CASH_LIMIT + 100:
                break
        close_shop(app, shop)
        if money - left >= CASH_LIMIT + 100:
            press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Магазин Софта"))
            shop = window(app, pyatspi.ROLE_FRAME, SOFT)
            check_named(shop)
            buy(app, main, shop, *SYSTEM)
            close_shop(app, shop)
            return
        print(f"defective goods left {money} for {left} more: a new game")
        press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Новая игра"))
        wait_for("the new game's cash", lambda: cash(main) == 12000)
    fail("four games in a row ran out of cash")


def main_flow():
    app = the_game()

    def main_shown():
        answer_alerts(app)
        return next((w for w in top_levels(app, pyatspi.ROLE_FRAME) if w.name == MAIN), None)
    main = wait_for("the main window", main_shown, 30)
    # Without a sound device the music's error box comes once the device has
    # been tried, off the game's thread and bounded (4 s): the play starts
    # once it has been answered, or once it can no longer come.
    music_deadline = time.monotonic() + MUSIC_ERROR_WITHIN
    while time.monotonic() < music_deadline:
        texts = answer_alerts(app)
        if texts:
            print(f"the music's box: {texts}")
            break
        time.sleep(0.1)
    check_named(main)

    money, feeling = cash(main), mood(main)
    if money != 12000 or not 0 < feeling <= 100:
        fail(f"at the start: cash {money}, mood {feeling}")
    print(f"cash {money}, mood {feeling:.0f}")

    buy_computer(app, main)

    my_computer = find(main, pyatspi.ROLE_PUSH_BUTTON, "Мой Компьютер")
    press(my_computer)
    panel = find(main, pyatspi.ROLE_PANEL, "Окно Моего Компьютера")
    wait_for("the system in My Computer",
                      lambda: any(a.name == "Операционка Windows 95" for a in tree(panel) if showing(a)))
    print("My Computer is open and shows Windows 95")
    press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Закрыть Мой Компьютер"))

    press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Выйти в Интернет"))
    browser = find(main, pyatspi.ROLE_PANEL, "Internet Explorer 5.0")
    press(find(browser, pyatspi.ROLE_LINK, "Работа"))
    job = find(browser, pyatspi.ROLE_LINK, "Работа рассыльщиком почты 1$ вчас")
    check_named(main)
    press(job)
    texts = wait_for("the answer to the job offer", lambda: answer_alerts(app))
    if "Вас взяли на работу." not in texts:
        fail(f"the job offer answered {texts}")
    print(f"hired: {texts}")

    time.sleep(3)  # the wage reaches the bank every second
    press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Банк"))
    bank = window(app, pyatspi.ROLE_DIALOG, "Банк")
    check_named(bank)

    def balance():  # read with its label: "На Вашем счете 12"
        for label in tree(bank):
            name = fresh(label).name
            if label.getRole() == pyatspi.ROLE_LABEL and name.startswith("На Вашем счете "):
                figure = name.rsplit(" ", 1)[-1]
                if figure.lstrip("-").isdigit() and int(figure) > 0:
                    return int(figure)
    wage = wait_for("a wage on the bank account", balance)
    print(f"bank account: {wage}")
    press(find(bank, pyatspi.ROLE_PUSH_BUTTON, "Ok"))
    print(f"mood at the end {mood(main):.0f}; named controls checked in {sorted(checked)}")
    print(f"accessibility: played through AT-SPI in {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main_flow()
